// The grading query object of the planning base: which marking services, assessments,
// periods and students belong together, whether a period is closed or a template defined,
// the common coefficient of modules and services, the time a student missed of a service and
// the penalty it costs, and the bounds of the mention levels. It reads the tables at each
// call, keeps nothing between calls and never writes the base.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/parametres/RequetesXiQV.h"
#include "core/base/EnsembleTrie.h"
#include "core/base/vocabulary/Notation.h"
#include "core/base/vocabulary/Personnes.h"
#include "model/domains/Calendrier.h"
#include "model/domains/Duree.h"
#include "model/domains/IntervalDateTime.h"
#include "model/domains/Note.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

class TParametresConfiguration;
class TParametresNotation;
class TParametresTemps;
class TRequetesAbsenceEleve;
class TRequetesCalculMoyenne;
class TRequetesClasses;
class TRequetesEleves;
class TRequetesRessources;
class TRequetesRetardEleve;
class TRequetesSeance;
class TXiAppreciation;
class TXiCalendrierNotation;
class TXiDevoir;
class TXiDevoirDeRattrapage;
class TXiGenreNotation;
class TXiMaquetteBulletin;
class TXiMaquetteBulletinMultiAnnee;
class TXiModuleNotation;
class TXiNiveauMention;
class TXiNoteDEleve;
class TXiNoteDeRattrapageDEleve;
class TXiPeriodeNotation;
class TXiRelationCoordinateurPromotion;
class TXiRelationDevoirRessourcePeriodeNotation;
class TXiRelationEleveRessourcePeriodeNotation;
class TXiRelationEleveServiceNotation;
class TXiRelationHistoriqueRessourceEleve;
class TXiRelationModuleNotationEleve;
class TXiRelationPeriodeNotationModuleNotation;
class TXiRelationPeriodeNotationServiceNotation;
class TXiRelationRessourceEleve;
class TXiRelationRessourceMaquetteBulletin;
class TXiRelationRessourcePeriodeNotation;
class TXiRelationRessourceServiceNotation;
class TXiRelationServiceNotationGenreNotation;
class TXiRelationServiceNotationModuleNotation;
class TXiRelationServicesNotation;
class TXiRessource;
class TXiServiceNotation;
class TXiValidationECTS;

// No value: a NaN that is no mark.
inline constexpr TypeNote MarqueNoteVide = std::bit_cast<TypeNote>(0xFFF8000000000000ull);
// The items compared do not agree.
inline constexpr TypeNote MarqueValeursMultiples = std::bit_cast<TypeNote>(0xFFF8000000000001ull);

// The four absence durations of a student: unjustified (all lessons, compulsory lessons),
// then justified (the same).
using TypeDureesAbsences = std::array<TypeDuree, 4>;
// The six durations of a measurement: the four absence durations, then the lessons (all,
// compulsory).
using TypeDureesManquees = std::array<TypeDuree, 6>;

struct TypeDureesPourMalus {
  TypeDuree Absences = 0;
  TypeDuree Cours = 0;
};

class TRequetesNotation : public TRequetesXiQV {
  QV_CLASSE(TRequetesNotation, TRequetesXiQV)
  // The genre table comes before the service table.
  TRequetesNotation(TRequetesCalculMoyenne* ACalculMoyenne, TRequetesEleves* AEleves, TRequetesRessources* ARessources,
                    TRequetesClasses* AClasses, TRequetesAbsenceEleve* AAbsenceEleve, TRequetesRetardEleve* ARetardEleve,
                    TRequetesSeance* ASeance, TParametresTemps* AParametresTemps, TParametresNotation* AParametresNotation,
                    TParametresConfiguration* AParametresConfiguration, TXiAppreciation* AAppreciations, TXiDevoir* ADevoirs,
                    TXiDevoirDeRattrapage* ADevoirsDeRattrapage, TXiNiveauMention* ANiveauxMention, TXiNoteDEleve* ANotes,
                    TXiNoteDeRattrapageDEleve* ANotesDeRattrapage, TXiPeriodeNotation* APeriodes,
                    TXiCalendrierNotation* ACalendriers, TXiGenreNotation* AGenres, TXiServiceNotation* AServices,
                    TXiRelationServicesNotation* ASousServices, TXiModuleNotation* AModules,
                    TXiMaquetteBulletin* AMaquettes, TXiMaquetteBulletinMultiAnnee* AMaquettesMultiAnnees,
                    TXiRelationHistoriqueRessourceEleve* AHistoriques,
                    TXiRelationPeriodeNotationModuleNotation* AModulesParPeriode,
                    TXiRelationPeriodeNotationServiceNotation* AServicesParPeriode,
                    TXiRelationRessourceEleve* AMembres, TXiRelationRessourcePeriodeNotation* AClassesParPeriode,
                    TXiRelationEleveRessourcePeriodeNotation* AElevesParPeriode,
                    TXiRelationRessourceServiceNotation* ARessourcesDesServices,
                    TXiRelationServiceNotationGenreNotation* AGenresDesServices,
                    TXiRelationServiceNotationModuleNotation* AServicesDesModules,
                    TXiRelationEleveServiceNotation* AElevesDesServices,
                    TXiRelationDevoirRessourcePeriodeNotation* ADevoirsParPeriode,
                    TXiRelationCoordinateurPromotion* ACoordinateurs, TXiRessource* ATableRessources,
                    TXiRelationRessourceMaquetteBulletin* AMaquettesDesClasses,
                    TXiRelationModuleNotationEleve* AModulesDesEleves, TXiValidationECTS* AValidationsECTS);

