#include "placement/core/Cumuls.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

constexpr int32_t Paire(int16_t AHaut, int16_t ABas) {
  return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(AHaut)) << 16) | static_cast<uint16_t>(ABas));
}

struct TypeApport {
  TypeDomaine Domaine;
  int32_t Contribution;
};

struct TypeCasSeuil {
  const char* Nom;
  TypeAdditiviteContrib Mode;
  std::vector<TypeApport> Apports;
  int32_t Seuil;
  TypeDomaine Attendu;
  std::vector<std::pair<int, int32_t>> Depassements;  // (cycle, excess); others 0
};

TEST(Cumul, DomaineDepassantSeuilEtDepassements) {
  const TypeDomaine S1 = TypeDomaine::De({1}), S2 = TypeDomaine::De({2});
  const TypeCasSeuil LCas[] = {
      {"entier seuil 3 sur 2 et 5", cAdditiviteInteger, {{S1, 2}, {S2, 5}}, 3, S2, {{1, -1}, {2, 2}}},
      {"entier tout au seuil", cAdditiviteInteger, {{S1 + S2, 3}}, 3, {}, {}},
      {"entier seuil negatif vaut 0", cAdditiviteInteger, {{S1, 1}, {S2, -1}}, -4, S1, {{1, 1}, {2, -1}}},
      {"double-small moitie haute au seuil", cAdditiviteDoubleSmall, {{S1, Paire(1, 3)}}, Paire(1, 2), {}, {}},
      {"double-small au-dessus", cAdditiviteDoubleSmall, {{S1, Paire(2, 3)}, {S2, Paire(2, 1)}}, Paire(1, 2), S1,
       {{1, Paire(1, 1)}}},
      {"double-small moitie negative vaut 0", cAdditiviteDoubleSmall, {{S1, Paire(1, 1)}}, Paire(-3, -3), S1,
       {{1, Paire(1, 1)}}},
      {"bitmask seuil 0", cAdditiviteBitmask, {{S1, 4}, {S2, 1}}, 0, S1 + S2, {}},
      {"bitmask tous les bits", cAdditiviteBitmask, {{S1, 5}, {S2, 1}}, 5, S1, {{1, 5}}},
      {"bitmask bits jamais vus", cAdditiviteBitmask, {{S1, 5}}, 2, {}, {}},
  };
  for (const TypeCasSeuil& X : LCas) {
    TCumul C(X.Mode);
    for (const TypeApport& A : X.Apports) C.Additionner(A.Domaine, A.Contribution);
    const TypeDomaine LTout = TypeDomaine::De({1, 2, 3});
    EXPECT_EQ(C.DomaineDepassantSeuil(X.Seuil, LTout), X.Attendu) << X.Nom;
    TypeIntegerParCycle D;
    C.DepassementsSeuil(X.Seuil, LTout, D);
    TypeIntegerParCycle LAttendus = {};
    for (const auto& [Cycle, Valeur] : X.Depassements) LAttendus[Cycle - 1] = Valeur;
    for (int I = 0; I < KDernierCycle; ++I) EXPECT_EQ(D[I], LAttendus[I]) << X.Nom << " cycle " << I + 1;
  }
}

TEST(Cumul, DoubleSmallAdditionneParMoitieSansRetenue) {
  TCumul C(cAdditiviteDoubleSmall);
  C.Additionner(TypeDomaine::De({4}), Paire(1, 32767));
  C.Additionner(TypeDomaine::De({4}), Paire(1, 1));  // the low half wraps, no carry upwards
  EXPECT_EQ(C.Compteur(4), Paire(2, -32768));
  EXPECT_EQ(C.CumulMax, Paire(2, 32767));  // each half's own maximum
}

