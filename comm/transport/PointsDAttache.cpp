#include "comm/transport/PointsDAttache.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <map>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <fmt/format.h>

#include "comm/transport/UtilitairesSockets.h"
#include "core/base/Formater.h"

namespace asio = boost::asio;

namespace qv {

// The openings that wait for their socket to be ready: a pending accept waits until the
// listening socket is readable, a pending connect until its socket is writable. Each socket
// waited on is watched through one Asio descriptor that never owns it.
class TAttentesOuverture : public std::enable_shared_from_this<TAttentesOuverture> {
public:
  // Finishes the opening when the socket is ready: 0 or an errno value, AEncore to wait more.
  using TAchever = std::function<uint32_t(bool& AEncore)>;

  ~TAttentesOuverture() {
    for (auto& [LFd, LDescripteur] : FDescripteurs) LDescripteur->release();
  }

  void Attendre(TypeContexteES& AContexte, TypeCanal ACanal, int AFdAttendu, bool ALecture, TAchever AAchever,
                TFinOuvertureCanal AFin) {
    auto LOuverture = std::make_shared<TOuverture>(TOuverture{AFdAttendu, ALecture, std::move(AAchever), std::move(AFin)});
    FEnAttente[ACanal] = LOuverture;
    auto& LDescripteur = FDescripteurs[AFdAttendu];
    if (!LDescripteur) LDescripteur = std::make_unique<asio::posix::stream_descriptor>(AContexte, AFdAttendu);
    Armer(ACanal, LOuverture);
  }

  void Abandonner(TypeCanal ACanal) {
    const auto L = FEnAttente.find(ACanal);
    if (L == FEnAttente.end()) return;
    L->second->Annulee = true;
    const int LFd = L->second->FdAttendu;
    FEnAttente.erase(L);
    LibererSiInutile(LFd);
  }

  // The socket AFd is about to close: the openings that wait on it end with ECANCELED.
  void OublierSocket(int AFd, TypeContexteES* AContexte) {
    for (auto L = FEnAttente.begin(); L != FEnAttente.end();) {
      if (L->second->FdAttendu != AFd) {
        ++L;
        continue;
      }
      L->second->Annulee = true;
      if (AContexte) asio::post(*AContexte, [LFin = std::move(L->second->Fin)] { LFin(ECANCELED); });
      L = FEnAttente.erase(L);
    }
    LibererSiInutile(AFd);
  }

private:
  struct TOuverture {
    int FdAttendu;
    bool Lecture;
    TAchever Achever;
    TFinOuvertureCanal Fin;
    bool Annulee = false;
  };

  void Armer(TypeCanal ACanal, const std::shared_ptr<TOuverture>& AOuverture) {
    using TDescripteur = asio::posix::stream_descriptor;
    FDescripteurs[AOuverture->FdAttendu]->async_wait(
        AOuverture->Lecture ? TDescripteur::wait_read : TDescripteur::wait_write,
        [LMoi = weak_from_this(), ACanal, AOuverture](const boost::system::error_code& AErreur) {
          const auto LAttentes = LMoi.lock();
          if (!LAttentes || AOuverture->Annulee) return;
          bool LEncore = false;
          const uint32_t LCode = AErreur ? static_cast<uint32_t>(AErreur == asio::error::operation_aborted ? ECANCELED : AErreur.value())
                                         : AOuverture->Achever(LEncore);
          if (LEncore) return LAttentes->Armer(ACanal, AOuverture);
          LAttentes->FEnAttente.erase(ACanal);
          LAttentes->LibererSiInutile(AOuverture->FdAttendu);
          AOuverture->Fin(LCode);
        });
  }

  void LibererSiInutile(int AFd) {
    for (const auto& [LCanal, LOuverture] : FEnAttente)
      if (LOuverture->FdAttendu == AFd) return;
    const auto L = FDescripteurs.find(AFd);
    if (L == FDescripteurs.end()) return;
    L->second->release();
    FDescripteurs.erase(L);
  }

