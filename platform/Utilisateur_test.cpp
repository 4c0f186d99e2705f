#include "platform/Utilisateur.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace qv::platform {
namespace {

TEST(Utilisateur, NomEtSession) {
  const std::string LNom = NomUtilisateurWindows(0);
  ASSERT_FALSE(LNom.empty());
  char LHote[256] = {};
  ASSERT_EQ(gethostname(LHote, sizeof(LHote) - 1), 0);
  const std::string LHoteCourt = std::string(LHote).substr(0, std::string(LHote).find('.'));
  EXPECT_EQ(NomUtilisateurWindows(NameSamCompatible), LHoteCourt + "\\" + LNom);
  EXPECT_EQ(IdentifiantSessionSysteme(), getsid(0));
  // A session led from outside our pid namespace (a container) reads as 0.
  EXPECT_GE(IdentifiantSessionSysteme(), 0);
}

}  // namespace
}  // namespace qv::platform
