#include "model/records/IndexComparaison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "core/base/OptionsLibrairies.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {
namespace essai_index {
struct TypeFiche {
  uint32_t Cle = 0;
  std::string Nom;
  bool Actif = false;
  uint32_t Groupe = 0;
};
QV_ENREGISTREMENT(TypeFiche, Cle, Nom, Actif, Groupe)
}  // namespace essai_index

namespace {
using namespace essai_index;
using TTable = TXi<TypeFiche>;

class IndexComparaison : public ::testing::Test {
protected:
  void SetUp() override {
    FOptions = GOptionsLibrairies;
    GOptionsLibrairies.xi.verifindexes = true;  // every change checks the order
  }
  void TearDown() override { GOptionsLibrairies = FOptions; }

  TIndexComparaison_* Index(const std::vector<std::string>& AChamps, TypeModeIndex AMode) {
    return Creer<TIndexComparaison_>(FXi.get(), FXi->ComparateurChamps(AChamps), std::move(AMode));
  }
  uint32_t Ajouter(uint32_t ACle, std::string ANom = "", bool AActif = true, uint32_t AGroupe = 0) {
    return FXi->Ajouter({ACle, std::move(ANom), AActif, AGroupe});
  }
  static std::vector<uint32_t> Parcourir(TIndexXi& AIndex) {
    TypeParcoursIndex P;
    std::vector<uint32_t> L;
    for (ParcoursIndexComplet(P, AIndex); ParcoursIndexSuivant(P);) L.push_back(P.Numero);
    return L;
  }

