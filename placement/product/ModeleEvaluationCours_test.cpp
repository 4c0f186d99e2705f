// The course evaluation against the independent model of ModeleEvaluationCours_test.py: the
// hand-made fixtures of fixtures/, then seeded random bases that the model generates (300 in
// `make test`; QV_CAS_ALEATOIRES sets another number, QV_GRAINE replays a seed). The first
// difference names the fixture, the place and the week.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/serialisation/OutilExterne_test.h"
#include "placement/product/FixturesEvaluation_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using essai_evaluation::TBaseFixture;

std::string Source() {
  const char* S = std::getenv("QV_SOURCE_DIR");
  return S ? S : ".";
}
std::string Modele() { return Source() + "/placement/product/ModeleEvaluationCours_test.py"; }

struct TDossierTemporaire {
  fs::path Chemin;
  TDossierTemporaire() {
    std::string L = (fs::temp_directory_path() / "qv_evaluation_XXXXXX").string();
    Chemin = ::mkdtemp(L.data());
  }
  ~TDossierTemporaire() { fs::remove_all(Chemin); }
};

// The first line on which the two answers differ, as "place week: expected | got".
std::string PremiereDifference(const std::string& AAttendu, const std::string& AObtenu) {
  std::istringstream A(AAttendu), O(AObtenu);
  std::string LA, LO;
  for (int N = 1;; ++N) {
    const bool FA = static_cast<bool>(std::getline(A, LA)), FO = static_cast<bool>(std::getline(O, LO));
    if (!FA && !FO) return {};
    if (LA != LO) return "line " + std::to_string(N) + ": expected [" + (FA ? LA : "<end>") + "] got [" + (FO ? LO : "<end>") + "]";
  }
}

std::string Lire(const fs::path& AChemin) {
  std::ifstream L(AChemin);
  return std::string(std::istreambuf_iterator<char>(L), {});
}

// AAttendu: the model's answer for the fixture.
void Comparer(const std::string& AFixture, const fs::path& AAttendu) {
  try {
    std::unique_ptr<TBaseFixture> F(TBaseFixture::Lire(AFixture));
    const std::string LObtenu = essai_evaluation::Reponse(*F);
    EXPECT_EQ(PremiereDifference(Lire(AAttendu), LObtenu), "") << AFixture;
  } catch (const std::exception& X) {
    ADD_FAILURE() << AFixture << ": " << X.what();
  }
}

TEST(ModeleEvaluationCours, FixturesFaitesMain) {
  TDossierTemporaire D;
  const std::string LSource = Source() + "/placement/product/fixtures";
  test::ExecuterCommande("python3 " + Modele() + " --repondre " + LSource + " " + D.Chemin.string());
  int N = 0;
  for (const fs::directory_entry& E : fs::directory_iterator(LSource)) {
    if (E.path().extension() != ".json") continue;
    SCOPED_TRACE(E.path().filename().string());
    Comparer(E.path().string(), D.Chemin / (E.path().stem().string() + ".attendu"));
    ++N;
  }
  EXPECT_GE(N, 5);
}

TEST(ModeleEvaluationCours, BasesAleatoires) {
  const char* G = std::getenv("QV_GRAINE");
  const char* C = std::getenv("QV_CAS_ALEATOIRES");
  const uint32_t LGraine = G ? static_cast<uint32_t>(std::strtoul(G, nullptr, 10)) : std::random_device{}();
  const int LCas = C ? std::atoi(C) : 300;
  TDossierTemporaire D;
  test::ExecuterCommande("python3 " + Modele() + " --generer " + std::to_string(LGraine) + " " + D.Chemin.string() + " " +
                         std::to_string(LCas));
  for (int I = 0; I < LCas; ++I) {
    const std::string F = (D.Chemin / ("aleatoire_" + std::to_string(I) + ".json")).string();
    SCOPED_TRACE("QV_GRAINE=" + std::to_string(LGraine) + " case " + std::to_string(I));
    Comparer(F, D.Chemin / ("aleatoire_" + std::to_string(I) + ".attendu"));
    if (::testing::Test::HasFailure()) {
      fs::copy_file(F, fs::temp_directory_path() / ("qv_evaluation_echec_" + std::to_string(LGraine) + ".json"),
                    fs::copy_options::overwrite_existing);
      return;
    }
  }
}

}  // namespace
}  // namespace qv
