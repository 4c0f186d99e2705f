// Small value types of course sessions and times within a day: a course in one week and
// its sorted set, sessions with dates, intervals of grid places, per-week place sets and
// durations, internship hours per weekday and half-day, and the parameters of two
// course operations.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/domains/Domaine.h"
#include "model/domains/Duree.h"
#include "model/domains/IntervalDateTime.h"
#include "model/domains/Jours.h"
#include "core/base/EnsembleTrie.h"

namespace qv {

struct TypeSeance {
  TypeNumeroCycle Semaine = 0;
  uint32_t NumeroCours = 0;

  static TypeSeance Create(uint32_t ANumero, TypeNumeroCycle ASemaine) { return {ASemaine, ANumero}; }
  friend bool operator==(const TypeSeance& A, const TypeSeance& B) { return A.Semaine == B.Semaine && A.NumeroCours == B.NumeroCours; }
  friend bool operator<(const TypeSeance& A, const TypeSeance& B) {
    if (A.NumeroCours != B.NumeroCours) return A.NumeroCours < B.NumeroCours;
    return A.Semaine < B.Semaine;
  }
};
struct TypeZudSeance {
  TypeNumeroCycle Semaine = 0;
  uint32_t IdentCours = 0;
};
using TypeSeanceDynArray = std::vector<TypeSeance>;
using TypeEnsembleSeance = TypeEnsemble<TypeSeance>;

struct TypeSeanceAvecDate {
  TDateTime DateEtHeure = 0;
  uint32_t NumeroCours = 0;
  int32_t NumeroSemaine = 0;

  friend bool operator==(const TypeSeanceAvecDate&, const TypeSeanceAvecDate&) = default;
  friend bool operator<(const TypeSeanceAvecDate& A, const TypeSeanceAvecDate& B) {
    if (A.DateEtHeure != B.DateEtHeure) return A.DateEtHeure < B.DateEtHeure;
    if (A.NumeroCours != B.NumeroCours) return A.NumeroCours < B.NumeroCours;
    return A.NumeroSemaine < B.NumeroSemaine;
  }
};
using TypeEnsembleSeanceAvecDate = TypeEnsemble<TypeSeanceAvecDate>;
inline int ComparerDatesHeures(TDateTime A, TDateTime B) { return A < B ? -1 : A > B ? 1 : 0; }

struct TypePonderationParSemaine {
  TypeNumeroCycle NumeroSemaine = 0;
  uint32_t NumeroPonderation = 0;
  static TypePonderationParSemaine Create(TypeNumeroCycle ANoSemaine, uint32_t ANoPonderation) { return {ANoSemaine, ANoPonderation}; }
};

using TypePlace = int32_t;
using TypePlaceJour = int32_t;
using TypeDureeEnPlace = int32_t;

struct TypeIntervalPlaces {
  TypePlace FPlaceDebut = 0;
  TypePlace FPlaceFin = 0;
  bool FEstSignificatif = false;

  void SetPlaces(TypePlace APlaceDebut, TypePlace APlaceFin) {
    FPlaceDebut = APlaceDebut;
    FPlaceFin = APlaceFin;
    FEstSignificatif = true;
  }
  bool EstVide() const { return !FEstSignificatif; }
  TypeDureeEnPlace Duree() const { return FPlaceFin - FPlaceDebut + 1; }
  friend bool operator==(const TypeIntervalPlaces& A, const TypeIntervalPlaces& B) {
    return A.FPlaceDebut == B.FPlaceDebut && A.FPlaceFin == B.FPlaceFin;
  }
  friend TypeIntervalPlaces operator*(const TypeIntervalPlaces& AGauche, const TypeIntervalPlaces& ADroite);
};

struct TypeIntervalPlaceSemaine {
  int32_t Semaine = 0;
  TypeIntervalPlaces DureeEnPlace;
};
struct TypeSeanceDuree {
  uint32_t NumeroCours = 0;
  std::vector<TypeIntervalPlaceSemaine> DureeEnPlaceParSemaine;
};

struct TJourDuree {
  TDateTime Jour = 0;
  TypeDuree Duree = 0;
  bool MemeDuree(TypeDuree ADuree) const { return static_cast<float>(Duree) == static_cast<float>(ADuree); }
};

using TypeEnsembleEntier = TypeEnsemble<int32_t>;
using TPlacesParSemaineDynArray = std::vector<TypeEnsembleEntier>;
void PlacesParSemaineInitialiser(TPlacesParSemaineDynArray& ATableau, int32_t ANombre);
void PlacesParSemaineAffecter(TPlacesParSemaineDynArray& ATableau, std::span<const TypePlace> APlaces);
void PlacesParSemaineEnlever(TPlacesParSemaineDynArray& ATableau, std::span<const TypePlace> APlaces);

struct TypePreferencesCalculOccupation {
  bool CompterCoursExtrait = false;
  bool CompterJoursFeries = false;
  bool CompterNonPlaces = false;
  TypeEnsembleEntier ZoneAIgnorer;

