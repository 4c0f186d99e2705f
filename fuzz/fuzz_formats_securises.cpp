// Secured streams and secured archives come from files anyone may hand the server: any
// input is either read or refused with an exception of the system, never a crash, a hang
// or an allocation the input does not pay for. The first byte chooses the reader ("A" the
// archive, anything else the stream).
//
// Key material is made once per process, never per input: unwrapping a stream's key block
// is a 2048-bit private exponentiation, hundreds of milliseconds under the sanitizers, which
// held the target to a few inputs per second. A stream's key-block field that holds a whole
// RSA block is therefore replaced by the seeds' block, wrapped once per process and unwrapped
// once by a reader kept for the whole run (it keeps the cipher of the last block); a shorter
// field goes through as it is and is refused as it would be. What follows the block (flags,
// cipher text, inflating, digest) is fuzzed at full speed. Unwrapping itself is covered by
// the tests of the RSA and stream units.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/crypto/ArchiveSecurisee.h"
#include "core/crypto/FluxSecurise.h"
#include "core/crypto/RsaInterne.h"

namespace {

// The key block of the seed streams: AES key, vector, and the MD5 digest of both.
constexpr uint8_t KBlocCleGraines[48] = {
    0x08, 0xd1, 0x2d, 0x30, 0xb2, 0x4d, 0x59, 0xd0, 0xc2, 0xae, 0x99, 0x5f, 0x10, 0xc8, 0x5c, 0x3d,
    0x1f, 0xc5, 0x72, 0xce, 0x7c, 0x7c, 0xe3, 0xe8, 0x43, 0xd7, 0xf0, 0x42, 0xcf, 0xe1, 0xf1, 0xec,
    0x64, 0x56, 0x48, 0xdf, 0xc3, 0x50, 0x16, 0xe1, 0xd8, 0x5e, 0xa6, 0x5d, 0x9a, 0x76, 0x67, 0xec};
constexpr size_t KTailleBlocRsa = qv::KMotsRsa2048 * 4;

int32_t LireEntier(const uint8_t* P) {
  return static_cast<int32_t>(static_cast<uint32_t>(P[0]) | static_cast<uint32_t>(P[1]) << 8 |
                              static_cast<uint32_t>(P[2]) << 16 | static_cast<uint32_t>(P[3]) << 24);
}

void AjouterEntier(qv::TypeOctets& AOctets, uint32_t AValeur) {
  for (int I = 0; I < 4; ++I) AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * I)));
}

// The stream with its key-block field (after the 4-byte version) replaced by the process's
// wrapped block when the field is a whole, present RSA block.
qv::TypeOctets AvecBlocDuProcessus(const qv::TypeOctets& AOctets) {
  static const qv::TypeOctets LEnveloppe = [] {
    const qv::TypeCleRsaInterne LCle = qv::CleRsaInterne();
    qv::TypeOctets L;
    qv::ChiffrerRsaInterne(qv::TypeOctets(std::begin(KBlocCleGraines), std::end(KBlocCleGraines)), L,
                           LCle.ExposantPublic.data(), LCle.Modulo.data(), qv::KMotsRsa2048);
    return L;
  }();
  if (AOctets.size() < 8) return AOctets;
  const int32_t LLongueur = LireEntier(AOctets.data() + 4);
  if (LLongueur < static_cast<int32_t>(KTailleBlocRsa) || static_cast<size_t>(LLongueur) > AOctets.size() - 8) return AOctets;
  qv::TypeOctets R(AOctets.begin(), AOctets.begin() + 4);
  AjouterEntier(R, static_cast<uint32_t>(LEnveloppe.size()));
  R.insert(R.end(), LEnveloppe.begin(), LEnveloppe.end());
  R.insert(R.end(), AOctets.begin() + 8 + LLongueur, AOctets.end());
  return R;
}

void LireFlux(const qv::TypeOctets& AOctets) {
  static const qv::TypeCleRsaInterne LCle = qv::CleRsaInterne();
  static qv::TFluxSecuriseDechiffrementRSAInterne LLecteur(LCle.ExposantPrive, LCle.Modulo);
  LLecteur.DechiffrerDepuisContenu(AvecBlocDuProcessus(AOctets));
}

// The archive reader works on files: a folder of this process's own, removed at exit.
class TDossierProcessus {
public:
  TDossierProcessus() {
    std::string LModele = (std::filesystem::temp_directory_path() / "qv_fuzz_archive_XXXXXX").string();
    if (::mkdtemp(LModele.data())) FChemin = LModele;
  }
  ~TDossierProcessus() {
    std::error_code E;
    if (!FChemin.empty()) std::filesystem::remove_all(FChemin, E);
  }
  const std::string& Chemin() const { return FChemin; }

private:
  std::string FChemin;
};

void LireArchive(const qv::TypeOctets& AOctets) {
  static const qv::TRef<qv::IGestionChiffrementRSACertificat> LGestion =
      qv::Creer<qv::TGestionChiffrementRSACertificatServeur>(nullptr, false, false);
  static const TDossierProcessus LDossier;
  if (LDossier.Chemin().empty()) abort();
  const std::string LBase = LDossier.Chemin() + "/archive";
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
