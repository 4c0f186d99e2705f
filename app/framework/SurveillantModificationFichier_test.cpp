#include "app/framework/SurveillantModificationFichier.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;

class TAbonneEssai : public TAvecInterfaces<TObjetInterfacable, ITraitementSurModificationFichier> {
public:
  TAbonneEssai() : TAvecInterfaces(true) {}
  void SurModification(const std::string& AFichier) override {
    Evenements.push_back("modifié " + fs::path(AFichier).filename().string());
    Threads.push_back(std::this_thread::get_id());
  }
  void SurErreur(const std::string&, const std::exception& E) override {
    Evenements.push_back(std::string("erreur ") + E.what());
    Threads.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> Evenements;
  std::vector<std::thread::id> Threads;
};

class SurveillantModificationFichier : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::path(::testing::TempDir()) / ("surveillance-" + std::to_string(::getpid()));
    fs::create_directories(FDossier);
    FAbonne = Creer<TAbonneEssai>();
    FRefAbonne = InterfaceDe<ITraitementSurModificationFichier>(FAbonne);
  }
  void TearDown() override {
    FSurveillant = nullptr;
    fs::remove_all(FDossier);
  }
  void Surveiller(const fs::path& AFichier) {
    FObjet = Creer<TSurveillantModificationFichier>(AFichier.string(), FRefAbonne, FILE_NOTIFY_CHANGE_LAST_WRITE,
                                                    [this] { return FMaintenant; });
    FSurveillant = InterfaceDe<IServiceVexorSurveillantModificationFichier>(FObjet);
    // The watch is in place once the thread waits: give it a moment before acting.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // Runs the service as the main loop would until ANombre events came (or 3 s passed).
  void Pomper(size_t ANombre, int ADelaiMs = 3000) {
    for (int I = 0; I < ADelaiMs / 10 && FAbonne->Evenements.size() < ANombre; ++I) {
      FSurveillant->Executer();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (int I = 0; I < 5; ++I) FSurveillant->Executer();
  }
  static void Ecrire(const fs::path& AFichier, const std::string& ATexte) { std::ofstream(AFichier) << ATexte; }

  fs::path FDossier;
  int64_t FMaintenant = 1000000;
  TAbonneEssai* FAbonne;
  TRef<ITraitementSurModificationFichier> FRefAbonne;
  TSurveillantModificationFichier* FObjet = nullptr;
  TRef<IServiceVexorSurveillantModificationFichier> FSurveillant;
};

TEST_F(SurveillantModificationFichier, EditDeleteAndRecreateAreReportedOnTheMainThread) {
  const fs::path LFichier = FDossier / "reglages.xml";
  Ecrire(LFichier, "1");
  Surveiller(LFichier);
  Ecrire(FDossier / "autre.xml", "x");
  Pomper(1);
  // The first event after the start reports the existing file (its time was unknown).
  EXPECT_EQ(FAbonne->Evenements, std::vector<std::string>({"modifié reglages.xml"}));
  Ecrire(FDossier / "autre.xml", "y");
  Pomper(2, 300);
  EXPECT_EQ(FAbonne->Evenements.size(), 1u) << "another file's change reports nothing";
  Ecrire(LFichier, "2");
  Pomper(2);
  fs::remove(LFichier);
  Pomper(3);
  Ecrire(LFichier, "3");
  Pomper(4);
  EXPECT_EQ(FAbonne->Evenements, std::vector<std::string>(4, "modifié reglages.xml"));
  for (const auto& T : FAbonne->Threads) EXPECT_EQ(T, std::this_thread::get_id());
  FSurveillant->ResilierAbonnement();
  Ecrire(LFichier, "4");
  Pomper(5, 300);
  EXPECT_EQ(FAbonne->Evenements.size(), 4u);
}

TEST_F(SurveillantModificationFichier, AMissingFolderIsReportedThenRetriedEveryMinute) {
  Surveiller(FDossier / "absent" / "reglages.xml");
  Pomper(1);
  ASSERT_EQ(FAbonne->Evenements.size(), 1u);
  EXPECT_EQ(FAbonne->Evenements[0].rfind("erreur Erreur interne (FindFirstChangeNotification, 0x00000002)", 0), 0u)
      << FAbonne->Evenements[0];
  FMaintenant += 59999;
  Pomper(2, 300);
  EXPECT_EQ(FAbonne->Evenements.size(), 1u);
  FMaintenant += 1;
  Pomper(2);
  EXPECT_EQ(FAbonne->Evenements.size(), 2u);
  // Once the folder exists, the next attempt watches it.
  fs::create_directories(FDossier / "absent");
  FMaintenant += 60000;
  Pomper(3, 300);
  Ecrire(FDossier / "absent" / "reglages.xml", "1");
  Pomper(3);
  EXPECT_EQ(FAbonne->Evenements.back(), "modifié reglages.xml");
}

}  // namespace
}  // namespace qv
