#include "core/serialisation/AllocateurParBloc.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

// Exposes the owner word to the tests.
class TAllocateurObserve : public TAllocateurParBloc {
public:
  using TAllocateurParBloc::TAllocateurParBloc;
  using TAllocateurParBloc::ReserverMotProprietaire;
};

TEST(AllocateurParBloc, LaTailleDesElementsEstArrondieA8) {
  TAllocateurObserve A(12, 4);
  EXPECT_EQ(A.TailleElement(), 16);
  A.ReserverMotProprietaire();
  EXPECT_EQ(A.TailleElement(), 24);
  EXPECT_EQ(A.OffsetOwner(), 16);
}

TEST(AllocateurParBloc, UnElementRenduEstLePremierRedonne) {
  TAllocateurParBloc A(16, 4);
  void* E1 = A.Allouer();
  A.Allouer();
  A.Liberer(E1);
  EXPECT_EQ(A.Allouer(), E1);
  EXPECT_EQ(A.NbElemsAlloues(), 2);
}

TEST(AllocateurParBloc, LesBlocsGrandissentDeMoitieEtClearRevientALaTailleInitiale) {
  TAllocateurParBloc A(8, 4);
  // Blocks of 4, 7, 11: the fifth allocation opens the second block, the twelfth the third.
  std::vector<int> LProchains;
  for (int I = 1; I <= 12; ++I) {
    A.Allouer();
    LProchains.push_back(A.NbElementsProchaineAlloc());
  }
  EXPECT_EQ(LProchains[0], 7);
  EXPECT_EQ(LProchains[4], 11);
  EXPECT_EQ(LProchains[10], 11);
  EXPECT_EQ(LProchains[11], 17);
  A.Clear();
  EXPECT_EQ(A.NbElementsProchaineAlloc(), 4);
  EXPECT_EQ(A.NbElemsAlloues(), 0);
}

// The blocks of an allocator cleared or freed serve the next one of the thread.
TEST(AllocateurParBloc, LesBlocsRendusServentAuxSuivants) {
  const size_t LAvant = TAllocateurParBloc::OctetsEnReserve();
  void* LPremier;
  {
    TAllocateurParBloc A(24, 5);
    LPremier = A.Allouer();
    A.Clear();
    EXPECT_GT(TAllocateurParBloc::OctetsEnReserve(), LAvant);
    EXPECT_EQ(A.Allouer(), LPremier);  // the same block again
    EXPECT_EQ(TAllocateurParBloc::OctetsEnReserve(), LAvant);
  }
  TAllocateurParBloc B(24, 5);
  EXPECT_EQ(B.Allouer(), LPremier);
  // A block of another size is not taken, and the reserve is bounded.
  TAllocateurParBloc C(32, 5);
  EXPECT_NE(C.Allouer(), LPremier);
  {
    TAllocateurParBloc D(1 << 20, 16);  // a block of 16 MB is freed, not kept
    D.Allouer();
  }
  EXPECT_LE(TAllocateurParBloc::OctetsEnReserve(), size_t{8} << 20);
}

TEST(AllocateurParBloc, LesElementsDistinctsNeSeChevauchentPas) {
  TAllocateurParBloc A(24, 3);
  std::set<char*> LVus;
  for (int I = 0; I < 100; ++I) {
    auto* E = static_cast<char*>(A.Allouer());
    for (char* V : LVus) EXPECT_TRUE(E + 24 <= V || V + 24 <= E);
    LVus.insert(E);
  }
}

struct TAvecTexte {
  std::string Texte;  // needs finalisation: the allocator must release it
  int Nombre;
};

TEST(AllocateurRawObjects, UneClasseAChampsGeresReserveLeMotEtClearLesFinalise) {
  TAllocateurRawObjects<TAvecTexte> A(4, false);
  EXPECT_TRUE(A.CleanupNecessaire());
  EXPECT_NE(A.OffsetOwner(), 0);
  for (int I = 0; I < 10; ++I) {
    TAvecTexte* O = A.AllouerObjet();
    EXPECT_EQ(O->Nombre, 0);
    O->Texte = std::string(100, 'x');  // on the heap: a missed finalisation leaks
  }
  A.DetruireObjet(A.AllouerObjet());
  A.Clear();
  EXPECT_EQ(A.NbElemsAlloues(), 0);
}

struct TSimple {
  int64_t A, B;
};

TEST(AllocateurRawObjects, UneClasseSimpleNeReservePasDeMot) {
  TAllocateurRawObjects<TSimple> A(4, false);
  EXPECT_FALSE(A.CleanupNecessaire());
  EXPECT_EQ(A.OffsetOwner(), 0);
  A.DetruireObjet(A.AllouerObjet());
}

// Gives its own item back from its destructor.
struct TRendSonElement {
  static inline TAllocateurRawObjects<TRendSonElement>* Allocateur = nullptr;
  static inline int Detruits = 0;
  ~TRendSonElement() {
    ++Detruits;
    Allocateur->Liberer(this);
  }
};

TEST(AllocateurRawObjects, UnElementRenduParSonDestructeurNEstPasRenduDeuxFois) {
  TAllocateurRawObjects<TRendSonElement> A(4, true);
  TRendSonElement::Allocateur = &A;
  TRendSonElement* O = A.AllouerObjet();
  A.DetruireObjet(O);
  EXPECT_EQ(A.NbElemsAlloues(), 0);
  // Given back once: the next two allocations are two different items.
  EXPECT_NE(A.AllouerObjet(), A.AllouerObjet());
  A.Clear();
  EXPECT_EQ(TRendSonElement::Detruits, 3);
}

}  // namespace
}  // namespace qv
