#include "core/base/CustomJournal.h"

#include <gtest/gtest.h>

#include "core/base/FichiersEssai_test.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qv {
namespace {

namespace fs = std::filesystem;

using test::LireFichier;

// A journal whose current file is chosen by the test, as a daily journal chooses it by date.
class TJournalEssai : public TCustomJournal {
public:
  TJournalEssai(const fs::path& ADossier, uint32_t ATailleMaxMo, uint8_t AOrdre = oljParNom)
      : TCustomJournal("Essai", (ADossier / "Essai.log").string(), AOrdre, false, true, ATailleMaxMo, true),
        FDossier(ADossier) {}
  std::string GetNomFichierCourant() override { return (FDossier / (Courant + ".log")).string(); }
  std::string GetTypeContenu() override { return "text/plain"; }
  std::string Courant = "2026-03-04";
  int Compositions = 0;

protected:
  void EcrireTrace(std::string_view ATexte) override {
    ++Compositions;
    EcrireDansFichier(ChaineIndentation() + std::string(ATexte));
  }

private:
  fs::path FDossier;
};

class CustomJournalTest : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("qv_journal_" + std::to_string(::getpid())) / "Journaux";
    fs::remove_all(FDossier.parent_path());
  }
  void TearDown() override { fs::remove_all(FDossier.parent_path()); }
  void CreerFichier(const std::string& ANom, size_t ATaille) {
    fs::create_directories(FDossier);
    std::ofstream(FDossier / ANom, std::ios::binary) << std::string(ATaille, 'x');
  }
  fs::path FDossier;
};

TEST_F(CustomJournalTest, PurgeParTailleGardeLesPlusRecents) {
  CreerFichier("2026-03-01.log", 600 * 1024);
  CreerFichier("2026-03-02.log", 600 * 1024);
  CreerFichier("2026-03-03.log", 600 * 1024);
  TJournalEssai J(FDossier, 1);
  J.Tracer("premier");
  EXPECT_FALSE(fs::exists(FDossier / "2026-03-01.log"));
  EXPECT_FALSE(fs::exists(FDossier / "2026-03-02.log"));
  EXPECT_TRUE(fs::exists(FDossier / "2026-03-03.log"));
  EXPECT_EQ(LireFichier(FDossier / "2026-03-04.log"), "premier\r\n");
}

TEST_F(CustomJournalTest, SansLimiteRienNEstSupprime) {
  CreerFichier("2026-03-01.log", 2 * 1024 * 1024);
  TJournalEssai J(FDossier, 0);
  J.Tracer("x");
  EXPECT_TRUE(fs::exists(FDossier / "2026-03-01.log"));
}

TEST_F(CustomJournalTest, EnteteIndentationEtInactivite) {
  TJournalEssai J(FDossier / "sous", 0);
  J.SetEntete("Date;Texte");
  J.Tracer("a");
  J.Indenter();
  J.FormatterEtTracer("%s=%d", {"n", 2});
  J.Desindenter();
  J.Desindenter();
  J.SetActif(false);
  J.FormatterEtTracer("%s", {"ignoré"});
  EXPECT_EQ(J.Compositions, 2);
  EXPECT_EQ(LireFichier(FDossier / "sous" / "2026-03-04.log"), "Date;Texte\r\na\r\n  n=2\r\n");
}

TEST_F(CustomJournalTest, SuppressionDuFichierCourantEtNomsRefuses) {
  TJournalEssai J(FDossier, 0);
  J.SetEntete("entête");
  J.Tracer("un");
  J.SupprimerFichier("2026-03-04");
  EXPECT_FALSE(fs::exists(FDossier / "2026-03-04.log"));
  J.Tracer("deux");
  EXPECT_EQ(LireFichier(FDossier / "2026-03-04.log"), "entête\r\ndeux\r\n");
  J.SupprimerFichier("inexistant");
  CreerFichier("../dehors.log", 1);
  J.SupprimerFichier("../dehors");
  EXPECT_TRUE(fs::exists(FDossier.parent_path() / "dehors.log"));
}

TEST_F(CustomJournalTest, ListeParNomEtParDate) {
  CreerFichier("b.log", 1);
  CreerFichier("a.log", 2);
  CreerFichier("c.txt", 3);
  fs::last_write_time(FDossier / "a.log", fs::file_time_type::clock::now() - std::chrono::hours(1));
  fs::last_write_time(FDossier / "b.log", fs::file_time_type::clock::now() - std::chrono::hours(2));
  TJournalEssai LParNom(FDossier, 0, oljParNom);
  TypeInfosFichiers L = LParNom.ListerFichiers();
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(L[0].Nom, "a.log");
  EXPECT_EQ(L[0].Taille, 2);
  TJournalEssai LParDate(FDossier, 0, oljParDate);
  L = LParDate.ListerFichiers();
  ASSERT_EQ(L.size(), 2u);
  EXPECT_EQ(L[0].Nom, "b.log");
  EXPECT_LT(L[0].Date, L[1].Date);
  EXPECT_EQ(LParNom.CheminFichier("x"), (FDossier / "x.log").string());
}

}  // namespace
}  // namespace qv
