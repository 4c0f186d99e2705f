// Weekday conversions and day sets.
#include "model/domains/Jours.h"

#include <cctype>

namespace qv {

TypeJourQV TJourQV::JourQVDuJourDeDate(TDateTime ALaDate) {
  return static_cast<TypeJourQV>((JourDeLaSemaine(ALaDate) + 5) % 7 + 1);
}

TDateTime TJourQV::DateDuJourQVDeLaMemeSemaineQueDate(TypeJourQV AJourQV, TDateTime ALaDate) {
  return ALaDate + (static_cast<int>(AJourQV) - static_cast<int>(JourQVDuJourDeDate(ALaDate)));
}

TDateTime TJourQV::DateDuJourQVEtDeLaSemaineNumero(TDateTime APremiereDate, TypeJourQV AJourQV, int32_t ANoSemaine) {
  // Recomputed per call: the dates of one week cost less than a shared cache that
  // another thread could change under us.
  return DateDuJourQVDeLaMemeSemaineQueDate(AJourQV, APremiereDate) + 7.0 * (ANoSemaine - 1);
}

std::string TJourQV::JourToStr(TypeJourQV AJourQV, bool ANomLong, bool AUpperCase, bool A1ereLettreUpperCase) {
  if (AJourQV < QV_Lundi || AJourQV > QV_Dimanche) return {};
  std::string LNom = TMethodesCalendrier::JourToStr(AJourQV % 7 + 1, ANomLong);
  // Day names are plain ASCII letters, for which the locale's upper case is the C one.
  if (AUpperCase) {
    for (char& C : LNom) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  } else if (A1ereLettreUpperCase && !LNom.empty()) {
    LNom[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(LNom[0])));
  }
  return LNom;
}

int TJourQV::CompterJours(TypeEnsembleJoursQV ASetJours) {
  int N = 0;
  for (int D = 1; D <= 7; ++D) N += Contient(ASetJours, D);
  return N;
}

TypeJourQV TJourQV::ChercherLePremierJour(TypeEnsembleJoursQV ASetJours) {
  for (int D = 1; D <= 7; ++D)
    if (Contient(ASetJours, D)) return static_cast<TypeJourQV>(D);
  return QV_Lundi;
}

TypeJourQV TJourQV::ChercherLeDernierJour(TypeEnsembleJoursQV ASetJours) {
  for (int D = 7; D >= 1; --D)
    if (Contient(ASetJours, D)) return static_cast<TypeJourQV>(D);
  return QV_Lundi;
}

std::string TJours::TexteJours() const {
  std::string LTexte;
  for (int D = 1; D <= 7; ++D) {
    if (!TJourQV::Contient(FValeur, D)) continue;
    if (!LTexte.empty()) LTexte += ", ";
    LTexte += TJourQV::JourToStr(static_cast<TypeJourQV>(D), true, false, false);
  }
  return LTexte;
}

}  // namespace qv
