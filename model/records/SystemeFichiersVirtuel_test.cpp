#include "model/records/SystemeFichiersVirtuel.h"

#include <gtest/gtest.h>

#include <map>

namespace qv {
namespace {

// A sub-system in memory: each write gives a new revision.
class TSfvMemoire : public TSystemeFichiersVirtuel {
public:
  TSfvMemoire() : TSystemeFichiersVirtuel(1) {}
  TypeOctetsSfv LireContenu(int32_t AIdent, int32_t) override {
    const auto It = FBlobs.find(AIdent);
    return It == FBlobs.end() ? TypeOctetsSfv{} : It->second;
  }
  void EcrireContenu(int32_t AIdent, int32_t, const TypeOctetsSfv& AContenu) override {
    ++FNbEcritures;
    if (AContenu.empty()) {
      FBlobs.erase(AIdent);
      FRevisions.erase(AIdent);
      return;
    }
    FBlobs[AIdent] = AContenu;
    FRevisions[AIdent] = ++FRevision;
  }
  int32_t GetRevision(int32_t AIdent, int32_t) override {
    const auto It = FRevisions.find(AIdent);
    return It == FRevisions.end() ? 0 : It->second;
  }
  int32_t NouvelIdent(int32_t) override {
    int32_t I = 2;
    while (FBlobs.count(I)) ++I;
    return I;
  }
  int64_t TickCountCourant() const override { return FTick; }

