// The two records that describe one averages computation of a cohort: its settings
// (scales, coefficients, roundings, catch-up and credit thresholds, methods) and a
// numbers-only picture of its grading base (periods, modules, services, kinds of
// assessment, homework and their marks). The caller fills them from the planning base;
// the averages record reads nothing else.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/requetes/PairArray.h"
#include "core/base/Ensemble.h"
#include "core/base/EnsembleTrie.h"
#include "model/domains/TableauDeNotes.h"

namespace qv {

using TypeEnsembleCardinal = TypeEnsemble<uint32_t>;
using TypeBareme = double;
using TypeCleDouble = std::pair<uint32_t, uint32_t>;

// Maps whose values are doubles of different meanings, each with its own default.
struct TGenreNote;
struct TGenreCoefficient;
struct TGenreBareme;
using TMapNotes = TPairArray<uint32_t, TypeNote, TGenreNote>;
using TMapCoefficients = TPairArray<uint32_t, TypeCoefficient, TGenreCoefficient>;
using TMapBaremes = TPairArray<uint32_t, TypeBareme, TGenreBareme>;
using TMapDoubles = TPairArray<uint32_t, double>;
using TMapArrondis = TPairArray<uint32_t, TypeArrondi>;
using TMapTableaux = TPairArray<uint32_t, TypeTableauDeNotes>;
using TMapTableauxDouble = TPairArray<TypeCleDouble, TypeTableauDeNotes>;
using TMapEnsembles = TPairArray<uint32_t, TypeEnsemble<uint32_t>>;

enum TypeOptionCalculMoyenne : uint8_t {
  TOCM_MoyennesToutesPeriodes,
  TOCM_MoyennesCalendrier,
  TOCM_MoyennesPartielles,
  TOCM_VerifierPublication,
  TOCM_AvecCorrection,
  TOCM_SansRattrapage,
  TOCM_AvecCorrectionAnnuelle,
  TOCM_AvecBonusFinal,
};
using TypeOptionsCalculMoyenne = TEnsemble<TypeOptionCalculMoyenne, TOCM_AvecBonusFinal>;

enum TypeMethodeCalculMoyenneGenerale : uint8_t { MCMG_MoyenneDesModules, MCMG_MoyenneDesServices };
enum TypeMethodeCalculMoyenneAnnuelle : uint8_t { MCMA_CommeMoyenneGenerale, MCMA_MoyenneDesPeriodes };
enum TypeMethodeCalculMoyenneFinale : uint8_t { MCMF_MoyennesGeneralesAnnuelles, MCMF_MoyennesAnnuellesDesModules };
enum TypeModuleAcquisSelonMoyenne : uint8_t { TMASM_ModuleAquis, TMASM_ModuleNonAquis, TMASM_ModuleSansNote };
enum TypeObtentionECTS : uint8_t { TOECTS_SelonMoyenne, TOECTS_EnAttente, TOECTS_Obtenus, TOECTS_Refuses };
enum TypeGenreTableHistorique : uint8_t { TH_Eleve, TH_EleveHistorique, TH_Promo, TH_PromoHistorique };

// Half of the general scale, rounded down to the hundredth: the default thresholds.
TypeNote MoitieBaremeAuCentiemeInferieur(TypeNote ABaremeGeneral);

// The settings of one period (or of one calendar, in DeCalendrier).
struct TypeParametresMoyennesDePeriode {
  TPairArray<TypeCleDouble, TypeObtentionECTS> ModeObtentionECTSDeModule;
  TypeEnsembleCardinal ServicesPeresEnMoyenneDesDevoirs;
  TypeEnsembleCardinal SousServicesEnMoyenneDesServices;
  TypeEnsembleCardinal ServicesAvecRattrapage;
  TypeCoefficient CoefficientDePeriode = 0;
  TMapCoefficients CoefficientDeModule;
  TMapCoefficients CoefficientDeService;
  TMapCoefficients CoefficientNoteHauteDeService;
  TMapCoefficients CoefficientNoteBasseDeService;
  TMapArrondis ArrondisPublicDeService;
  TypeArrondi ArrondiEleveGeneral = PasDArrondi;
  TMapArrondis ArrondisEleveDeModule;
  TMapArrondis ArrondisEleveDeService;
  TMapTableaux BonusDeService;
  TMapNotes NoteSeuilRattrapageDeService;

