// Running another program without a shell: the arguments go to it as they are (nothing is
// interpreted), the program is looked up in PATH, its standard output is collected and its
// standard error left to ours.
#pragma once

#include <string>
#include <vector>

namespace qv::platform {

struct TypeResultatProcessus {
  // The program's exit status; -1 when it could not be started (Erreur is then the errno)
  // or did not exit normally.
  int Statut = -1;
  int Erreur = 0;
  std::string Sortie;
};

TypeResultatProcessus ExecuterProgramme(const std::vector<std::string>& AArguments);

}  // namespace qv::platform
