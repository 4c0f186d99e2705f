// The frames of the TCP protocol: an outer frame (signature, kind, size, payload) wrapping an
// order frame (signature, genre, order code, connection id, length, bytes). Building them, and
// taking them out of a connection's reception buffer with the reader's checks in their order.
// Every fault of a frame reaches the caller as EMauvaisFormatEchangeDonneesException.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Exceptions.h"

namespace qv {

class TBufferDynamique;

using TypeOctetsTcp = std::vector<uint8_t>;
// The pieces of an order's bytes; they are joined last first (see ConstruireTrameOrdre).
using TypePiecesOrdre = std::vector<TypeOctetsTcp>;

// Both are 5; the first is also the default packet-format version of host messages.
inline constexpr uint8_t KVersionOrdreReseau = 5;
inline constexpr uint8_t KVersionOrdres = 5;
inline constexpr uint8_t KGenreZlib = 1;
inline constexpr uint8_t KGenreBrut = 3;
inline constexpr int32_t KTailleMaxTrame = 524'288'000;
inline constexpr uint32_t KTailleEnteteTrame = 13;
inline constexpr uint32_t KTailleEnteteOrdre = 21;
inline constexpr uint32_t KTailleEnteteOrdreReseau = 14;
// "VexSyst" in bytes 1 to 7, byte 0 (the version) zero.
inline constexpr uint64_t KSignatureTrame = 0x7473795378655600ull;
inline constexpr uint64_t KMasqueSignature = 0xFFFFFFFFFFFFFF00ull;

enum : uint32_t {
  CM_HEARTBIT = 0,
  CM_ENVOYER_HOST = 6,
  CM_ENVOYER_OrdreReseau = 0x70003,
  CM_DEMANDER_IDENT_CONNEXION = 0x110001,
  CM_ENVOYER_IDENT_CONNEXION = 0x110002,
  CM_NOTIFDECONNEXIONCLIENTPASSERELLE = 0x110004,
};

class EMauvaiseVersionPaquet : public Exception {
public:
  EMauvaiseVersionPaquet() : Exception("Mauvais format de paquet") {}
  std::string ClassName() const override { return "EMauvaiseVersionPaquet"; }
};

// A fault of a frame or an order; FNomCanal describes the channel on which it was seen.
class EMauvaisFormatEchangeDonneesException : public Exception {
public:
  EMauvaisFormatEchangeDonneesException(std::string ARaison, std::string ANomCanal)
      : Exception(std::move(ARaison)), FNomCanal(std::move(ANomCanal)) {}
  std::string ClassName() const override { return "EMauvaisFormatEchangeDonneesException"; }
  std::string FNomCanal;
};

struct TypeOrdreTcp {
  uint8_t Version = 0;
  uint8_t Genre = 0;
  uint32_t Ordre = 0;
  int32_t IdentConnexion = 0;
  TypeOctetsTcp Octets;
};

// The bytes that go on the socket for an order: the 21-byte order header, then the pieces
// from the last to the first; kind 3 for CM_ENVOYER_OrdreReseau, kind 1 (zlib) otherwise.
// The pieces are cleared.
TypeOctetsTcp ConstruireTrameOrdre(int32_t AIdentConnexion, uint32_t AOrdreId, TypePiecesOrdre& APieces);
// The outer frame around an order frame: kind 1 deflates it (zlib wrapper, default level).
TypeOctetsTcp EncapsulerTrame(uint8_t AVersion, uint8_t AGenre, TypeOctetsTcp AOrdre);
// The pieces of CM_ENVOYER_OrdreReseau: the parameter, then its 14-byte header.
TypePiecesOrdre PiecesOrdreReseau(int32_t AIdentConnexion, int32_t AAutorisations, TypeOctetsTcp AParametre);

enum class TypeResultatTrame : uint8_t {
  trAucune,             // nothing whole in the buffer: it is kept for the next read event
  trOrdre,              // an order to dispatch
  trVide,               // a frame of size 0 was consumed: decoding goes on
  trOrdreReseauRejete,  // a network order in a compressed frame was consumed and dropped
};

// Takes the next frame out of ABuffer. ATailleMax (at most KTailleMaxTrame) bounds the frame's
// size and its inflated order frame. A bad version or signature, and any other fault,
// empty the buffer and raise EMauvaisFormatEchangeDonneesException on ANomCanal;
// std::bad_alloc passes as it is.
TypeResultatTrame DecoderEnteteTrame(TBufferDynamique& ABuffer, TypeOrdreTcp& AOrdre, const std::string& ANomCanal,
                                     int32_t ATailleMax = KTailleMaxTrame);
// Opens an order frame (inflated first for kind 1); raises EMauvaiseVersionPaquet, or
// EReadError when the bytes end early.
TypeOrdreTcp DecoderOrdre(uint8_t AGenreTrame, TypeOctetsTcp APayload, int32_t ATailleMax = KTailleMaxTrame);

// The payloads of the orders, with the size checks of their receivers. A fault raises
// EMauvaisFormatEchangeDonneesException on ANomCanal (the description of the order's connection).

inline constexpr int32_t KTailleMinHost = 10;
inline constexpr int32_t KTailleMaxHost = 102'400;

struct TypeParametresDemandeIdentConnexionAvecCanal {
  int32_t IdentConnexionClient = 0;
  sockaddr_in AdresseIpClient{};
  std::string NomCanal;
};

struct TypeIdentConnexionTcp {
  int32_t IdentLocal = 0;
  int32_t IdentFinal = 0;
  int32_t IdentServeurDonnees = 0;
  int32_t IdentConnexionAnnexe = 0;
};

struct TypeOrdreReseauRecu {
  int32_t AutorisationsSpeciales = 0;
  TypeOctetsTcp Parametre;
};

// The address travels as the 16 bytes of a Windows sockaddr_in: family little-endian, then
// port and address in network order, then 8 zero bytes.
TypeOctetsTcp EcrireDemandeIdentConnexion(const TypeParametresDemandeIdentConnexionAvecCanal& AParametres);
TypeParametresDemandeIdentConnexionAvecCanal LireDemandeIdentConnexion(const TypeOrdreTcp& AOrdre,
                                                                       const std::string& ANomCanal);
TypeOctetsTcp EcrireIdentConnexion(const TypeIdentConnexionTcp& AIdents);
TypeIdentConnexionTcp LireIdentConnexion(const TypeOrdreTcp& AOrdre, const std::string& ANomCanal);
TypeOctetsTcp EcrireNotifDeconnexionClientPasserelle(int32_t AIdentConnexionServeur);
int32_t LireNotifDeconnexionClientPasserelle(const TypeOrdreTcp& AOrdre, const std::string& ANomCanal);
// The parameter is what follows the 14-byte header, as long as the header says; a length that
// is negative or runs past the order's bytes is refused.
TypeOrdreReseauRecu LireOrdreReseau(const TypeOrdreTcp& AOrdre, const std::string& ANomCanal);
void VerifierHeartBit(const TypeOrdreTcp& AOrdre, const std::string& ANomCanal);
void VerifierTailleHost(const TypeOrdreTcp& AOrdre, const std::string& ANomCanal);
[[noreturn]] void LeverOrdreInconnu(const TypeOrdreTcp& AOrdre, const std::string& ANomCanal);

}  // namespace qv