  // Modules and services.
  std::vector<uint32_t> ListeElementsNotationDePeriode(uint32_t AClasse) const;
  uint32_t PremierNumeroCommun(uint32_t ARessource, uint32_t AService) const;
  uint32_t ModuleParLibelle(uint32_t AClasse, const std::string& ALibelle) const;
  std::vector<uint32_t> ListeRessourcesPrincipalesNotees(uint32_t AService) const;
  std::vector<uint32_t> ServicesDesModulesDeLaClasse(uint32_t ARessource) const;
  bool ServicePartageSurPeriode(uint32_t AService, uint32_t APeriode, uint32_t ARessource) const;
  bool ServicePartageSurCalendrier(uint32_t AService, uint32_t ACalendrier, uint32_t ARessource) const;
  int32_t IndiceDernierSousServiceDuModule(uint32_t AModule, uint32_t AServicePere) const;
  int32_t IndiceDernierServiceDuModule(uint32_t AModule) const { return IndiceDernierSousServiceDuModule(AModule, 0); }
  std::vector<uint32_t> DevoirsDuService(uint32_t AService, bool AOrdreInverse) const;
  std::vector<uint32_t> DevoirsDuServiceFiltres(uint32_t AService, uint32_t APeriode, uint32_t ACalendrier,
                                                uint32_t ARessource) const;
  bool DevoirRattacheAPeriode(uint32_t ADevoir, uint32_t ACalendrier, uint32_t APeriode, uint32_t ARessource) const;
  bool ASousServices(uint32_t AService) const;
  bool EstSousService(uint32_t AService) const;
  bool AppreciationParSousService(uint32_t AService) const;
  bool AppreciationSaisissableSurService(uint32_t AService) const;
  bool ProfesseurDuService(uint32_t AService, uint32_t ARessource) const;
  std::vector<uint32_t> ClassesNoteesDeLEleve(uint32_t AEleve) const;

  // Periods, calendars and closing.
  uint32_t PeriodeCorrespondante(uint32_t APeriode, uint32_t ACalendrier) const;
  bool CalendriersEquivalents(uint32_t ACalendrierA, uint32_t ACalendrierB) const;
  bool ServiceClotureSurPeriode(uint32_t APeriode, uint32_t AService) const;
  bool ServiceNonClotureSurPeriode(uint32_t AService, uint32_t APeriode) const;
  bool ServiceSansPeriodeCloturee(uint32_t AService) const;
  bool ServiceADesDevoirsSurPeriodeCloturee(uint32_t AService) const;
  bool ServiceUniquementSurPeriodesImportees(uint32_t AService) const;
  bool ServiceAPeriodesMultiAnnees(uint32_t AService) const;
  bool DevoirSurPeriodeCloturee(uint32_t ADevoir) const;
  bool DevoirSurPeriodeImportee(uint32_t ADevoir) const;
  bool DevoirSurPeriodeMultiAnnee(uint32_t ADevoir) const;
  bool DevoirSurPeriodeAnnuelle(uint32_t ADevoir) const;
  bool DevoirModifiable(uint32_t ADevoir) const;
  bool ServiceModifiable(uint32_t AService, uint32_t AIgnore, uint32_t APeriode) const;
  bool ServiceModifiableParProfesseur(uint32_t AService, uint32_t AProfesseur, uint32_t APeriode) const;
  bool AppreciationSaisissableParProfesseur(uint32_t AService, uint32_t AProfesseur) const;
  bool AppreciationSaisissable(uint32_t AService, uint32_t AIgnore) const;
  uint32_t PremierePeriodeOuverteDuService(uint32_t AService, uint32_t ARessource) const;
  uint32_t MaquetteBulletinDeRessource(uint32_t AClasse, uint32_t APeriode) const;
  bool MaquetteBulletinDefinie(uint32_t AClasse, uint32_t APeriode) const;
  bool DatesDePeriodeValides(TDateTime ADebut, TDateTime AFin, uint32_t APeriode) const;
  bool DatesDePeriodeDeClasseValides(TDateTime ADebut, TDateTime AFin, uint32_t APeriode, uint32_t AClasse) const;
  int32_t NombrePeriodesRenseignees(uint32_t AClasse) const;