  TypeOptionsLibrairies FOptions;
  std::unique_ptr<TTable, TLibererObjet> FXi{Creer<TTable>()};
};

TEST_F(IndexComparaison, UniqueRefuseNonUniqueOrdonneParNumero) {
  TIndexComparaison_* U = Index({"Nom"}, ProcModeIndex(true));
  TIndexComparaison_* N = Index({"Cle"}, ProcModeIndex(false));
  EXPECT_EQ(Ajouter(5, "a"), 1u);
  EXPECT_EQ(Ajouter(5, "a"), 0u);
  EXPECT_EQ(FXi->CodeResultat(), KResultatCreationRefusee);
  EXPECT_EQ(FXi->HookRefus(), U);
  EXPECT_EQ(Ajouter(9, "b"), 2u);
  EXPECT_EQ(Ajouter(1, "c"), 3u);
  EXPECT_FALSE(FXi->Modifier(3, {1, "a"}));
  EXPECT_EQ(FXi->CodeResultat(), KResultatModificationRefusee);
  // Equal keys come out in number order whatever the order they got their key in.
  FXi->Modifier(2, {5, "b"});
  FXi->Modifier(3, {5, "c"});
  Ajouter(5, "d");
  FXi->Modifier(1, {6, "a"});
  FXi->Modifier(1, {5, "a"});
  const TypeFiche LCle{5, "", false, 0};
  EXPECT_EQ(N->NumerosDeCle(&LCle, 0), (std::vector<uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(N->NombreDeCle(&LCle, 0), 4);
  EXPECT_EQ(Parcourir(*U), (std::vector<uint32_t>{1, 2, 3, 4}));
  FXi->Modifier(1, {5, "z"});
  EXPECT_EQ(Parcourir(*U), (std::vector<uint32_t>{2, 3, 4, 1}));
  EXPECT_EQ(U->Rang(1), 4);
  EXPECT_EQ(U->Rang(2), 1);
  EXPECT_EQ(U->Rang(3), 2);  // from the cache's next position
  EXPECT_EQ(U->NiemeNumero(4), 1u);
  EXPECT_EQ(U->NiemeNumero(5), 0u);
}

TEST_F(IndexComparaison, FiltreSurChampBooleen) {
  for (const char* LNom : {"Actif", "!Actif"}) {
    FXi.reset(Creer<TTable>());
    const bool LInverse = LNom[0] == '!';
    Ajouter(1, "a", !LInverse);
    Ajouter(2, "b", LInverse);  // not indexed
    TIndexComparaison_* I = Index({"Cle"}, FiltreChampBooleen(*FXi, LNom, false));
    EXPECT_EQ(I->Rang(2), 0);
    EXPECT_EQ(I->Nombre(), 1);
    FXi->Modifier(2, {2, "b", !LInverse, 0});
    EXPECT_EQ(I->Rang(2), 2);
    FXi->Modifier(1, {1, "a", LInverse, 0});
    EXPECT_EQ(I->Numeros(), std::vector<uint32_t>{2});
    EXPECT_EQ(I->NumerosTries(std::vector<uint32_t>{2, 1, 2, 7}, true), std::vector<uint32_t>{2});
  }
  EXPECT_THROW(FiltreChampBooleen(*FXi, "Inconnu", false), EArgumentInvalide);
}

TEST_F(IndexComparaison, CleSurLePremierChamp) {
  TIndexComparaison_* I = Index({"Groupe", "Nom"}, ProcModeIndex(true));
  Ajouter(1, "z", true, 2);
  Ajouter(2, "b", true, 1);
  Ajouter(3, "a", true, 2);
  Ajouter(4, "c", true, 3);
  const TypeFiche LCle{0, "x", false, 2};
  LeafNodeRef L;
  ASSERT_TRUE(I->ChercherCle(&LCle, 1, L));
  EXPECT_EQ(L.Value(), 3u);
  EXPECT_EQ(I->NumerosDeCle(&LCle, 1), (std::vector<uint32_t>{3, 1}));
  EXPECT_EQ(I->NumeroDeCle(&LCle, 0), 0u);
  TypeParcoursIndex P;
  ASSERT_TRUE(ParcoursIndexSurCle(P, *I, &LCle, 1));
  TypeFiche LLu;
  std::vector<std::string> LNoms;
  while (ParcoursIndexSuivantArticle(P, &LLu)) LNoms.push_back(LLu.Nom);
  EXPECT_EQ(LNoms, (std::vector<std::string>{"a", "z", "c"}));  // the caller stops when the key changes
  const TypeFiche LAbsent{0, "", false, 9};
  EXPECT_FALSE(ParcoursIndexSurCle(P, *I, &LAbsent, 1));
  EXPECT_FALSE(ParcoursIndexSuivant(P));
}

TEST_F(IndexComparaison, RollbackRestaureChaqueIndex) {
  TIndexComparaison_* U = Index({"Nom"}, ProcModeIndex(true));
  TIndexComparaison_* N = Index({"Cle"}, ProcModeIndex(false));
  TIndexComparaison_* F = Index({"Groupe"}, FiltreChampBooleen(*FXi, "Actif", false));
  for (uint32_t I = 1; I <= 200; ++I) Ajouter(I % 7, "n" + std::to_string(I), I % 3 != 0, I % 5);
  auto Etat = [&] { return std::vector{U->Numeros(), N->Numeros(), F->Numeros(), FXi->Numeros()}; };
  const auto LAvant = Etat();
  for (int LCas = 0; LCas < 2; ++LCas) {
    auto T = FXi->TransactionImbriquee();
    for (uint32_t I = 1; I <= 200; I += 3) FXi->Modifier(I, {I % 4, "m" + std::to_string(I), I % 2 == 0, I % 6});
    for (uint32_t I = 2; I <= 200; I += 7) FXi->SupprimerArticle(I);
    Ajouter(3, "nouveau");
    if (LCas == 1) FXi->Vider();
    Ajouter(4, "apres");
    EXPECT_EQ(U->NombreDeCle(&FXi->Contenu(FXi->ProchainNumero() - 1), 0), 1);
    T.Rollback();
    EXPECT_EQ(Etat(), LAvant);
    EXPECT_EQ(U->EnAttente().Len() + N->EnAttente().Len(), 0);
  }
}

TEST_F(IndexComparaison, UniciteActiveeEtDesactivee) {
  TIndexComparaison_* I = Index({"Cle"}, ProcModeIndex(false));
  Ajouter(1, "a");
  Ajouter(1, "b");
  Ajouter(2, "c");
  EXPECT_EQ(I->Doublons(), (TypeTableauDoublons{{1, 2}}));
  EXPECT_THROW(ActiverUnicite(*I, nullptr), EExceptionDetectionDoublon);
  EXPECT_FALSE(I->EstUnique());
  EXPECT_THROW(DesactiverUnicite(*I), Exception);
  ActiverUnicite(*I, [this](const TypeTableauDoublons& D) { FXi->SupprimerArticle(D[0][1]); });
  EXPECT_TRUE(I->EstUnique());
  EXPECT_EQ(IndexUniques(*FXi), std::vector<TIndexComparaison_*>{I});
  EXPECT_EQ(Ajouter(2, "d"), 0u);
  DesactiverUnicite(*I);
  EXPECT_EQ(Ajouter(2, "d"), 2u);
  const auto* LCle = FXi->InfosChamps().GetInfoChamp("Cle");
  EXPECT_EQ(ChercherIndexSurChamps(*FXi, {LCle}), I);
  TIndexComparaisonInterne_* R = CreerIndexReferencement(*FXi, FXi->ComparateurChamps({"Nom", "Cle"}));
  EXPECT_EQ(ChercherIndexSurChamps(*FXi, {LCle, FXi->InfosChamps().GetInfoChamp("Nom")}), R);
  EXPECT_EQ(R->ToString().rfind("IndexReferencement : TIndexComparaisonInterne_ [", 0), 0u) << R->ToString();
}

TEST_F(IndexComparaison, CorrigerRefusAjouteDupl) {
  TIndexComparaison_* I = Index({"Nom"}, ProcModeIndex(true));
  for (std::string L : {"f.txt", "f_dupl.txt", "f_dupl_dupl.txt", "g"}) Ajouter(0, L);
  TypeFiche A{0, "f.txt", false, 0};
  EXPECT_TRUE(I->CorrigerRefus(&A));
  EXPECT_EQ(A.Nom, "f_dupl_dupl_dupl.txt");
  TypeFiche B{0, "g", false, 0};
  EXPECT_TRUE(I->CorrigerRefus(&B));
  EXPECT_EQ(B.Nom, "g_dupl");
  for (int K = 0; K < 5; ++K) Ajouter(0, "h" + std::string(static_cast<size_t>(K) * 5, ' '));
  TIndexComparaison_* J = Index({"Cle"}, ProcModeIndex(false));
  TypeFiche C{0, "h", false, 0};
  EXPECT_FALSE(J->CorrigerRefus(&C));  // no string key
}

TEST_F(IndexComparaison, VerifierTriDetecteUnDesordre) {
  TIndexComparaison_* I = Index({"Cle"}, ProcModeIndex(false));
  Ajouter(1);
  Ajouter(2);
  EXPECT_EQ(I->Numeros(), (std::vector<uint32_t>{1, 2}));
  // A record changed behind the index's back.
  static_cast<TypeFiche*>(FXi->GetPtrContenuDeNumero(1))->Cle = 3;
  try {
    I->VerifierTri();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Erreur de tri !");
  }
  static_cast<TypeFiche*>(FXi->GetPtrContenuDeNumero(1))->Cle = 1;
}

// Random writes in nested levels against a plain model: a std::map per open level.
TEST(IndexComparaisonAleatoire, TableEtIndexSuiventLeModele) {
  using TModele = std::map<uint32_t, TypeFiche>;
  std::unique_ptr<TTable, TLibererObjet> LXi(Creer<TTable>());
  auto Creer3 = [&](std::vector<std::string> AChamps, TypeModeIndex AMode) {
    return Creer<TIndexComparaison_>(LXi.get(), LXi->ComparateurChamps(AChamps), std::move(AMode));
  };
  TIndexComparaison_* U = Creer3({"Nom"}, ProcModeIndex(true));
  TIndexComparaison_* N = Creer3({"Cle"}, ProcModeIndex(false));
  TIndexComparaison_* F = Creer3({"Groupe", "Cle"}, FiltreChampBooleen(*LXi, "Actif", false));
  TModele LModele;
  std::vector<TModele> LNiveaux;
  std::vector<TypeTransactionXi> LTransactions;
  std::mt19937 LGen(12345);
  auto Au = [&](uint32_t ABorne) { return static_cast<uint32_t>(LGen() % ABorne); };
  auto Ordre = [&](auto AGarder, auto AAvant) {
    std::vector<uint32_t> L;
    for (const auto& [K, V] : LModele)
      if (AGarder(V)) L.push_back(K);
    std::stable_sort(L.begin(), L.end(), [&](uint32_t A, uint32_t B) { return AAvant(LModele[A], LModele[B]); });
    return L;
  };
  auto Verifier = [&] {
    ASSERT_EQ(LXi->NombreArticles(), LModele.size());
    std::vector<uint32_t> LNumeros;
    for (const auto& [K, V] : LModele) {
      LNumeros.push_back(K);
      const TypeFiche& L = LXi->Contenu(K);
      ASSERT_TRUE(L.Cle == V.Cle && L.Nom == V.Nom && L.Actif == V.Actif && L.Groupe == V.Groupe) << K;
    }
    ASSERT_EQ(LXi->Numeros(), LNumeros);
    ASSERT_EQ(U->Numeros(), Ordre([](auto&) { return true; }, [](auto& A, auto& B) { return A.Nom < B.Nom; }));
    ASSERT_EQ(N->Numeros(), Ordre([](auto&) { return true; }, [](auto& A, auto& B) { return A.Cle < B.Cle; }));
    const auto LFiltres = Ordre([](auto& A) { return A.Actif; }, [](auto& A, auto& B) {
      return std::tie(A.Groupe, A.Cle) < std::tie(B.Groupe, B.Cle);
    });
    ASSERT_EQ(F->Numeros(), LFiltres);
    for (size_t R = 0; R < LFiltres.size(); R += 1 + LFiltres.size() / 7) {
      ASSERT_EQ(F->Rang(LFiltres[R]), static_cast<int32_t>(R + 1));
      ASSERT_EQ(F->NiemeNumero(static_cast<int32_t>(R + 1)), LFiltres[R]);
    }
  };
  auto ProchainAttendu = [&] {
    uint32_t L = 1;
    while (LModele.count(L)) ++L;
    return L;
  };
  for (int LOp = 0; LOp < 100000; ++LOp) {
    const uint32_t LChoix = Au(100);
    const TypeFiche LFiche{Au(20), "k" + std::to_string(Au(400)), Au(3) != 0, Au(4)};
    const bool LNomPris = std::any_of(LModele.begin(), LModele.end(), [&](auto& P) { return P.second.Nom == LFiche.Nom; });
    if (LChoix < 40) {
      const uint32_t LAttendu = LNomPris ? 0 : ProchainAttendu();
      ASSERT_EQ(LXi->Ajouter(LFiche), LAttendu);
      if (LAttendu) LModele[LAttendu] = LFiche;
    } else if (LChoix < 60 && !LModele.empty()) {
      auto It = std::next(LModele.begin(), static_cast<long>(Au(static_cast<uint32_t>(LModele.size()))));
      const bool LRefus = LNomPris && It->second.Nom != LFiche.Nom;
      ASSERT_EQ(LXi->Modifier(It->first, LFiche), !LRefus);
      if (!LRefus) It->second = LFiche;
    } else if (LChoix < 80 && !LModele.empty()) {
      std::vector<uint32_t> L;
      for (uint32_t K = 1 + Au(3); K > 0; --K) {
        const uint32_t C = std::next(LModele.begin(), static_cast<long>(Au(static_cast<uint32_t>(LModele.size()))))->first;
        if (std::find(L.begin(), L.end(), C) == L.end()) L.push_back(C);
      }
      ASSERT_TRUE(LXi->SupprimerArticles(L));
      for (uint32_t C : L) LModele.erase(C);
    } else if (LChoix < 81) {
      LXi->Vider();
      LModele.clear();
    } else if (LChoix < 88 && LNiveaux.size() < 5) {
      LTransactions.push_back(LXi->TransactionImbriquee());
      LNiveaux.push_back(LModele);
    } else if (LChoix < 94 && !LNiveaux.empty()) {
      LTransactions.back().Commit();
      LTransactions.pop_back();
      LNiveaux.pop_back();
    } else if (!LNiveaux.empty()) {
      LTransactions.back().Rollback();
      LTransactions.pop_back();
      LModele = LNiveaux.back();
      LNiveaux.pop_back();
      ASSERT_EQ(LXi->ProchainNumero(), ProchainAttendu());
      Verifier();
      if (HasFatalFailure()) return;
    }
  }
  while (!LTransactions.empty()) {
    LTransactions.back().Commit();
    LTransactions.pop_back();
  }
  Verifier();
}

}  // namespace
}  // namespace qv
