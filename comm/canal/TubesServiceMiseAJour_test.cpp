#include "comm/canal/TubesServiceMiseAJour.h"

#include <gtest/gtest.h>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

TEST(TubesServiceMiseAJour, UnNomDeTubeDevientUnCheminSousLeDossier) {
  EXPECT_EQ(CheminTubeNomme(KNomTubeServiceMiseAJourV3, "/run/QvServer"), "/run/QvServer/VexorSystemes/ServiceMiseAJour/v1.0");
  EXPECT_EQ(CheminTubeNomme(KNomTubeServiceMiseAJour, "/run/x"), "/run/x/VexorSystemes/ServiceMiseAJour/win64/v1.0");
  for (const char* L : {R"(\\.\pipe\)", R"(\\.\pipe\a\\b)", R"(\\.\pipe\a\..\b)", R"(\\.\pipe\.)", R"(\\.\pipe\a/b)", R"(\\.\pipe\a\)",
                        R"(\\server\pipe\a)", "VexorSystemes"})
    EXPECT_THROW(CheminTubeNomme(L, "/run/x"), EArgumentInvalide) << L;
  EXPECT_TRUE(CreerPointDAttacheServiceMiseAJour(true, "/run/x")->EstModeMessage());
  EXPECT_FALSE(CreerPointDAttacheServiceMiseAJour(false, "/run/x")->EstModeMessage());
}

}  // namespace
}  // namespace qv
