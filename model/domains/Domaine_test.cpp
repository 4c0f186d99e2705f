#include "model/domains/Domaine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/serialisation/BinaryFormatter.h"

namespace qv {
namespace {

TEST(Domaine, OctetsEtValeur) {
  struct Cas {
    TypeDomaine Domaine;
    uint64_t Valeur;
    uint8_t Octets[8];
  };
  const Cas LCas[] = {
      {TypeDomaine::De({1, 2, 3}), 14, {0x0E, 0, 0, 0, 0, 0, 0, 0}},
      {TypeDomaine::De({62}), 4611686018427387904ull, {0, 0, 0, 0, 0, 0, 0, 0x40}},
      {TypeDomaine::De({9}), 512, {0, 0x02, 0, 0, 0, 0, 0, 0}},
  };
  for (const Cas& C : LCas) {
    EXPECT_EQ(C.Domaine.Valeur, C.Valeur);
    uint8_t LOctets[8];
    DomaineEnOctets(C.Domaine, LOctets);
    EXPECT_EQ(0, std::memcmp(LOctets, C.Octets, 8));
    // The stored form is the memory form on this (little-endian) machine.
    EXPECT_EQ(0, std::memcmp(&C.Domaine, C.Octets, 8));
    EXPECT_EQ(DomaineDepuisOctets(C.Octets), C.Domaine);
  }
}

TEST(Domaine, ToString) {
  TypeDomaine LTous;
  LTous.AjouterIntervalle(1, 62);
  const std::pair<TypeDomaine, const char*> LCas[] = {
      {TypeDomaine(), "[]"},
      {LTous, "[1..62]"},
      {TypeDomaine::De({61, 62}), "[61..62]"},
      {TypeDomaine::De({1, 2, 3, 5, 7, 8, 9}), "[1..3,5,7..9]"},
      {TypeDomaine::De({4, 5}), "[4..5]"},
      {TypeDomaine::De({0, 62}), "[62]"},
  };
  for (const auto& [D, T] : LCas) EXPECT_EQ(D.ToString(), T);
}

TEST(Domaine, FromString) {
  struct Cas {
    const char* Texte;
    bool Lu;
    TypeDomaine Attendu;
  };
  const Cas LCas[] = {
      {"[]", true, {}},
      {"", false, {}},
      {"[", false, {}},
      {"1..3", false, {}},
      {"[1,3..5]", true, TypeDomaine::De({1, 3, 4, 5})},
      {"[5..3]", true, {}},
      {"[0]", false, {}},
      {"[63]", false, {}},
      {"[1..63]", false, {}},
      {"[1,2..4,,6]", false, TypeDomaine::De({1, 2, 3, 4})},
      {"[1..3,5,7..9]", true, TypeDomaine::De({1, 2, 3, 5, 7, 8, 9})},
      {"[61..62]", true, TypeDomaine::De({61, 62})},
      {"[x]", false, {}},
      {"[1,]", false, TypeDomaine::De({1})},
  };
  for (const Cas& C : LCas) {
    TypeDomaine D = TypeDomaine::De({40});
    EXPECT_EQ(D.FromString(C.Texte), C.Lu) << C.Texte;
    EXPECT_EQ(D, C.Attendu) << C.Texte;
  }
}

TEST(Domaine, AllerRetourTexte) {
  for (uint64_t LGraine = 1; LGraine < 2000; ++LGraine) {
    const TypeDomaine D((LGraine * 0x9E3779B97F4A7C15ull) & 0x7FFFFFFFFFFFFFFEull);
    TypeDomaine L;
    ASSERT_TRUE(L.FromString(D.ToString())) << D.ToString();
    EXPECT_EQ(L, D);
  }
}

TEST(Domaine, CyclesHorsBornes) {
  TypeDomaine D;
  D.AjouterCycle(0);
  EXPECT_EQ(D.NombreCycles(), 1);
  EXPECT_EQ(D.ToString(), "[]");
  EXPECT_EQ(D.PremierCycle(), 0);
  EXPECT_EQ(D.DernierCycle(), 0);
  D.Vider();
  D.AjouterCycle(64);
  D.AjouterCycle(255);
  EXPECT_TRUE(D.EstVide());
  EXPECT_FALSE(D.Contient(64));
  D.AjouterIntervalle(60, 70);
  EXPECT_EQ(D.Valeur, 0xF000000000000000ull);
  EXPECT_EQ(D.ToDynArray(), (std::vector<int32_t>{60, 61, 62, 63}));
  EXPECT_EQ(D.DernierCycle(), 62);
  D.EnleverCycle(63);
  D.EnleverCycle(200);
  EXPECT_EQ(D, TypeDomaine::De({60, 61, 62}));
}

TEST(Domaine, OperateursEtOrdre) {
  const TypeDomaine A = TypeDomaine::De({1, 2}), B = TypeDomaine::De({2, 3});
  EXPECT_EQ(A + B, TypeDomaine::De({1, 2, 3}));
  EXPECT_EQ(A - B, TypeDomaine::De({1}));
  EXPECT_EQ(A * B, TypeDomaine::De({2}));
  EXPECT_EQ(A + TypeNumerosCycles{8}, TypeDomaine::De({1, 2, 3}));
  EXPECT_EQ(TypeNumerosCycles{8} - B, TypeDomaine());
  EXPECT_TRUE(TypeDomaine() <= A);
  EXPECT_TRUE(TypeDomaine().EstDisjoint(A));
  EXPECT_TRUE(A + B >= A);
  EXPECT_FALSE(A <= B);
  EXPECT_EQ(TypeDomaine::Comparer(TypeDomaine::De({1}), TypeDomaine::De({2})), -1);
  EXPECT_EQ(TypeDomaine::Comparer(TypeDomaine::De({1, 2}), TypeDomaine::De({2})), 1);
  EXPECT_EQ(TypeDomaine::Comparer(TypeDomaine::De({62}), TypeDomaine::De({1})), 1);
  int LComparaison = 5;
  EXPECT_FALSE(TypeDomaine::DomainesDifferents(A, A, LComparaison));
  EXPECT_EQ(LComparaison, 0);
}

TEST(Domaine, Intervalles) {
  int D, F;
  bool I;
  TypeDomaine::PremierIntervalle(TypeDomaine::De({2, 3, 4, 6}), D, F, I);
  EXPECT_EQ(std::tie(D, F, I), std::make_tuple(2, 4, false));
  TypeDomaine::PremierIntervalle(TypeDomaine::De({2, 3, 4}), D, F, I);
  EXPECT_EQ(std::tie(D, F, I), std::make_tuple(2, 4, true));
  TypeDomaine::PremierIntervalle(TypeDomaine(), D, F, I);
  EXPECT_EQ(std::tie(D, F, I), std::make_tuple(0, 0, false));

  EXPECT_EQ(TypeDomaine::DecouperEnIntervalles(TypeDomaine::De({1, 2, 3, 5, 7, 8, 9})),
            (std::vector<TypeDomaine>{TypeDomaine::De({1, 2, 3}), TypeDomaine::De({5}), TypeDomaine::De({7, 8, 9})}));
  EXPECT_TRUE(TypeDomaine::DecouperEnIntervalles(TypeDomaine()).empty());
  // Stray bits 0 and 63 belong to no run and must not keep the cut going.
  EXPECT_EQ(TypeDomaine::DecouperEnIntervalles(TypeDomaine::De({0, 5, 63})), (std::vector<TypeDomaine>{TypeDomaine::De({5})}));
}

TEST(Domaine, DomainePar) {
  TDomainePar<uint32_t> LParCle(4);
  LParCle.AddDomaine(7, TypeDomaine());
  EXPECT_TRUE(LParCle.ListeCles().empty());
  LParCle.AddDomaine(7, TypeDomaine::De({1}));
  LParCle.AddDomaine(7, TypeDomaine::De({3}));
  ASSERT_EQ(LParCle.ListeCles(), std::vector<uint32_t>{7});
  EXPECT_EQ(LParCle.Dict().at(7), TypeDomaine::De({1, 3}));
}

TEST(Domaine, AttributsDesChampsDeTable) {
  // A table field of this type is written as its 8 raw bytes and read back.
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F{Creer<TBinaryFormatter>()};
  TypeDomaine D = TypeDomaine::De({62});
  const TSerialiseur_ LSerialiseur = SerialiseurAttribut<TypeDomaine>();
  ASSERT_NE(LSerialiseur, nullptr);
  LSerialiseur(mSerialise, &D, *F);
  auto& LFlux = static_cast<TFluxMemoire&>(F->GetStream());
  EXPECT_EQ(LFlux.EnChaine(), std::string("\0\0\0\0\0\0\0\x40", 8));
  TypeDomaine LRelu;
  LFlux.SetPosition(0);
  LSerialiseur(mDeserialise, &LRelu, *F);
  EXPECT_EQ(LRelu, D);

  const TRef<IComparateurNonType> LComparateur = ComparateurAttribut<TypeDomaine>();
  ASSERT_TRUE(LComparateur);
  const TypeDomaine A = TypeDomaine::De({1}), B = TypeDomaine::De({2});
  EXPECT_EQ(LComparateur->Comparer(&A, &B), TypeDomaine::Comparer(A, B));
  EXPECT_EQ(LComparateur->Comparer(&B, &A), TypeDomaine::Comparer(B, A));
  EXPECT_EQ(LComparateur->Comparer(&A, &A), 0);
  EXPECT_EQ(DefaultStringRepr<TypeDomaine>::Decl::ToStringRepr(&D), "[62]");
}

}  // namespace
}  // namespace qv
