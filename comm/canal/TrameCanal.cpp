#include "comm/canal/TrameCanal.h"

#include <cstring>

#include "comm/invocation/ProxyGeneriqueServiceInvocable.h"
#include "core/base/Exceptions.h"
#include "core/crypto/Chiffreur.h"

namespace qv {

namespace {

void AjouterEntier(TypeOctets& AOctets, int32_t AValeur) {
  const auto L = static_cast<uint32_t>(AValeur);
  for (int I = 0; I < 4; ++I) AOctets.push_back(static_cast<uint8_t>(L >> (8 * I)));
}

void AjouterGuid(TypeOctets& AOctets, const TGUID& AGuid) {
  const auto* L = reinterpret_cast<const uint8_t*>(&AGuid);
  AOctets.insert(AOctets.end(), L, L + sizeof(TGUID));
}

int32_t LireEntier(const TypeOctets& AOctets, size_t APosition) {
  uint32_t L = 0;
  for (int I = 0; I < 4; ++I) L |= static_cast<uint32_t>(AOctets[APosition + I]) << (8 * I);
  return static_cast<int32_t>(L);
}

[[noreturn]] void LeverFormatIncorrect() { throw Exception(KMessageDonneesRecuesIncorrectes); }

}  // namespace

TypeOctets EcrireTrameCanal(int32_t AVersion, int32_t AAutorisations, int32_t AIdEchange, uint8_t ADirection, const TypeOctets& ACorps) {
  const bool LV3 = AVersion == KVersionProtocoleCanalV3;
  TypeOctets L;
  L.reserve((LV3 ? KTailleEnTeteTrameCanalV3 : KTailleEnTeteTrameCanal) + ACorps.size());
  AjouterEntier(L, AVersion);
  AjouterEntier(L, AAutorisations);
  AjouterEntier(L, AIdEchange);
  AjouterEntier(L, static_cast<int32_t>(ACorps.size()));
  if (LV3) {
    L.push_back(ADirection);
    L.insert(L.end(), 3, 0);
    AjouterGuid(L, KGuidProtocoleCanalV3);
  }
  L.insert(L.end(), ACorps.begin(), ACorps.end());
  return L;
}

TypeTrameCanal LireTrameCanal(const TypeOctets& AOctets, int32_t AVersion) {
  if (AOctets.size() < 4 || LireEntier(AOctets, 0) != AVersion) LeverFormatIncorrect();
  const size_t LEnTete = AVersion == KVersionProtocoleCanalV3 ? KTailleEnTeteTrameCanalV3 : KTailleEnTeteTrameCanal;
  if (AOctets.size() < LEnTete) LeverFormatIncorrect();
  // A signed length: negative is malformed, and the total is made in 64 bits.
  const int64_t N = LireEntier(AOctets, 12);
  if (N < 0 || static_cast<int64_t>(LEnTete) + N != static_cast<int64_t>(AOctets.size())) LeverFormatIncorrect();
  TypeTrameCanal L;
  L.Version = AVersion;
  L.Autorisations = LireEntier(AOctets, 4);
  L.IdEchange = LireEntier(AOctets, 8);
  if (AVersion == KVersionProtocoleCanalV3) L.Direction = AOctets[16];
  L.Corps.assign(AOctets.begin() + static_cast<std::ptrdiff_t>(LEnTete), AOctets.end());
  return L;
}

TypeOctets CorpsCanal(const TypeOctets& AMessage, const TGUID& AIdSource, const TGUID& AIdCible) {
  TypeOctets L;
  L.reserve(AMessage.size() + KTailleGuidsCorpsCanal);
  L.insert(L.end(), AMessage.begin(), AMessage.end());
  AjouterGuid(L, AIdSource);
  AjouterGuid(L, AIdCible);
  return L;
}

void LireCorpsCanal(TypeOctets& AClair, TGUID& AIdSource, TGUID& AIdCible) {
  if (AClair.size() < KTailleGuidsCorpsCanal) LeverFormatIncorrect();
  const size_t P = AClair.size() - KTailleGuidsCorpsCanal;
  std::memcpy(&AIdSource, AClair.data() + P, sizeof(TGUID));
  std::memcpy(&AIdCible, AClair.data() + P + sizeof(TGUID), sizeof(TGUID));
  AClair.resize(P);
}

TypeOctets CorpsRequeteV3(const TypeOctets& ARequete) {
  TypeOctets L;
  L.reserve(sizeof(TGUID) + ARequete.size());
  AjouterGuid(L, KGuidRequeteCanalV3);
  L.insert(L.end(), ARequete.begin(), ARequete.end());
  return L;
}

TypeOctets RequeteDeCorpsV3(const TypeOctets& ACorps) {
  if (ACorps.size() < sizeof(TGUID)) LeverFormatIncorrect();
  return TypeOctets(ACorps.begin() + sizeof(TGUID), ACorps.end());
}

TypeOctets CorpsReponseV3(const TypeOctets& AReponse) {
  if (AReponse.size() < 5) throw Exception(KMessageErreurInterne);
  TypeOctets L;
  L.reserve(AReponse.size() + 3);
  L.insert(L.end(), AReponse.begin() + 1, AReponse.begin() + 5);
  L.push_back(AReponse[0]);
  L.insert(L.end(), 3, 0);
  L.insert(L.end(), AReponse.begin() + 5, AReponse.end());
  return L;
}

TypeOctets ReponseDeCorpsV3(const TypeOctets& ACorps) {
  if (ACorps.size() < 5) LeverFormatIncorrect();
  TypeOctets L;
  L.reserve(ACorps.size());
  L.push_back(ACorps[4]);
  L.insert(L.end(), ACorps.begin(), ACorps.begin() + 4);
  // The padding may be cut short; the length checked by the interlocutor tells.
  if (ACorps.size() > 8) L.insert(L.end(), ACorps.begin() + 8, ACorps.end());
  return L;
}

TypeOctets ChiffrerMessageCanal(uint32_t AAutorisations, IChiffreur& AFixe, IChiffreur* ACanal, const TypeOctets& AClair) {
  if ((AAutorisations & AUT_ChiffrementFixe) != 0) return AFixe.Chiffrer(AClair);
  if (!ACanal) throw Exception(KMessageCleChiffrementNonDefinie);
  return ACanal->Chiffrer(AClair);
}

TypeOctets DechiffrerMessageCanal(uint32_t AAutorisations, IChiffreur& AFixe, IChiffreur* ACanal, const TypeOctets& AChiffre) {
  if ((AAutorisations & AUT_ChiffrementFixe) != 0) return AFixe.Dechiffrer(AChiffre);
  if (ACanal) return ACanal->Dechiffrer(AChiffre);
  if ((AAutorisations & AUT_Notification) != 0) return {};
  throw Exception(KMessageCleChiffrementNonDefinie);
}

}  // namespace qv
