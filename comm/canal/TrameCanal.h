// The frames of a channel of the communication service, in their two versions, and the
// clear bodies they carry. All integers are little-endian; GUIDs travel in their in-memory
// order.
//
// Version 14:                              Version 3 (the older update service):
//   0  4  Int32 version = 14                 0  4  Int32 version = 3
//   4  4  Int32 message flags                4  4  Int32 message flags
//   8  4  Int32 exchange id                  8  4  Int32 exchange id
//  12  4  Int32 n, enciphered body length   12  4  Int32 n, enciphered body length
//  16  n  enciphered body                   16  1  direction: 0 request, 1 response
//                                           17  3  padding (ignored)
//                                           20 16  protocol GUID (not checked on reading)
//                                           36  n  enciphered body
// Clear body of version 14: the message, then the source GUID, then the destination GUID.
// Clear body of a version-3 request: KGuidRequeteCanalV3, then the request; of a response:
// Int32 length, error byte, 3 padding bytes, then the bytes (the error byte comes first in
// the interlocutor's own order).
#pragma once

#include <cstdint>
#include <vector>

#include "core/base/Guid.h"

namespace qv {

struct IChiffreur;

using TypeOctets = std::vector<uint8_t>;

inline constexpr int32_t KVersionProtocoleCanal = 14;
inline constexpr int32_t KVersionProtocoleCanalV3 = 3;
inline constexpr size_t KTailleEnTeteTrameCanal = 16;
inline constexpr size_t KTailleEnTeteTrameCanalV3 = 36;
inline constexpr size_t KTailleGuidsCorpsCanal = 32;
inline constexpr uint8_t KDirectionRequeteV3 = 0;
inline constexpr uint8_t KDirectionReponseV3 = 1;

inline constexpr TGUID KGuidProtocoleCanalV3 = TGUID::De("{7ADC2E09-730C-4963-8A5E-92A1C1D75FB8}");
inline constexpr TGUID KGuidRequeteCanalV3 = TGUID::De("{1776CAEA-EAFE-41E1-B08C-067413C03608}");

inline constexpr char KMessageDonneesRecuesIncorrectes[] = "Les données reçues ont un format incorrect";
inline constexpr char KMessageErreurInterne[] = "Erreur interne";
inline constexpr char KMessageCleChiffrementNonDefinie[] = "Clé de chiffrement non définie.";

// A frame read: its header fields and its body, still enciphered.
struct TypeTrameCanal {
  int32_t Version = 0;
  int32_t Autorisations = 0;
  int32_t IdEchange = 0;
  uint8_t Direction = 0;  // version 3 only
  TypeOctets Corps;
};

// The header of AVersion (14 or 3) in front of the enciphered body.
TypeOctets EcrireTrameCanal(int32_t AVersion, int32_t AAutorisations, int32_t AIdEchange, uint8_t ADirection, const TypeOctets& ACorps);
// Takes a received frame apart; raises Exception(KMessageDonneesRecuesIncorrectes) when it
// is shorter than its header, of another version than AVersion, or when its length field is
// negative or does not match the bytes received.
TypeTrameCanal LireTrameCanal(const TypeOctets& AOctets, int32_t AVersion);

// Version 14: the message followed by the two GUIDs.
TypeOctets CorpsCanal(const TypeOctets& AMessage, const TGUID& AIdSource, const TGUID& AIdCible);
// Takes the GUIDs off the end of AClair, which keeps the message; raises the format error
// for fewer than 32 bytes.
void LireCorpsCanal(TypeOctets& AClair, TGUID& AIdSource, TGUID& AIdCible);

// Version 3.
TypeOctets CorpsRequeteV3(const TypeOctets& ARequete);
// The request of a received body (raises the format error under 16 bytes).
TypeOctets RequeteDeCorpsV3(const TypeOctets& ACorps);
// A response of the interlocutor (error byte, Int32 length, bytes) in the order of version
// 3; raises Exception(KMessageErreurInterne) under 5 bytes.
TypeOctets CorpsReponseV3(const TypeOctets& AReponse);
// Back to the interlocutor's order; raises the format error under 5 bytes.
TypeOctets ReponseDeCorpsV3(const TypeOctets& ACorps);

// The cipher of a message of a channel or a connection: AFixe for a word with 0x100, else the
// channel's key (KMessageCleChiffrementNonDefinie while there is none). Without the key, a
// notification received deciphers to nothing: it is dropped.
TypeOctets ChiffrerMessageCanal(uint32_t AAutorisations, IChiffreur& AFixe, IChiffreur* ACanal, const TypeOctets& AClair);
TypeOctets DechiffrerMessageCanal(uint32_t AAutorisations, IChiffreur& AFixe, IChiffreur* ACanal, const TypeOctets& AChiffre);

}  // namespace qv
