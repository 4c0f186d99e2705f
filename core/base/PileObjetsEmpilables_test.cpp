#include "core/base/PileObjetsEmpilables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <thread>
#include <vector>

namespace qv {
namespace {

// An object that counts the live instances and knows its name.
class TElement : public TObjetEmpilable {
public:
  explicit TElement(char ANom, int AProducteur = 0, int ARang = 0) : Nom(ANom), Producteur(AProducteur), Rang(ARang) {
    ++Vivants;
  }
  ~TElement() override { --Vivants; }
  char Nom;
  int Producteur;
  int Rang;
  static inline std::atomic<int> Vivants = 0;  // objects are made on the producers' threads
};

std::string Depiler(TPileObjetsEmpilables& APile) {
  std::string LNoms;
  TObjetEmpilable* O;
  while (APile.TryDepiler(O)) {
    LNoms += static_cast<TElement*>(O)->Nom;
    TObjet::Liberer(O);
  }
  return LNoms;
}

void Remplir(TPileObjetsEmpilables& APile, std::string_view ANoms) {
  for (char N : ANoms) APile.Empiler(Creer<TElement>(N));
}

TEST(PileObjetsEmpilables, PremierEntrePremierSorti) {
  TPileObjetsEmpilables P;
  Remplir(P, "ABC");
  P.Empiler(nullptr);
  EXPECT_EQ(Depiler(P), "ABC");
  EXPECT_TRUE(P.EstVide());
  TObjetEmpilable* O = nullptr;
  EXPECT_FALSE(P.TryDepiler(O));
  EXPECT_EQ(O, nullptr);
}

TEST(PileObjetsEmpilables, UneBoucleQuiRemetEnQueueSArreteApresUnTour) {
  TPileObjetsEmpilables P;
  Remplir(P, "ABC");
  std::string LPris;
  TObjetEmpilable* LPremierRemis = nullptr;
  TObjetEmpilable* O;
  while (P.TryDepiler(O, LPremierRemis)) {
    LPris += static_cast<TElement*>(O)->Nom;
    if (static_cast<TElement*>(O)->Nom == 'B') {
      P.Empiler(O);
      if (!LPremierRemis) LPremierRemis = O;
    } else {
      TObjet::Liberer(O);
    }
  }
  EXPECT_EQ(LPris, "ABC");
  EXPECT_EQ(Depiler(P), "B");
}

TEST(PileObjetsEmpilables, TransfererDepuisAjouteEnQueueEtVideLaSource) {
  TPileObjetsEmpilables LCible, LSource, LVide;
  Remplir(LCible, "ABC");
  Remplir(LSource, "DE");
  LCible.TransfererDepuis(LVide);
  LCible.TransfererDepuis(LSource);
  EXPECT_TRUE(LSource.EstVide());
  EXPECT_EQ(Depiler(LCible), "ABCDE");

  LVide.TransfererDepuis(LSource);
  EXPECT_TRUE(LVide.EstVide());
}

TEST(PileObjetsEmpilables, ViderEtDetruireLaPile) {
  ASSERT_EQ(TElement::Vivants, 0);
  {
    TPileObjetsEmpilables P;
    Remplir(P, "AB");
  }
  EXPECT_EQ(TElement::Vivants, 0);

  TPileObjetsEmpilables P;
  auto* A = Creer<TElement>('A');
  auto* B = Creer<TElement>('B');
  P.Empiler(A);
  P.Empiler(B);
  P.Vider(false);
  EXPECT_TRUE(P.EstVide());
  EXPECT_EQ(TElement::Vivants, 2);
  // An object forgotten while still linked is queued again on its own.
  P.Empiler(A);
  EXPECT_EQ(Depiler(P), "A");
  TObjet::Liberer(B);
}

// Many producers hand objects to one consumer through the shared queue: every object
// arrives exactly once and each producer's objects arrive in the order it queued them.
TEST(PileObjetsEmpilables, PassageEntreThreadsSansPerteNiDesordre) {
  constexpr int KProducteurs = 4;
  constexpr int KParProducteur = 20000;
  TPileObjetsEmpilablesPartagee LPartagee;
  std::mutex LMutex;
  std::condition_variable LCondition;
  bool LSignal = false;

  std::vector<std::thread> LProducteurs;
  for (int P = 0; P < KProducteurs; ++P)
    LProducteurs.emplace_back([&, P] {
      for (int I = 0; I < KParProducteur; ++I)
        if (LPartagee.Empiler(Creer<TElement>('x', P, I))) {
          std::lock_guard L(LMutex);
          LSignal = true;
          LCondition.notify_one();
        }
    });

  std::vector<int> LProchainRang(KProducteurs, 0);
  int LRecus = 0;
  TPileObjetsEmpilables LPrivee;
  while (LRecus < KProducteurs * KParProducteur) {
    LPartagee.TransfererVers(LPrivee);
    if (LPrivee.EstVide()) {
      std::unique_lock L(LMutex);
      LCondition.wait(L, [&] { return LSignal; });
      LSignal = false;
      continue;
    }
    TObjetEmpilable* O;
    while (LPrivee.TryDepiler(O)) {
      auto* E = static_cast<TElement*>(O);
      EXPECT_EQ(E->Rang, LProchainRang[E->Producteur]++);
      TObjet::Liberer(E);
      ++LRecus;
    }
  }
  for (auto& T : LProducteurs) T.join();
  EXPECT_EQ(LProchainRang, std::vector<int>(KProducteurs, KParProducteur));
  EXPECT_EQ(TElement::Vivants, 0);
}

}  // namespace
}  // namespace qv
