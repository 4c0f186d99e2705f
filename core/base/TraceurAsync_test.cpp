#include "core/base/TraceurAsync.h"

#include <gtest/gtest.h>

#include "core/base/FichiersEssai_test.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/base/Formater.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

using test::LireFichier;

TypeHorodatage Date(uint16_t AJour, uint16_t AHeure, uint16_t AMinute, uint16_t ASeconde, uint16_t AMs) {
  TypeHorodatage H;
  H.Annee = 2026;
  H.Mois = 3;
  H.Jour = AJour;
  H.Heure = AHeure;
  H.Minute = AMinute;
  H.Seconde = ASeconde;
  H.Millisecondes = AMs;
  return H;
}

// Lets the tests queue lines with chosen UTC dates.
class TTraceurDate : public TTraceurAsync {
public:
  using TTraceurAsync::TTraceurAsync;
  void TracerA(const TypeHorodatage& ADate, std::string ATrace) { ThreadEcriture().AjouterTrace(ADate, std::move(ATrace)); }
};

class TraceurAsyncTest : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("qv_async_" + std::to_string(::getpid()));
    fs::remove_all(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }
  std::string Dossier() const { return FDossier.string(); }
  fs::path FDossier;
};

TEST_F(TraceurAsyncTest, UnFichierParJourUtcAvecMarqueUnique) {
  fs::create_directories(FDossier);
  std::ofstream(FDossier / "2026-03-02.log", std::ios::binary) << "\xEF\xBB\xBFveille\r\n";
  {
    TTraceurDate T(Dossier(), 10);
    T.TracerA(Date(2, 23, 59, 59, 900), "avant minuit");
    T.TracerA(Date(3, 0, 0, 0, 100), "après minuit");
  }
  EXPECT_EQ(LireFichier(FDossier / "2026-03-02.log"), "\xEF\xBB\xBFveille\r\n23:59:59.900Z avant minuit\r\n");
  EXPECT_EQ(LireFichier(FDossier / "2026-03-03.log"), "\xEF\xBB\xBF" "00:00:00.100Z après minuit\r\n");
}

TEST_F(TraceurAsyncTest, PurgeGardeLesPlusRecents) {
  fs::create_directories(FDossier);
  for (int J = 1; J <= 5; ++J) std::ofstream(FDossier / ("2026-03-0" + std::to_string(J) + ".log")) << "x";
  std::string LAvantDernier;
  {
    TTraceurDate T(Dossier(), 3, 20);
    T.TracerA(Date(6, 8, 0, 0, 0), "jour 6");
    for (int I = 0; I < 500 && T.GetAvantDernierFichier().empty(); ++I)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    LAvantDernier = T.GetAvantDernierFichier();
  }
  std::vector<std::string> LRestants;
  for (const auto& E : fs::directory_iterator(FDossier)) LRestants.push_back(E.path().filename().string());
  std::sort(LRestants.begin(), LRestants.end());
  EXPECT_EQ(LRestants, (std::vector<std::string>{"2026-03-04.log", "2026-03-05.log", "2026-03-06.log"}));
  EXPECT_EQ(LAvantDernier, (FDossier / "2026-03-05.log").string());
}

TEST_F(TraceurAsyncTest, RienSansTraceEtTracerHorodateEnUtc) {
  { TTraceurAsync T(Dossier(), 3); }
  EXPECT_TRUE(fs::is_empty(FDossier));
  { TTraceurAsync T(Dossier(), 3); T.Tracer("maintenant"); }
  const TypeHorodatage H = MaintenantUtc();
  const fs::path LFichier = FDossier / Formater("%.4d-%.2d-%.2d.log", {H.Annee, H.Mois, H.Jour});
  const std::string LTexte = LireFichier(LFichier);
  ASSERT_EQ(LTexte.size(), 3 + std::string("hh:mm:ss.zzzZ maintenant\r\n").size()) << LFichier;
  EXPECT_EQ(LTexte.substr(15), "Z maintenant\r\n");
}

// The daily file cannot be opened for a while: the writer keeps the lines and writes them
// once it can, instead of leaving its loop.
TEST_F(TraceurAsyncTest, EchecDEcritureReessaye) {
  fs::create_directories(FDossier / "2026-03-07.log");
  TTraceurDate T(Dossier(), 10, 20);
  T.TracerA(Date(7, 1, 2, 3, 4), "gardée");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  fs::remove(FDossier / "2026-03-07.log");
  T.TracerA(Date(7, 1, 2, 3, 5), "suivante");
  std::string LTexte;
  for (int I = 0; I < 500 && LTexte.find("suivante") == std::string::npos; ++I) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    LTexte = LireFichier(FDossier / "2026-03-07.log");
  }
  EXPECT_EQ(LTexte, "\xEF\xBB\xBF" "01:02:03.004Z gardée\r\n01:02:03.005Z suivante\r\n");
}

TEST_F(TraceurAsyncTest, FilePleineCompteLesTracesPerdues) {
  {
    TTraceurDate T(Dossier(), 3);
    for (size_t I = 0; I < TThreadTraceurAsync::KNbTracesMaxEnAttente + 2; ++I) T.TracerA(Date(8, 0, 0, 0, 0), std::to_string(I));
  }
  const std::string LTexte = LireFichier(FDossier / "2026-03-08.log");
  const std::string LEntete = std::string("\xEF\xBB\xBF") + "00:00:00.000Z 2 traces perdues : file d'attente pleine.\r\n";
  EXPECT_EQ(LTexte.substr(0, LEntete.size()), LEntete);
  EXPECT_EQ(LTexte.substr(LEntete.size(), 17), "00:00:00.000Z 2\r\n");
}

}  // namespace
}  // namespace qv
