// Secured streams and secured archives come from files anyone may hand the server: any
// input is either read or refused with an exception of the system, never a crash, a hang
// or an allocation the input does not pay for. The first byte chooses the reader.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "core/crypto/ArchiveSecurisee.h"
#include "core/crypto/FluxSecurise.h"

namespace {

void LireFlux(const qv::TypeOctets& AOctets) {
  static const qv::TypeCleRsaInterne LCle = qv::CleRsaInterne();
  qv::TFluxSecuriseDechiffrementRSAInterne LLecteur(LCle.ExposantPrive, LCle.Modulo);
  LLecteur.DechiffrerDepuisContenu(AOctets);
}

void LireArchive(const qv::TypeOctets& AOctets) {
  static const qv::TRef<qv::IGestionChiffrementRSACertificat> LGestion =
      qv::Creer<qv::TGestionChiffrementRSACertificatServeur>(nullptr, false, false);
  const std::string LBase = "/tmp/qv_fuzz_archive_" + std::to_string(getpid());
  std::ofstream(LBase, std::ios::binary)
      .write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
  const auto LTous = qv::TypeProduitsVexorSystemes::Tout();
  qv::LireCarteIdentiteArchive(LBase, LTous);
  try {
    qv::TDechiffrementArchive(LGestion, LTous).Dechiffrer(LBase, LBase + ".clair");
  } catch (...) {
    unlink(LBase.c_str());
    unlink((LBase + ".clair").c_str());
    throw;
  }
  unlink(LBase.c_str());
  unlink((LBase + ".clair").c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  if (ATaille == 0) return 0;
  const qv::TypeOctets LOctets(AData + 1, AData + ATaille);
  try {
    if (AData[0] == 'A') LireArchive(LOctets);
    else LireFlux(LOctets);
  } catch (const qv::Exception&) {
  }
  return 0;
}
