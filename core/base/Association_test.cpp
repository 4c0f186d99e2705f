#include "core/base/Association.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qv {
namespace {

// Counts its destructions, to see which values an association frees.
class TTemoin : public TObjet {
public:
  explicit TTemoin(int& ACompteur) : FCompteur(ACompteur) {}
  ~TTemoin() override { ++FCompteur; }

private:
  int& FCompteur;
};

using TAssociationPossedee = std::unique_ptr<TAssociationStringObject, TLibererObjet>;

TEST(TAssociation, UnProprietaireLibereSesValeurs) {
  int LLiberes = 0;
  TAssociationPossedee A(Creer<TAssociationStringObject>(true, false));
  A->SetValeur("k", Creer<TTemoin>(LLiberes));
  A->SetValeur("l", Creer<TTemoin>(LLiberes));
  A->SetValeur("k", nullptr);
  EXPECT_EQ(LLiberes, 1);
  EXPECT_EQ(A->GetValeur("k"), nullptr);
  EXPECT_FALSE(A->ContientCle("k"));
  A->SetValeur("absente", nullptr);
  EXPECT_EQ(A->NbCles(), 1);
  A.reset();
  EXPECT_EQ(LLiberes, 2);
}

TEST(TAssociation, UneValeurPartageeNEstLibereeQuUneFois) {
  for (const bool LLookup : {true, false}) {
    int LLiberes = 0;
    TAssociationPossedee A(Creer<TAssociationStringObject>(true, LLookup));
    TTemoin* LPartage = Creer<TTemoin>(LLiberes);
    A->SetValeur("a", LPartage);
    A->SetValeur("b", LPartage);
    A->SetValeur("a", nullptr);
    EXPECT_EQ(LLiberes, 0) << LLookup;
    A->SetValeur("c", LPartage);
    A->Vider();
    EXPECT_EQ(LLiberes, 1) << LLookup;
    EXPECT_EQ(A->NbCles(), 0);
  }
}

TEST(TAssociation, ParcoursDesCouplesEtDesValeurs) {
  std::unique_ptr<TAssociationStringDouble, TLibererObjet> A(Creer<TAssociationStringDouble>(-1.0, true));
  A->SetValeur("b", 2.5);
  A->SetValeur("a", 7.0);
  A->SetValeur("c", 2.5);
  A->SetValeur("c", 2.5);
  EXPECT_EQ(A->GetValeur("z"), -1.0);
  std::string K;
  double V = 0;
  std::vector<std::string> LCles;
  for (bool B = A->PremierCouple(K, V); B; B = A->CoupleSuivant(K, V)) LCles.push_back(K + "=" + std::to_string(V).substr(0, 3));
  EXPECT_EQ(LCles, (std::vector<std::string>{"a=7.0", "b=2.5", "c=2.5"}));
  std::vector<double> LValeurs;
  for (bool B = A->PremiereValeur(V); B; B = A->ValeurSuivante(V)) LValeurs.push_back(V);
  EXPECT_EQ(LValeurs, (std::vector<double>{2.5, 7.0}));
  EXPECT_FALSE(A->CleSuivante(K) && A->CleSuivante(K) && A->CleSuivante(K) && A->CleSuivante(K));

  std::unique_ptr<TAssociationCardinalObjet, TLibererObjet> LSansLookup(Creer<TAssociationCardinalObjet>(false, false));
  TObjet* O = nullptr;
  EXPECT_FALSE(LSansLookup->PremiereValeur(O));
}

}  // namespace
}  // namespace qv