  static TypeParametresMoyennesDePeriode Create(TypeNote ABaremeGeneral);
};

struct TypeParametresECTS {
  bool ParModule = false;
  bool AvecRattrapage = false;
  TypeNote MoyenneSeuilGenerale = 0;
  TMapNotes MoyenneSeuilDeModule;
  TMapNotes MoyenneSeuilDeService;
  TMapNotes MoyenneEliminatoireDeService;
};

using TMapParametresDePeriode = TPairArray<uint32_t, TypeParametresMoyennesDePeriode>;

struct TypeParametresMoyennes {
  TypeOptionsCalculMoyenne Options;
  TMapParametresDePeriode DePeriode;
  TMapParametresDePeriode DeCalendrier;
  TypeNote BaremeGeneral = 0;
  TypeNote BaremeGeneralAnnuel = 0;
  TypeNote BaremeFinal = 0;
  int32_t InvPrecisionGenerale = 0;
  bool AvecFelicitations = false;
  TypeNote SurplusBareme = 0;
  TypeMethodeCalculMoyenneGenerale MethodeCalculMoyenneGenerale = MCMG_MoyenneDesModules;
  TypeMethodeCalculMoyenneAnnuelle MethodeCalculMoyenneAnnuelle = MCMA_CommeMoyenneGenerale;
  TypeMethodeCalculMoyenneFinale MethodeCalculMoyenneFinale = MCMF_MoyennesGeneralesAnnuelles;
  bool MoyennesPartielles = false;
  TMapBaremes BaremeDeService;
  TypeEnsembleCardinal ServicesFacultatifs;
  TypeParametresECTS ECTS;

  static TypeParametresMoyennes Create(TypeNote ABaremeGeneral);
};

struct TypeDescriptionBaseNotation {
  TypeEnsembleCardinal NumerosPeriodesHorsCalendrier;
  TypeEnsembleCardinal NumerosElevesDePromotionMere;
  TypeEnsembleCardinal NumerosElevesHistoriquesDePromotionMere;
  TypeEnsembleCardinal NumerosModules;
  TypeEnsembleCardinal NumerosServicesDePublic;
  TMapEnsembles NumerosPeriodesParCalendrier;
  // Key 0 holds the services of the list-of-services averages.
  TMapEnsembles NumerosServicesParModule;
  TMapEnsembles NumerosSousServicesParService;
  TMapEnsembles NumerosGenresParService;
  TMapEnsembles NumerosServicesDePeriode;
  TMapEnsembles NumerosPeriodesActivesDeService;
  TMapEnsembles NumerosPeriodesMultiAnneeDeService;
  TMapEnsembles NumerosElevesDeService;
  TMapEnsembles NumerosElevesHistoriquesDeService;
  TMapEnsembles NumerosDevoirsParService;
  TMapEnsembles NumerosDevoirsParPeriode;
  TMapEnsembles NumerosDevoirsParGenre;
  TMapTableaux NotesParDevoir;
  // (service, period) to the catch-up marks.
  TMapTableauxDouble NotesRattrapageDeService;
  TMapDoubles ECTSMaximumParModule;
  TMapDoubles ECTSMaximumParService;

  static TypeDescriptionBaseNotation Create();

  TypeEnsembleCardinal NumerosCalendriers() const;
  TypeEnsembleCardinal NumerosPeriodes() const;
  TypeEnsembleCardinal NumerosServices() const;
  TypeEnsembleCardinal NumerosServicesPeres() const;
  TypeEnsembleCardinal NumerosSousServices() const;
  TypeEnsembleCardinal NumerosPeriodesDeService(uint32_t ANumeroService) const;
  TypeEnsembleCardinal NumerosDevoirsDeService(uint32_t ANumeroService, uint32_t ANumeroPeriode) const;
  TypeEnsembleCardinal NumerosDevoirsDeGenre(uint32_t ANumeroService, uint32_t ANumeroGenre, uint32_t ANumeroPeriode) const;
  // The marks of the listed homework that have some, by ascending homework number.
  std::vector<TypeTableauDeNotes> NotesDeDevoirs(const TypeEnsembleCardinal& AListeDevoirs) const;
  // The number under which a historical student is filed, apart from every ordinary one.
  static uint32_t _TagEleveHistorique(uint32_t ANoEleve) { return ANoEleve + 2147483647u; }
};

}  // namespace qv
