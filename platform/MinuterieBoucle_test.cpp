#include "platform/MinuterieBoucle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/BouclePrincipale.h"

namespace qv::platform {
namespace {

// Turns the loop for ADuree, as a program would while waiting for events.
void Tourner(TBouclePrincipale& ABoucle, std::chrono::milliseconds ADuree) {
  const auto LFin = std::chrono::steady_clock::now() + ADuree;
  TMinuterieBoucle LReveil(ABoucle, 5, [] {});
  LReveil.SetActive(true);
  while (std::chrono::steady_clock::now() < LFin) ABoucle.TraiterUnTour({});
}

TEST(MinuterieBoucle, ElleTiqueTantQuElleEstActiveEtRepartDeZeroQuandOnLaRearme) {
  TBouclePrincipale LBoucle;
  int LTics = 0;
  TMinuterieBoucle LMinuterie(LBoucle, 20, [&] { ++LTics; });
  Tourner(LBoucle, std::chrono::milliseconds(60));
  EXPECT_EQ(LTics, 0);  // created disabled
  LMinuterie.SetActive(true);
  Tourner(LBoucle, std::chrono::milliseconds(110));
  EXPECT_GE(LTics, 3);
  LMinuterie.SetActive(false);
  const int LAvant = LTics;
  Tourner(LBoucle, std::chrono::milliseconds(60));
  EXPECT_EQ(LTics, LAvant);
  // Re-armed more often than its period, it never ticks: each re-arming restarts the period.
  LMinuterie.SetActive(true);
  for (int I = 0; I < 10; ++I) {
    LMinuterie.SetActive(false);
    LMinuterie.SetActive(true);
    Tourner(LBoucle, std::chrono::milliseconds(8));
  }
  EXPECT_EQ(LTics, LAvant);
}

TEST(MinuterieBoucle, UneMinuterieDetruiteDansSonPropreTicNEstPlusTouchee) {
  TBouclePrincipale LBoucle;
  std::unique_ptr<TMinuterieBoucle> LMinuterie;
  LMinuterie = std::make_unique<TMinuterieBoucle>(LBoucle, 5, [&] { LMinuterie.reset(); });
  LMinuterie->SetActive(true);
  Tourner(LBoucle, std::chrono::milliseconds(40));
  EXPECT_EQ(LMinuterie, nullptr);
}

}  // namespace
}  // namespace qv::platform
