#include "base/parametres/ParametresConfiguration.h"

#include <cmath>
#include <gtest/gtest.h>

#include "base/parametres/EnvironnementParametres.h"
#include "base/parametres/ParametresEssai_test.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "core/serialisation/ExtensionsApplication.h"

namespace qv {
namespace {
using namespace essai_parametres;

class ParametresConfiguration : public ::testing::Test {
protected:
  void SetUp() override { FixerDossierDonneesServeur("/srv/qv"); }
  void TearDown() override { FixerDossierDonneesServeur(std::nullopt); }
};

TEST_F(ParametresConfiguration, DefautsSelonLePays) {
  struct Cas {
    TypePaysDistribution Pays;
    bool ConserverTrace, GestionEchelleNotation;
    const char* Indicatif;
  };
  const Cas LCas[] = {{FRANCE, false, true, "33"}, {ITALIE, true, false, "39"}, {USA, false, true, "1"},
                      {BELGIQUE, false, true, "33"}, {ANGLETERRE, false, true, "44"}};
  for (const Cas& C : LCas) {
    SCOPED_TRACE(static_cast<int>(C.Pays));
    auto LBase = CreerBaseParametres();
    LBase->Extensions().AjouterExtension(IInformationApplication::IID, EnInterface(Creer<test::TInformationApplicationEssai<>>("QV", PVX_QV, C.Pays)));
    TParametresConfiguration& P = *LBase->FConfiguration;
    // The kept properties hold what they held.
    P.SetFiltrageAccesLimiteCoursToutesRessources(true);
    P.SetGestionMailevaAffranchissementParDefaut(3);
    P.SetCourrierToutArchiver(true);
    P.SetDeduireAlternantsDeLEffectif(true);
    P.SetURLPubliqueAccesZud("https://zud");
    P.SetNotifierEtudiantDossierAlternance(true);
    P.SetNotifierEtudiantDossierStage(true);
    P.SetDeduireCalendrierPeriodesFormation(TCPF_PeriodesCalendrier);
    P.SetCFAActive(true);
    TPersistanceEssai LPersistance;
    P.SetPersistanceParametres(&LPersistance);
    TEcouteParametres LEcoute;
    LEcoute.Ecouter(LBase->Publisher());
    TRef<ITransactionBase> T = LBase->DebuterTransaction(false);
    P.Reinitialiser();
    // Written directly: no snapshot, command nor publication.
    EXPECT_EQ(T->InfosSupplementaires("InfoRollback_TParametresConfiguration"), nullptr);
    EXPECT_TRUE(LPersistance.FCommandes.empty());
    EXPECT_TRUE(LEcoute.FRecu.empty());
    T->Commit();
    P.SetPersistanceParametres(nullptr);

    EXPECT_EQ(P.GetConserverTrace(), C.ConserverTrace);
    EXPECT_EQ(P.GetGestionEchelleNotation(), C.GestionEchelleNotation);
    EXPECT_EQ(P.GetIndicatifSMSDefaut(), C.Indicatif);
    EXPECT_FALSE(P.GetCFAActive());
    EXPECT_FALSE(P.GetLienSelonElevesAutresClasses() || P.GetModulesEtCursusActives() || P.GetSuiviModificationPageHTML());
    EXPECT_EQ(P.GetNomEtablissementSPR(), "");
    EXPECT_EQ(P.GetJoursConservationJournaux(), 5u);
    EXPECT_TRUE(P.GetAbsenceOuverte() && P.GetGestionParEleves() && P.GetGestionDesStages() && P.GetGestionDesAlternances() &&
                P.GetGestionDesParents());
    EXPECT_FALSE(P.GetGestionEffectif());
    EXPECT_EQ(P.GetDeviseCoutHoraire(), DCH_Euro);
    EXPECT_EQ(P.GetGenreLibelleGrille(), glg_Horaire);
    EXPECT_EQ(P.GetTailleMaximalePieceJointe(), 5000);
    EXPECT_EQ(P.GetMessageAlerteSondageEtudiant(), "Donnez votre avis sur les enseignements");
    EXPECT_TRUE(P.GetEchelleNotationEquivalenceNote() && P.GetEchelleNotationAvecFx() && P.GetGenererRapportImport() &&
                P.GetEchelleNotationRattrapagePourcent());
    EXPECT_EQ(P.GetRetardDuree(), 5);
    EXPECT_EQ(P.GetPrefixeReferenceCours(), "Ref. QV");
    EXPECT_EQ(P.GetCompteurReferenceCours(), 1);
    EXPECT_EQ(P.GetDefinitionService(), TDS_MemeMatiereMemesPublicsPeuImporteProf);
    EXPECT_FALSE(P.GetDefinitionServiceAvecGestionPublicOccasionnel() || P.GetExecutionsQCMCorrigeesAvant2020_0_3());
    EXPECT_TRUE(P.GetDeduireAbsentsEtDispensesDeLEffectif() && P.GetDeduireStagiairesDeLEffectif());

    EXPECT_TRUE(P.GetFiltrageAccesLimiteCoursToutesRessources());
    EXPECT_EQ(P.GetGestionMailevaAffranchissementParDefaut(), 3);
    EXPECT_TRUE(P.GetCourrierToutArchiver() && P.GetDeduireAlternantsDeLEffectif());
    EXPECT_EQ(P.GetURLPubliqueAccesZud(), "https://zud");
    EXPECT_TRUE(P.GetNotifierEtudiantDossierAlternance() && P.GetNotifierEtudiantDossierStage());
    EXPECT_EQ(P.GetDeduireCalendrierPeriodesFormation(), TCPF_PeriodesCalendrier);
  }
}

TEST_F(ParametresConfiguration, PageHTMLParDefautSousLeDossierDeDonnees) {
  const struct {
    const char* Base;
    const char* Page;
  } LCas[] = {{"/var/lib/QvServer/Bases/Lycee Nord.qvb", "/srv/qv/Dossier_HTML/Lycee Nord/index.htm"},
              {"C:\\Bases\\Lycee Nord  .qvb", "/srv/qv/Dossier_HTML/Lycee Nord/index.htm"},
              {"Lycee.Nord.qvb", "/srv/qv/Dossier_HTML/Lycee.Nord/index.htm"},
              {"", "/srv/qv/Dossier_HTML//index.htm"}};
  for (const auto& C : LCas) {
    auto LBase = CreerBaseParametres();
    TPersistanceEssai LPersistance;
    LPersistance.FNomFichierBase = C.Base;
    LBase->FConfiguration->SetPersistanceParametres(&LPersistance);
    LBase->FConfiguration->Reinitialiser();
    EXPECT_EQ(LBase->FConfiguration->GetNomFichierHTML(), C.Page) << C.Base;
    LBase->FConfiguration->SetPersistanceParametres(nullptr);
  }
}

TEST_F(ParametresConfiguration, StagesEtAlternancesEtService) {
  auto LBase = CreerBaseParametres();
  TParametresConfiguration& P = *LBase->FConfiguration;
  const struct {
    bool Stages, Alternances;
    int32_t Mode;
    const char* Libelle;
  } LCas[] = {{false, false, 0, "STAGE"}, {true, false, 1, "STAGE"}, {false, true, 2, "ALTERNANCE"},
              {true, true, 3, "STAGE / ALTERNANCE"}};
  for (const auto& C : LCas) {
    P.SetGestionDesStages(C.Stages);
    P.SetGestionDesAlternances(C.Alternances);
    EXPECT_EQ(P.ModeStagesEtAlternances(), C.Mode);
    EXPECT_EQ(P.LibelleSelonStagesEtAlternances("STAGE", "ALTERNANCE", "STAGE / ALTERNANCE"), C.Libelle);
  }
  P.SetDefinitionService(TDS_MemeMatiereMemesPublicsMemesProfs);
  EXPECT_FALSE(P.ServiceSansDistinctionProfesseur());
  P.SetDefinitionService(TDS_MemeMatiereMemesPublicsPeuImporteProf);
  EXPECT_TRUE(P.ServiceSansDistinctionProfesseur());
  EXPECT_TRUE(P.ModifiableEnModeExclusif());
  EXPECT_FALSE(LBase->FTemps->ModifiableEnModeExclusif());
}

TEST_F(ParametresConfiguration, EnumerationHorsBornesDonneLaValeurNeutre) {
  auto LBase = CreerBaseParametres();
  TParametresConfiguration& P = *LBase->FConfiguration;
  P.SetDeviseCoutHoraire(DCH_Dollar);
  TDictionnaireParametres L;
  L.Add("ADeviseCoutHoraire", TRef<ICustomParametre>(CreerParametreInteger(200, "ADeviseCoutHoraire")));
  P.AppliquerModification(12, L);
  EXPECT_EQ(P.GetDeviseCoutHoraire(), DCH_Euro);
}

TEST_F(ParametresConfiguration, NotationSelonLePays) {
  const struct {
    TypePaysDistribution Pays;
    double Bareme, Seuil;
  } LCas[] = {{FRANCE, 20, 10}, {ITALIE, 30, 18}, {BELGIQUE, 30, 15}, {USA, 20, 10}, {SUISSE, 30, 15}};
  for (const auto& C : LCas) {
    SCOPED_TRACE(static_cast<int>(C.Pays));
    auto LBase = CreerBaseParametres();
    LBase->Extensions().AjouterExtension(IInformationApplication::IID,
                                         EnInterface(Creer<test::TInformationApplicationEssai<>>("QV", PVX_QV, C.Pays)));
    TParametresNotation& N = *LBase->FNotation;
    N.SetBaremeNotation(std::nan(""));
    N.SetAppreciationSousService(true);
    N.Reinitialiser();
    EXPECT_EQ(N.GetBaremeNotation(), C.Bareme);
    EXPECT_EQ(N.GetSeuilNotation(), C.Seuil);
    EXPECT_EQ(N.GetBaremeMoyenneGeneraleAnnuelle(), C.Bareme);
    EXPECT_FALSE(N.GetAppreciationSousService());
    EXPECT_TRUE(N.GetPublierNotes());
  }
}

TEST(ParametresProprietes, ReinitialisationEtProprietesLocales) {
  auto LBase = CreerBaseParametres();
  TParametresProprietes& P = *LBase->FProprietes;
  TPersistanceEssai LPersistance;
  P.SetPersistanceParametres(&LPersistance);
  P.SetIdentificateurBase(70000);
  P.SetVersionHebergee(true);
  P.SetCarteIdentite("<Carte version=\"1\"/>");
  P.SetDateDerniereModification(45900.5);
  ASSERT_EQ(LPersistance.FCommandes.size(), 2u);
  // The card and the date change in a transaction and come back on rollback, without a command.
  TRef<ITransactionBase> T = LBase->DebuterTransaction(false);
  P.SetCarteIdentite("<Carte version=\"2\"/>");
  P.SetDateDerniereModification(45901);
  EXPECT_EQ(LPersistance.FCommandes.size(), 2u);
  T->Rollback();
  EXPECT_EQ(P.GetCarteIdentite(), "<Carte version=\"1\"/>");
  EXPECT_EQ(P.GetDateDerniereModification(), 45900.5);
  for (int I = 0; I < 50; ++I) {
    P.Reinitialiser();
    EXPECT_LE(P.GetIdentificateurBase(), 65534u);
  }
  EXPECT_FALSE(P.GetVersionHebergee());
  EXPECT_TRUE(P.GetVerificationBaseNecessaire());
  EXPECT_TRUE(P.GetCarteIdentite().empty());
  EXPECT_EQ(P.GetDateDerniereModification(), 0);
  EXPECT_EQ(LPersistance.FCommandes.size(), 2u);
  P.SetPersistanceParametres(nullptr);
}

TEST(ParametresCompetences, ReinitialisationParLesSetters) {
  for (bool LGestionParEleves : {false, true}) {
    SCOPED_TRACE(LGestionParEleves);
    auto LBase = CreerBaseParametres();
    LBase->FConfiguration->SetGestionParEleves(LGestionParEleves);
    TParametresCompetences& C = *LBase->FCompetences;
    C.SetGestionDesCompetences(!LGestionParEleves);
    C.SetSymboleNiveauEvaluation(SN_Codes);
    C.SetSeuilDecision(50);
    TPersistanceEssai LPersistance;
    C.SetPersistanceParametres(&LPersistance);
    TRef<ITransactionBase> T = LBase->DebuterTransaction(false);
    C.Reinitialiser();
    EXPECT_EQ(C.GetGestionDesCompetences(), LGestionParEleves);
    EXPECT_EQ(C.GetSymboleNiveauEvaluation(), SN_PastillesCouleur);
    EXPECT_EQ(C.GetSeuilDecision(), 33.0);
    // A reset is three ordinary changes: commands sent, snapshot taken.
    ASSERT_EQ(LPersistance.FCommandes.size(), 3u);
    EXPECT_EQ(LPersistance.FCommandes[2].Index, 10);
    EXPECT_NE(T->InfosSupplementaires("InfoRollback_TParametresCompetences"), nullptr);
    T->Rollback();
    EXPECT_EQ(C.GetSeuilDecision(), 50.0);
    EXPECT_EQ(C.GetSymboleNiveauEvaluation(), SN_Codes);
    C.SetPersistanceParametres(nullptr);
  }
}

TEST(ParametresStatutProfesseur, DefautsEtApportLocal) {
  auto LBase = CreerBaseParametres();
  TParametresStatutProfesseur& S = *LBase->FStatutProfesseur;
  S.Reinitialiser();
  EXPECT_EQ(S.GetSeuilHSA(), 1435.0 / 24);
  // Multiples of one hour and one minute, as the durations of the grid are.
  EXPECT_EQ(S.GetT3MinParDefaut(), 184 * (1.0 / 24) + 30 * (1.0 / 1440));
  TPersistanceEssai LPersistance;
  S.SetPersistanceParametres(&LPersistance);
  TRef<ITransactionBase> T = LBase->DebuterTransaction(false);
  S.SetAncienApportParDefautProfesseur(1.0 / 24);
  EXPECT_TRUE(LPersistance.FCommandes.empty());
  EXPECT_EQ(S.GetAncienApportParDefautProfesseur(), 1.0 / 24);
  T->Rollback();
  EXPECT_EQ(S.GetAncienApportParDefautProfesseur(), 0);
  S.SetPersistanceParametres(nullptr);
}

TEST(ParametresIndispoParDefaut, ListesSelonLeGenre) {
  auto LBase = CreerBaseParametres();
  TParametresIndispoParDefaut& I = *LBase->FIndispoParDefaut;
  I.SetIndispoParDefautProfesseurPlaces(std::make_shared<const std::vector<int32_t>>(std::vector{5, 5, 1}));
  I.SetIndispoParDefautClassePlaces(std::make_shared<const std::vector<int32_t>>(std::vector{2}));
  I.SetVoeuParDefautClassePlaces(std::make_shared<const std::vector<int32_t>>(std::vector{8, -1}));
  EXPECT_EQ(I.IndisposParDefaut(Professeur), (std::vector<int32_t>{5, 5, 1}));
  EXPECT_EQ(I.IndisposParDefaut(Classe), (std::vector<int32_t>{2}));
  EXPECT_EQ(I.VoeuxParDefaut(Classe), (std::vector<int32_t>{8, -1}));
  EXPECT_TRUE(I.VoeuxParDefaut(Professeur).empty());
  for (TypeGenreRessource G : {Groupe, TD, Option, Salle}) {
    EXPECT_TRUE(I.IndisposParDefaut(G).empty()) << G;
    EXPECT_TRUE(I.VoeuxParDefaut(G).empty()) << G;
  }
  I.Reinitialiser();
  EXPECT_TRUE(I.IndisposParDefaut(Professeur).empty());
}

}  // namespace
}  // namespace qv