  TPlacesParSemaineDynArray ZoneAIgnorerParSemaine(int32_t ANombreSemaine) const;
};

struct TypeResultDureeParSemaineAvecArrondi {
  TypeFixedArrayOfDureeParCycle DureeParSemaine;
  TypeFixedArrayOfDureeParCycle DureeParSemaineNonPlaceMobile;
  std::vector<int32_t> NombreSeanceParSemaineNonPlaceMobile;
  bool AvecArrondi = false;

  void Init();
  TypeFixedArrayOfDureeParCycle DureeParSemaineTotal() const;
  int32_t NombreSeanceNonPlaceMobileSurDomaine(const TypeDomaine& ADomaine) const;
};

enum TypePeriodeJournee : uint8_t { tpjMatin, tpjApresMidi, tpjSoir };

struct TypeHorairesDemiJournee {
  TypeIntervalDateTime FPlageHoraire;
  bool EstActive = false;
  TypeIntervalDateTime PlageHoraire() const { return EstActive ? FPlageHoraire : TypeIntervalDateTime{}; }
};

// Days are TypeJourQV (1 = Monday … 7 = Sunday); other day numbers are ignored.
struct TypeHorairesDeStage {
  TypeHorairesDemiJournee FHoraires[7][3];

  bool EstActive(int AJour, TypePeriodeJournee ADemiJournee) const;
  void SetActive(int AJour, TypePeriodeJournee ADemiJournee, bool AActive);
  bool EstJourActif(int AJour) const;
  bool AucunJourActif() const;
  int NombreDeJoursActifs() const;
  bool EstDemiJourneeActiveSurLaSemaine(TypePeriodeJournee ADemiJournee) const;
  TypeIntervalDateTime PlageHoraire(int AJour, TypePeriodeJournee ADemiJournee) const;
  void SetPlageHoraire(int AJour, TypePeriodeJournee ADemiJournee, const TypeIntervalDateTime& APlage);
  std::string StrHoraires(int AJour, TypePeriodeJournee ADemiJournee, const std::string& ASeparateur) const;
  friend bool operator==(const TypeHorairesDeStage& A, const TypeHorairesDeStage& B);
};

struct TypeParamModifExistenceCours {
  TypeDomaine DPAAjouter, DPAEnlever, DCAAjouter, DCAEnlever;
  bool RemplacementPeriode = false;
  int32_t NouvNbSeances = 0;
  bool LeVerrouillageEstActif = false;
  bool PlacementSurJourFerie = false;
  int32_t PlaceFutur = 0;
  bool OnForcePlacementCours = false;
  TypeDomaine DomaineModelePourRelationCours;

  void Clear() { *this = TypeParamModifExistenceCours(); }
};

struct TypeParamModifDomaineRessource {
  TypeDomaine DRCAAjouter, DRCAEnlever;
  bool CreerSiInexistante = false;
  bool RemplacementRessource = false;
  uint32_t SeulementRelation = 0;

  void Clear() { *this = TypeParamModifDomaineRessource(); }
};

}  // namespace qv
