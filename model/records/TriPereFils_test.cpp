#include "model/records/TriPereFils.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace qv {
namespace {

// A forest given as parent -> children, with a set of numbers that may not be taken.
class TTriEssai : public TTriPereFils {
public:
  std::map<uint32_t, std::vector<uint32_t>> Enfants;
  std::set<uint32_t> Invalides;

protected:
  std::vector<uint32_t> Fils(uint32_t ANumero) override {
    const auto L = Enfants.find(ANumero);
    return L == Enfants.end() ? std::vector<uint32_t>{} : L->second;
  }
  bool SommetValide(uint32_t ANumero, int32_t APosition, const std::vector<uint32_t>& ASources) override {
    EXPECT_EQ(ASources[static_cast<size_t>(APosition)], ANumero);
    return !Invalides.contains(ANumero);
  }
};

using TNumeros = std::vector<uint32_t>;

struct TCasTri {
  const char* Nom;
  std::map<uint32_t, TNumeros> Enfants;
  std::set<uint32_t> Invalides;
  TNumeros Sources;
  TNumeros PereFils;
  TNumeros FilsPere;
};

TEST(TriPereFils, TableDesCas) {
  const std::map<uint32_t, TNumeros> KChaine = {{1, {2}}, {2, {3}}};
  const std::map<uint32_t, TNumeros> KArbre = {{1, {4, 2}}, {2, {3}}, {4, {5}}};
  const TCasTri KCas[] = {
      {"chaîne dans le désordre", KChaine, {}, {1, 3, 2}, {1, 2, 3}, {3, 2, 1}},
      {"enfant avant son père", KChaine, {}, {3, 1, 2}, {3, 1, 2}, {3, 2, 1}},
      {"frères dans l'ordre de Fils", KArbre, {}, {5, 3, 2, 4, 1}, {5, 3, 2, 4, 1}, {5, 3, 2, 4, 1}},
      {"racine d'abord", KArbre, {}, {1, 2, 3, 4, 5}, {1, 4, 5, 2, 3}, {5, 4, 3, 2, 1}},
      {"invalide absent, ses enfants aussi", KChaine, {2}, {1, 2, 3}, {1, 3}, {1, 3}},
      {"enfant hors des sources coupe la marche", KChaine, {}, {1, 3}, {1, 3}, {1, 3}},
      {"numéro en double sorti une fois", KChaine, {}, {2, 1, 2}, {2, 1}, {2, 1}},
      {"sources vides", KChaine, {}, {}, {}, {}},
      {"cycle", {{1, {2}}, {2, {1}}}, {}, {1, 2}, {1, 2}, {2, 1}},
      {"son propre enfant", {{7, {7}}}, {}, {7}, {7}, {7}},
  };
  for (const TCasTri& C : KCas) {
    TTriEssai LTri;
    LTri.Enfants = C.Enfants;
    LTri.Invalides = C.Invalides;
    EXPECT_EQ(LTri.TrierArticles(C.Sources, OT_PereFils), C.PereFils) << C.Nom;
    EXPECT_EQ(LTri.TrierArticles(C.Sources, OT_FilsPere), C.FilsPere) << C.Nom;
  }
}

TEST(TriPereFils, OrdreInconnuRendLesSources) {
  TTriEssai LTri;
  LTri.Enfants = {{1, {2}}};
  LTri.Invalides = {1};
  EXPECT_EQ(LTri.TrierArticles({2, 1}, static_cast<TypeOrdreTri>(2)), (TNumeros{2, 1}));
}

// Sorted sources of 8 numbers or more are searched by bisection; a forest as deep as the
// table is long is walked without exhausting the stack.
TEST(TriPereFils, LongueChaineTriee) {
  TTriEssai LTri;
  TNumeros LSources;
  for (uint32_t N = 1; N <= 50000; ++N) {
    LSources.push_back(N);
    if (N < 50000) LTri.Enfants[N] = {N + 1};
  }
  EXPECT_EQ(LTri.TrierArticles(LSources, OT_PereFils), LSources);
  EXPECT_EQ(LTri.TrierArticles(LSources, OT_FilsPere), TNumeros(LSources.rbegin(), LSources.rend()));
}

}  // namespace
}  // namespace qv
