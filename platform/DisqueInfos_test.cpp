#include "platform/DisqueInfos.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace qv {
namespace {

namespace fs = std::filesystem;

TEST(DisqueInfos, UnDossierAccessibleOuAbsentSousUnDossierAccessibleEstPret) {
  const fs::path LDossier = fs::temp_directory_path() / ("qv_disque_" + std::to_string(::getpid()));
  fs::create_directories(LDossier);
  std::string LMessage = "x";
  EXPECT_TRUE(LeDisqueEstPret((LDossier / "base.qvb").string(), &LMessage));
  EXPECT_EQ(LMessage, "");
  EXPECT_TRUE(LeDisqueEstPret((LDossier / "a/b/base.qvb").string(), nullptr));
  if (::geteuid() != 0) {
    fs::permissions(LDossier, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(LeDisqueEstPret((LDossier / "base.qvb").string(), &LMessage));
    EXPECT_EQ(LMessage, "Le disque est inaccessible.");
    fs::permissions(LDossier, fs::perms::owner_all);
  }
  EXPECT_FALSE(LeDisqueEstPret("", &LMessage));
  fs::remove_all(LDossier);
}

}  // namespace
}  // namespace qv
