#include "comm/tcp/SocketTcp.h"

#include <sys/socket.h>

#include <boost/asio/io_context.hpp>
#include <arpa/inet.h>

#include <boost/asio/ip/tcp.hpp>

#include <cerrno>
#include <cstring>

#include "core/base/Formater.h"
#include "platform/BouclePrincipale.h"

namespace qv {

namespace asio = boost::asio;

struct TSocketTcp::TEtat {
  TEtat(asio::io_context& AContexte, int ADescripteur) : Socket(AContexte), Appels(ADescripteur) {}
  asio::ip::tcp::socket Socket;
  TSocketDescripteur Appels;
  bool LectureArmee = false;
  bool EcritureArmee = false;
  // Read once the connection is made: every read event hands the peer's address on.
  sockaddr_in Distante{};
};

std::shared_ptr<TSocketTcp> TSocketTcp::Adopter(platform::TBouclePrincipale& ABoucle, int ADescripteur) {
  auto LEtat = std::make_unique<TEtat>(*static_cast<asio::io_context*>(ABoucle.Contexte()), ADescripteur);
  sockaddr_storage LAdresse{};
  socklen_t LTaille = sizeof(LAdresse);
  ::getsockname(ADescripteur, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille);
  LEtat->Socket.assign(LAdresse.ss_family == AF_INET6 ? asio::ip::tcp::v6() : asio::ip::tcp::v4(), ADescripteur);
  LEtat->Socket.non_blocking(true);
  return std::shared_ptr<TSocketTcp>(new TSocketTcp(std::move(LEtat)));
}

std::shared_ptr<TSocketTcp> TSocketTcp::Connecter(platform::TBouclePrincipale& ABoucle, const sockaddr_in& AAdresse,
                                                  std::function<void(TSocketTcp&, int)> AConnexion) {
  auto LEtat = std::make_unique<TEtat>(*static_cast<asio::io_context*>(ABoucle.Contexte()), -1);
  LEtat->Socket.open(asio::ip::tcp::v4());
  LEtat->Socket.non_blocking(true);
  LEtat->Appels = TSocketDescripteur(LEtat->Socket.native_handle());
  std::shared_ptr<TSocketTcp> L(new TSocketTcp(std::move(LEtat)));
  const asio::ip::tcp::endpoint LPoint(asio::ip::address_v4(ntohl(AAdresse.sin_addr.s_addr)), ntohs(AAdresse.sin_port));
  // The connection holds the socket until it ends, as the waits do.
  L->FEtat->Socket.async_connect(LPoint, [LSocket = L, LConnexion = std::move(AConnexion)](const boost::system::error_code& E) {
    if (E == asio::error::operation_aborted || !LSocket->Connecte()) return;
    LConnexion(*LSocket, E.value());
  });
  return L;
}

TSocketTcp::TSocketTcp(std::unique_ptr<TEtat> AEtat) : FEtat(std::move(AEtat)) {}

TSocketTcp::~TSocketTcp() { Fermer(); }

int TSocketTcp::Descripteur() const { return FEtat->Socket.is_open() ? FEtat->Socket.native_handle() : -1; }

bool TSocketTcp::Connecte() const { return FEtat->Socket.is_open(); }

namespace {

sockaddr_in AdresseIPv4(int ADescripteur, bool ALocale) {
  sockaddr_storage LAdresse{};
  socklen_t LTaille = sizeof(LAdresse);
  auto* LPointeur = reinterpret_cast<sockaddr*>(&LAdresse);
  sockaddr_in L{};
  const int LResultat = ALocale ? ::getsockname(ADescripteur, LPointeur, &LTaille) : ::getpeername(ADescripteur, LPointeur, &LTaille);
  if (LResultat == 0 && LAdresse.ss_family == AF_INET) std::memcpy(&L, &LAdresse, sizeof(L));
  return L;
}

}  // namespace

sockaddr_in TSocketTcp::AdresseDistante() const {
  if (!Connecte()) return {};
  if (FEtat->Distante.sin_family != AF_INET) FEtat->Distante = AdresseIPv4(Descripteur(), false);
  return FEtat->Distante;
}

sockaddr_in TSocketTcp::AdresseLocale() const { return Connecte() ? AdresseIPv4(Descripteur(), true) : sockaddr_in{}; }

void TSocketTcp::AttendreLecture(TEvenement AEvenement) { Attendre(true, std::move(AEvenement)); }

void TSocketTcp::AttendreEcriture(TEvenement AEvenement) { Attendre(false, std::move(AEvenement)); }

bool TSocketTcp::AttenteEcritureArmee() const { return FEtat->EcritureArmee; }

void TSocketTcp::Attendre(bool ALecture, TEvenement AEvenement) {
  bool& LArmee = ALecture ? FEtat->LectureArmee : FEtat->EcritureArmee;
  if (LArmee || !Connecte()) return;
  LArmee = true;
  // The wait holds the socket, so that the event finds it even when its owner let it go.
  FEtat->Socket.async_wait(ALecture ? asio::socket_base::wait_read : asio::socket_base::wait_write,
                           [LSocket = shared_from_this(), ALecture, LEvenement = std::move(AEvenement)](const boost::system::error_code& E) {
                             (ALecture ? LSocket->FEtat->LectureArmee : LSocket->FEtat->EcritureArmee) = false;
                             if (E || !LSocket->Connecte()) return;
                             LEvenement(*LSocket);
                           });
}

void TSocketTcp::Fermer() {
  if (!FEtat->Socket.is_open()) return;
  boost::system::error_code E;
  FEtat->Socket.shutdown(asio::socket_base::shutdown_both, E);
  FEtat->Socket.close(E);
}

int32_t TSocketTcp::ReceiveLength() { return Connecte() ? FEtat->Appels.ReceiveLength() : 0; }

namespace {

int32_t VerifierAppel(int32_t AResultat) {
  if (AResultat >= 0) return AResultat;
  const int LCode = errno;
  if (LCode == EAGAIN || LCode == EWOULDBLOCK || LCode == EINTR) return 0;
  throw ESocketError(Formater("Erreur socket %d (%s)", {LCode, std::strerror(LCode)}), LCode);
}

}  // namespace

int32_t TSocketTcp::ReceiveBuf(void* ABuf, int32_t ACount) {
  if (!Connecte()) return 0;
  return VerifierAppel(FEtat->Appels.ReceiveBuf(ABuf, ACount));
}

int32_t TSocketTcp::SendBuf(const void* ABuf, int32_t ACount) {
  if (!Connecte()) return 0;
  return VerifierAppel(FEtat->Appels.SendBuf(ABuf, ACount));
}

}  // namespace qv
