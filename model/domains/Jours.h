// Weekdays of the planning model (1 = Monday … 7 = Sunday), one-byte day sets (bit d for
// day d) and their conversions to and from dates and day names.
#pragma once

#include <cstdint>
#include <string>

#include "model/domains/Calendrier.h"

namespace qv {

enum TypeJourQV_Base : uint8_t { QV_Bidon, QV_Lundi, QV_Mardi, QV_Mercredi, QV_Jeudi, QV_Vendredi, QV_Samedi, QV_Dimanche };
using TypeJourQV = TypeJourQV_Base;  // QV_Lundi..QV_Dimanche
using TypeEnsembleJoursQV = uint8_t;

inline constexpr TypeEnsembleJoursQV KLundiAuSamedi = 126;
inline constexpr TypeEnsembleJoursQV KTousLesJours = 254;

class TJourQV {
public:
  TJourQV() = delete;

  static TypeJourQV JourQVDuJourDeDate(TDateTime ALaDate);
  static int IJourQVEnIJourOuvreDesLibrairies(int AJourQV) { return AJourQV - 1; }
  static TDateTime DateDuJourQVDeLaMemeSemaineQueDate(TypeJourQV AJourQV, TDateTime ALaDate);
  static TDateTime DateDuJourQVEtDeLaSemaineNumero(TDateTime APremiereDate, TypeJourQV AJourQV, int32_t ANoSemaine);
  static std::string JourToStr(TypeJourQV AJourQV, bool ANomLong, bool AUpperCase, bool A1ereLettreUpperCase);
  static int CompterJours(TypeEnsembleJoursQV ASetJours);
  static TypeJourQV ChercherLePremierJour(TypeEnsembleJoursQV ASetJours);
  static TypeJourQV ChercherLeDernierJour(TypeEnsembleJoursQV ASetJours);
  static uint32_t EnsembleJoursQVEnCardinal(TypeEnsembleJoursQV AValeur) { return AValeur; }
  static TypeEnsembleJoursQV CardinalEnEnsembleJoursQV(uint32_t AValeur) { return static_cast<TypeEnsembleJoursQV>(AValeur & 0xFF); }
  static bool Contient(TypeEnsembleJoursQV ASetJours, int AJour) { return AJour >= 0 && AJour <= 7 && (ASetJours >> AJour) & 1; }
};

class TJours {
public:
  TJours() = default;
  virtual ~TJours() = default;

  TypeEnsembleJoursQV Valeur() const { return FValeur; }
  // Derived sets react to a change here; an unchanged value is not stored again.
  virtual void SetValeur(TypeEnsembleJoursQV AValeur) {
    if (AValeur != FValeur) FValeur = AValeur;
  }
  int Count() const { return TJourQV::CompterJours(FValeur); }
  TypeJourQV RecupererLePremierJour() const { return TJourQV::ChercherLePremierJour(FValeur); }
  TypeJourQV RecupererLeDernierJour() const { return TJourQV::ChercherLeDernierJour(FValeur); }
  bool Contient(TDateTime ADate) const { return TJourQV::Contient(FValeur, TJourQV::JourQVDuJourDeDate(ADate)); }
  bool Contient(int AJourQV) const { return AJourQV >= 1 && TJourQV::Contient(FValeur, AJourQV); }
  std::string TexteJours() const;

private:
  TypeEnsembleJoursQV FValeur = 0;
};

}  // namespace qv
