// Zip archives come from disks anyone may write to (previous archives used as references):
// any input is either read or refused with an exception of the system, never a crash or an
// allocation the file does not pay for. Every entry read is also copied to a new archive.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "app/framework/Zipper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  const std::string LBase = "/tmp/qv_fuzz_zip_" + std::to_string(getpid());
  std::ofstream(LBase, std::ios::binary).write(reinterpret_cast<const char*>(AData), static_cast<std::streamsize>(ATaille));
  unlink((LBase + ".copie").c_str());
  try {
    qv::TRef<qv::IZipper> LLu = qv::InterfaceDe<qv::IZipper>(qv::Creer<qv::TVXZipper>());
    qv::TRef<qv::IZipper> LCopie = qv::InterfaceDe<qv::IZipper>(qv::Creer<qv::TVXZipper>());
    LLu->Ouvrir(LBase);
    LCopie->Ouvrir(LBase + ".copie");
    for (int32_t I = 0; I < LLu->NombreFichiers(); ++I) {
      LLu->Crc32(I);
      try {
        LCopie->AjouterFluxCompresse("", *LLu->RecupererFluxCompresse(I));
      } catch (const qv::Exception&) {
      }
    }
    LCopie->Fermer();
    LLu->Fermer();
  } catch (const qv::Exception&) {
  }
  unlink(LBase.c_str());
  unlink((LBase + ".copie").c_str());
  return 0;
}
