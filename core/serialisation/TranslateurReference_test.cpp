#include "core/serialisation/TranslateurReference.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

const TInfoClasse KC("TXiCours", nullptr, typeid(int));
const TInfoClasse KD("TXiSalles", nullptr, typeid(long));
const TInfoClasse KE("TXiMatieres", nullptr, typeid(short));

TEST(TranslateurReference, UneReferenceSourceNeSeTraduitQuUneFois) {
  TTranslateurReference T(false);
  EXPECT_TRUE(T.AjouterReference(&KC, 5, 7));
  EXPECT_FALSE(T.AjouterReference(&KC, 5, 8));
  uint32_t N = 0;
  EXPECT_TRUE(T.GetReference(&KC, 5, N));
  EXPECT_EQ(N, 7u);
}

TEST(TranslateurReference, LaBijectionSeVerifieParClasseSource) {
  TTranslateurReference LBijection(true), LLibre(false);
  EXPECT_TRUE(LBijection.AjouterReference(&KC, 5, 7));
  EXPECT_FALSE(LBijection.AjouterReference(&KC, 6, 7));
  EXPECT_TRUE(LLibre.AjouterReference(&KC, 5, 7));
  EXPECT_TRUE(LLibre.AjouterReference(&KC, 6, 7));
  EXPECT_TRUE(LBijection.AjouterReference(&KC, 8, &KD, 7));
  EXPECT_TRUE(LBijection.AjouterReference(&KE, 1, &KD, 7));
}

TEST(TranslateurReference, LectureDesTraductions) {
  TTranslateurReference T(true);
  T.AjouterReference(&KC, 5, &KD, 9);
  T.AjouterReference(&KC, 6, 10);
  TClasse LClasse = nullptr;
  uint32_t N = 0;
  EXPECT_TRUE(T.GetReference(&KC, 5, LClasse, N));
  EXPECT_EQ(LClasse, &KD);
  EXPECT_FALSE(T.GetReference(&KC, 5, N));  // translated into another class
  EXPECT_EQ(N, 9u);
  EXPECT_FALSE(T.GetReference(&KC, 99, LClasse, N));
  EXPECT_EQ(LClasse, nullptr);
  EXPECT_EQ(N, 0u);

  std::vector<uint32_t> LRefs;
  EXPECT_TRUE(T.GetReferences(&KC, LRefs));
  EXPECT_EQ(LRefs, (std::vector<uint32_t>{9, 10}));
  EXPECT_FALSE(T.GetReferences(&KE, LRefs));
  EXPECT_TRUE(LRefs.empty());
  std::vector<std::pair<uint32_t, TypeReference>> LTraductions;
  EXPECT_TRUE(T.GetTranslations(&KC, LTraductions));
  EXPECT_EQ(LTraductions.size(), 2u);
  EXPECT_FALSE(T.GetTranslations(&KD, LTraductions));
}

}  // namespace
}  // namespace qv