  std::map<int32_t, TypeOctetsSfv> FBlobs;
  std::map<int32_t, int32_t> FRevisions;
  int32_t FRevision = 0;
  int FNbEcritures = 0;
  int64_t FTick = 1000;
};

template <class F>
std::string MessageDe(F AAppel) {
  try {
    AAppel();
  } catch (const Exception& E) {
    return E.Message();
  }
  return "";
}

TEST(SystemeFichiersVirtuel, ValeursTypeesParChemin) {
  for (bool LCache : {false, true}) {
    TSfvMemoire S;
    EXPECT_TRUE(S.EstVide());
    S.SetValeur<int32_t>("/a/b/@n", -7, LCache);
    S.SetValeur<double>("/a/@d", 2.5, LCache);
    S.SetValeur<std::string>("/a/b", "Élève", LCache);
    S.SetValeur<bool>("/@x", true, LCache);
    S.SetValeur<TypeOctetsSfv>("/o", TypeOctetsSfv{0, 1, 2}, LCache);
    S.SetValeur<int32_t>("/a/b/@n", 9, LCache);
    for (int LPasse = 0; LPasse < 2; ++LPasse) {
      EXPECT_EQ(S.GetValeur<int32_t>("/a/b/@n", LCache), 9);
      EXPECT_EQ(S.GetValeur<double>("/a/@d", LCache), 2.5);
      EXPECT_EQ(S.GetValeur<std::string>("/a/b", LCache), "Élève");
      EXPECT_TRUE(S.GetValeur<bool>("/@x", LCache));
      EXPECT_EQ(S.GetValeur<TypeOctetsSfv>("/o", LCache), (TypeOctetsSfv{0, 1, 2}));
    }
    TypeInfoFichierSfv LInfo;
    ASSERT_TRUE(S.TryGetInfoFichier("", LInfo, false));
    EXPECT_EQ(LInfo.NomsElements, (std::vector<std::string>{"a", "o"}));
    ASSERT_EQ(LInfo.InfoAttributs.size(), 1u);
    EXPECT_EQ(LInfo.InfoAttributs[0].Nom, "x");
    EXPECT_EQ(LInfo.InfoAttributs[0].InfoValeur.Genre, gsfvBooleen);
    ASSERT_TRUE(S.TryGetInfoFichier("/a/b", LInfo, false));
    EXPECT_EQ(LInfo.InfoValeur.Genre, gsfvChaine);
    EXPECT_EQ(LInfo.InfoValeur.TailleContenu, 7);
  }
}

TEST(SystemeFichiersVirtuel, AncetresCreesPuisRetiresAvecLeDernierAttribut) {
  TSfvMemoire S;
  S.SetValeur<int32_t>("/a/b/@n", 1);
  EXPECT_EQ(S.FBlobs.size(), 3u);  // root, /a, /a/b
  TypeInfoFichierSfv LInfo;
  ASSERT_TRUE(S.TryGetInfoFichier("/a", LInfo, true));
  EXPECT_EQ(LInfo.NomsElements, std::vector<std::string>{"b"});
  S.SupprimerValeur("/a/b/@absent");
  S.SupprimerValeur("/z/@absent");
  EXPECT_EQ(S.FBlobs.size(), 3u);
  S.SupprimerValeur("/a/b/@n");
  EXPECT_TRUE(S.FBlobs.empty());
  EXPECT_TRUE(S.EstVide());
  EXPECT_FALSE(S.TryGetInfoFichier("/a", LInfo, true));
  int32_t LValeur = 0;
  EXPECT_FALSE(S.TryGetValeur<int32_t>("/a/b/@n", LValeur, true));
}

TEST(SystemeFichiersVirtuel, Erreurs) {
  TSfvMemoire S;
  S.SetValeur<int32_t>("/a/@n", 1);
  EXPECT_EQ(MessageDe([&] { S.SetValeur<int32_t>("abc", 1); }), "Nom de chemin mal formé.");
  EXPECT_EQ(MessageDe([&] { S.GetValeur<double>("/a/@n"); }), "Erreur d'encodage.");
  EXPECT_EQ(MessageDe([&] { S.GetValeur<int32_t>("/a/@m"); }), "Elément introuvable");
  EXPECT_EQ(MessageDe([&] { S.GetValeur<int32_t>("/a"); }), "Elément introuvable");  // empty value
  EXPECT_EQ(MessageDe([&] { S.AjouterCache<int32_t>(Creer<TCacheIntegerSfv>()); }), "Doublons non autorisés");
}

TEST(SystemeFichiersVirtuel, FormeStockeeEtBlobsMalformes) {
  TSfvMemoire S;
  S.SetValeur<int32_t>("/@n", 258);
  // kind 0, empty content, no child, one attribute "n" of kind 3 holding 258.
  const TypeOctetsSfv LAttendu{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 'n', 3, 0, 0, 0, 4, 2, 1, 0, 0};
  EXPECT_EQ(S.FBlobs[1], LAttendu);

  TCacheFichiersSfv LCache;
  TEncodeurDecodeurSfv E;
  const TypeOctetsSfv LMalformes[] = {
      [&] { auto B = LAttendu; B.push_back(0); return B; }(),                 // bytes left over
      TypeOctetsSfv(LAttendu.begin(), LAttendu.end() - 1),                   // truncated
      TypeOctetsSfv{0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F},                   // child count too large
      TypeOctetsSfv{0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},       // negative count
      TypeOctetsSfv{0, 0, 0, 0, 0x8F, 0xFF, 0xFF, 0xFF, 0x7F}};               // content size beyond
  for (const auto& B : LMalformes)
    EXPECT_EQ(MessageDe([&] { LCache.Deserialiser(E, B); }), "Erreur d'encodage.") << B.size();

  // Lists stored out of order come back sorted.
  TypeFichierSfv LFichier;
  LFichier.RefElements = {TypeRefElementFichierSfv::Create("z", 3), TypeRefElementFichierSfv::Create("b", 2)};
  const TypeFichierSfv LRelu = LCache.Deserialiser(E, LCache.Serialiser(E, LFichier));
  ASSERT_EQ(LRelu.RefElements.size(), 2u);
  EXPECT_EQ(LRelu.RefElements[0].Nom, "b");
}

TEST(SystemeFichiersVirtuel, ValeurEnCacheReecriteParUnAutre) {
  TSfvMemoire S;
  S.SetValeur<int32_t>("/a/@n", 1, true);
  EXPECT_EQ(S.GetValeur<int32_t>("/a/@n", true), 1);
  // Another writer rewrites /a behind the caches' back.
  TSfvMemoire LAutre;
  LAutre.SetValeur<int32_t>("/a/@n", 2);
  const int32_t LIdentA = 2;
  S.EcrireContenu(LIdentA, 0, LAutre.FBlobs[LIdentA]);
  EXPECT_EQ(S.GetValeur<int32_t>("/a/@n", true), 2);
}

TEST(SystemeFichiersVirtuel, PurgeSelonLaDerniereInsertion) {
  TSfvMemoire S;
  S.SetValeur<int32_t>("/a/@n", 1, true);
  EXPECT_GT(S.NbEntreesCacheFichiers(), 0u);
  S.FTick += 300000;
  EXPECT_EQ(S.GetValeur<int32_t>("/a/@n", true), 1);  // a hit does not refresh
  S.FTick += 300001;
  S.PurgerCaches(600000);
  EXPECT_EQ(S.NbEntreesCacheFichiers(), 0u);
  const int LEcritures = S.FNbEcritures;
  EXPECT_EQ(S.GetValeur<int32_t>("/a/@n", true), 1);
  EXPECT_EQ(S.FNbEcritures, LEcritures);
  S.PurgerCaches(0);
  EXPECT_EQ(S.NbEntreesCacheFichiers(), 0u);
}

}  // namespace
}  // namespace qv
