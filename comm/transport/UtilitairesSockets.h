// The small socket utilities that the endpoints, the address types and the TCP layer share:
// texts to socket addresses and back (the forms "a.b.c.d:p" and "[v6]:p"), networks of a
// prefix length, name resolution, the machine's names and the program that holds a port.
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Exceptions.h"

namespace qv {

using TypeTableauAdressesWinsock = std::vector<sockaddr_storage>;

// Reads "a.b.c.d", "a.b.c.d:port" (AF_INET) or "v6", "v6%scope", "[v6]", "[v6]:port",
// "[v6%scope]:port" (AF_INET6) into a zeroed storage; false when the text is none of them.
bool LireAdresseSocket(int AFamille, std::string_view ATexte, sockaddr_storage& AAdresse);
// The text of an address: "a.b.c.d:port" or "[v6]:port", the port left out when it is 0
// (then an IPv6 address has no brackets); empty for another family.
std::string EcrireAdresseSocket(const sockaddr_storage& AAdresse);

// An IPv4 text has each run of digits rewritten without its leading zeros (so that no
// group reads as octal); raises "Adresse invalide (WSAStringToAddress, …)" when unreadable.
sockaddr_storage ChaineVersAdresseIP(int AFamille, const std::string& ATexte);
// Raises "Adresse invalide (WSAAddressToString, …)" for a family that has no text.
std::string AdresseIPVersChaine(const sockaddr_storage& AAdresse);
// The IPv4 rewrite alone: "010.001.000.1:08" gives "10.1.0.1:8".
std::string SupprimerZerosNonSignificatifs(std::string_view ATexte);

const sockaddr_storage& VerifierIPv4(const sockaddr_storage& AAdresse);
const sockaddr_storage& VerifierIPv6(const sockaddr_storage& AAdresse);
uint16_t PortIPv4(const sockaddr_storage& AAdresse);
uint16_t PortIPv6(const sockaddr_storage& AAdresse);
// A zeroed storage holding the family and the first APrefixe bits of the address.
sockaddr_storage ReseauIPv4(const sockaddr_storage& AAdresse, int APrefixe);
sockaddr_storage ReseauIPv6(const sockaddr_storage& AAdresse, int APrefixe);
// The network of either family, raising for any other.
sockaddr_storage ReseauIP(const sockaddr_storage& AAdresse, int APrefixe);
void MasquerBits(const uint8_t* ASource, uint8_t* ADestination, int ANombreBits);

TypeTableauAdressesWinsock ResoudreAdresse(const std::string& ANom, const std::string& AService, int AFlags,
                                           int AFamille, int ATypeSocket, int AProtocole);
sockaddr_storage PremiereAdresseIPv4(const TypeTableauAdressesWinsock& AAdresses);

uint32_t ErreurSocketSiEchec(bool ASucces);
// AFormat filled with the last error code and its system text.
std::string MessageErreurSocket(std::string_view AFormat);
Exception* CreerExceptionErreurSocket(std::string_view AFormat);

void LireParametresReseau(std::string& ANomHote, std::string& ANomDomaine);
std::string NomCompletMachine();
std::string NomHoteMachine();
std::string NomDomaineMachine();
// The name of the program listening on or connected from the local TCP port; empty when
// nothing holds it or the process cannot be seen.
std::string NomModuleUtilisantPortTcp(uint16_t APort);

}  // namespace qv