  // Dates and students.
  TDateTime DateDebutPeriodeDeRessource(uint32_t ARessource, uint32_t APeriode, bool AAvecDefaut) const;
  TDateTime DateFinPeriodeDeRessource(uint32_t ARessource, uint32_t APeriode, bool AAvecDefaut) const;
  std::vector<uint32_t> ElevesDesRessourcesSurPeriodes(std::span<const uint32_t> ARessources, uint32_t ACalendrier,
                                                       uint32_t APeriode) const;
  std::vector<uint32_t> ElevesDeLaRessource(uint32_t ARessource, uint32_t ACalendrier, uint32_t APeriode,
                                            bool AAvecModules) const;
  std::vector<uint32_t> ElevesDuService(uint32_t AService, uint32_t ACalendrier, uint32_t APeriode) const;
  std::vector<uint32_t> ElevesHistoriquesDuService(uint32_t AService, uint32_t AAnnee, TypeGenreTableHistorique AGenre) const;
  bool EleveSuitLeServiceSurPeriode(uint32_t AEleve, uint32_t AService, uint32_t APeriode) const;
  bool EleveConcerneParDevoir(uint32_t AEleve, uint32_t ADevoir) const;

  // ECTS and consistency.
  TypeObtentionECTS ModeObtentionECTSDuModule(uint32_t AModule, uint32_t APeriode, uint32_t AEleve) const;
  bool RelationModuleEleveIncoherente(uint32_t ARelation) const;

  // The common value of a coefficient: MarqueNoteVide when nothing is given,
  // MarqueValeursMultiples when the values differ.
  TypeNote CoefficientDuModuleSurPeriodes(uint32_t AModule, std::span<const uint32_t> APeriodes) const;
  TypeNote CoefficientDuServiceSurPeriode(uint32_t AService, uint32_t APeriode) const;
  TypeNote CoefficientDesServicesSurPeriodes(std::span<const uint32_t> AServices, std::span<const uint32_t> APeriodes) const;

  // Absence durations and the absence penalty.
  TIntervalDatetimeDynArray IntervallesDePeriodes(uint32_t ARessource, uint32_t ACalendrier, uint32_t APeriode) const;
  TypeDureesAbsences AbsencesDeLEleve(uint32_t AEleve, uint32_t ARessource, uint32_t ACalendrier, uint32_t APeriode) const;
  TypeDureesManquees DureeManqueeDeService(uint32_t AEleve, uint32_t AService, std::span<const uint32_t> APeriodes) const;
  TypeDureesPourMalus DureesPourMalus(uint32_t AEleve, uint32_t AService, std::span<const uint32_t> APeriodes,
                                      const TypeParametresMalusAbsences& AParametres) const;
  TypeNote MalusDAbsencesDuService(uint32_t AEleve, uint32_t AService, uint32_t APeriode) const;

