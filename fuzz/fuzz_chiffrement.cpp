// Bytes from clients and base files reach the enciphered block, the scrambled values and
// the stored enciphered fields: any input is either read or refused with an exception of
// the system, never a crash or an allocation the input does not pay for.
#include <cstdint>

#include "core/crypto/ChaineChiffree.h"
#include "core/crypto/ChiffrementXor16.h"
#include "core/crypto/ChiffreurClientServeur.h"
#include "core/serialisation/BinaryFormatter.h"

namespace {

void LireBloc(const qv::TypeOctets& ABloc) {
  static std::unique_ptr<qv::TChiffreurClientServeur, qv::TLibererObjet> LChiffreur(
      qv::TChiffreurClientServeur::CreateAvecCle("jeton"));
  const int32_t LTaille =
      qv::TChiffreurClientServeur::TailleApresDechiffrement(ABloc.data(), static_cast<int32_t>(ABloc.size()));
  qv::TypeOctets LClair(static_cast<size_t>(LTaille));
  LChiffreur->TryDechiffrer(ABloc.data(), static_cast<int32_t>(ABloc.size()), LClair.data(), LTaille);
}

void LireChamps(const qv::TypeOctets& AOctets) {
  static const qv::TRef<qv::IChiffreur> LChiffreur = qv::TChiffreurAES128::Create("base", qv::KModeCBC);
  qv::TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  std::unique_ptr<qv::TBinaryFormatter, qv::TLibererObjet> LFormateur(
      qv::Creer<qv::TBinaryFormatter>(qv::TEncodage::UTF8(), &LFlux, false));
  while (LFlux.Restant() > 0) {
    const qv::TypeZudChaineChiffree LZud = qv::TypeZudChaineChiffree::Lire(*LFormateur);
    qv::TypeOctets LClair;
    LChiffreur->TryDechiffrer(LZud.FValeurChiffree, LClair);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  const qv::TypeOctets LOctets(AData, AData + ATaille);
  try {
    LireBloc(LOctets);
  } catch (const qv::Exception&) {
  }
  qv::TypeOctets LResultat;
  qv::EssayerDechiffrerOctetsXor16(LOctets, LResultat);
  if (ATaille >= 4 && ATaille % 2 == 0) qv::ChaineDepuisTamponUTF16(AData, static_cast<int32_t>(ATaille));
  try {
    LireChamps(LOctets);
  } catch (const qv::Exception&) {
  }
  return 0;
}
