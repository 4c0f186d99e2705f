// Every property of every set, one row each, written from the sets' tables: its index, the
// named values and classes it sends, its published key; then what every setter shares.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "base/parametres/ParametresEssai_test.h"
#include "core/crypto/OutilExterne_test.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include <sstream>

namespace qv {
namespace {
using namespace essai_parametres;
using B = TBaseParametresEssai;

enum TypeEnsembleEssai { Cfg, Tps, LibH, LibS, Sit, DP, Not, Prop, Comp, Trad, Stat, Indi };

TParametresBase& Ensemble(B& ABase, TypeEnsembleEssai AEnsemble) {
  switch (AEnsemble) {
    case Cfg: return *ABase.FConfiguration;
    case Tps: return *ABase.FTemps;
    case LibH: return *ABase.FLibelleHeure;
    case Sit: return *ABase.FSite;
    case DP: return *ABase.FDemiPension;
    case Not: return *ABase.FNotation;
    case Prop: return *ABase.FProprietes;
    case Comp: return *ABase.FCompetences;
    case Trad: return *ABase.FModificationTraduction;
    case Stat: return *ABase.FStatutProfesseur;
    case Indi: return *ABase.FIndispoParDefaut;
    default: return *ABase.FLibelleSequence;
  }
}

struct TypeCas {
  std::string Nom;
  TypeEnsembleEssai Ensemble;
  std::function<void(B&)> Changer;
  int32_t Index;
  std::vector<std::string> Transmis;
  std::string Cle;
};

#define CAS_CFG(NOM, VALEUR, TRANSMIS, INDEX, CLE) \
  {#NOM, Cfg, [](B& X) { X.FConfiguration->Set##NOM(VALEUR); }, INDEX, {"A" #NOM ":" TRANSMIS}, CLE}
#define CAS_DP(NOM, VALEUR, TRANSMIS, INDEX, CLE) \
  {#NOM, DP, [](B& X) { X.FDemiPension->Set##NOM(VALEUR); }, INDEX, {"A" #NOM ":" TRANSMIS}, CLE}
#define CAS_NOT(NOM, VALEUR, TRANSMIS, INDEX) \
  {#NOM, Not, [](B& X) { X.FNotation->Set##NOM(VALEUR); }, INDEX, {"A" #NOM ":" TRANSMIS}, ""}
#define CAS_STAT(NOM, VALEUR, TRANSMIS, INDEX) \
  {#NOM, Stat, [](B& X) { X.FStatutProfesseur->Set##NOM(VALEUR); }, INDEX, {"A" #NOM ":" TRANSMIS}, ""}
// The same array each time, so that setting it again is no change.
#define CAS_INDI(NOM, INDEX)                                                                          \
  {#NOM, Indi,                                                                                        \
   [](B& X) {                                                                                         \
     static const TypeTableauEntiersParametre LTableau =                                              \
         std::make_shared<const std::vector<int32_t>>(std::vector{7, 3, 7});                          \
     X.FIndispoParDefaut->Set##NOM(LTableau);                                                         \
   },                                                                                                 \
   INDEX, {"A" #NOM ":IntegerDynArray=7,3,7"}, ""}
#define CAS_TPS(NOM, VALEUR, TRANSMIS, INDEX, CLE) \
  {#NOM, Tps, [](B& X) { X.FTemps->Set##NOM(VALEUR); }, INDEX, {"A" #NOM ":" TRANSMIS}, CLE}

const std::vector<TypeCas>& Cas() {
  static const std::vector<TypeCas> L = {
      CAS_CFG(LienSelonElevesAutresClasses, true, "Booleen=1", 0, "LIENSAUTRESCLASSES"),
      CAS_CFG(ModulesEtCursusActives, true, "Booleen=1", 1, ""),
      CAS_CFG(SuiviModificationPageHTML, true, "Booleen=1", 2, ""),
      CAS_CFG(CFAActive, true, "Booleen=1", 3, "CFAACTIVE"),
      CAS_CFG(NomEtablissementSPR, "Lycée", "String=Lycée", 4, ""),
      CAS_CFG(NomFichierHTML, "/h/index.htm", "String=/h/index.htm", 5, ""),
      CAS_CFG(GestionParEleves, true, "Booleen=1", 6, "GESTELEVES"),
      CAS_CFG(GestionEffectif, true, "Booleen=1", 7, "GESTEFFECTIF"),
      CAS_CFG(ConserverTrace, true, "Booleen=1", 8, ""),
      CAS_CFG(JoursConservationJournaux, 4000000000u, "Cardinal=4000000000", 9, ""),
      CAS_CFG(IndicatifSMSDefaut, "41", "String=41", 10, ""),
      CAS_CFG(GestionDesStages, true, "Booleen=1", 11, "GESTSTAGES"),
      CAS_CFG(DeviseCoutHoraire, DCH_RealBresilien, "Integer=7", 12, ""),
      CAS_CFG(GenreLibelleGrille, glg_Sequence, "Integer=1", 13, ""),
      CAS_CFG(TailleMaximalePieceJointe, -3, "Integer=-3", 14, ""),
      CAS_CFG(GestionDesParents, true, "Booleen=1", 15, "GESTPARENTS"),
      CAS_CFG(AbsenceOuverte, true, "Booleen=1", 22, ""),
      CAS_CFG(GestionEchelleNotation, true, "Booleen=1", 23, ""),
      CAS_CFG(EchelleNotationEquivalenceNote, true, "Booleen=1", 24, ""),
      CAS_CFG(EchelleNotationAvecFx, true, "Booleen=1", 25, ""),
      CAS_CFG(MessageAlerteSondageEtudiant, "avis", "String=avis", 27, ""),
      CAS_CFG(GenererRapportImport, true, "Booleen=1", 28, ""),
      CAS_CFG(EchelleNotationRattrapagePourcent, true, "Booleen=1", 29, ""),
      CAS_CFG(RetardDuree, 12, "Integer=12", 30, ""),
      CAS_CFG(PrefixeReferenceCours, "R", "String=R", 31, ""),
      CAS_CFG(CompteurReferenceCours, 9, "Integer=9", 32, ""),
      CAS_CFG(DefinitionService, TDS_MemeMatiereMemesPublicsPeuImporteProf, "Integer=1", 34, ""),
      CAS_CFG(DefinitionServiceAvecGestionPublicOccasionnel, true, "Booleen=1", 37, ""),
      CAS_CFG(DeduireAbsentsEtDispensesDeLEffectif, true, "Booleen=1", 38, "DEDABSDISPDELEFFECTIF"),
      CAS_CFG(DeduireStagiairesDeLEffectif, true, "Booleen=1", 39, "DEDSTAGDELEFFECTIF"),
      CAS_CFG(FiltrageAccesLimiteCoursToutesRessources, true, "Booleen=1", 40, "FLTRACCESLIMITETTESRESS"),
      CAS_CFG(ExecutionsQCMCorrigeesAvant2020_0_3, true, "Booleen=1", 41, ""),
      CAS_CFG(GestionMailevaAffranchissementParDefaut, 2, "Integer=2", 42, ""),
      CAS_CFG(CourrierToutArchiver, true, "Booleen=1", 43, ""),
      CAS_CFG(GestionDesAlternances, true, "Booleen=1", 45, "GESTALTERNANCES"),
      CAS_CFG(DeduireAlternantsDeLEffectif, true, "Booleen=1", 46, "DEDALTERNANCESDELEFFECTIF"),
      CAS_CFG(URLPubliqueAccesZud, "https://x", "String=https://x", 47, ""),
      CAS_CFG(NotifierEtudiantDossierAlternance, true, "Booleen=1", 48, ""),
      CAS_CFG(NotifierEtudiantDossierStage, true, "Booleen=1", 49, ""),
      CAS_CFG(DeduireCalendrierPeriodesFormation, TCPF_PeriodesCalendrier, "Integer=1", 50, ""),
      CAS_TPS(PremierLundiDeLAnnee, 46272.0, "DateTime=46272.000000", 0, "PREMDATE"),
      CAS_TPS(DomaineVerrouillage, TypeDomaine::De({1, 62}), "Int64=4611686018427387906", 1, "DOMAINEVERROU"),
      CAS_TPS(ClotureAutomatique, true, "Booleen=1", 2, "CLOTUREAUTO"),
      CAS_TPS(DateMajSMS, 46300.5, "DateTime=46300.500000", 3, ""),
      CAS_TPS(PlacesParJour, 20, "Integer=20", 4, "PLACESPARJOUR"),
      CAS_TPS(HeuresParJour, 10, "Integer=10", 5, "HEURESPARJOUR"),
      CAS_TPS(NombreSemaines, 52, "Integer=52", 6, "NOMBRESEMAINES"),
      CAS_TPS(DureeSequence, 0.25, "DateTime=0.250000", 7, "DUREESEQUENCE"),
      {"Horaire", LibH, [](B& X) { X.FLibelleHeure->SetHoraire(H_Fin, 288, "23h59"); }, 0,
       {"APositionHoraire:Integer=1", "APlaceHoraire:Integer=288", "AHoraire:String=23h59"}, ""},
      {"VisibleEcranKrt", LibH, [](B& X) { X.FLibelleHeure->SetVisibleEcranKrt(H_Debut, 0, true); }, 1,
       {"APositionVisibleEcranKrt:Integer=0", "APlaceVisibleEcranKrt:Integer=0", "AVisibleEcranKrt:Booleen=1"}, ""},
      {"VisibleImpressionKrt", LibH, [](B& X) { X.FLibelleHeure->SetVisibleImpressionKrt(H_Fin, 17, true); }, 2,
       {"APositionVisibleImpressionKrt:Integer=1", "APlaceVisibleImpressionKrt:Integer=17", "AVisibleImpressionKrt:Booleen=1"}, ""},
      {"VisibleEcranPlanning", LibH, [](B& X) { X.FLibelleHeure->SetVisibleEcranPlanning(H_Debut, 250, true); }, 3,
       {"APositionVisibleEcranPlanning:Integer=0", "APlaceVisibleEcranPlanning:Integer=250", "AVisibleEcranPlanning:Booleen=1"}, ""},
      {"VisibleImpressionPlanning", LibH, [](B& X) { X.FLibelleHeure->SetVisibleImpressionPlanning(H_Fin, 1, true); }, 4,
       {"APositionVisibleImpressionPlanning:Integer=1", "APlaceVisibleImpressionPlanning:Integer=1",
        "AVisibleImpressionPlanning:Booleen=1"}, ""},
      {"Horaire", LibS, [](B& X) { X.FLibelleSequence->SetHoraire(23, "M1"); }, 0,
       {"AHeureHoraire:Integer=23", "AHoraire:String=M1"}, ""},
      {"VisibleEcranKrt", LibS, [](B& X) { X.FLibelleSequence->SetVisibleEcranKrt(0, true); }, 1,
       {"AHeureVisibleEcranKrt:Integer=0", "AVisibleEcranKrt:Booleen=1"}, ""},
      {"VisibleImpressionKrt", LibS, [](B& X) { X.FLibelleSequence->SetVisibleImpressionKrt(5, true); }, 2,
       {"AHeureVisibleImpressionKrt:Integer=5", "AVisibleImpressionKrt:Booleen=1"}, ""},
      {"VisibleEcranPlanning", LibS, [](B& X) { X.FLibelleSequence->SetVisibleEcranPlanning(12, true); }, 3,
       {"AHeureVisibleEcranPlanning:Integer=12", "AVisibleEcranPlanning:Booleen=1"}, ""},
      {"VisibleImpressionPlanning", LibS, [](B& X) { X.FLibelleSequence->SetVisibleImpressionPlanning(22, true); }, 4,
       {"AHeureVisibleImpressionPlanning:Integer=22", "AVisibleImpressionPlanning:Booleen=1"}, ""},
      {"GenreActivation", Sit, [](B& X) { X.FSite->SetGenreActivation(grsEleve, TypeGenreActivation::SurRecreations); }, 0,
       {"AGenreRessourceGenreActivation:Integer=1", "AGenreActivation:Integer=3"}, ""},
      {"ActivationPause", Sit, [](B& X) { X.FSite->SetActivationPause(grsEleve, gpsPause2, true); }, 1,
       {"AGenreRessourceActivationPause:Integer=1", "AGenrePauseActivationPause:Integer=1", "AActivationPause:Booleen=1"}, ""},
      {"PositionPause", Sit, [](B& X) { X.FSite->SetPositionPause(grsProfesseur, gpsPause3, 17); }, 2,
       {"AGenreRessourcePositionPause:Integer=0", "AGenrePositionPause:Integer=2", "APositionPause:Integer=17"}, ""},
      {"MaxChangements", Sit, [](B& X) { X.FSite->SetMaxChangements(grsEleve, 2); }, 3,
       {"AGenreMaxChangements:Integer=1", "AMaxChangements:Integer=2"}, ""},
      {"MaxChangementsCycle", Sit, [](B& X) { X.FSite->SetMaxChangementsCycle(grsProfesseur, 9); }, 4,
       {"AGenreMaxChangementsCycle:Integer=0", "AMaxChangementsCycle:Integer=9"}, ""},
      CAS_DP(Debut, 8, "Integer=8", 1, "DEBUTDP"),
      CAS_DP(Fin, 12, "Integer=12", 2, "FINDP"),
      CAS_DP(Duree, 2, "Integer=2", 3, ""),
      CAS_DP(GenresRessources, (TypeGenresRessourcesEx{ClasseEx, InvalideEx}), "Cardinal=4100", 4, "GENRERESS"),
      CAS_DP(RegroupementAutourDP, true, "Booleen=1", 5, ""),
      CAS_DP(EspacementMinimumClasse, 3, "Integer=3", 6, ""),
      CAS_DP(EspacementMinimumProfesseur, -2, "Integer=-2", 7, ""),
      {"PauseActive", DP, [](B& X) { X.FDemiPension->SetPauseActive(2, true); }, 9,
       {"APausePauseActive:Integer=2", "APauseActive:Booleen=1"}, "PAUSEACTIVE"},
      {"PausePlace", DP, [](B& X) { X.FDemiPension->SetPausePlace(4, 15); }, 10,
       {"APausePausePlace:Integer=4", "APausePlace:Integer=15"}, "PAUSEPLACE"},
      CAS_NOT(BaremeNotation, 20.0, "Double=20.000000", 0),
      CAS_NOT(ProfService, true, "Booleen=1", 1),
      CAS_NOT(MoyenneMatiere, true, "Booleen=1", 2),
      CAS_NOT(AvecSousService, true, "Booleen=1", 3),
      CAS_NOT(MoyenneSousService, true, "Booleen=1", 4),
      CAS_NOT(AppreciationSousService, true, "Booleen=1", 5),
      CAS_NOT(ProfSousService, true, "Booleen=1", 6),
      CAS_NOT(MatiereSousService, true, "Booleen=1", 7),
      CAS_NOT(HintRattrapage, "Rattrapage", "String=Rattrapage", 8),
      CAS_NOT(SeuilNotation, 10.5, "Double=10.500000", 9),
      CAS_NOT(InvPrecisionNotation, 100, "Integer=100", 10),
      CAS_NOT(EcartSeuilPourRattrapage, 2.0, "Double=2.000000", 11),
      CAS_NOT(SurplusBareme, 1.0, "Double=1.000000", 12),
      CAS_NOT(NotePlusActivee, true, "Booleen=1", 13),
      CAS_NOT(NoteEnRouge, true, "Booleen=1", 14),
      CAS_NOT(BaremeMoyenneGeneraleAnnuelle, 30.0, "Double=30.000000", 15),
      CAS_NOT(PublierNotes, true, "Booleen=1", 16),
      {"VersionHebergee", Prop, [](B& X) { X.FProprietes->SetVersionHebergee(true); }, 0, {"AVersionHebergee:Booleen=1"}, ""},
      {"VerificationBaseNecessaire", Prop, [](B& X) { X.FProprietes->SetVerificationBaseNecessaire(true); }, 1,
       {"AVerificationBaseNecessaire:Booleen=1"}, ""},
      {"IdentificateurBase", Prop, [](B& X) { X.FProprietes->SetIdentificateurBase(65534); }, 2,
       {"AIdentificateurBase:Cardinal=65534"}, ""},
      {"GestionDesCompetences", Comp, [](B& X) { X.FCompetences->SetGestionDesCompetences(true); }, 1,
       {"AGestionDesCompetences:Booleen=1"}, ""},
      {"SymboleNiveauEvaluation", Comp, [](B& X) { X.FCompetences->SetSymboleNiveauEvaluation(SN_Codes); }, 5,
       {"ASymboleNiveauEvaluation:Integer=1"}, ""},
      {"SeuilDecision", Comp, [](B& X) { X.FCompetences->SetSeuilDecision(33.0); }, 10, {"ASeuilDecision:Double=33.000000"}, ""},
      {"AvecRemplacement", Trad, [](B& X) { X.FModificationTraduction->SetAvecRemplacement(true); }, 0,
       {"AAvecRemplacement:Booleen=1"}, ""},
      CAS_STAT(NbMoisParDefaut, 12, "Integer=12", 2),
      CAS_STAT(T3MinParDefaut, 7.5, "Double=7.500000", 3),
      CAS_STAT(CycleT1, 3, "Integer=3", 4),
      CAS_STAT(SeuilHSS, 1.5, "Double=1.500000", 5),
      CAS_STAT(MaxHSS, 0.125, "Double=0.125000", 6),
      CAS_STAT(SeuilHSA, 60.0, "Double=60.000000", 7),
      CAS_STAT(MaxHSA, 5.0, "Double=5.000000", 8),
      CAS_INDI(IndispoParDefautProfesseur, 0),
      CAS_INDI(VoeuParDefautProfesseur, 1),
      CAS_INDI(IndispoParDefautClasse, 2),
      CAS_INDI(VoeuParDefautClasse, 3),
  };
  return L;
}

TEST(ParametresDecrits, ChaqueProprieteDeChaqueEnsemble) {
  for (const TypeCas& C : Cas()) {
    SCOPED_TRACE(C.Nom);
    auto LBase = CreerBaseParametres();
    TParametresBase& S = Ensemble(*LBase, C.Ensemble);
    TPersistanceEssai LPersistance;
    S.SetPersistanceParametres(&LPersistance);
    TEcouteParametres LEcoute;
    LEcoute.Ecouter(LBase->Publisher());
    const std::vector<uint8_t> LAvant = Octets(S, true);
    const std::string LSnapshot = "InfoRollback_" + S.ClassName();

    TRef<ITransactionBase> LExterne = LBase->DebuterTransaction(false);
    TRef<ITransactionBase> LInterne = LBase->DebuterTransaction(false);
    C.Changer(*LBase);
    // The snapshot goes into the level and every enclosing one.
    EXPECT_NE(LInterne->InfosSupplementaires(LSnapshot), nullptr);
    EXPECT_NE(LExterne->InfosSupplementaires(LSnapshot), nullptr);
    ASSERT_EQ(LPersistance.FCommandes.size(), 1u);
    EXPECT_EQ(LPersistance.FCommandes[0].Index, C.Index);
    EXPECT_EQ(LPersistance.Decrire(0), C.Transmis);
    const std::vector<std::string> LCles =
        C.Cle.empty() ? std::vector<std::string>{} : std::vector<std::string>{S.ClassName() + "/ApresModification/" + C.Cle};
    EXPECT_EQ(LEcoute.FRecu, LCles);
    const std::vector<uint8_t> LApres = Octets(S, true);
    EXPECT_NE(LApres, LAvant);

    // The same value again: no command, no publication.
    C.Changer(*LBase);
    EXPECT_EQ(LPersistance.FCommandes.size(), 1u);
    EXPECT_EQ(LEcoute.FRecu, LCles);

    // Replayed by index elsewhere, the command gives the same set.
    const TDictionnaireParametres LParametres = LPersistance.Dictionnaire(0);
    auto LAutre = CreerBaseParametres();
    Ensemble(*LAutre, C.Ensemble).AppliquerModification(C.Index, LParametres);
    EXPECT_EQ(Octets(Ensemble(*LAutre, C.Ensemble), true), LApres);
    // A command without its named value, or of an unknown index, changes nothing.
    auto LTroisieme = CreerBaseParametres();
    TParametresBase& S3 = Ensemble(*LTroisieme, C.Ensemble);
    EXPECT_THROW(S3.AppliquerModification(C.Index, TDictionnaireParametres()), EExceptionLectureFichier);
    S3.AppliquerModification(44, LParametres);
    S3.AppliquerModification(-1, LParametres);
    EXPECT_EQ(Octets(S3, true), LAvant);

    LInterne->Rollback();
    EXPECT_EQ(Octets(S, true), LAvant);
    LExterne->Rollback();
    S.SetPersistanceParametres(nullptr);
  }
}

TEST(ParametresDecrits, DeuxChangementsUnInstantaneEtRestaurationDuPremier) {
  auto LBase = CreerBaseParametres();
  TParametresTemps& T = *LBase->FTemps;
  T.SetPlacesParJour(20);
  TRef<ITransactionBase> L = LBase->DebuterTransaction(false);
  T.SetPlacesParJour(30);
  T.SetNombreSemaines(40);
  T.SetPlacesParJour(40);
  L->Rollback();
  EXPECT_EQ(T.GetPlacesParJour(), 20);
  EXPECT_EQ(T.GetNombreSemaines(), 0);
}

TEST(ParametresDecrits, NaNToujoursUnChangement) {
  auto LBase = CreerBaseParametres();
  TPersistanceEssai LPersistance;
  LBase->FTemps->SetPersistanceParametres(&LPersistance);
  const double LNaN = std::numeric_limits<double>::quiet_NaN();
  LBase->FTemps->SetDureeSequence(LNaN);
  LBase->FTemps->SetDureeSequence(LNaN);
  EXPECT_EQ(LPersistance.FCommandes.size(), 2u);
  EXPECT_TRUE(std::isnan(LBase->FTemps->GetDureeSequence()));
  LBase->FTemps->SetPersistanceParametres(nullptr);
}

TEST(ParametresDecrits, ModificationAutoriseeOuSansFormeStockeeResteLocale) {
  auto LBase = CreerBaseParametres();
  TEcouteParametres LEcoute;
  LEcoute.Ecouter(LBase->Publisher());
  TPersistanceEssai LPersistance;
  LPersistance.FAutorisee = true;
  LBase->FConfiguration->SetCFAActive(true);
  LBase->FConfiguration->SetPersistanceParametres(&LPersistance);
  LBase->FConfiguration->SetGestionEffectif(true);
  EXPECT_TRUE(LPersistance.FCommandes.empty());
  EXPECT_EQ(LEcoute.FRecu, (std::vector<std::string>{"TParametresConfiguration/ApresModification/CFAACTIVE",
                                                     "TParametresConfiguration/ApresModification/GESTEFFECTIF"}));
  LBase->FConfiguration->SetPersistanceParametres(nullptr);
}

TEST(ParametresDecrits, TableauDEntiersParReference) {
  // The same array is no change; a new array with the same contents is one.
  const auto A = std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{1, 2});
  EXPECT_TRUE(VTableauEntiers::Egal(A, A));
  EXPECT_FALSE(VTableauEntiers::Egal(A, std::make_shared<const std::vector<int32_t>>(*A)));
}

TEST(ParametresDecrits, InterfacesDeLectureEtDEcriture) {
  auto LBase = CreerBaseParametres();
  TRef<IParametresConfiguration> L = LBase->FConfiguration->CommeIParametresConfiguration();
  ASSERT_TRUE(L);
  TRef<IParametresConfigurationRW> LRW = InterfaceDe<IParametresConfigurationRW>(LBase->FConfiguration);
  ASSERT_TRUE(LRW);
  LRW->SetRetardDuree(17);
  EXPECT_EQ(L->GetRetardDuree(), 17);
  EXPECT_TRUE(InterfaceDe<IParametresTemps>(LBase->FTemps));
  EXPECT_TRUE(InterfaceDe<IParametresLibelleHeureRW>(LBase->FLibelleHeure));
  EXPECT_TRUE(InterfaceDe<IParametresLibelleSequence>(LBase->FLibelleSequence));
  EXPECT_FALSE(InterfaceDe<IParametresTemps>(LBase->FConfiguration));
  // The sets still answer the forms of the stored base.
  EXPECT_TRUE(InterfaceDe<IFSRollbackTransaction>(LBase->FTemps));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(ParametresDecrits, FormesStockeesSelonPython) {
  auto LBase = CreerBaseParametres();
  TParametresConfiguration& C = *LBase->FConfiguration;
  C.Reinitialiser();
  C.SetNomEtablissementSPR("Lycée");
  C.SetDeduireCalendrierPeriodesFormation(TCPF_PeriodesCalendrier);
  C.SetJoursConservationJournaux(4000000000u);
  // Indexes 0..15, 22..25, 27..32, 34, 37..43, 45..50.
  const std::vector<std::string> LConfiguration = DecoderAvecPython(C, "4?2s3?Is?3i5?s2?is2i5?i?2?s2?i");
  ASSERT_EQ(LConfiguration.size(), 40u);
  EXPECT_EQ(LConfiguration[4], "Lycée");
  EXPECT_EQ(LConfiguration[6], "1");
  EXPECT_EQ(LConfiguration[9], "4000000000");
  EXPECT_EQ(LConfiguration[10], "33");
  EXPECT_EQ(LConfiguration[14], "5000");
  EXPECT_EQ(LConfiguration[20], "Donnez votre avis sur les enseignements");
  EXPECT_EQ(LConfiguration[24], "Ref. QV");
  EXPECT_EQ(LConfiguration[26], "1");
  EXPECT_EQ(LConfiguration[39], "1");

  TParametresTemps& T = *LBase->FTemps;
  T.SetPremierLundiDeLAnnee(45901);
  T.SetDomaineVerrouillage(TypeDomaine::De({3, 62}));
  T.SetClotureAutomatique(true);
  T.SetDateMajSMS(45900.75);
  T.SetPlacesParJour(20);
  T.SetHeuresParJour(10);
  T.SetNombreSemaines(44);
  T.SetDureeSequence(1.0 / 48);
  EXPECT_EQ(DecoderAvecPython(T, "dq?d3id"), (std::vector<std::string>{"45901.0", "4611686018427387912", "1", "45900.75", "20",
                                                                         "10", "44", "0.020833333333333332"}));

  TParametresLibelleHeure& H = *LBase->FLibelleHeure;
  H.SetHoraire(H_Fin, 288, "24h00");
  H.SetVisibleImpressionPlanning(H_Debut, 3, true);
  const std::vector<std::string> LHeures = DecoderAvecPython(H, "578s2312?");
  ASSERT_EQ(LHeures.size(), 578u * 5);
  EXPECT_EQ(LHeures[577], "24h00");
  EXPECT_EQ(LHeures[578 + 3 * 578 + 3], "1");

  TParametresLibelleSequence& S = *LBase->FLibelleSequence;
  S.SetHoraire(23, "Soir");
  S.SetVisibleEcranKrt(0, true);
  const std::vector<std::string> LSequences = DecoderAvecPython(S, "24s96?");
  ASSERT_EQ(LSequences.size(), 120u);
  EXPECT_EQ(LSequences[23], "Soir");
  EXPECT_EQ(LSequences[24], "1");

  TParametresSite& Si = *LBase->FSite;
  Si.SetGenreActivation(grsEleve, TypeGenreActivation::SurPauses);
  Si.SetActivationPause(grsEleve, gpsPause3, true);
  Si.SetPositionPause(grsProfesseur, gpsPause2, 7);
  Si.SetMaxChangements(grsEleve, 4);
  Si.SetMaxChangementsCycle(grsProfesseur, 6);
  EXPECT_EQ(DecoderAvecPython(Si, "2i6?6i2i2i"),
            (std::vector<std::string>{"0", "2", "0", "0", "0", "0", "0", "1", "0", "7", "0", "0", "0", "0", "0", "4", "6", "0"}));

  TParametresDemiPension& D = *LBase->FDemiPension;
  D.SetDebut(8);
  D.SetFin(12);
  D.SetDuree(2);
  D.SetGenresRessources({ProfesseurEx, EleveEx});
  D.SetRegroupementAutourDP(true);
  D.SetEspacementMinimumProfesseur(-1);
  D.SetPauseActive(1, true);
  D.SetPausePlace(4, 17);
  TParametresNotation& N = *LBase->FNotation;
  N.Reinitialiser();
  N.SetSeuilNotation(12.25);
  EXPECT_EQ(DecoderAvecPython(N, "did2?d8?s2d"),
            (std::vector<std::string>{"20.0", "100", "1.0", "0", "0", "12.25", "1", "1", "1", "1", "1", "0", "1", "1",
                                      "ECTS accordés sur la base de la moyenne générale", "2.0", "20.0"}));

  TParametresProprietes& P = *LBase->FProprietes;
  P.SetVerificationBaseNecessaire(true);
  P.SetIdentificateurBase(4242);
  P.SetCarteIdentite("<Carte/>");
  EXPECT_EQ(DecoderAvecPython(P, "2?I"), (std::vector<std::string>{"0", "1", "4242"}));

  LBase->FCompetences->SetSymboleNiveauEvaluation(SN_Codes);
  LBase->FCompetences->SetSeuilDecision(12.5);
  EXPECT_EQ(DecoderAvecPython(*LBase->FCompetences, "?id"), (std::vector<std::string>{"0", "1", "12.5"}));
  LBase->FModificationTraduction->Reinitialiser();
  LBase->FStatutProfesseur->Reinitialiser();
  EXPECT_EQ(DecoderAvecPython(*LBase->FStatutProfesseur, "idi4d"),
            (std::vector<std::string>{"12", "7.687499999999999", "3", "1.4583333333333333", "0.125", "59.791666666666664",
                                      "5.416666666666666"}));
  LBase->FIndispoParDefaut->Reinitialiser();
  EXPECT_EQ(DecoderAvecPython(*LBase->FIndispoParDefaut, "4i"), (std::vector<std::string>{"0", "0", "0", "0"}));
  LBase->FIndispoParDefaut->SetVoeuParDefautClasse(std::make_shared<const std::vector<int32_t>>(std::vector{-4, 9}));
  EXPECT_EQ(DecoderAvecPython(*LBase->FIndispoParDefaut, "6i"), (std::vector<std::string>{"0", "0", "0", "2", "-4", "9"}));
  EXPECT_EQ(DecoderAvecPython(*LBase->FModificationTraduction, "?"), (std::vector<std::string>{"1"}));

  EXPECT_EQ(DecoderAvecPython(D, "3iI?2i4?4i"), (std::vector<std::string>{"8", "12", "2", "33", "1", "0", "-1", "1", "0", "0", "0",
                                                                         "0", "0", "0", "17"}));
}

TEST(ParametresDecrits, LectureCourteOuRollbackLaisseLEnsembleIntact) {
  auto LBase = CreerBaseParametres();
  TParametresTemps& T = *LBase->FTemps;
  T.SetPlacesParJour(20);
  T.JoursOuvres().SetValeur(62);
  std::vector<uint8_t> L = Octets(T);
  const std::vector<uint8_t> LAvant = Octets(T, true);
  L.resize(L.size() - 1);
  EXPECT_ANY_THROW(Lire(T, L));
  EXPECT_EQ(Octets(T, true), LAvant);
  // The rollback form carries the working days; the stored form does not.
  auto LAutre = CreerBaseParametres();
  Lire(*LAutre->FTemps, LAvant, true);
  EXPECT_EQ(LAutre->FTemps->JoursOuvres().Valeur(), 62);
  EXPECT_EQ(Octets(*LAutre->FTemps, true), LAvant);
  EXPECT_EQ(Octets(T).size() + 4, LAvant.size());
}

}  // namespace
}  // namespace qv

#include "base/parametres/RefusModificationEnModeExclusif.h"

namespace qv {
namespace {

TEST(ParametresDecrits, RefusEnModeExclusifSaufConfiguration) {
  auto LBase = CreerBaseParametres();
  bool LRefuser = true;
  PoserRefusModificationEnModeExclusif(*LBase, [&] { return LRefuser; });
  PoserRefusModificationEnModeExclusif(*LBase, [&] { return LRefuser; });
  EXPECT_EQ(LBase->FTemps->NombreHooks(), 1u);
  EXPECT_EQ(LBase->FConfiguration->NombreHooks(), 0u);
  EXPECT_EQ(LBase->FProprietes->NombreHooks(), 0u);
  try {
    LBase->FTemps->SetNombreSemaines(30);
    ADD_FAILURE();
  } catch (const EExceptionSerialisable& E) {
    EXPECT_STREQ(E.what(), "Modification impossible en mode exclusif (TParametresTemps)");
  }
  EXPECT_EQ(LBase->FTemps->GetNombreSemaines(), 0);
  EXPECT_THROW(LBase->FLibelleSequence->SetHoraire(0, "x"), EExceptionSerialisable);
  LBase->FConfiguration->SetCFAActive(true);
  LRefuser = false;
  LBase->FTemps->SetNombreSemaines(30);
  LRefuser = true;
  RetirerRefusModificationEnModeExclusif(*LBase);
  LBase->FTemps->SetNombreSemaines(31);
  EXPECT_EQ(LBase->FTemps->GetNombreSemaines(), 31);
}

}  // namespace
}  // namespace qv

#include "base/parametres/ParametresDecritsImpl.h"

namespace qv {
namespace essai_locale {
// A set with a local property: stored values first, then what only the rollback carries.
#define QV_PROPRIETES_ESSAI(P) P(Stockee, VInteger, 2, "STOCKEE") P(Locale, VString, KLocale, "")
struct TypeValeursEssai {
  QV_CHAMPS_PARAMETRES(QV_PROPRIETES_ESSAI)
};
}  // namespace essai_locale
QV_DESCRIPTION_PARAMETRES(essai_locale::TypeValeursEssai, QV_PROPRIETES_ESSAI);
template class TParametresDecrits<essai_locale::TypeValeursEssai>;

namespace {
class TParametresEssaiLocale : public TParametresDecrits<essai_locale::TypeValeursEssai> {
  QV_CLASSE(TParametresEssaiLocale, TParametresBase)
  void SetStockee(int32_t A) { Changer<&TypeValeurs::Stockee>(A); }
  void SetLocale(const std::string& A) { Changer<&TypeValeurs::Locale>(A); }
};

TEST(ParametresDecrits, ProprieteLocale) {
  auto LBase = CreerBaseParametres();
  std::unique_ptr<TParametresEssaiLocale, TLibererObjet> S(Creer<TParametresEssaiLocale>());
  S->SetBaseTrans(LBase->TransactionBase().Get());
  TPersistanceEssai LPersistance;
  S->SetPersistanceParametres(&LPersistance);
  S->SetStockee(7);
  S->SetLocale("avant");
  ASSERT_EQ(LPersistance.FCommandes.size(), 1u);
  // Left out of the stored form.
  EXPECT_EQ(Octets(*S), (std::vector<uint8_t>{7, 0, 0, 0}));
  TRef<ITransactionBase> T = LBase->DebuterTransaction(false);
  S->SetLocale("apres");
  EXPECT_EQ(LPersistance.FCommandes.size(), 1u);
  EXPECT_NE(T->InfosSupplementaires("InfoRollback_TParametresEssaiLocale"), nullptr);
  T->Rollback();
  EXPECT_EQ(S->Valeurs().Locale, "avant");
  S->SetPersistanceParametres(nullptr);
}

}  // namespace
}  // namespace qv
