#include "core/base/ProduitVexorSystemes.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ProduitVexorSystemes, CodesEtNoms) {
  EXPECT_EQ(ProduitDeChaine("QUORVANTELLIS"), PVX_QV);
  EXPECT_EQ(ProduitDeChaine("quorvantellis"), PVX_NONASSIGNE);
  EXPECT_EQ(ProduitDeChaine(""), PVX_NONASSIGNE);
  EXPECT_EQ(ProduitVexorSystemesEnChaine(static_cast<TypeProduitVexorSystemes>(17)), "");
  for (int I = 1; I <= PVX_CONSOLEHEBKRT; ++I) {
    const auto P = static_cast<TypeProduitVexorSystemes>(I);
    EXPECT_EQ(ProduitDeChaine(ProduitVexorSystemesEnChaine(P)), P);
    if (P != PVX_TORVELDPRIM) {
      EXPECT_EQ(NomProduitDeCode(P), ProduitVexorSystemesEnChaine(P));
    }
  }
  EXPECT_EQ(NomProduitDeCode(PVX_TORVELDPRIM), "TORVELD Primaire");
  EXPECT_EQ(PrefixeProduit(PVX_QV), "QV_");
  EXPECT_EQ(PrefixeProduit(PVX_BASEUTILISATEUR), "");
  EXPECT_EQ(CodePaysDistribution(ANGLETERRE), "GB");
}

TEST(ProduitVexorSystemes, EnsembleCommunSurTrenteDeuxBitsSansLeDernierProduit) {
  EXPECT_EQ(sizeof(TypeProduitsVexorSystemes), 4u);
  EXPECT_EQ(ProduitsEnEnsembleCommun({PVX_NONASSIGNE, PVX_QV, PVX_INSTALLATEURVX, PVX_CONSOLEHEBKRT}),
            (1u << 0) | (1u << 4) | (1u << 15));
}

}  // namespace
}  // namespace qv