TEST(Cumuls, UneContributionNulleCreeQuandMemeLaCaseEtSonDetail) {
  TCumulParPlace P(TypeGrille::CreateMaster(2, 3), cAdditiviteInteger);
  EXPECT_TRUE(P.EstVide());
  P.AdditionnerCumul({1, 2}, nullptr, TypeDomaine::De({1}), 0);
  P.AdditionnerCumul({5, 5}, nullptr, TypeDomaine::De({1}), 3);  // outside
  EXPECT_FALSE(P.EstVide());
  const TCumul* C = P.GetCumul({1, 2});
  ASSERT_NE(C, nullptr);
  EXPECT_TRUE(C->Domaine.EstVide());
  EXPECT_EQ(C->NbElems, 0);
  EXPECT_EQ(C->CumulMax, 0);
  ASSERT_NE(C->RefPremierDetail, nullptr);
  EXPECT_EQ(C->RefPremierDetail->Contrib, 0);
  EXPECT_EQ(P.GetCumul({0, 0}), nullptr);
  EXPECT_EQ(P.GetCumul({5, 5}), nullptr);
  EXPECT_EQ(P.GetCumul(-1), nullptr);

  TCumulParPlace S(TypeGrille::CreateMaster(2, 3), cAdditiviteInteger, false);
  S.AdditionnerCumul({1, 2}, nullptr, TypeDomaine::De({1}), 2);
  EXPECT_EQ(S.GetCumul({1, 2})->RefPremierDetail, nullptr);
  EXPECT_EQ(S.GetCumul({1, 2})->Compteur(1), 2);
}

TEST(Cumuls, LesDetailsDUnePlaceDuPlusRecentAuPlusAncien) {
  TCumuls P(4, cAdditiviteInteger);
  for (int32_t I = 1; I <= 30; ++I) P.AdditionnerCumul(2, nullptr, TypeDomaine::De({I}), I);
  const TDetailCumul* D = P.GetCumul(2)->RefPremierDetail;
  int32_t LAttendu = 30;
  do {
    EXPECT_EQ(D->Contrib, LAttendu--);
  } while (TDetailCumul::AvancerDetail(D));
  EXPECT_EQ(LAttendu, 0);
  EXPECT_EQ(D, nullptr);
  EXPECT_EQ(P.GetCumul(2)->NbElems, 30);
  EXPECT_EQ(P.GetCumul(2)->CumulMax, 30);
}

TEST(Cumul, AdditionnerParCycle) {
  TypeIntegerParCycle V = {};
  V[0] = 2;
  V[2] = 5;
  const TypeDomaine LDomaine = TypeDomaine::De({1, 2, 3});
  TCumul B(cAdditiviteBitmask);
  B.AdditionnerParCycle(V, LDomaine);
  EXPECT_TRUE(B.Domaine.EstVide());
  EXPECT_EQ(B.NbElems, 0);
  EXPECT_EQ(B.Compteur(1), 0);

  TCumul E(cAdditiviteInteger);
  E.AdditionnerParCycle(V, LDomaine);
  EXPECT_EQ(E.Domaine, TypeDomaine::De({1, 3}));  // the cycle with 0 is not taken
  EXPECT_EQ(E.NbElems, 1);
  EXPECT_EQ(E.CumulMax, 5);
  E.AdditionnerParCycle(V, TypeDomaine::De({2}));
  EXPECT_EQ(E.NbElems, 1);

  TCumul A(cAdditiviteInteger);
  A.AssignSaufDetails(E);
  EXPECT_EQ(A.Compteur(3), 5);
  EXPECT_EQ(A.NbElems, 1);
  EXPECT_EQ(A.RefPremierDetail, nullptr);
  A.Clear();
  EXPECT_EQ(A.Compteur(3), 0);
  EXPECT_TRUE(A.Domaine.EstVide());
}

TEST(Cumul, UneContributionNulleOuUnDomaineVideNeChangentRien) {
  TCumul C(cAdditiviteInteger);
  C.Additionner(TypeDomaine::De({1}), 0);
  C.Additionner(TypeDomaine(), 5);
  EXPECT_EQ(C.NbElems, 0);
  EXPECT_TRUE(C.Domaine.EstVide());
  EXPECT_EQ(C.CumulMax, 0);
}

}  // namespace
}  // namespace qv
