#include "app/framework/ListeFournisseurLogStatistiques.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/base/FichiersEssai_test.h"
#include "core/base/FournisseurFichierTemporaireEssai_test.h"
#include "core/base/Formater.h"
#include "core/crypto/ArchiveSecurisee.h"
#include "core/crypto/CertificatsEssai_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;


class TJournalEssai : public TAvecInterfaces<TObjetInterfacable, IAdminJournalEvenement> {
public:
  TJournalEssai() : TAvecInterfaces(true) {}
  void AjouterEvenement(const std::vector<std::string>& ACategories, int32_t ANiveau, const std::string& ATexte) override {
    Lignes.push_back(ACategories.at(0) + " " + std::to_string(ANiveau) + " " + ATexte);
  }
  std::vector<std::string> Lignes;
};

// Lets the tests queue lines on chosen UTC days.
class TTraceurDate : public TTraceurAsyncLogStatistiques {
public:
  using TTraceurAsyncLogStatistiques::TTraceurAsyncLogStatistiques;
  void TracerLe(uint16_t AJour, std::string ATrace) {
    TypeHorodatage H;
    H.Annee = 2026;
    H.Mois = 1;
    H.Jour = AJour;
    H.Heure = 8;
    ThreadEcriture().AjouterTrace(H, std::move(ATrace));
  }
  void AttendrePrecedent() {
    for (int I = 0; I < 500 && GetAvantDernierFichier().empty(); ++I)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
};

class LogStatistiques : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::path(::testing::TempDir()) / ("logstats-" + std::to_string(::getpid()));
    fs::create_directories(FDossier / "temp");
    TypeEmpreinteSha1 LEmpreinte;
    FCertificat = test::PreparerMagasinUtilisateur(FDossier / "magasin", LEmpreinte);
    FGestion = Creer<TGestionChiffrementRSACertificatServeur>(
        Creer<test::TPersistanceEssai>(EmpreinteSha1EnChaine(LEmpreinte)), true, false);
    FJournal = Creer<TJournalEssai>();
    FListe = InterfaceDe<IListeFournisseurLogStatistiques>(Creer<TListeFournisseurLogStatistiques>(
        InterfaceDe<IAdminJournalEvenement>(FJournal),
        InterfaceDe<IFournisseurFichierTemporaireApplicatif>(Creer<test::TFournisseurFichierTemporaireEssai>((FDossier / "temp").string())),
        FGestion, "Server", PVX_QV));
  }
  void TearDown() override {
    FListe = nullptr;
    DefinirRacinesMagasins({});
    fs::remove_all(FDossier);
  }
  fs::path Logs(const std::string& ANom) {
    fs::create_directories(FDossier / ANom);
    return FDossier / ANom;
  }

  fs::path FDossier;
  test::TCertificatEssai FCertificat;
  TRef<IGestionChiffrementRSACertificat> FGestion;
  TJournalEssai* FJournal;
  TRef<IListeFournisseurLogStatistiques> FListe;
};

TEST_F(LogStatistiques, TheThirtyFirstDayDeletesTheOldestAndYesterdayIsEnciphered) {
  const fs::path LLogs = Logs("invocations");
  for (int J = 1; J <= 30; ++J) std::ofstream(LLogs / Formater("2026-01-%.2d.log", {J})) << "jour " << J << "\r\n";
  {
    TTraceurDate LTraceur(LLogs.string(), 30, FListe, "InvocationsServicesBase", 20);
    EXPECT_EQ(FListe->NombreFournisseurs(), 1);
    LTraceur.TracerLe(31, "appel");
    LTraceur.AttendrePrecedent();
    EXPECT_FALSE(fs::exists(LLogs / "2026-01-01.log"));
    EXPECT_TRUE(fs::exists(LLogs / "2026-01-02.log"));
    EXPECT_EQ(LTraceur.FichiersATransferer(""), std::vector<std::string>{(LLogs / "2026-01-30.log").string()});
    FListe->TransfererLogHierVers((FDossier / "export").string());
  }
  EXPECT_EQ(FListe->NombreFournisseurs(), 0);
  const fs::path LChiffre = FDossier / "export" / "Server" / "InvocationsServicesBase" / "2026-01-30.logs";
  ASSERT_TRUE(fs::exists(LChiffre));
  TDechiffrementArchive(FGestion, TypeProduitsVexorSystemes::Tout()).Dechiffrer(LChiffre.string(),
                                                                               (FDossier / "clair.log").string());
  EXPECT_EQ(test::LireFichier(FDossier / "clair.log"), "jour 30\r\n");
  EXPECT_TRUE(fs::is_empty(FDossier / "temp"));
  EXPECT_TRUE(FJournal->Lignes.empty());
}

TEST_F(LogStatistiques, OnlyTodayTransfersNothingAndAFailureIsJournalledWithoutStoppingOthers) {
  TTraceurDate LSeul(Logs("seul").string(), 30, FListe, "Seul", 20);
  LSeul.TracerLe(5, "x");
  std::ofstream(Logs("deux") / "2026-01-04.log") << "hier 2";
  TTraceurDate LDeux(Logs("deux").string(), 30, FListe, "Deux", 20);
  LDeux.TracerLe(5, "y");
  std::ofstream(Logs("trois") / "2026-01-04.log") << "hier 3";
  TTraceurDate LTrois(Logs("trois").string(), 30, FListe, "Trois", 20);
  LTrois.TracerLe(5, "z");
  LDeux.AttendrePrecedent();
  LTrois.AttendrePrecedent();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(LSeul.FichiersATransferer("").empty());
  // The second provider's export folder cannot be made: a file has its name.
  fs::create_directories(FDossier / "export" / "Server");
  std::ofstream(FDossier / "export" / "Server" / "Deux") << "bloque";
  FListe->TransfererLogHierVers((FDossier / "export").string());
  ASSERT_EQ(FJournal->Lignes.size(), 1u);
  EXPECT_EQ(FJournal->Lignes[0], "BASE 2 TransfererLogHier : Impossible de créer le répertoire " +
                                     (FDossier / "export" / "Server" / "Deux").string());
  EXPECT_TRUE(fs::exists(FDossier / "export" / "Server" / "Trois" / "2026-01-04.logs"));
  EXPECT_FALSE(fs::exists(FDossier / "export" / "Server" / "Seul"));
  EXPECT_EQ(FListe->RetirerFournisseur(&LDeux), 1);
  EXPECT_EQ(FListe->RetirerFournisseur(&LDeux), -1);
}

TEST(NotifCPFournisseurLogStatistiques, TheProxyIsDeclaredOnTheManager) {
  TGestionnaireInvocateursMultiplesCS LServeur(geiAbandonner);
  DeclarerProxyNotifCPFournisseurLogStatistiques(LServeur);
  const TypeTableauProxies LProxies = LServeur.TableauProxies(-1);
  ASSERT_EQ(LProxies.size(), 1u);
  EXPECT_EQ(LProxies[0]->GetGuidService(), INotifCSFournisseurLogStatistiques::IID);
  EXPECT_EQ(LProxies[0]->GetTypesDeClient(), -1);
  EXPECT_TRUE(LProxies[0]->GetAsynchronePossible());
  auto* LGenerique = dynamic_cast<TProxyGeneriqueServiceInvocable*>(LProxies[0].Get());
  ASSERT_NE(LGenerique, nullptr);
  EXPECT_NE(LGenerique->GetInfoServiceInvocable()->ChercherMethode("TransfererLogHierVers"), nullptr);
}

}  // namespace
}  // namespace qv
