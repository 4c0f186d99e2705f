// Compares the choice of weeks with an independent model in Python, over seeded cases of
// scripted week evaluators. QV_GRAINE replays a seed; QV_CAS_ALEATOIRES sets the number of
// cases (10,000 by default).
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "placement/core/Evaluation.h"
#include "placement/core/ModeleEssai_test.h"
#include "placement/core/PlacementEssai_test.h"

namespace qv {
namespace {

// Rates and answers from its script; saturates once it has seen FSaturation accepted
// weeks (never when negative); notes the residue it is given.
class TEvaluateurScripte : public TEvaluateurDomaine {
  QV_CLASSE(TEvaluateurScripte, TEvaluateurDomaine)
  void ContribuerCycle(int32_t C, TypeValeurCycle& V) override {
    if (V.Categorie < FCategorie[C]) V.Categorie = FCategorie[C];
    V.ValReduite = static_cast<int32_t>(static_cast<uint32_t>(V.ValReduite) + static_cast<uint32_t>(FScore[C]));
  }
  TypeAcceptationCycle AccepterCycle(int32_t C, bool, const TypeDomaine& ASupp) override {
    if (FSaturation >= 0 && ASupp.NombreCycles() >= FSaturation) return cCycleRefuseSaturation;
    return static_cast<TypeAcceptationCycle>(FReponse[C]);
  }
  void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& D) override { FResidu = std::to_string(D.Valeur); }

  uint8_t FCategorie[64] = {};
  int32_t FScore[64] = {};
  uint8_t FReponse[64] = {};
  int32_t FSaturation = -1;
  std::string FResidu = "-1";  // not asked
};

class TEvaluationScriptee : public TEvaluation {
  QV_CLASSE(TEvaluationScriptee, TEvaluation)
  using TEvaluation::TEvaluation;
  std::vector<TEvaluateurDomaine*> CreerEvaluateursDomaines() override { return {Scripts.begin(), Scripts.end()}; }
  std::vector<TEvaluateurScripte*> Scripts;
};

class TGenerateur {
public:
  explicit TGenerateur(uint32_t AGraine) : FAlea(AGraine) {}
  int32_t Entre(int32_t ABas, int32_t AHaut) { return std::uniform_int_distribution<int32_t>(ABas, AHaut)(FAlea); }
  // Mostly among the first weeks, sometimes anywhere in the 64 bits.
  uint64_t Domaine() {
    if (Entre(0, 5) == 0) return (uint64_t{FAlea()} << 32) | FAlea();
    return (uint64_t{FAlea()} & 0x3FFF) | (Entre(0, 3) == 0 ? uint64_t{1} << 63 : 0);
  }
  uint8_t Categorie() {
    const int32_t X = Entre(0, 19);
    return X < 12 ? 0 : X < 18 ? static_cast<uint8_t>(Entre(1, 3)) : X == 18 ? 4 : 255;
  }
  int32_t Score() {
    const int32_t X = Entre(0, 29);
    if (X == 0) return INT32_MIN;
    if (X == 1) return INT32_MAX;
    return Entre(-3, 3);
  }
  uint8_t Reponse() {
    const int32_t X = Entre(0, 99);
    return X < 60 ? 0 : X < 75 ? 1 : X < 90 ? 2 : X < 93 ? 3 : 7;  // 7: an answer of no known kind
  }

private:
  std::mt19937 FAlea;
};

TEST(ModeleChoix, MeilleurDomaineCommeLeModeleIndependant) {
  const test::TParametresModele LParametres(10000);
  SCOPED_TRACE(LParametres.Trace());
  TGenerateur G(LParametres.Graine);
  test::TMasterEssai M;
  std::vector<std::string> LEntrees, LReponses;
  for (uint32_t I = 0; I < LParametres.Nombre; ++I) {
    const uint64_t LEvalue = G.Domaine(), LDemande = G.Domaine();
    const bool LResidu = G.Entre(0, 1) == 1;
    const int32_t LNb = G.Entre(0, 3);
    std::unique_ptr<TEvaluationScriptee, TLibererObjet> E(Creer<TEvaluationScriptee>(M.Contexte(TypeDomaine(LEvalue))));
    std::ostringstream X;
    X << LEvalue << ' ' << LDemande << ' ' << LResidu << ' ' << LNb;
    for (int32_t J = 0; J < LNb; ++J) {
      auto* S = Creer<TEvaluateurScripte>();
      E->Scripts.push_back(S);
      S->FSaturation = G.Entre(0, 4) == 0 ? G.Entre(0, 5) : -1;
      X << " " << S->FSaturation;
      for (uint64_t B = LEvalue & LDemande & ~uint64_t{1}; B; B &= B - 1) {
        const int C = __builtin_ctzll(B);
        S->FCategorie[C] = G.Categorie();
        S->FScore[C] = G.Score();
        S->FReponse[C] = G.Reponse();
        X << ' ' << C << ' ' << int{S->FCategorie[C]} << ' ' << S->FScore[C] << ' ' << int{S->FReponse[C]};
      }
      X << " ;";
    }
    TypeDomaine LImpossible;
    TypeCategoriesSymptomes LCategories;
    const TypeDomaine R = E->MeilleurDomaine({0, 0}, TypeDomaine(LDemande), LResidu, LImpossible, LCategories);
    std::ostringstream Y;
    Y << R.Valeur << ' ' << LImpossible.Valeur << ' ';
    std::string LListe;
    for (int K = 0; K < 256; ++K)
      if (LCategories.Contient(static_cast<TypeCategorieSymptome>(K))) LListe += (LListe.empty() ? "" : ",") + std::to_string(K);
    Y << (LListe.empty() ? "-" : LListe);
    for (TEvaluateurScripte* S : E->Scripts) Y << ' ' << S->FResidu;
    LEntrees.push_back(X.str());
    LReponses.push_back(Y.str());
  }
  test::ComparerAuModele("placement/core/ModeleChoix_test.py", LEntrees, LReponses, 5);
}

}  // namespace
}  // namespace qv
