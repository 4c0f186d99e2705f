// Settings files may be damaged or edited by hand: reading one either gives a document whose
// nodes can be reached and written back, or sets the file aside as corrupted; never a crash.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/configuration/PersistanceParametresApplicatif.h"

namespace {

// The run's own folder, removed when the process ends.
struct TDossierFuzz {
  TDossierFuzz() {
    Chemin = (std::filesystem::temp_directory_path() / "qv_fuzz_parametres_XXXXXX").string();
    if (!::mkdtemp(Chemin.data())) abort();
  }
  ~TDossierFuzz() {
    std::error_code E;
    std::filesystem::remove_all(Chemin, E);
  }
  std::string Chemin;
};

const std::string& Dossier() {
  static const TDossierFuzz LDossier;
  return LDossier.Chemin;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  const std::string LFichier = Dossier() + "/Reglages.xml";
  std::filesystem::remove_all(Dossier() + "/");
  std::filesystem::create_directories(Dossier());
  std::ofstream(LFichier, std::ios::binary).write(reinterpret_cast<const char*>(AData), static_cast<std::streamsize>(ATaille));
  qv::TRef<qv::TPersistanceParametresApplicatif> P(qv::Creer<qv::TPersistanceParametresApplicatif>(
      LFichier, qv::NDS_Application, qv::TypeVersion::Create({1}), "<ROOT><Modele VERSION='2'/></ROOT>"));
  P->LireFichier();
  if (P->GetNodeRoot().Nom().empty()) __builtin_trap();
  P->GetVersion();
  for (const qv::TElementXml& E : P->GetNodeRoot().Elements()) {
    std::optional<qv::TElementXml> N;
    bool LModele = false;
    int32_t LVersion = 0;
    if (!P->AtteindreNoeud(E.Nom(), N, LModele, LVersion) || LModele) __builtin_trap();
  }
  if (!P->EcrireFichier()) __builtin_trap();
  return 0;
}