  // The mention scale.
  static int32_t PourcentageParDefautDeMention(TypeMention AMention);
  TypeNote NoteEquivalenteParDefautDeMention(TypeMention AMention) const;
  TypeNote NoteMinDeMention(TypeMention AMention) const;
  TypeNote NoteMaxDeMention(TypeMention AMention) const;

private:
  uint32_t RessourcePrincipale(uint32_t ARessource) const;
  TypeEnsemble<uint32_t> RessourcesPrincipalesDuService(uint32_t AService) const;
  std::vector<uint32_t> PublicsDuService(uint32_t AService) const;
  std::vector<uint32_t> ServicesDuModule(uint32_t AModule) const;
  std::vector<uint32_t> ModulesDuService(uint32_t AService) const;
  uint32_t RelationServicePeriode(uint32_t AService, uint32_t APeriode) const;
  bool ServiceActifSurPeriode(uint32_t AService, uint32_t APeriode) const;
  std::vector<uint32_t> PeriodesDuService(uint32_t AService) const;
  TypeGenreCalendrierNotation GenreCalendrierDePeriode(uint32_t APeriode) const;
  bool EstPeriodeImportee(uint32_t APeriode) const;
  bool EstPeriodeMultiAnnee(uint32_t APeriode) const;
  bool EstCalendrierMultiAnnee(uint32_t ACalendrier) const;
  bool ClasseCloturee(uint32_t AClasse, uint32_t APeriode) const;
  std::vector<uint32_t> PeriodesDeLaClasseSelonCalendrier(uint32_t AClasse, bool AAnnuelles) const;
  uint32_t CalendrierAnnuelDeLaClasse(uint32_t AClasse) const;
  std::vector<uint32_t> PeriodesDuDevoir(uint32_t ADevoir) const;
  bool DevoirAPeriodeDeGenre(uint32_t ADevoir, TypeGenreCalendrierNotation AGenre) const;
  bool DevoirRattacheALaPeriode(uint32_t ADevoir, uint32_t APeriode, uint32_t ARessource) const;
  TypeDureesManquees DureeManqueeSurPeriode(uint32_t AEleve, uint32_t AService, uint32_t APeriode) const;
  TypeDureesManquees DureeManqueeDeServiceSimple(uint32_t AEleve, uint32_t AService, uint32_t APeriode) const;

  TRequetesCalculMoyenne* FCalculMoyenne;
  TRequetesEleves* FEleves;
  TRequetesRessources* FRessources;
  TRequetesClasses* FClasses;
  TRequetesAbsenceEleve* FAbsenceEleve;
  TRequetesRetardEleve* FRetardEleve;  // held, not read
  TRequetesSeance* FSeance;
  TParametresTemps* FParametresTemps;
  TParametresNotation* FParametresNotation;
  TParametresConfiguration* FParametresConfiguration;
  TXiAppreciation* FAppreciations;
  TXiDevoir* FDevoirs;
  TXiDevoirDeRattrapage* FDevoirsDeRattrapage;
  TXiNiveauMention* FNiveauxMention;
  TXiNoteDEleve* FNotes;
  TXiNoteDeRattrapageDEleve* FNotesDeRattrapage;
  TXiPeriodeNotation* FPeriodes;
  TXiCalendrierNotation* FCalendriers;
  TXiServiceNotation* FServices;
  TXiGenreNotation* FGenres;
  TXiRelationServicesNotation* FSousServices;
  TXiModuleNotation* FModules;
  TXiMaquetteBulletin* FMaquettes;
  TXiMaquetteBulletinMultiAnnee* FMaquettesMultiAnnees;
  TXiRelationHistoriqueRessourceEleve* FHistoriques;
  TXiRelationPeriodeNotationModuleNotation* FModulesParPeriode;
  TXiRelationPeriodeNotationServiceNotation* FServicesParPeriode;
  TXiRelationRessourceEleve* FMembres;
  TXiRelationRessourcePeriodeNotation* FClassesParPeriode;
  TXiRelationEleveRessourcePeriodeNotation* FElevesParPeriode;
  TXiRelationRessourceServiceNotation* FRessourcesDesServices;
  TXiRelationServiceNotationGenreNotation* FGenresDesServices;
  TXiRelationServiceNotationModuleNotation* FServicesDesModules;
  TXiRelationEleveServiceNotation* FElevesDesServices;
  TXiRelationDevoirRessourcePeriodeNotation* FDevoirsParPeriode;
  TXiRelationCoordinateurPromotion* FCoordinateurs;  // held, not read
  TXiRessource* FTableRessources;
  TXiRelationRessourceMaquetteBulletin* FMaquettesDesClasses;
  TXiRelationModuleNotationEleve* FModulesDesEleves;
  TXiValidationECTS* FValidationsECTS;
};

}  // namespace qv
