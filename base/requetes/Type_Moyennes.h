// TypeMoyennes: everything about the averages of one cohort. The description of its
// grading base and its settings, the store of computed averages (one score array per
// average, one record per student), the read-outs that apply corrections, congratulations
// and rounding, the per-student catch-up and module questions, and the composition of
// each average: which score arrays go into it, with which coefficients.
#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

#include "base/requetes/Type_ParametresMoyennes.h"

namespace qv {

// The key of the stores by kind of assessment: (service or module, kind, period), kept
// exact so that no two kinds of two services ever share an entry.
struct TypeCleGenre {
  uint32_t Numero;
  uint32_t Genre;
  uint32_t Periode;
  friend auto operator<=>(const TypeCleGenre&, const TypeCleGenre&) = default;
};

using TMapTableauxGenre = TPairArray<TypeCleGenre, TypeTableauDeNotes>;
using TMapListesTableaux = TPairArray<uint32_t, std::vector<TypeTableauDeNotes>>;

struct TypeCacheMoyennes {
  TMapTableaux RappelBulletinGeneralesNonCorrigees;
  TMapTableaux RappelBulletinGeneralesCorrigees;
  TMapTableaux RappelBulletinCalendrierGenerales;
  TypeTableauDeNotes RappelBulletinToutesPeriodesGenerales;
  TMapListesTableaux RappelBulletinNotesCalculMoyennesGenerales;
  TMapListesTableaux RappelBulletinNotesCalculMoyennesCalendrierGenerales;
  std::vector<TypeTableauDeNotes> RappelBulletinNotesCalculMoyennesToutesPeriodesGenerales;
  TypeTableauDeNotes BonusFinaux;
  TypeTableauDeNotes DesMoyennesGeneralesAnnuelles;
  TypeTableauDeNotes DesMoyennesAnnuellesDesModules;
  TMapTableauxDouble MoyennesGeneralesAnnuelles;
  TMapTableaux MoyennesAnnuellesDeModule;
  TMapDoubles ECTSObtenusFinaux;
  TMapDoubles ECTSMaximumFinaux;
  TMapTableaux Generales;
  TMapTableaux DesModules;
  TMapTableaux DesServices;
  TMapTableaux Corrections;
  TMapTableauxDouble ModuleDePeriode;
  TMapTableauxDouble ServiceDePeriode;
  TMapTableauxDouble ServiceNonRattrapeDePeriode;
  TMapTableauxDouble SansBonusServiceDePeriode;
  TMapTableauxDouble BrutesServiceDePeriode;
  TMapTableauxGenre GenreDePeriode;
  TMapTableaux CorrectionsAnnuelles;
  TMapTableaux GeneralesDeCalendrierAvantCorrectionAnnuelle;
  TMapTableaux DesModulesDeCalendrier;
  TMapTableaux DesServicesDeCalendrier;
  TMapTableauxDouble ModuleDeCalendrier;
  TMapTableauxDouble ServiceDeCalendrier;
  TypeTableauDeNotes DesModulesToutesPeriodes;
  TypeTableauDeNotes DesServicesToutesPeriodes;
  TMapTableaux ModuleToutesPeriodes;
  TMapTableaux ServiceToutesPeriodes;
  TMapTableauxDouble GenreToutesPeriodes;
  TMapTableauxDouble GeneralesDeGenre;
  TMapTableauxGenre ModuleDeGenre;
  TMapTableaux GeneralesToutesPeriodesDeGenre;
  TMapTableauxDouble ModuleToutesPeriodesDeGenre;

  static TypeCacheMoyennes Create() { return TypeCacheMoyennes{}; }
  // The one key of GenreDePeriode (s, g, p) and ModuleDeGenre (m, g, p), for writers and readers.
  static TypeCleGenre CleGenre(uint32_t ANumero, uint32_t ANumeroGenre, uint32_t ANumeroPeriode) {
    return {ANumero, ANumeroGenre, ANumeroPeriode};
  }
};

using TypeListeTableaux = std::vector<TypeTableauDeNotes>;

struct TypeMoyennes {
  uint32_t NumeroPromotion = 0;
  TypeGenreTableHistorique GenrePromotion = TH_Eleve;
  uint32_t NumeroCalendrier = 0;
  TypeDescriptionBaseNotation Base;
  TypeParametresMoyennes Parametres;
  TypeCacheMoyennes Moyennes;

  static TypeMoyennes Create(const TypeDescriptionBaseNotation& ABase, const TypeParametresMoyennes& AParametres);

  TypeNoteEx _AjouterBonus(TypeNoteEx ANoteSansBonus, TypeNote ABonus, TypeNote ABareme) const;
  TypeNoteEx _Arrondir(TypeNoteEx ANoteNonArrondie, TypeArrondi AArrondi) const;

