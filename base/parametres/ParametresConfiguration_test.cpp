#include "base/parametres/ParametresConfiguration.h"

#include <gtest/gtest.h>

#include "base/parametres/EnvironnementParametres.h"
#include "base/parametres/ParametresEssai_test.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "core/serialisation/ExtensionsApplication.h"

namespace qv {
namespace {
using namespace essai_parametres;

class TInformationEssai : public test::TInformationApplicationEssai<> {
public:
  explicit TInformationEssai(TypePaysDistribution APays) : TInformationApplicationEssai("QV", PVX_QV, APays) {}
};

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
    LBase->Extensions().AjouterExtension(IInformationApplication::IID, EnInterface(Creer<TInformationEssai>(C.Pays)));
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

}  // namespace
}  // namespace qv
