// A connected TCP socket driven by the main loop: its read and write events are one-shot
// waits for readiness, after which the owner reads or writes without blocking. The socket
// lives as long as someone holds it: a wait in progress holds it too, and closing cancels
// the waits. And the listening socket that hands over the connections it accepts. Asio stays
// in the .cpp.
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "core/base/BufferDynamique.h"
#include "core/base/Exceptions.h"

namespace qv {

namespace platform {
class TBouclePrincipale;
}

// A receive or send that failed for another reason than a full or empty socket.
class ESocketError : public Exception {
public:
  ESocketError(std::string AMessage, int ACode) : Exception(std::move(AMessage)), FCode(ACode) {}
  std::string ClassName() const override { return "ESocketError"; }
  int FCode;
};

class TSocketTcp final : public ISocketBufferDynamique, public std::enable_shared_from_this<TSocketTcp> {
public:
  using TEvenement = std::function<void(TSocketTcp&)>;

  // Takes ADescripteur, a connected stream socket, and makes it non-blocking.
  static std::shared_ptr<TSocketTcp> Adopter(platform::TBouclePrincipale& ABoucle, int ADescripteur);
  // Takes an IPv4 socket just accepted non-blocking, whose peer the accept gave.
  static std::shared_ptr<TSocketTcp> AdopterAccepte(platform::TBouclePrincipale& ABoucle, int ADescripteur,
                                                    const sockaddr_in& ADistante);
  // Starts connecting to AAdresse without blocking; AConnexion is called once with 0 when
  // connected or the error code, unless the socket was closed meanwhile.
  static std::shared_ptr<TSocketTcp> Connecter(platform::TBouclePrincipale& ABoucle, const sockaddr_in& AAdresse,
                                               std::function<void(TSocketTcp&, int ACodeErreur)> AConnexion);
  ~TSocketTcp() override;
  TSocketTcp(const TSocketTcp&) = delete;
  TSocketTcp& operator=(const TSocketTcp&) = delete;

  int Descripteur() const;
  bool Connecte() const;
  // The peer's and our IPv4 address; zeroed for another family or a closed socket.
  sockaddr_in AdresseDistante() const;
  sockaddr_in AdresseLocale() const;
  // One call of AEvenement when the socket is readable (or writable); nothing when one
  // is armed already or the socket is closed.
  void AttendreLecture(TEvenement AEvenement);
  void AttendreEcriture(TEvenement AEvenement);
  bool AttenteEcritureArmee() const;
  // Cancels the waits and closes the descriptor; the waits' events are not called.
  void Fermer();

  int32_t ReceiveLength() override;
  // Both raise ESocketError on a failure; a socket that would block gives 0.
  int32_t ReceiveBuf(void* ABuf, int32_t ACount) override;
  int32_t SendBuf(const void* ABuf, int32_t ACount) override;

  // The owner's data about the connection.
  int32_t FIdentConnexion = 0;

private:
  struct TEtat;
  explicit TSocketTcp(std::unique_ptr<TEtat> AEtat);
  void Attendre(bool ALecture, TEvenement AEvenement);
  std::unique_ptr<TEtat> FEtat;
};

// A listening IPv4 socket on the main loop. Each connection it accepts reaches AAcceptation
// as a connected, non-blocking socket; a failed accept reaches AErreur with its code, and
// accepting pauses a moment when the process is out of descriptors.
class TEcouteTcp {
public:
  using TSurAcceptation = std::function<void(const std::shared_ptr<TSocketTcp>& ASocket)>;
  using TSurErreur = std::function<void(int ACodeErreur)>;

  explicit TEcouteTcp(platform::TBouclePrincipale& ABoucle);
  ~TEcouteTcp();
  TEcouteTcp(const TEcouteTcp&) = delete;
  TEcouteTcp& operator=(const TEcouteTcp&) = delete;

  // Binds AAdresse (address reuse on) and listens; raises ESocketError when it cannot.
  void Ouvrir(const sockaddr_in& AAdresse, TSurAcceptation AAcceptation, TSurErreur AErreur);
  // Stops accepting; the handlers are not called again.
  void Fermer();
  bool Ouverte() const;
  int Descripteur() const;
  // The bound port (the one chosen by the system for port 0); 0 when closed.
  uint16_t Port() const;

private:
  struct TEtat;
  std::shared_ptr<TEtat> FEtat;
};

}  // namespace qv
