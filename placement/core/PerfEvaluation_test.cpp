#include "placement/core/PerfEvaluation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/base/ClasseFinalisable.h"
#include "core/base/Conteneurs.h"

namespace qv {
namespace {

using T = TTamponEvaluationsDebogueur;

TEST(TamponEvaluations, ClesTextesVidesEtTaille) {
  EXPECT_EQ(T::AjouterEvaluation(""), 0);  // not stored, takes no key
  EXPECT_EQ(T::AjouterEvaluation("abc"), 1);
  EXPECT_EQ(T::AjouterEvaluation("a'b"), 2);
  EXPECT_EQ(T::GetEvaluation(1), "abc");
  EXPECT_EQ(T::GetEvaluation(0), "");
  EXPECT_EQ(T::TailleEvaluation(2), 6);  // 'a''b'
  EXPECT_EQ(T::TailleEvaluation(0), 2);
  EXPECT_EQ(T::AjouterEvaluation("été"), 3);
  EXPECT_EQ(T::TailleEvaluation(3), 5);  // characters, not bytes
  EXPECT_THROW(T::GetEvaluation(99), EListError);
  EXPECT_THROW(T::GetEvaluation(-1), EListError);
}

TEST(TamponEvaluations, DetruitALaFinalisation) {
  EXPECT_EXIT(
      {
        T::AjouterEvaluation("x");
        TClasseFinalisable::FinaliserTout(cfFinalisationTardive);
        try {
          T::GetEvaluation(0);
        } catch (const Exception& E) {
          std::_Exit(E.Message() == "Le tampon d'évaluations a déjà été détruit." ? 3 : 4);
        }
        std::_Exit(5);
      },
      ::testing::ExitedWithCode(3), "");
}

// Eight threads store and read back at once; every key is given once and reads its text.
TEST(TamponEvaluations, HuitThreads) {
  constexpr int KParThread = 300;
  std::vector<std::vector<int32_t>> LCles(8);
  std::atomic<int> LEcarts{0};
  std::vector<std::thread> LThreads;
  for (int I = 0; I < 8; ++I)
    LThreads.emplace_back([I, &LCles, &LEcarts] {
      for (int J = 0; J < KParThread; ++J) {
        const std::string L = std::to_string(I) + ":" + std::to_string(J);
        const int32_t K = T::AjouterEvaluation(L);
        LCles[static_cast<size_t>(I)].push_back(K);
        if (T::GetEvaluation(K) != L || T::TailleEvaluation(K) != static_cast<int32_t>(L.size()) + 2) ++LEcarts;
      }
    });
  for (std::thread& X : LThreads) X.join();
  EXPECT_EQ(LEcarts, 0);
  std::set<int32_t> LToutes;
  for (const auto& V : LCles) LToutes.insert(V.begin(), V.end());
  EXPECT_EQ(LToutes.size(), 8u * KParThread);
  EXPECT_EQ(*LToutes.rbegin() - *LToutes.begin(), 8 * KParThread - 1);  // no key skipped
}

}  // namespace
}  // namespace qv
