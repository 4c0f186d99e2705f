// The TCP server's table of connected clients: one entry per direct connection and per client
// that a relay carries over its own connection, with the five sorted lookups the server and
// its owner use. Lives on the main thread and takes no lock.
#pragma once

#include <netinet/in.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/serialisation/Enregistrement.h"
#include "model/records/CustomXi.h"
#include "model/records/IndexComparaison.h"

namespace qv {

class TBufferDynamique;
class TSocketTcp;

// Counted down by the activity check; set back by every read.
inline constexpr int32_t KCompteurActiviteInitial = 18;

struct TypeClientIP {
  // For a relayed client, the address its relay reported.
  sockaddr_in Adresse{};
  // Null for a relayed client, and after a disconnection that kept the entry.
  std::shared_ptr<TSocketTcp> SocketClient;
  // A disconnection removes a ready entry, and only clears the socket of one that is not.
  bool ConnexionPrete = false;
  bool ConnexionDirecte = false;
  int32_t IdentConnexion = 0;
  // The direct connection that carries this one; itself for a direct connection.
  int32_t IdentConnexionParent = 0;
  // The identifier another server knows this connection by; 0 when none was attached.
  int32_t IdentConnexionServeur = 0;
  std::string NomCanal;
  // Emission (first) and reception (second); the table holds one reference on each.
  std::array<TBufferDynamique*, 2> BuffersCommunication{};
  int32_t CompteurActivite = 0;
  // Its host message announced a relay: it may ask identifiers for the clients it carries.
  bool Relais = false;
  // It sent an order under its own identifier: orders for connection 0 are foreign from then on.
  bool Identifiee = false;
  // A login succeeded on it: its frames are no longer held to the smaller size.
  bool Authentifiee = false;
  // Disconnected with a reason: nothing more is read from it until its socket closes.
  bool EnFermeture = false;
};
QV_ENREGISTREMENT(TypeClientIP, Adresse, SocketClient, ConnexionPrete, ConnexionDirecte, IdentConnexion,
                  IdentConnexionParent, IdentConnexionServeur, NomCanal, BuffersCommunication, CompteurActivite, Relais,
                  Identifiee, Authentifiee, EnFermeture)

// Lookups give the article number and a copy of the record; changes are written back.
class TXiClientConnecte : public TXi<TypeClientIP> {
public:
  TXiClientConnecte();

  // The first article whose identifier is AIdent; 0 when none.
  uint32_t NumeroDIdent(int32_t AIdent) const;
  bool TrouverDIdent(int32_t AIdent, uint32_t& ANumero, TypeClientIP& AClient) const;
  bool TrouverDeSocket(const TSocketTcp* ASocket, uint32_t& ANumero, TypeClientIP& AClient) const;
  bool TrouverDIdentServeur(int32_t AIdentConnexionServeur, uint32_t& ANumero, TypeClientIP& AClient) const;
  // The entries whose parent is AIdentConnexion, that entry itself left out, in the order of
  // the parent lookup.
  std::vector<uint32_t> Enfants(int32_t AIdentConnexion) const;
  int32_t NombreEnfants(int32_t AIdentConnexion) const;
  // No lookup is keyed on the activity counter: it changes in place, without the copy and the
  // index hooks of a write-back (every read and every check changes it).
  void AffecterCompteurActivite(uint32_t ANumero, int32_t ACompteur) {
    static_cast<TypeClientIP*>(GetPtrContenuDeNumero(ANumero))->CompteurActivite = ACompteur;
  }

  // Unique, by identifier; the activity check walks it.
  TIndexComparaison<TypeClientIP>* IndexParIdent() const { return FIndexParIdent; }
  // By socket (pointer value), then identifier.
  TIndexComparaison<TypeClientIP>* IndexParSocket() const { return FIndexParSocket; }
  TIndexComparaison<TypeClientIP>* IndexParIdentServeur() const { return FIndexParIdentServeur; }
  // By parent, then identifier; deactivation closes the sockets in this order.
  TIndexComparaison<TypeClientIP>* IndexParParent() const { return FIndexParParent; }
  // By the 16 bytes of the address.
  TIndexComparaison<TypeClientIP>* IndexParAdresse() const { return FIndexParAdresse; }

private:
  bool Lire(uint32_t ANumero, uint32_t& ARetour, TypeClientIP& AClient) const;

  TIndexComparaison<TypeClientIP>* FIndexParIdent;
  TIndexComparaison<TypeClientIP>* FIndexParSocket;
  TIndexComparaison<TypeClientIP>* FIndexParIdentServeur;
  TIndexComparaison<TypeClientIP>* FIndexParParent;
  TIndexComparaison<TypeClientIP>* FIndexParAdresse;
};

}  // namespace qv
