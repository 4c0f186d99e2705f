#include "core/base/TextStorage.h"

#include <gtest/gtest.h>

#include "core/base/FichiersEssai_test.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/base/FluxFichier.h"
#include "core/base/Logger.h"

namespace qv {
namespace {

// The debug storage sends lines to std::clog: the tests read them back from there.
class TCaptureClog {
public:
  TCaptureClog() : FAncien(std::clog.rdbuf(FTampon.rdbuf())) {}
  ~TCaptureClog() { std::clog.rdbuf(FAncien); }
  std::string Texte() const { return FTampon.str(); }

private:
  std::ostringstream FTampon;
  std::streambuf* FAncien;
};

using test::LireFichier;

TEST(TextStorage, DebugEnvoieChaqueLigneComplete) {
  TCaptureClog LCapture;
  {
    std::unique_ptr<TDebugStorage, TLibererObjet> S(Creer<TDebugStorage>());
    S->ad("un\r\ndeux");
    EXPECT_EQ(LCapture.Texte(), "un\n");
    S->ad("trois\r\n");  // one terminated line: it stays pending
    EXPECT_EQ(LCapture.Texte(), "un\n");
    S->ad("");
  }
  EXPECT_EQ(LCapture.Texte(), "un\ndeuxtrois\n");
}

TEST(TextStorage, FluxUtf8EtFichier) {
  TFluxMemoire LFlux;
  TUTF8StreamStorage S(&LFlux);
  S.ad("é");
  S.ad_();
  S.ad("");
  S.adln();
  EXPECT_EQ(LFlux.EnChaine(), "\xC3\xA9 \r\n");
  S.clear();
  EXPECT_EQ(LFlux.Taille(), 0);

  const test::TDossierTemporaireEssai LDossier;
  const std::string LNom = (LDossier / "textstorage.txt").string();
  std::ofstream(LNom) << "ancien contenu plus long";
  {
    std::unique_ptr<TFileStorage, TLibererObjet> F(Creer<TFileStorage>(LNom));
    F->ad("x");
    F->adln();
  }
  EXPECT_EQ(LireFichier(LNom), "x\r\n");
  EXPECT_THROW(Creer<TFileStorage>("/dossier/inexistant/f.txt"), EFOpenError);
}

class LoggerTest : public ::testing::Test {
protected:
  void TearDown() override {
    TLogger::UnsetLogger("t");
    TLogger::PopPrefixe();
    TLogger::PopPrefixe();
  }
};

// A logger over a memory storage that tells when it is freed.
class TLoggerMemoire : public TLogger {
public:
  explicit TLoggerMemoire(bool* ALibere = nullptr) : TLoggerMemoire(Creer<TStringStorage>(), ALibere) {}
  TLoggerMemoire(TStringStorage* ATexte, bool* ALibere) : TLogger(ATexte), FTexte(ATexte), FLibere(ALibere) {}
  ~TLoggerMemoire() override {
    if (FLibere) *FLibere = true;
  }
  std::string Texte() const { return FTexte->GetAsString(); }

private:
  TStringStorage* FTexte;
  bool* FLibere;
};

TEST_F(LoggerTest, PrefixesEnDebutDeChaqueLigne) {
  TLoggerMemoire L;
  TLogger::PushPrefixe("A");
  TLogger::PushPrefixe("B");
  L.ad("x").ad("y").adln().adln("z");
  EXPECT_EQ(L.Texte(), "ABxy\r\nABz\r\n");
  TLogger::PopPrefixe();
  L.Clear().adln();
  EXPECT_EQ(L.Texte(), "A\r\n");
}

TEST_F(LoggerTest, RegistreEtPossession) {
  bool LPremierLibere = false;
  bool LSecondLibere = false;
  TLoggerMemoire* LSecond = Creer<TLoggerMemoire>(&LSecondLibere);
  TLogger::SetLogger("t", Creer<TLoggerMemoire>(&LPremierLibere), true);
  TLogger::SetLogger("t", LSecond, true);
  EXPECT_TRUE(LPremierLibere);
  TLogger::Log("t", "100 %");
  TLogger::Log("t", "%d %s", {3, "pommes"});
  EXPECT_EQ(LSecond->Texte(), "100 %\r\n3 pommes\r\n");
  TLogger::SetLogger("t", nullptr, true);
  EXPECT_TRUE(LSecondLibere);
  EXPECT_FALSE(TLogger::HasLogger("t"));
  TLogger::Log("t", "rien");

  TLoggerMemoire LNonPossede;
  TLogger::SetLogger("t", &LNonPossede, false);
  TLogger::UnsetLogger("t");
  EXPECT_EQ(TLogger::GetLogger("t"), nullptr);
}

TEST_F(LoggerTest, LoggerFichierEtLoggerNul) {
  const test::TDossierTemporaireEssai LDossier;
  const std::string LNom = (LDossier / "logger.log").string();
  {
    std::unique_ptr<TFileLogger, TLibererObjet> L(Creer<TFileLogger>(LNom));
    L->adfln("%s=%d", {"é", 1});
  }
  EXPECT_EQ(LireFichier(LNom), "\xC3\xA9=1\r\n");

  TNilLogger* LNul = TNilLogger::Instance();
  EXPECT_EQ(LNul, TNilLogger::Instance());
  LNul->adln("perdu");
  TObjet::Liberer(LNul);
  LNul->adln("toujours utilisable");
}

}  // namespace
}  // namespace qv
