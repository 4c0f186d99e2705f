// Test helper of the serialisation tests: runs python3 over bytes so that the public text
// forms (XML, Base64, ISO 8601) are checked by an implementation that is not ours. A
// missing tool fails the test: setup installs it.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace qv::test {

// Standard output of `sh -c ACommande` with AEntree on its standard input; a non-zero exit raises.
inline std::string ExecuterCommande(const std::string& ACommande, const std::string& AEntree = {}) {
  char LModele[] = "/tmp/qv_serialisation_XXXXXX";
  const int LFd = mkstemp(LModele);
  if (LFd < 0) throw std::runtime_error("mkstemp");
  close(LFd);
  std::ofstream(LModele, std::ios::binary) << AEntree;
  FILE* LSortie = popen(("(" + ACommande + ") < " + LModele).c_str(), "r");
  if (!LSortie) throw std::runtime_error("popen: " + ACommande);
  std::string LResultat;
  char LBloc[4096];
  size_t LLu;
  while ((LLu = fread(LBloc, 1, sizeof(LBloc), LSortie)) > 0) LResultat.append(LBloc, LLu);
  const int LStatut = pclose(LSortie);
  unlink(LModele);
  if (LStatut != 0) throw std::runtime_error("échec de la commande : " + ACommande);
  return LResultat;
}

// A python3 script, given as a here-document, reading its input on stdin.
inline std::string ExecuterPython(const std::string& AScript, const std::string& AEntree = {}) {
  return ExecuterCommande("python3 -c '" + AScript + "'", AEntree);
}

}  // namespace qv::test
