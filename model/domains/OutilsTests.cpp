// Runs python3 for the cross-checks of the tests.
#include "model/domains/OutilsTests.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace qv::tests {

namespace {
std::string Echapper(const std::string& ATexte) {
  std::string LResultat = "'";
  for (char C : ATexte) LResultat += C == '\'' ? std::string("'\\''") : std::string(1, C);
  return LResultat + "'";
}
}  // namespace

std::string ExecuterPython(const std::string& AScript) {
  const std::string LCommande = "python3 -c " + Echapper(AScript);
  std::unique_ptr<FILE, int (*)(FILE*)> LTube(popen(LCommande.c_str(), "r"), pclose);
  if (!LTube) {
    ADD_FAILURE() << "python3 could not be started";
    return {};
  }
  std::string LSortie;
  char LTampon[4096];
  size_t N;
  while ((N = fread(LTampon, 1, sizeof LTampon, LTube.get())) > 0) LSortie.append(LTampon, N);
  const int LCode = pclose(LTube.release());
  if (LCode != 0) ADD_FAILURE() << "python3 failed (" << LCode << "): run scripts/setup";
  return LSortie;
}

}  // namespace qv::tests
