#include "platform/BouclePrincipale.h"

#include <gtest/gtest.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <thread>
#include <vector>

namespace qv::platform {
namespace {

TEST(BouclePrincipale, ElleNeBloqueQueQuandLInactifEtLaConditionSontDAccord) {
  TBouclePrincipale B;
  int LTravailRestant = 3;
  B.SetSurInactif([&] { return --LTravailRestant <= 0; });
  // A worker quits once the loop has blocked, which needs the idle pass to have no more work.
  std::thread LTravailleur([&] {
    while (B.NombreBlocages() == 0) std::this_thread::yield();
    B.Quitter();
  });
  int LQuestions = 0;
  B.Executer([&](bool ATerminee, bool AInactif) {
    EXPECT_FALSE(ATerminee);
    EXPECT_TRUE(AInactif);
    return ++LQuestions < 2;  // the first question keeps the loop awake once more
  });
  LTravailleur.join();
  EXPECT_TRUE(B.Terminee());
  EXPECT_EQ(LTravailRestant, -1);       // three passes with work, then the blocking ones
  EXPECT_EQ(B.NombreBlocages(), 1u);    // blocked once, woken by the quit
  EXPECT_EQ(LQuestions, 2);
}

TEST(BouclePrincipale, LesAppelsPostesTournentSurLaBoucleEtLeQuitterNArriveQuUneFois) {
  TBouclePrincipale B;
  int LQuitter = 0;
  B.SetSurQuitter([&] { ++LQuitter; });
  std::atomic<int> LAppels = 0;
  std::thread::id LThread;
  std::thread LTravailleur([&] {
    B.Poster([&] {
      LThread = std::this_thread::get_id();
      ++LAppels;
    });
    B.Quitter();
    B.Quitter();
  });
  B.Executer({});
  LTravailleur.join();
  B.TraiterUnTour({});  // the second quit finds the loop ended
  EXPECT_EQ(LAppels, 1);
  EXPECT_EQ(LThread, std::this_thread::get_id());
  EXPECT_EQ(LQuitter, 1);
}

// A turn runs a bounded batch of the ready handlers, so that a wait turning the loop asks its
// condition between batches; a handler may itself turn the loop (a nested wait) meanwhile.
TEST(BouclePrincipale, UnTourExecuteUnLotBorneDeHandlers) {
  TBouclePrincipale B;
  const std::size_t K = TBouclePrincipale::KHandlersParTour;
  std::size_t LAppels = 0;
  for (std::size_t I = 0; I < K + 5; ++I) B.Poster([&] { ++LAppels; });
  B.TraiterUnTour({});
  EXPECT_EQ(LAppels, K);
  EXPECT_EQ(B.NombrePassesInactives(), 0u);
  B.TraiterUnTour({});
  EXPECT_EQ(LAppels, K + 5);
  EXPECT_EQ(B.NombrePassesInactives(), 0u);

  // Nested: the inner wait turns until its answer came, then the outer batch goes on.
  std::vector<int> LOrdre;
  bool LReponse = false;
  B.Poster([&] {
    LOrdre.push_back(1);
    B.EntrerAttente();
    while (!LReponse) B.TraiterUnTour([&](bool, bool) { return LReponse; });
    B.SortirAttente();
    LOrdre.push_back(3);
  });
  B.Poster([&] {
    LOrdre.push_back(2);
    LReponse = true;
  });
  B.Poster([&] { LOrdre.push_back(4); });
  B.TraiterUnTour({});
  EXPECT_EQ(LOrdre, (std::vector<int>{1, 2, 4, 3}));
  EXPECT_EQ(B.Profondeur(), 0);
}

// Posted calls and the io_context's own handlers (transports, timers) share the turns: a
// full queue of either does not hold the other back for more than one turn.
TEST(BouclePrincipale, LesAppelsPostesEtLesHandlersDuContexteSePartagentLesTours) {
  TBouclePrincipale B;
  const std::size_t K = TBouclePrincipale::KHandlersParTour;
  auto& LContexte = *static_cast<boost::asio::io_context*>(B.Contexte());
  std::size_t LAppels = 0, LHandlers = 0;
  for (std::size_t I = 0; I < 3 * K; ++I) {
    B.Poster([&] { ++LAppels; });
    boost::asio::post(LContexte, [&] { ++LHandlers; });
  }
  B.TraiterUnTour({});
  EXPECT_EQ(LAppels + LHandlers, K);
  B.TraiterUnTour({});
  EXPECT_EQ(LAppels + LHandlers, 2 * K);
  EXPECT_EQ(LAppels, K);
  EXPECT_EQ(LHandlers, K);
  while (LAppels + LHandlers < 6 * K) B.TraiterUnTour({});
  EXPECT_EQ(B.NombrePassesInactives(), 0u);
}

TEST(BouclePrincipale, LaMinuterieReveilleLaBoucleBloquee) {
  TBouclePrincipale B;
  B.SetIntervalleMinuterie(5);
  // Nothing else will ever wake the loop: each blocking turn ends only on a tick.
  for (int I = 0; I < 3; ++I) B.TraiterUnTour({});
  EXPECT_GE(B.NombreBlocages(), 1u);
  B.SetIntervalleMinuterie(0);
  EXPECT_EQ(B.IntervalleMinuterie(), 0);
}

}  // namespace
}  // namespace qv::platform
