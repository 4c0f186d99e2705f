#include "core/base/Trace.h"

#include <gtest/gtest.h>

#include "core/base/FichiersEssai_test.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/base/TraceSimple.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

using test::LireFichier;

class TraceTest : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("qv_trace_" + std::to_string(::getpid()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }
  fs::path FDossier;
};

TEST_F(TraceTest, MarqueUneSeuleFoisEtIndentationDesSuites) {
  const fs::path LNom = FDossier / "t.txt";
  {
    TTraceurTexte T(LNom.string());
    std::string LVu;
    T.OnTraceChange = [&](TCustomTraceur&, const std::string& L) { LVu += L; };
    EXPECT_EQ(T.TracerChaine("a"), "a\r\n");
    T.SetIndentation(2);
    EXPECT_EQ(T.TracerChaine("b\r\nc"), "    b\r\n    c\r\n");
    EXPECT_EQ(LVu, "a\r\n    b\r\n    c\r\n");
  }
  {
    TCustomTraceur T(LNom.string());
    T.AvecNumerosDeLigne = true;
    T.TracerAttribut("cle", "valeur");
  }
  EXPECT_EQ(LireFichier(LNom), "\xEF\xBB\xBF" "a\r\n    b\r\n    c\r\n[     1 ] cle = valeur\r\n");
}

TEST_F(TraceTest, InactifVideEtParagraphes) {
  TTraceurTexte T;
  EXPECT_TRUE(T.EstEnMemoire());
  EXPECT_EQ(T.TracerChaine(""), "");
  T.Actif = false;
  EXPECT_EQ(T.TracerChaine("x"), "");
  EXPECT_EQ(T.LigneCourante(), 0u);
  T.Actif = true;
  T.TracerFinParagraphe(0);
  EXPECT_EQ(T.Indentation(), 0);
  EXPECT_EQ(T.TracerDebutParagraphe(0, "P"), "P\r\n");
  EXPECT_EQ(T.TracerChaine("%s=%d", {"n", 3}), "  n=3\r\n");
  T.SetTailleIndent(20);
  EXPECT_EQ(T.TailleIndent(), 8);
  T.SetIndentation(-3);
  EXPECT_EQ(T.Indentation(), 0);
  T.Effacer();
  T.AvecDateEtHeure = true;
  EXPECT_EQ(T.TracerChaine("d").size(), std::string("dd/mm/yy hh:nn:ss | d\r\n").size());
}

TEST_F(TraceTest, FichierInaccessibleDonneUnTraceurEnMemoire) {
  TCustomTraceur T((FDossier / "absent" / "t.txt").string());
  EXPECT_TRUE(T.EstEnMemoire());
  EXPECT_EQ(T.TracerChaine("x"), "x\r\n");
}

TEST_F(TraceTest, TraceSimpleNiveauxControleEtDossier) {
  const fs::path LNom = FDossier / "Debug" / "sous" / "t.traces";
  {
    TTraceSimple T("essai", LNom.string(), false, 3, true);
    T.Tracer("ignoree", 1);
    EXPECT_FALSE(fs::exists(LNom));
    T.Activer(1);
    T.Tracer("niveau2", 2);
    T.Tracer("niveau1", 1);
    T.Indenter();
    T.Desindenter();
    T.Desindenter();
    EXPECT_EQ(T.NiveauIndentation(), 0);
    T.Activer(3);
    T.Activer(3);
    TTraceSimple::Tracer("essai", "par nom", 3);
    TTraceSimple::Tracer("Essai", "casse differente", 1);
    TTraceSimple::Tracer("inconnue", "rien", 1);
  }
  EXPECT_EQ(LireFichier(LNom),
            "Trace activée (1).\r\nniveau1\r\nTrace activée (3).\r\npar nom\r\nTrace désactivée.\r\n");
  EXPECT_EQ(TTraceSimple::TrouverTrace("essai"), nullptr);
}

TEST_F(TraceTest, TraceSimpleDateeEtDossierImpossible) {
  const fs::path LNom = FDossier / "d.traces";
  TTraceSimple T("datee", LNom.string(), true, 1, false);
  T.Activer(1);
  T.Indenter();
  T.FormatterEtTracer("%d%%", {50});
  const std::string LTexte = LireFichier(LNom);
  EXPECT_EQ(LTexte.size(), std::string("dd/mm/yyyy hh:nn:ss:zzz :   50%\r\n").size()) << LTexte;
  EXPECT_EQ(LTexte.substr(23), " :   50%\r\n");
  TTraceSimple::Effacer("datee");
  EXPECT_FALSE(fs::exists(LNom));

  std::ofstream(FDossier / "fichier") << "x";
  TTraceSimple LImpossible("imp", (FDossier / "fichier" / "t.traces").string(), false, 1, false);
  LImpossible.Activer(1);
  EXPECT_NO_THROW(LImpossible.Tracer("perdue"));
}

}  // namespace
}  // namespace qv
