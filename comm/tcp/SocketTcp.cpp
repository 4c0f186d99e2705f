#include "comm/tcp/SocketTcp.h"

#include <sys/socket.h>

#include <boost/asio/io_context.hpp>
#include <arpa/inet.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <cerrno>
#include <chrono>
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

std::shared_ptr<TSocketTcp> TSocketTcp::AdopterAccepte(platform::TBouclePrincipale& ABoucle, int ADescripteur,
                                                       const sockaddr_in& ADistante) {
  // What Adopter asks the system is known already: an accept under load pays no extra call.
  auto LEtat = std::make_unique<TEtat>(*static_cast<asio::io_context*>(ABoucle.Contexte()), ADescripteur);
  LEtat->Socket.assign(asio::ip::tcp::v4(), ADescripteur);
  LEtat->Distante = ADistante;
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

namespace {

// Accepts are taken in batches on each readiness, a bounded number per turn so that the
// connections already open are served in between.
constexpr int KAcceptationsParTour = 64;
// Out of descriptors or memory: the pending connection stays readable, so accepting pauses
// instead of waking the loop again at once.
constexpr auto KPauseAcceptation = std::chrono::milliseconds(100);

}  // namespace

struct TEcouteTcp::TEtat : std::enable_shared_from_this<TEtat> {
  explicit TEtat(platform::TBouclePrincipale& ABoucle)
      : Boucle(ABoucle),
        Accepteur(*static_cast<asio::io_context*>(ABoucle.Contexte())),
        Pause(*static_cast<asio::io_context*>(ABoucle.Contexte())) {}

  void Attendre() {
    Accepteur.async_wait(asio::socket_base::wait_read, [LEtat = weak_from_this()](const boost::system::error_code& E) {
      // Held for the batch: a handler may close the listener or let its owner go.
      const auto L = LEtat.lock();
      if (!E && L && L->Accepteur.is_open()) L->Accepter();
    });
  }

  void Accepter() {
    for (int I = 0; I < KAcceptationsParTour; ++I) {
      sockaddr_in LDistante{};
      socklen_t LTaille = sizeof(LDistante);
      const int LDescripteur =
          ::accept4(Accepteur.native_handle(), reinterpret_cast<sockaddr*>(&LDistante), &LTaille, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (LDescripteur < 0) {
        const int LCode = errno;
        if (LCode == EAGAIN || LCode == EWOULDBLOCK) break;
        // The peer gave up before we took it: nothing to report.
        if (LCode == EINTR || LCode == ECONNABORTED || LCode == EPROTO) continue;
        if (Erreur) Erreur(LCode);
        if (!Accepteur.is_open()) return;
        if (LCode == EMFILE || LCode == ENFILE || LCode == ENOBUFS || LCode == ENOMEM) {
          Pause.expires_after(KPauseAcceptation);
          Pause.async_wait([LEtat = weak_from_this()](const boost::system::error_code& E) {
            const auto L = LEtat.lock();
            if (!E && L && L->Accepteur.is_open()) L->Attendre();
          });
          return;
        }
        break;
      }
      Acceptation(TSocketTcp::AdopterAccepte(Boucle, LDescripteur, LDistante));
      if (!Accepteur.is_open()) return;
    }
    Attendre();
  }

  platform::TBouclePrincipale& Boucle;
  asio::ip::tcp::acceptor Accepteur;
  asio::steady_timer Pause;
  TSurAcceptation Acceptation;
  TSurErreur Erreur;
};

TEcouteTcp::TEcouteTcp(platform::TBouclePrincipale& ABoucle) : FEtat(std::make_shared<TEtat>(ABoucle)) {}

TEcouteTcp::~TEcouteTcp() { Fermer(); }

void TEcouteTcp::Ouvrir(const sockaddr_in& AAdresse, TSurAcceptation AAcceptation, TSurErreur AErreur) {
  Fermer();
  const asio::ip::tcp::endpoint LPoint(asio::ip::address_v4(ntohl(AAdresse.sin_addr.s_addr)), ntohs(AAdresse.sin_port));
  boost::system::error_code E;
  auto& LAccepteur = FEtat->Accepteur;
  LAccepteur.open(asio::ip::tcp::v4(), E);
  if (!E) LAccepteur.set_option(asio::socket_base::reuse_address(true), E);
  if (!E) LAccepteur.bind(LPoint, E);
  if (!E) LAccepteur.listen(asio::socket_base::max_listen_connections, E);
  if (!E) LAccepteur.non_blocking(true, E);
  if (E) {
    boost::system::error_code LIgnore;
    LAccepteur.close(LIgnore);
    throw ESocketError(Formater("Erreur socket %d (%s)", {E.value(), E.message()}), E.value());
  }
  FEtat->Acceptation = std::move(AAcceptation);
  FEtat->Erreur = std::move(AErreur);
  FEtat->Attendre();
}

void TEcouteTcp::Fermer() {
  boost::system::error_code E;
  FEtat->Pause.cancel();
  if (FEtat->Accepteur.is_open()) FEtat->Accepteur.close(E);
}

bool TEcouteTcp::Ouverte() const { return FEtat->Accepteur.is_open(); }

int TEcouteTcp::Descripteur() const { return Ouverte() ? FEtat->Accepteur.native_handle() : -1; }

uint16_t TEcouteTcp::Port() const {
  boost::system::error_code E;
  const auto LPoint = Ouverte() ? FEtat->Accepteur.local_endpoint(E) : asio::ip::tcp::endpoint();
  return E ? 0 : LPoint.port();
}

}  // namespace qv