  std::map<TypeCanal, std::shared_ptr<TOuverture>> FEnAttente;
  std::map<int, std::unique_ptr<asio::posix::stream_descriptor>> FDescripteurs;
};

namespace {

socklen_t LongueurAdresse(const sockaddr_storage& AAdresse) {
  switch (AAdresse.ss_family) {
    case AF_INET: return sizeof(sockaddr_in);
    case AF_INET6: return sizeof(sockaddr_in6);
    default: return sizeof(AAdresse);
  }
}

uint32_t Erreur() { return static_cast<uint32_t>(errno); }

uint32_t Fermer(TypeCanal ACanal) {
  if (ACanal == KCanalInvalide) return 0;
  return ::close(static_cast<int>(ACanal)) == 0 ? 0 : Erreur();
}

void RendreBloquant(int AFd) { ::fcntl(AFd, F_SETFL, ::fcntl(AFd, F_GETFL) & ~O_NONBLOCK); }

// One connection of the listening socket put in place of the channel's placeholder socket,
// so that the channel keeps the descriptor it was given before the connection came.
uint32_t Accepter(int AEcoute, TypeCanal ACanal, bool& AEncore) {
  const int LConnexion = ::accept4(AEcoute, nullptr, nullptr, SOCK_CLOEXEC);
  if (LConnexion < 0) {
    AEncore = errno == EAGAIN || errno == EWOULDBLOCK || errno == ECONNABORTED || errno == EINTR || errno == EPROTO;
    return AEncore ? 0 : Erreur();
  }
  AEncore = false;
  const uint32_t LCode = ::dup3(LConnexion, static_cast<int>(ACanal), O_CLOEXEC) < 0 ? Erreur() : 0;
  ::close(LConnexion);
  return LCode;
}

bool AdresseUnix(const std::string& AChemin, sockaddr_un& AAdresse) {
  AAdresse = {};
  AAdresse.sun_family = AF_UNIX;
  if (AChemin.empty() || AChemin.size() >= sizeof(AAdresse.sun_path)) return false;
  AChemin.copy(AAdresse.sun_path, AChemin.size());
  return true;
}

// The missing folders of the socket's path, traversable by the group only when it is admitted.
void CreerDossiers(const std::string& AChemin, mode_t AMode) {
  for (size_t LBarre = AChemin.find('/', 1); LBarre != std::string::npos; LBarre = AChemin.find('/', LBarre + 1))
    ::mkdir(AChemin.substr(0, LBarre).c_str(), AMode);
}

int TypeSocketTube(bool AModeMessage) { return AModeMessage ? SOCK_SEQPACKET : SOCK_STREAM; }

std::string DescriptionTcp(std::string_view ARole, int ACanal) {
  sockaddr_storage LLocale = {}, LDistante = {};
  socklen_t LTailleLocale = sizeof(LLocale), LTailleDistante = sizeof(LDistante);
  if (::getsockname(ACanal, reinterpret_cast<sockaddr*>(&LLocale), &LTailleLocale) != 0 ||
      ::getpeername(ACanal, reinterpret_cast<sockaddr*>(&LDistante), &LTailleDistante) != 0)
    return {};
  return Formater(R"({"type":"tcp","role":"%0:s","localaddress":"%1:s","remoteaddress":"%2:s","handle":"0x%3:x"})",
                  {ARole, EchapperJson(AdresseIPVersChaine(LLocale)), EchapperJson(AdresseIPVersChaine(LDistante)),
                   static_cast<uint64_t>(ACanal)});
}

std::string DescriptionTube(std::string_view ARole, const std::string& ANom, TypeCanal ACanal) {
  return Formater(R"({"type":"namedpipe","role":"%0:s","name":"%1:s","handle":"0x%2:x"})",
                  {ARole, EchapperJson(ANom), static_cast<uint64_t>(ACanal)});
}

}  // namespace

std::string EchapperJson(std::string_view ATexte) {
  std::string LResultat;
  for (const char C : ATexte) {
    switch (C) {
      case '"': LResultat += "\\\""; break;
      case '\\': LResultat += "\\\\"; break;
      case '\n': LResultat += "\\n"; break;
      case '\r': LResultat += "\\r"; break;
      case '\t': LResultat += "\\t"; break;
      default:
        if (static_cast<unsigned char>(C) < 0x20)
          LResultat += fmt::format("\\u{:04x}", static_cast<unsigned>(C));
        else
          LResultat += C;
    }
  }
  return LResultat;
}

TPointDAttacheBase::TPointDAttacheBase() : TAvecInterfaces(true), FAttentes(std::make_shared<TAttentesOuverture>()) {}
TPointDAttacheBase::~TPointDAttacheBase() = default;

void TPointDAttacheBase::AbandonnerOuverture(TypeCanal ACanal) { FAttentes->Abandonner(ACanal); }

// --- Pipe server: a listening Unix-domain socket at the pipe's path.

TPointDAttacheServeurTubesNommes::TPointDAttacheServeurTubesNommes(std::string ANom, uint32_t AModeOuverture, uint32_t AModeDonnees,
                                                                   uint32_t ANbInstancesMax, uint32_t ATailleTamponSortie,
                                                                   uint32_t ATailleTamponEntree, uint32_t ATimeoutParDefaut,
                                                                   const std::string& ASddl)
    : FNom(std::move(ANom)),
      FModeOuverture(AModeOuverture),
      FModeDonnees(AModeDonnees),
      FNbInstancesMax(ANbInstancesMax),
      FTailleTamponSortie(ATailleTamponSortie),
      FTailleTamponEntree(ATailleTamponEntree),
      FTimeoutParDefaut(ATimeoutParDefaut) {
  if (!ASddl.empty()) {
    FDroits = CreerDroitsWindows(ASddl, false);
    FDroitsSocket = FDroits->Droits();
  }
}

// The loop may be gone by now: pending openings are dropped without a word.
TPointDAttacheServeurTubesNommes::~TPointDAttacheServeurTubesNommes() {
  FContexte = nullptr;
  FermerSocketEcoute();
}

uint32_t TPointDAttacheServeurTubesNommes::CreerSocketEcoute() {
  sockaddr_un LAdresse;
  if (!AdresseUnix(FNom, LAdresse)) return ENAMETOOLONG;
  const int LType = TypeSocketTube(EstModeMessage());
  const int LFd = ::socket(AF_UNIX, LType | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (LFd < 0) return Erreur();
  CreerDossiers(FNom, FDroitsSocket.GroupeAdmis ? 0750 : 0700);
  const auto LLier = [&] { return ::bind(LFd, reinterpret_cast<const sockaddr*>(&LAdresse), sizeof(LAdresse)) == 0; };
  bool LLie = LLier();
  if (!LLie && errno == EADDRINUSE) {
    // Another server that still answers keeps its name; a socket file left by a server that
    // died (nobody listening) is taken over.
    struct stat LEtat;
    const int LSonde = ::socket(AF_UNIX, LType | SOCK_CLOEXEC, 0);
    const bool LMort = LSonde >= 0 && ::connect(LSonde, reinterpret_cast<const sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0 &&
                       errno == ECONNREFUSED && ::lstat(FNom.c_str(), &LEtat) == 0 && S_ISSOCK(LEtat.st_mode);
    if (LSonde >= 0) ::close(LSonde);
    if (LMort && ::unlink(FNom.c_str()) == 0) LLie = LLier();
    if (!LMort) errno = EADDRINUSE;
  }
  struct stat LEtat;
  if (!LLie || ::chmod(FNom.c_str(), FDroitsSocket.Mode()) != 0 || ::stat(FNom.c_str(), &LEtat) != 0 || ::listen(LFd, SOMAXCONN) != 0) {
    const uint32_t LCode = Erreur();
    if (LLie) ::unlink(FNom.c_str());
    ::close(LFd);
    return LCode;
  }
  FGroupeSocket = LEtat.st_gid;
  FInodeSocket = LEtat.st_ino;
  FSocketEcoute = LFd;
  return 0;
}

void TPointDAttacheServeurTubesNommes::FermerSocketEcoute() {
  if (FSocketEcoute < 0) return;
  FAttentes->OublierSocket(FSocketEcoute, FContexte);
  // Only our own file: a later server may have taken the name over.
  struct stat LEtat;
  if (::lstat(FNom.c_str(), &LEtat) == 0 && LEtat.st_ino == FInodeSocket) ::unlink(FNom.c_str());
  ::close(FSocketEcoute);
  FSocketEcoute = -1;
}

uint32_t TPointDAttacheServeurTubesNommes::Desactiver() {
  FermerSocketEcoute();
  return 0;
}

uint32_t TPointDAttacheServeurTubesNommes::OuvrirCanal(TypeContexteES& AContexte, TFinOuvertureCanal AFin, TypeCanal& ACanal) {
  if (FCanaux.size() >= FNbInstancesMax) return EBUSY;
  if (FSocketEcoute < 0) {
    if (const uint32_t LCode = CreerSocketEcoute()) return LCode;
    FContexte = &AContexte;
  }
  FModeOuverture &= ~KFileFlagFirstPipeInstance;
  const int LCanal = ::socket(AF_UNIX, TypeSocketTube(EstModeMessage()) | SOCK_CLOEXEC, 0);
  if (LCanal < 0) return Erreur();
  ACanal = static_cast<TypeCanal>(LCanal);
  FCanaux.insert(ACanal);
  const int LEcoute = FSocketEcoute;
  const int LSortie = static_cast<int>(FTailleTamponSortie), LEntree = static_cast<int>(FTailleTamponEntree);
  auto LAchever = [LEcoute, LCanal, LSortie, LEntree](bool& AEncore) {
    const uint32_t LCode = Accepter(LEcoute, static_cast<TypeCanal>(LCanal), AEncore);
    if (LCode == 0 && !AEncore) EcrireTaillesTamponsSocket(LCanal, LEntree, LSortie);
    return LCode;
  };
  // A client that is already waiting is taken at once.
  bool LEncore = false;
  const uint32_t LCode = LAchever(LEncore);
  if (!LEncore) return LCode;
  FAttentes->Attendre(AContexte, ACanal, LEcoute, true, std::move(LAchever), std::move(AFin));
  return KOuvertureEnCours;
}

bool TPointDAttacheServeurTubesNommes::DecrireCanal(TypeCanal ACanal, std::string& ADescription) {
  if (!FCanaux.contains(ACanal) || !platform::PairSocketAdmis(static_cast<int>(ACanal), FDroitsSocket, FGroupeSocket)) return false;
  ADescription = DescriptionTube("server", FNom, ACanal);
  return true;
}

uint32_t TPointDAttacheServeurTubesNommes::FermerCanal(TypeCanal ACanal) {
  if (ACanal == KCanalInvalide) return 0;
  AbandonnerOuverture(ACanal);
  FCanaux.erase(ACanal);
  const bool LDeconnecte = ::shutdown(static_cast<int>(ACanal), SHUT_RDWR) == 0 || errno == ENOTCONN;
  const uint32_t LCodeDeconnexion = LDeconnecte ? 0 : Erreur();
  const uint32_t LCode = Fermer(ACanal);
  return LCodeDeconnexion ? LCodeDeconnexion : LCode;
}

// --- Pipe client.

TPointDAttacheClientTubeNomme::TPointDAttacheClientTubeNomme(std::string ANom, uint32_t AAccesDesire, uint32_t AMode)
    : FNom(std::move(ANom)), FAccesDesire(AAccesDesire), FMode(AMode) {}

uint32_t TPointDAttacheClientTubeNomme::OuvrirCanal(TypeContexteES&, TFinOuvertureCanal, TypeCanal& ACanal) {
  if (FCanalOuvert) return 0;
  FCanalOuvert = true;
  sockaddr_un LAdresse;
  if (!AdresseUnix(FNom, LAdresse)) return ENAMETOOLONG;
  const int LFd = ::socket(AF_UNIX, TypeSocketTube(EstModeMessage()) | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (LFd < 0) return Erreur();
  // Non-blocking, so that a server whose queue is full answers EAGAIN (busy) at once.
  if (::connect(LFd, reinterpret_cast<const sockaddr*>(&LAdresse), sizeof(LAdresse)) != 0) {
    const uint32_t LCode = Erreur();
    ::close(LFd);
    return LCode;
  }
  RendreBloquant(LFd);
  ACanal = static_cast<TypeCanal>(LFd);
  return 0;
}

bool TPointDAttacheClientTubeNomme::DecrireCanal(TypeCanal ACanal, std::string& ADescription) {
  ADescription = DescriptionTube("client", FNom, ACanal);
  return true;
}

uint32_t TPointDAttacheClientTubeNomme::FermerCanal(TypeCanal ACanal) { return Fermer(ACanal); }

// --- TCP server.

TPointDAttacheServeurSockets::TPointDAttacheServeurSockets(const sockaddr_storage& AAdresse, TRef<IFiltreSockets> AFiltre,
                                                           int32_t ANbMaxConnexionsEnAttente)
    : FAdresse(AAdresse), FFiltre(std::move(AFiltre)), FNbMaxConnexionsEnAttente(ANbMaxConnexionsEnAttente) {}

TPointDAttacheServeurSockets::~TPointDAttacheServeurSockets() {
  FContexte = nullptr;
  Desactiver();
}

uint32_t TPointDAttacheServeurSockets::Activer(TypeContexteES& AContexte) {
  if (FSocketServeur >= 0) return 0;
  FContexte = &AContexte;
  FSocketServeur = ::socket(FAdresse.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
  if (FSocketServeur < 0) return Erreur();
  // A restarted server takes its port back at once; two live listeners still cannot share it.
  const int LOui = 1;
  ::setsockopt(FSocketServeur, SOL_SOCKET, SO_REUSEADDR, &LOui, sizeof(LOui));
  if (::bind(FSocketServeur, reinterpret_cast<const sockaddr*>(&FAdresse), LongueurAdresse(FAdresse)) != 0 ||
      ::listen(FSocketServeur, FNbMaxConnexionsEnAttente) != 0)
    return Erreur();
  return 0;
}

uint32_t TPointDAttacheServeurSockets::Desactiver() {
  if (FSocketServeur < 0) return 0;
  FAttentes->OublierSocket(FSocketServeur, FContexte);
  const uint32_t LCode = ::close(FSocketServeur) == 0 ? 0 : Erreur();
  FSocketServeur = -1;
  return LCode;
}

sockaddr_storage TPointDAttacheServeurSockets::AdresseEcoute() const {
  sockaddr_storage LAdresse = {};
  socklen_t LTaille = sizeof(LAdresse);
  if (FSocketServeur < 0 || ::getsockname(FSocketServeur, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille) != 0) return FAdresse;
  return LAdresse;
}

uint32_t TPointDAttacheServeurSockets::OuvrirCanal(TypeContexteES& AContexte, TFinOuvertureCanal AFin, TypeCanal& ACanal) {
  if (FSocketServeur < 0) return ENOTSOCK;
  const int LCanal = ::socket(FAdresse.ss_family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (LCanal < 0) return Erreur();
  ACanal = static_cast<TypeCanal>(LCanal);
  const int LEcoute = FSocketServeur;
  auto LAchever = [LEcoute, LCanal](bool& AEncore) { return Accepter(LEcoute, static_cast<TypeCanal>(LCanal), AEncore); };
  bool LEncore = false;
  const uint32_t LCode = LAchever(LEncore);
  if (!LEncore) return LCode;
  FAttentes->Attendre(AContexte, ACanal, LEcoute, true, std::move(LAchever), std::move(AFin));
  return KOuvertureEnCours;
}

bool TPointDAttacheServeurSockets::DecrireCanal(TypeCanal ACanal, std::string& ADescription) {
  try {
    sockaddr_storage LDistante = {};
    socklen_t LTaille = sizeof(LDistante);
    if (::getpeername(static_cast<int>(ACanal), reinterpret_cast<sockaddr*>(&LDistante), &LTaille) != 0) return false;
    if (FFiltre && !FFiltre->EstAutorisee(ACanal, LDistante)) return false;
    ADescription = DescriptionTcp("server", static_cast<int>(ACanal));
    return !ADescription.empty();
  } catch (const std::exception&) {
    // A peer of another family than the filter's is refused like any other.
    return false;
  }
}

uint32_t TPointDAttacheServeurSockets::FermerCanal(TypeCanal ACanal) {
  AbandonnerOuverture(ACanal);
  return Fermer(ACanal);
}

// --- TCP client.

TPointDAttacheClientSocket::TPointDAttacheClientSocket(const sockaddr_storage& AAdresse) : FAdresse(AAdresse) {
  FAdresseLocale.ss_family = AAdresse.ss_family;
}

uint32_t TPointDAttacheClientSocket::OuvrirCanal(TypeContexteES& AContexte, TFinOuvertureCanal AFin, TypeCanal& ACanal) {
  if (FCanalOuvert) return 0;
  FCanalOuvert = true;
  const int LFd = ::socket(FAdresse.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
  if (LFd < 0) return Erreur();
  const bool LLie = ::bind(LFd, reinterpret_cast<const sockaddr*>(&FAdresseLocale), LongueurAdresse(FAdresseLocale)) == 0;
  const bool LConnecte =
      LLie && ::connect(LFd, reinterpret_cast<const sockaddr*>(&FAdresse), LongueurAdresse(FAdresse)) == 0;
  const bool LEnCours = LLie && !LConnecte && errno == EINPROGRESS;
  if (!LConnecte && !LEnCours) {
    const uint32_t LCode = Erreur();
    ::close(LFd);
    return LCode;
  }
  ACanal = static_cast<TypeCanal>(LFd);
  auto LAchever = [LFd](bool& AEncore) -> uint32_t {
    AEncore = false;
    int LErreur = 0;
    socklen_t LTaille = sizeof(LErreur);
    if (::getsockopt(LFd, SOL_SOCKET, SO_ERROR, &LErreur, &LTaille) != 0) return Erreur();
    if (LErreur == 0) RendreBloquant(LFd);
    return static_cast<uint32_t>(LErreur);
  };
  if (LConnecte) {
    bool LEncore;
    return LAchever(LEncore);
  }
  FAttentes->Attendre(AContexte, ACanal, LFd, false, std::move(LAchever), std::move(AFin));
  return KOuvertureEnCours;
}

bool TPointDAttacheClientSocket::DecrireCanal(TypeCanal ACanal, std::string& ADescription) {
  try {
    ADescription = DescriptionTcp("client", static_cast<int>(ACanal));
  } catch (const std::exception&) {
    ADescription.clear();
  }
  return !ADescription.empty();
}

uint32_t TPointDAttacheClientSocket::FermerCanal(TypeCanal ACanal) {
  AbandonnerOuverture(ACanal);
  return Fermer(ACanal);
}

}  // namespace qv
