// Zip archives come from disks and peers anyone may write to: any input is either read or
// refused with an exception of the system, never a crash, an allocation the bytes do not pay
// for, or a file written outside the extraction folder. Every entry read is also copied to
// a new archive, selected by masks and extracted.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/base/Zipper.h"

namespace {

namespace fs = std::filesystem;

// The extraction folder sits alone inside a guard folder: anything that appears in the guard
// beside it came out of the destination.
struct TDossiers {
  TDossiers() {
    char LModele[] = "/tmp/qv_fuzz_zip_XXXXXX";
    Garde = ::mkdtemp(LModele);
    Destination = Garde + "/dest";
  }
  ~TDossiers() {
    std::error_code E;
    fs::remove_all(Garde, E);
  }
  std::string Garde;
  std::string Destination;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  TDossiers LDossiers;
  fs::create_directory(LDossiers.Destination);
  qv::TFluxMemoire LArchive(std::string_view(reinterpret_cast<const char*>(AData), ATaille));
  qv::TFluxMemoire LCopie;
  try {
    qv::TRef<qv::IUnZipper> LLu = qv::InterfaceDe<qv::IUnZipper>(qv::Creer<qv::TVXUnZipper>());
    qv::TRef<qv::IZipper> LEcrit = qv::InterfaceDe<qv::IZipper>(qv::Creer<qv::TVXZipper>());
    LLu->OuvrirSurFlux(LArchive);
    LEcrit->OuvrirSurFluxNomme(LCopie, "copie");
    LLu->SetRepertoireDestination(LDossiers.Destination);
    LLu->SetOptions(qv::OUZ_CheminsComplets | qv::OUZ_InclureRepertoires);
    LLu->Selectionner("*.txt;d\\*;?", false);
    for (int32_t I = 0; I < LLu->NombreFichiers(); ++I) {
      LLu->NomFichier(I);
      try {
        LEcrit->AjouterFluxCompresse("", *LLu->RecupererFluxCompresse(I));
      } catch (const qv::Exception&) {
      }
      try {
        LLu->ExtraireNumero(I);
      } catch (const qv::Exception&) {
      }
    }
    LEcrit->Fermer();
    LLu->Fermer();
  } catch (const qv::Exception&) {
  }
  for (const auto& E : fs::directory_iterator(LDossiers.Garde))
    if (E.path().filename() != "dest") std::abort();
  return 0;
}
