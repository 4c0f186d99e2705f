#include "platform/LancementProgramme.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qv::platform {
namespace {

// Arguments that a shell would expand or split reach the program untouched, in its folder.
TEST(LancementProgramme, LesArgumentsArriventTelsQuelsSansShell) {
  std::string LModele = (std::filesystem::temp_directory_path() / "qv_lancement_XXXXXX").string();
  ASSERT_NE(::mkdtemp(LModele.data()), nullptr);
  const std::filesystem::path D(LModele);
  const std::vector<std::string> LArguments{"-c", "import os,sys; open('sortie','w').write(os.getcwd()+'|'+'|'.join(sys.argv[1:]))",
                                            "$(touch pirate); rm -rf x", "a b", "*"};
  pid_t LPid = 0;
  ASSERT_EQ(LancerProcessus("python3", LArguments, D.string(), [&](pid_t P) { LPid = P; }), 0);
  int LStatut = 0;
  ASSERT_EQ(::waitpid(LPid, &LStatut, 0), LPid);
  EXPECT_EQ(WEXITSTATUS(LStatut), 0);
  std::ifstream F(D / "sortie");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(F), {}),
            std::filesystem::canonical(D).string() + "|$(touch pirate); rm -rf x|a b|*");
  EXPECT_FALSE(std::filesystem::exists(D / "pirate"));
  EXPECT_EQ(LancerProcessus("qv-programme-absent", {}), ENOENT);
  EXPECT_EQ(LancerProcessus("", {}), ENOENT);
  std::filesystem::remove_all(D);
}

}  // namespace
}  // namespace qv::platform