  // Read-outs: each returns a new score array.
  TypeTableauDeNotes MoyennesGeneralesNonCorrigees(uint32_t ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesGenerales(uint32_t ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesDeModule(uint32_t ANumeroModule, uint32_t ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesDeService(uint32_t ANumeroService, uint32_t ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesDeServiceNonRattrapees(uint32_t ANumeroService, uint32_t ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesDeGenre(uint32_t ANumeroService, uint32_t ANumeroGenre, uint32_t ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesCalendrierGenerales(uint32_t ANumeroCalendrier) const;
  TypeTableauDeNotes MoyennesCalendrierDeModule(uint32_t ANumeroModule, uint32_t ANumeroCalendrier) const;
  TypeTableauDeNotes MoyennesCalendrierDeService(uint32_t ANumeroService, uint32_t ANumeroCalendrier) const;
  TypeTableauDeNotes MoyennesToutesPeriodesGenerales() const;
  TypeTableauDeNotes MoyennesToutesPeriodesDeModule(uint32_t ANumeroModule) const;
  TypeTableauDeNotes MoyennesToutesPeriodesDeService(uint32_t ANumeroService) const;
  TypeTableauDeNotes MoyennesToutesPeriodesDeGenre(uint32_t ANumeroService, uint32_t ANumeroGenre) const;
  TypeTableauDeNotes MoyennesGeneralesDeGenre(uint32_t ANumeroGenre, uint32_t ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesModuleDeGenre(uint32_t ANumeroModule, uint32_t ANumeroGenre, uint32_t ANumeroPeriode) const;
  TypeTableauDeNotes MoyennesToutesPeriodesModuleDeGenre(uint32_t ANumeroModule, uint32_t ANumeroGenre) const;

  bool ServiceRattrapable(uint32_t ANumeroService, uint32_t ANumeroPeriode, uint32_t ANumeroEleve) const;
  bool ServiceRattrape(uint32_t ANumeroService, uint32_t ANumeroPeriode, uint32_t ANumeroEleve) const;
  TypeModuleAcquisSelonMoyenne ModuleAcquisSelonLaMoyenne(uint32_t ANumeroModule, uint32_t ANumeroPeriode,
                                                          uint32_t ANumeroEleve) const;

  // Composition: the score arrays that make up each average, in order.
  TypeListeTableaux NotesCalculMoyenneGenerale(uint32_t P) const;
  TypeListeTableaux NotesCalculMoyenneDesModules(uint32_t P) const;
  TypeListeTableaux NotesCalculMoyenneDesServices(uint32_t P) const;
  TypeListeTableaux NotesCalculMoyenneListeServices(std::span<const uint32_t> AServices, uint32_t P) const;
  TypeListeTableaux NotesCalculMoyenneDeModule(uint32_t M, uint32_t P) const;
  TypeListeTableaux NotesCalculMoyenneDeService(uint32_t S, uint32_t P) const;
  TypeListeTableaux NotesCalculMoyenneDeGenre(uint32_t S, uint32_t G, uint32_t P) const;
  TypeListeTableaux NotesCalculMoyenneModuleDeGenre(uint32_t M, uint32_t G, uint32_t P) const;
  TypeListeTableaux NotesCalculMoyenneGeneraleDeGenre(uint32_t G, uint32_t P) const;
  TypeListeTableaux NotesCalculMoyenneBruteDeService(uint32_t S, std::span<const uint32_t> APeriodes) const;
  TypeListeTableaux NotesCalculMoyenneCalendrierGeneraleNonCorrigees(uint32_t K) const;
  TypeListeTableaux NotesCalculMoyenneCalendrierGenerale(uint32_t K) const;
  TypeListeTableaux NotesCalculMoyenneCalendrierDesModules(uint32_t K) const;
  TypeListeTableaux NotesCalculMoyenneCalendrierDesServices(uint32_t K) const;
  TypeListeTableaux NotesCalculMoyenneCalendrierListeServices(uint32_t K) const;
  TypeListeTableaux NotesCalculMoyenneCalendrierDeModule(uint32_t M, uint32_t K) const;
  TypeListeTableaux NotesCalculMoyenneCalendrierDeService(uint32_t S, uint32_t K) const;
  TypeListeTableaux NotesCalculMoyenneToutesPeriodesGenerale() const;
  TypeListeTableaux NotesCalculMoyenneToutesPeriodesDesModules() const;
  TypeListeTableaux NotesCalculMoyenneToutesPeriodesDesServices() const;
  TypeListeTableaux NotesCalculMoyenneToutesPeriodesListeServices() const;
  TypeListeTableaux NotesCalculMoyenneToutesPeriodesDeModule(uint32_t M) const;
  TypeListeTableaux NotesCalculMoyenneToutesPeriodesDeService(uint32_t S) const;
  TypeListeTableaux NotesCalculMoyenneToutesPeriodesDeGenre(uint32_t S, uint32_t G) const;
  TypeListeTableaux NotesCalculMoyenneToutesPeriodesModuleDeGenre(uint32_t M, uint32_t G) const;
  TypeListeTableaux NotesCalculMoyenneToutesPeriodesGeneraleDeGenre(uint32_t G) const;

  // The services filed under any module, ascending, each once.
  TypeEnsembleCardinal ServicesDesModules() const;

private:
  // The averages of each period, weighted by the period's coefficient.
  template <class F>
  TypeListeTableaux AvecCoefficientsDePeriode(const TypeEnsembleCardinal& APeriodes, F AMoyennes) const;
  TypeTableauDeNotes ArrondiTableau(const TypeTableauDeNotes& ATableau, TypeArrondi AArrondi) const;
  TypeTableauDeNotes AvecCorrections(const TypeTableauDeNotes& ATableau, const TypeTableauDeNotes& ACorrections,
                                     TypeNote ABareme) const;
};

// The array with every record's coefficient replaced.
TypeTableauDeNotes AvecCoefficient(const TypeTableauDeNotes& ATableau, TypeCoefficient ACoefficient);

}  // namespace qv
