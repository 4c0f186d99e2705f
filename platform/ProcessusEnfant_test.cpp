#include "platform/ProcessusEnfant.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace qv::platform {
namespace {

// The output is collected whole (beyond a pipe's buffer), the input is empty rather than
// ours, the exit status comes back and nothing is read by a shell.
TEST(ProcessusEnfant, SortieEntreeEtStatut) {
  const TypeResultatProcessus R = ExecuterProgramme(
      {"python3", "-c",
       "import sys; d=sys.stdin.read(); sys.stdout.write(repr(d)+'|'+sys.argv[1]+'|'+'x'*200000); sys.exit(7)",
       "$(echo pirate) *"});
  EXPECT_EQ(R.Erreur, 0);
  EXPECT_EQ(R.Statut, 7);
  EXPECT_EQ(R.Sortie, "''|$(echo pirate) *|" + std::string(200000, 'x'));
}

TEST(ProcessusEnfant, EchecsRapportes) {
  struct Cas {
    std::vector<std::string> Arguments;
    int Erreur;
  };
  const Cas LCas[] = {{{}, EINVAL}, {{"qv-programme-absent"}, ENOENT}, {{""}, ENOENT}};
  for (const Cas& C : LCas) {
    const TypeResultatProcessus R = ExecuterProgramme(C.Arguments);
    EXPECT_EQ(R.Statut, -1);
    EXPECT_EQ(R.Erreur, C.Erreur);
    EXPECT_TRUE(R.Sortie.empty());
  }
  // Killed by a signal: no exit status, yet the program did start.
  const TypeResultatProcessus R =
      ExecuterProgramme({"python3", "-c", "import os,signal; print('a', flush=True); os.kill(os.getpid(), signal.SIGKILL)"});
  EXPECT_EQ(R.Statut, -1);
  EXPECT_EQ(R.Erreur, 0);
  EXPECT_EQ(R.Sortie, "a\n");
}

}  // namespace
}  // namespace qv::platform
