#include "fuzz/LectureBaseQV.h"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "base/serveur/BaseQVEssai_test.h"

namespace qv {

// Opened as the server opens a planning base: every parameter set and stored table declared.
void LireBaseQV(std::string_view AOctets) {
  static const std::string LNom = "/tmp/qv_fuzz_qv_" + std::to_string(::getpid()) + ".qvb";
  if (std::FILE* F = std::fopen(LNom.c_str(), "wb")) {
    const bool LEcrit = std::fwrite(AOctets.data(), 1, AOctets.size(), F) == AOctets.size();
    if (std::fclose(F) != 0 || !LEcrit) return;
  }
  try {
    essai_serveur::TBaseQVEssai LBase;
    LBase.Lire(LNom);
  } catch (const std::exception&) {
  }
  std::remove(LNom.c_str());
}

}  // namespace qv
