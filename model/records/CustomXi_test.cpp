#include "model/records/CustomXi.h"

#include "model/records/DbgXi.h"

#include <gtest/gtest.h>

#include "core/base/OptionsLibrairies.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {
namespace essai_xi {
struct TypeEssai {
  uint32_t Cle = 0;
  std::string Nom;
};
QV_ENREGISTREMENT(TypeEssai, Cle, Nom)
}  // namespace essai_xi

namespace {
using namespace essai_xi;
using TTable = TXi<TypeEssai>;
using TPtrTable = std::unique_ptr<TTable, TLibererObjet>;

// Records every call; refuses what it is told to.
class THookEssai : public THookXi {
public:
  explicit THookEssai(TCustomXi* AXi) : THookXi(AXi) {}
  bool FRefuser = false;
  std::vector<std::string> FAppels;
  bool AvantCreation(uint32_t N, const void*) override { return Note("AC", N), !FRefuser; }
  void ApresCreation(uint32_t N) override { Note("PC", N); }
  bool AvantModification(uint32_t N, const void*, const void*) override { return Note("AM", N), !FRefuser; }
  bool AvantSuppression(TypeNumeros A) override { return Note("AS", A.size()), !FRefuser; }
  TObjet* DebuterTransaction() override { return Note("DT", 0), nullptr; }
  void AnnulerTransaction(TObjet*) override { Note("AT", 0); }
  void ValiderTransaction(TObjet*) override { Note("VT", 0); }

private:
  void Note(const char* A, size_t N) { FAppels.push_back(A + std::to_string(N)); }
};

class CustomXi : public ::testing::Test {
protected:
  TPtrTable FXi{Creer<TTable>()};
  uint32_t Ajouter(uint32_t ACle) { return FXi->Ajouter(TypeEssai{ACle, "n" + std::to_string(ACle)}); }
  void Remplir(uint32_t ANombre) {
    for (uint32_t I = 1; I <= ANombre; ++I) Ajouter(I * 10);
  }
  // The whole visible state: numbers with their records, holes, next number.
  std::string Etat() const {
    std::string L;
    for (uint32_t N : *FXi) L += std::to_string(N) + ":" + std::to_string(FXi->Contenu(N).Cle) + FXi->Contenu(N).Nom + " ";
    L += "| trous";
    for (uint32_t T : FXi->TableauTrous().Valeurs()) L += " " + std::to_string(T);
    return L + " | prochain " + std::to_string(FXi->ProchainNumero()) + " | nb " + std::to_string(FXi->NombreArticles());
  }
};

TEST_F(CustomXi, NumerosEtReutilisationDesTrous) {
  struct Cas {
    std::vector<uint32_t> Supprimes;
    std::vector<uint32_t> Attendus;  // numbers of the next insertions
    size_t Trous;                    // holes left after the deletion
  };
  const Cas LCas[] = {
      {{2}, {2, 5}, 1},       {{4}, {4, 5}, 0},          {{4, 3}, {3, 4, 5}, 0},    {{2, 3}, {2, 3, 5}, 2},
      {{3, 4}, {3, 4}, 0},    {{4, 2}, {2, 4, 5}, 1},    {{1, 2, 3, 4}, {1, 2}, 0}, {{3, 1}, {1, 3, 5}, 2},
      {{2, 3, 4}, {2, 3}, 0},
  };
  for (const Cas& C : LCas) {
    FXi.reset(Creer<TTable>());
    EXPECT_EQ(Ajouter(1), 1u);
    EXPECT_EQ(Ajouter(2), 2u);
    EXPECT_EQ(Ajouter(3), 3u);
    Ajouter(4);
    ASSERT_TRUE(FXi->SupprimerArticles(C.Supprimes));
    EXPECT_EQ(FXi->TableauTrous().Count(), static_cast<int32_t>(C.Trous)) << Etat();
    for (uint32_t A : C.Attendus) EXPECT_EQ(Ajouter(A), A) << Etat();
  }
}

TEST_F(CustomXi, DecalageFixeDesNumeros) {
  const TypeOptionsLibrairies LAvant = GOptionsLibrairies;
  GOptionsLibrairies.xi.decalagenumeros = cDecalageFixe;
  TCustomXi::ReinitialiserCompteurDecalage();
  TPtrTable A(Creer<TTable>()), B(Creer<TTable>());
  GOptionsLibrairies = LAvant;
  EXPECT_EQ(A->Ajouter({}), 11001u);
  EXPECT_EQ(B->Ajouter({}), 12001u);
  EXPECT_TRUE(B->Existe(12001));
  EXPECT_FALSE(B->Existe(1));
  EXPECT_FALSE(B->Existe(12000));
  EXPECT_EQ(B->IndexCreation().Rang(12001), 1);
  EXPECT_EQ(B->IndexCreation().NiemeNumero(1), 12001u);
}

TEST_F(CustomXi, LectureDArticlesManquants) {
  Remplir(2);
  TypeEssai L{7, "x"};
  EXPECT_FALSE(FXi->LireArticle(0, &L));
  EXPECT_EQ(L.Cle, 0u);
  EXPECT_EQ(L.Nom, "");
  L = {7, "x"};
  EXPECT_FALSE(FXi->LireArticle(3, &L));
  EXPECT_EQ(L.Nom, "");
  EXPECT_TRUE(FXi->LireArticle(2, &L));
  EXPECT_EQ(L.Nom, "n20");
  EXPECT_EQ(FXi->ArticleDeNumero(3, mlNil), nullptr);
  EXPECT_EQ(static_cast<const TypeEssai*>(ContenuArticle(FXi->ArticleDeNumero(3, mlVide)))->Cle, 0u);
  EXPECT_THROW(FXi->ArticleDeNumero(3, mlException), EExceptionArticleInexistant);
  EXPECT_NO_THROW(FXi->VerifierExistence(0, true));
  try {
    FXi->VerifierExistence(0, false);
    FAIL();
  } catch (const EExceptionArticleInexistant& E) {
    EXPECT_EQ(E.Message(), "Article inexistant");
    EXPECT_EQ(E.Numero(), 0u);
  }
}

TEST_F(CustomXi, CodesResultatEtRefusDesHooks) {
  Remplir(3);
  auto* H = Creer<THookEssai>(FXi.get());
  FXi->AjouterHook(H);
  H->FRefuser = true;
  EXPECT_EQ(Ajouter(99), 0u);
  EXPECT_EQ(FXi->CodeResultat(), KResultatCreationRefusee);
  EXPECT_EQ(FXi->HookRefus(), H);
  EXPECT_EQ(FXi->ProchainNumero(), 4u);
  EXPECT_FALSE(FXi->Modifier(2, {1, "a"}));
  EXPECT_EQ(FXi->CodeResultat(), KResultatModificationRefusee);
  const uint32_t LDeux[] = {1, 2};
  EXPECT_FALSE(FXi->SupprimerArticles(LDeux));
  EXPECT_EQ(FXi->CodeResultat(), KResultatSuppressionRefusee);
  EXPECT_EQ(FXi->HookRefus(), H);
  EXPECT_EQ(FXi->NombreArticles(), 3u);
  H->FRefuser = false;
  H->FAppels.clear();
  EXPECT_FALSE(FXi->Modifier(9, {1, "a"}));
  EXPECT_EQ(FXi->CodeResultat(), KResultatModificationInexistant);
  EXPECT_TRUE(H->FAppels.empty());
  const uint32_t LUnManquant[] = {1, 9, 2}, LRepete[] = {1, 1};
  EXPECT_FALSE(FXi->SupprimerArticles(LUnManquant));
  EXPECT_EQ(FXi->CodeResultat(), KResultatSuppressionInexistant);
  EXPECT_FALSE(FXi->SupprimerArticles(LRepete));
  EXPECT_EQ(FXi->NombreArticles(), 3u);
  EXPECT_TRUE(FXi->SupprimerArticles({}));
  EXPECT_EQ(FXi->CodeResultat(), KResultatFait);
  EXPECT_TRUE(H->FAppels.empty());
  EXPECT_EQ(FXi->HooksRefusantCreation(&FXi->Contenu(1)).size(), 0u);
  EXPECT_EQ(Ajouter(5), 4u);
  EXPECT_EQ(FXi->CodeResultat(), KResultatInsere);
  EXPECT_EQ(H->FAppels, (std::vector<std::string>{"AC4", "AC4", "PC4"}));
}

TEST_F(CustomXi, NiveauSansEcritureNeCouteRien) {
  Remplir(2);
  auto* H = Creer<THookEssai>(FXi.get());
  FXi->AjouterHook(H);
  for (bool LCommit : {true, false}) {
    auto T = FXi->TransactionImbriquee();
    EXPECT_TRUE(FXi->EnTransaction());
    LCommit ? T.Commit() : T.Rollback();
    EXPECT_FALSE(FXi->EnTransaction());
    EXPECT_EQ(FXi->TableauTrous().Journal(), nullptr);
  }
  EXPECT_TRUE(H->FAppels.empty());
}

TEST_F(CustomXi, RollbackRestaureExactement) {
  Remplir(6);
  FXi->SupprimerArticle(3);
  const std::string LAvant = Etat();
  for (bool LVider : {false, true}) {
    auto T = FXi->TransactionImbriquee();
    Ajouter(70);                   // takes hole 3
    Ajouter(80);                   // 7
    FXi->Modifier(2, {21, "m"});
    FXi->Modifier(2, {22, "mm"});  // one backup only
    EXPECT_EQ(FXi->Transaction()->FSauvegardes.size(), 1u);
    FXi->Modifier(3, {71, "i"});   // inserted in the level: no backup
    EXPECT_EQ(FXi->Transaction()->FSauvegardes.size(), 1u);
    const uint32_t LSuppr[] = {1, 7, 6};
    FXi->SupprimerArticles(LSuppr);
    if (LVider) FXi->Vider();
    Ajouter(90);
    T.Rollback();
    EXPECT_EQ(Etat(), LAvant);
    EXPECT_FALSE(FXi->EnTransaction());
  }
}

TEST_F(CustomXi, NiveauxImbriquesCommitEtRollback) {
  Remplir(3);
  const std::string L0 = Etat();
  auto T1 = FXi->TransactionImbriquee();
  auto T2 = FXi->TransactionImbriquee();
  FXi->Modifier(1, {11, "a"});
  T2.Rollback();  // restores, leaves the outer level pending
  EXPECT_EQ(Etat(), L0);
  EXPECT_EQ(FXi->Transaction(), nullptr);
  EXPECT_EQ(FXi->NiveauxDifferes(), 1);
  auto T3 = FXi->TransactionImbriquee();
  FXi->Modifier(1, {12, "b"});
  T3.Commit();  // the materialised level now stands for the outer one
  ASSERT_NE(FXi->Transaction(), nullptr);
  EXPECT_EQ(FXi->NiveauxDifferes(), 0);
  auto T4 = FXi->TransactionImbriquee();
  Ajouter(40);
  FXi->SupprimerArticle(2);
  FXi->Modifier(1, {13, "c"});
  T4.Commit();
  const std::string L1 = Etat();
  auto T5 = FXi->TransactionImbriquee();
  FXi->SupprimerArticle(4);
  FXi->Vider();
  T5.Rollback();
  EXPECT_EQ(Etat(), L1);
  T1.Rollback();
  EXPECT_EQ(Etat(), L0);
  // The same, committed at the outermost level, keeps everything.
  auto T6 = FXi->TransactionImbriquee();
  auto T7 = FXi->TransactionImbriquee();
  Ajouter(40);
  FXi->SupprimerArticle(2);
  T7.Commit();
  FXi->Modifier(1, {13, "c"});
  T6.Commit();
  EXPECT_EQ(Etat(), "1:13c 3:30n30 4:40n40 | trous 2 | prochain 2 | nb 3");
  EXPECT_EQ(FXi->ArticleDeNumero(4, mlNil)->FMarqueTransaction, -2);
}

TEST_F(CustomXi, HooksSuiventLesNiveaux) {
  Remplir(1);
  auto* H = Creer<THookEssai>(FXi.get());
  FXi->AjouterHook(H);
  auto T = FXi->TransactionImbriquee();
  FXi->SupprimerArticle(1);
  T.Commit();
  auto T2 = FXi->TransactionImbriquee();
  FXi->Vider();
  T2.Rollback();
  EXPECT_EQ(H->FAppels, (std::vector<std::string>{"AS1", "DT0", "VT0", "DT0", "AT0"}));
}

TEST_F(CustomXi, IndexCreationAvecTrous) {
  Remplir(20);
  const uint32_t LSuppr[] = {2, 5, 6, 9, 11, 12, 13, 17, 19};
  FXi->SupprimerArticles(LSuppr);
  const std::vector<uint32_t> LNumeros = FXi->Numeros();
  ASSERT_EQ(LNumeros, (std::vector<uint32_t>{1, 3, 4, 7, 8, 10, 14, 15, 16, 18, 20}));
  TIndexCreation_& I = FXi->IndexCreation();
  for (size_t R = 0; R < LNumeros.size(); ++R) {
    EXPECT_EQ(I.NiemeNumero(static_cast<int32_t>(R + 1)), LNumeros[R]);
    EXPECT_EQ(I.Rang(LNumeros[R]), static_cast<int32_t>(R + 1));
  }
  EXPECT_EQ(I.NiemeNumero(0), 0u);
  EXPECT_EQ(I.NiemeNumero(12), 0u);
  EXPECT_EQ(I.Rang(5), 0);
  int32_t LRang, LCompteur;
  LeafNodeRef LPos;
  uint32_t LNumero;
  std::vector<uint32_t> LParcours;
  for (I.PositionnerDebut(LRang, LPos, LCompteur, LNumero); LNumero; I.PositionnerSuivant(LRang, LPos, LCompteur, LNumero))
    LParcours.push_back(LNumero);
  EXPECT_EQ(LParcours, LNumeros);
}

TEST_F(CustomXi, TextesDeDebogage) {
  Remplir(3);
  FXi->SupprimerArticle(2);
  std::vector<std::string> L;
  TDbgXi::TracerContenuTable(*FXi, L, [](const void* C) { return static_cast<const TypeEssai*>(C)->Nom; });
  EXPECT_EQ(L, (std::vector<std::string>{"Trace du contenu de la table", "Numero 1 = n10", "Numero 2 = NIL",
                                         "Numero 3 = n30"}));
  EXPECT_EQ(TDbgXi::TestNumeroArticle(*FXi, 2), "Test NumeroArticle OK : FItems Assigné ? = 0");
  EXPECT_EQ(TDbgXi::TestNumeroArticle(*FXi, 1),
            "Test NumeroArticle OK : FItems Assigné ? = 1\r\nTest Assigned AXi.GetPtrContenu(LArticleXi) = 1");
  EXPECT_EQ(TDbgXi::TestNumeroArticle(*FXi, 4),
            "Test NumeroArticle KO : AXi.FTranslationNum = 0 - AXi.FNombreArticles 2 - AXi.FTableauTrous.Count 1");
  L.clear();
  EXPECT_EQ(TDbgXi::DebugGetPtrContenuArticle_(nullptr, 1, L), nullptr);
  EXPECT_EQ(TDbgXi::DebugGetPtrContenuArticle_(FXi.get(), 3, L), &FXi->Contenu(3));
  EXPECT_EQ(L, (std::vector<std::string>{"DebugGetPtrContenuArticle_", "AXi = NIL", "DebugGetPtrContenuArticle_"}));
  EXPECT_EQ(TDbgXi::EvaluationNomsChamps(*FXi), "Cle;Nom;");
  FXi->Modifier(3, {30, "a;b\\c"});
  EXPECT_EQ(TDbgXi::EvaluationIndex(*FXi, nullptr, 2, 5), "3;30;a\\;b\\\\c;\r\n");
}

}  // namespace
}  // namespace qv
