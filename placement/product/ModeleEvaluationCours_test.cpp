// The course evaluation against the independent model of ModeleEvaluationCours_test.py: the
// hand-made fixtures of fixtures/, then seeded random bases that the model generates (300 in
// `make test`; QV_CAS_ALEATOIRES sets another number, QV_GRAINE replays a seed). The first
// difference names the fixture, the place and the week.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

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

// Plain loops over the fixture: does a placed course other than the evaluated one hold, on
// week AW, a resource of the evaluated course (itself, its class, a TD group or option of it,
// or a resource joined by a part link) at a slot that a course starting at (AJour, AHoraire)
// would overlap? A resource of the course counts on its weeks, and, when it is present on an
// evaluated week, on the evaluated weeks outside the course's potential ones. Management by students is off. AAvecDepots: deposited
// weeks are free.
std::set<std::string> OccupantsForceBrute(const essai_evaluation::json& F, int AJour, int AHoraire, int ADuree, int AW,
                                          bool AAvecDepots) {
  using essai_evaluation::json;
  std::map<std::string, const json*> LRessources, LCours;
  for (const json& R : F["ressources"]) LRessources[R["nom"]] = &R;
  for (const json& C : F["cours"]) LCours[C["nom"]] = &C;
  std::map<std::string, std::string> LClasse;
  for (const json& P : F["partitions"])
    for (const json& T : P["parties"]) LClasse[T] = P["classe"];
  auto Contient = [](const json& A, int W) {
    for (const json& X : A)
      if (X.get<int>() == W) return true;
    return false;
  };
  auto Lies = [&](const std::string& A, const std::string& B) {
    if (A == B) return true;
    if (LClasse.count(A) && LClasse[A] == B) return true;
    if (LClasse.count(B) && LClasse[B] == A) return true;
    for (const json& L : F["liens"])
      if ((L[0] == A && L[1] == B) || (L[0] == B && L[1] == A)) return true;
    return false;
  };
  const int H = F["grille"]["placesParJour"];
  const std::string K0 = F["evaluation"]["cours"];
  const json& LK0 = *LCours[K0];
  const bool LHorsPotentiel = !Contient(LK0.contains("potentiel") ? LK0["potentiel"] : LK0["semaines"], AW);
  std::set<std::string> R;
  for (const json& R0 : F["relations"]) {
    bool LPresent = false;
    for (const json& W : R0["semaines"]) LPresent = LPresent || Contient(F["evaluation"]["semaines"], W.get<int>());
    if (R0["cours"] != K0 || !(Contient(R0["semaines"], AW) || (LHorsPotentiel && LPresent))) continue;
    const json& LRes = *LRessources[R0["ressource"]];
    if (LRes.value("salles", 1) > 1) continue;
    for (const json& R1 : F["relations"]) {
      const std::string K = R1["cours"];
      const json& C = *LCours[K];
      if (K == K0 || C.value("etat", "APoser") == "APoser" || !Contient(C["semaines"], AW) || !Contient(R1["semaines"], AW))
        continue;
      if (!Lies(R0["ressource"], R1["ressource"])) continue;
      bool LDepose = false;
      if (AAvecDepots)
        for (const json& D : F["evaluation"].value("deposes", json::array()))
          LDepose = LDepose || (D[0] == K && Contient(D[1], AW));
      if (LDepose) continue;
      const int P = C["place"], J = P / H, Hc = P % H, Dc = C.value("duree", 1);
      if (J == AJour && Hc < AHoraire + ADuree && AHoraire < Hc + Dc) R.insert(K);
    }
  }
  return R;
}

TEST(ModeleEvaluationCours, ProprieteForceBrute) {
  const char* G = std::getenv("QV_GRAINE");
  const uint32_t LGraine = G ? static_cast<uint32_t>(std::strtoul(G, nullptr, 10)) : std::random_device{}();
  constexpr int KCas = 60;
  TDossierTemporaire D;
  test::ExecuterCommande("python3 " + Modele() + " --generer " + std::to_string(LGraine) + " " + D.Chemin.string() + " " +
                         std::to_string(KCas));
  const TypeSymptomes KOccupation{_DOccupe, _DOccupeVerrouille, _DOccupeVerrouilleSouple, _DOccupeProtege};
  for (int I = 0; I < KCas && !::testing::Test::HasFailure(); ++I) {
    SCOPED_TRACE("QV_GRAINE=" + std::to_string(LGraine) + " case " + std::to_string(I));
    std::unique_ptr<TBaseFixture> F(TBaseFixture::Lire((D.Chemin / ("aleatoire_" + std::to_string(I) + ".json")).string()));
    std::unique_ptr<TEvaluationCours, TLibererObjet> E(F->Evaluer(true));
    const TContexteEval& X = E->Contexte();
    const TypeDomaine LSemaines = essai_evaluation::Semaines(F->Evaluation()["semaines"]);
    TDiagnosticPlaceManuel LDiag;
    TypeParcoursPlaces P(X.GrilleEval());
    while (P.Suivant()) {
      const TypeCoordGrille C = P.Courant();
      E->GetDiagnosticPlace(C, LDiag);
      const int32_t LPlace = X.ContexteMaster().CoordEnPlace(C);
      for (int W : LSemaines.ToDynArray()) {
        const std::set<std::string> LOccupants = OccupantsForceBrute(F->F, C.Jour, C.Horaire, X.DureeEvaluee(), W, true);
        if ((LDiag.TousSymptomes(static_cast<TypeNumeroCycle>(W)) * KOccupation).EstVide()) {
          EXPECT_TRUE(LOccupants.empty()) << "place " << LPlace << " week " << W << ": " << *LOccupants.begin();
        }
      }
      // Each direct blocking names a course the plain loops find on each of its weeks.
      for (const TypeCardinalDomaine& B :
           TEvaluateurCours::GetGenantsDirects(*F->B, F->C(F->Evaluation()["cours"]), LSemaines, LPlace, {}, F->Options(true)))
        for (int W : B.Domaine.ToDynArray())
          EXPECT_TRUE(OccupantsForceBrute(F->F, C.Jour, C.Horaire, X.DureeEvaluee(), W, false).contains(F->NomCours(B.Numero)))
              << "place " << LPlace << " week " << W << ": " << F->NomCours(B.Numero);
    }
  }
}

}  // namespace
}  // namespace qv
