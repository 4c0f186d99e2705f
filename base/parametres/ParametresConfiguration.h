// The configuration of a planning base: the switches and small settings that decide which
// features a base uses (students, internships, work-study, parents, group sizes, grading
// scales), journal retention, SMS prefix, currency, course references, teaching services.
#pragma once

#include <string>

#include "base/parametres/ParametresDecrits.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/base/vocabulary/Cours.h"
#include "core/base/vocabulary/Notation.h"
#include "core/base/vocabulary/Personnes.h"

namespace qv {

// P(property, value class, modification index, published key), in the order of storage.
#define QV_PROPRIETES_CONFIGURATION(P)                                                          \
  P(LienSelonElevesAutresClasses, VBooleen, 0, "LIENSAUTRESCLASSES")                            \
  P(ModulesEtCursusActives, VBooleen, 1, "")                                                    \
  P(SuiviModificationPageHTML, VBooleen, 2, "")                                                 \
  P(CFAActive, VBooleen, 3, "CFAACTIVE")                                                        \
  P(NomEtablissementSPR, VString, 4, "")                                                        \
  P(NomFichierHTML, VString, 5, "")                                                             \
  P(GestionParEleves, VBooleen, 6, "GESTELEVES")                                                \
  P(GestionEffectif, VBooleen, 7, "GESTEFFECTIF")                                               \
  P(ConserverTrace, VBooleen, 8, "")                                                            \
  P(JoursConservationJournaux, VCardinal, 9, "")                                                \
  P(IndicatifSMSDefaut, VString, 10, "")                                                        \
  P(GestionDesStages, VBooleen, 11, "GESTSTAGES")                                               \
  P(DeviseCoutHoraire, VEnumeration<TypeDevise>, 12, "")                                        \
  P(GenreLibelleGrille, VEnumeration<TypeGenreLibelleGrille>, 13, "")                           \
  P(TailleMaximalePieceJointe, VInteger, 14, "")                                                \
  P(GestionDesParents, VBooleen, 15, "GESTPARENTS")                                             \
  P(AbsenceOuverte, VBooleen, 22, "")                                                           \
  P(GestionEchelleNotation, VBooleen, 23, "")                                                   \
  P(EchelleNotationEquivalenceNote, VBooleen, 24, "")                                           \
  P(EchelleNotationAvecFx, VBooleen, 25, "")                                                    \
  P(MessageAlerteSondageEtudiant, VString, 27, "")                                              \
  P(GenererRapportImport, VBooleen, 28, "")                                                     \
  P(EchelleNotationRattrapagePourcent, VBooleen, 29, "")                                        \
  P(RetardDuree, VInteger, 30, "")                                                              \
  P(PrefixeReferenceCours, VString, 31, "")                                                     \
  P(CompteurReferenceCours, VInteger, 32, "")                                                   \
  P(DefinitionService, VEnumeration<TypeDefinitionService>, 34, "")                             \
  P(DefinitionServiceAvecGestionPublicOccasionnel, VBooleen, 37, "")                            \
  P(DeduireAbsentsEtDispensesDeLEffectif, VBooleen, 38, "DEDABSDISPDELEFFECTIF")                \
  P(DeduireStagiairesDeLEffectif, VBooleen, 39, "DEDSTAGDELEFFECTIF")                           \
  P(FiltrageAccesLimiteCoursToutesRessources, VBooleen, 40, "FLTRACCESLIMITETTESRESS")          \
  P(ExecutionsQCMCorrigeesAvant2020_0_3, VBooleen, 41, "")                                      \
  P(GestionMailevaAffranchissementParDefaut, VInteger, 42, "")                                  \
  P(CourrierToutArchiver, VBooleen, 43, "")                                                     \
  P(GestionDesAlternances, VBooleen, 45, "GESTALTERNANCES")                                     \
  P(DeduireAlternantsDeLEffectif, VBooleen, 46, "DEDALTERNANCESDELEFFECTIF")                    \
  P(URLPubliqueAccesZud, VString, 47, "")                                                       \
  P(NotifierEtudiantDossierAlternance, VBooleen, 48, "")                                        \
  P(NotifierEtudiantDossierStage, VBooleen, 49, "")                                             \
  P(DeduireCalendrierPeriodesFormation, VEnumeration<TypeCalendrierPeriodesFormation>, 50, "")

struct TypeValeursConfiguration {
  QV_CHAMPS_PARAMETRES(QV_PROPRIETES_CONFIGURATION)
};
QV_DESCRIPTION_PARAMETRES(TypeValeursConfiguration, QV_PROPRIETES_CONFIGURATION);

struct IParametresConfiguration : IInterface {
  QV_INTERFACE("{412B48B8-BC00-417A-87A9-0C2C22691A26}");
  QV_LECTURE_PARAMETRES(QV_PROPRIETES_CONFIGURATION)
};
struct IParametresConfigurationRW : IParametresConfiguration {
  QV_INTERFACE("{C56F20EC-9955-48C3-BCAD-83CC253516E9}");
  QV_ECRITURE_PARAMETRES(QV_PROPRIETES_CONFIGURATION)
};

extern template class TParametresDecrits<TypeValeursConfiguration>;

class TParametresConfiguration
    : public TAvecInterfacesParametres<TParametresDecrits<TypeValeursConfiguration>, IParametresConfiguration,
                                       IParametresConfigurationRW> {
  QV_CLASSE(TParametresConfiguration, TParametresBase)
  // The configuration may change while the published base is in exclusive mode.
  TParametresConfiguration() { AutoriserModificationEnModeExclusif(); }

  QV_ACCESSEURS_PARAMETRES(QV_PROPRIETES_CONFIGURATION)

  // The defaults, written directly; eight properties keep their values.
  void Reinitialiser();
  TRef<IParametresConfiguration> CommeIParametresConfiguration() { return InterfaceDe<IParametresConfiguration>(this); }
  // 1 internships, 2 work-study periods, 3 both, 0 neither.
  int32_t ModeStagesEtAlternances() const;
  std::string LibelleSelonStagesEtAlternances(const std::string& ALibelleStage, const std::string& ALibelleAlternance,
                                              const std::string& ALibelleLesDeux) const;
  bool ServiceSansDistinctionProfesseur() const {
    return FValeurs.DefinitionService != TDS_MemeMatiereMemesPublicsMemesProfs;
  }
};

// Where the default HTML page of a base lives: "Dossier_HTML" under the server's data
// folder, then the base file's name without folder nor extension, then "index.htm".
std::string NomFichierHTMLParDefaut(const std::string& ANomFichierBase);

}  // namespace qv
