// What the tests that work on files share: the whole content of a file, and a folder of the
// test's own, so that no test writes a fixed name in the shared temporary folder.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace qv::test {

inline std::string LireFichier(const std::filesystem::path& ANom) {
  std::ifstream F(ANom, std::ios::binary);
  return {std::istreambuf_iterator<char>(F), {}};
}

// A new folder under the temporary folder, removed with its content when the test ends.
class TDossierTemporaireEssai {
public:
  TDossierTemporaireEssai() {
    std::string LModele = (std::filesystem::temp_directory_path() / "qv_essai_XXXXXX").string();
    if (!::mkdtemp(LModele.data())) throw std::runtime_error("mkdtemp " + LModele);
    FChemin = LModele;
  }
  ~TDossierTemporaireEssai() {
    std::error_code E;
    std::filesystem::remove_all(FChemin, E);
  }
  TDossierTemporaireEssai(const TDossierTemporaireEssai&) = delete;
  TDossierTemporaireEssai& operator=(const TDossierTemporaireEssai&) = delete;

  const std::filesystem::path& Chemin() const { return FChemin; }
  std::filesystem::path operator/(const std::string& ANom) const { return FChemin / ANom; }

private:
  std::filesystem::path FChemin;
};

}  // namespace qv::test
