#include "comm/transport/UtilitairesSockets.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <memory>

#include <fmt/format.h>

#include "core/base/ErreurSysteme.h"
#include "core/base/Formater.h"

namespace qv {

namespace {

constexpr std::string_view KAdresseNonValide = "L'adresse n'est pas une adresse valide pour ce protocole.";

bool LireNombre(std::string_view ATexte, uint32_t AMaximum, uint32_t& AValeur) {
  if (ATexte.empty() || ATexte.size() > 10) return false;
  const auto [LFin, LErreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), AValeur);
  return LErreur == std::errc() && LFin == ATexte.data() + ATexte.size() && AValeur <= AMaximum;
}

bool LireIPv4(std::string_view ATexte, sockaddr_in& AAdresse) {
  uint32_t LPort = 0;
  const size_t LDeuxPoints = ATexte.find(':');
  if (LDeuxPoints != std::string_view::npos) {
    if (!LireNombre(ATexte.substr(LDeuxPoints + 1), 65535, LPort)) return false;
    ATexte = ATexte.substr(0, LDeuxPoints);
  }
  if (ATexte.size() > INET_ADDRSTRLEN) return false;
  const std::string LAdresse(ATexte);
  if (::inet_pton(AF_INET, LAdresse.c_str(), &AAdresse.sin_addr) != 1) return false;
  AAdresse.sin_family = AF_INET;
  AAdresse.sin_port = htons(static_cast<uint16_t>(LPort));
  return true;
}

bool LireIPv6(std::string_view ATexte, sockaddr_in6& AAdresse) {
  uint32_t LPort = 0;
  if (!ATexte.empty() && ATexte.front() == '[') {
    const size_t LFermant = ATexte.find(']');
    if (LFermant == std::string_view::npos) return false;
    const std::string_view LReste = ATexte.substr(LFermant + 1);
    if (!LReste.empty() && (LReste.front() != ':' || !LireNombre(LReste.substr(1), 65535, LPort))) return false;
    ATexte = ATexte.substr(1, LFermant - 1);
  }
  uint32_t LPortee = 0;
  const size_t LPourcent = ATexte.find('%');
  if (LPourcent != std::string_view::npos) {
    if (!LireNombre(ATexte.substr(LPourcent + 1), UINT32_MAX, LPortee)) return false;
    ATexte = ATexte.substr(0, LPourcent);
  }
  if (ATexte.size() >= INET6_ADDRSTRLEN) return false;
  const std::string LAdresse(ATexte);
  if (::inet_pton(AF_INET6, LAdresse.c_str(), &AAdresse.sin6_addr) != 1) return false;
  AAdresse.sin6_family = AF_INET6;
  AAdresse.sin6_port = htons(static_cast<uint16_t>(LPort));
  AAdresse.sin6_scope_id = LPortee;
  return true;
}

[[noreturn]] void LeverAdresseNonValide() { throw Exception(std::string(KAdresseNonValide)); }

void LeverSiHorsMasque(int APrefixe, int AMaximum) {
  if (APrefixe < 0 || APrefixe > AMaximum) throw Exception(Formater("Masque réseau /%d non valide pour ce protocole", {APrefixe}));
}

}  // namespace

bool LireAdresseSocket(int AFamille, std::string_view ATexte, sockaddr_storage& AAdresse) {
  AAdresse = {};
  bool LLue = false;
  if (AFamille == AF_INET)
    LLue = LireIPv4(ATexte, reinterpret_cast<sockaddr_in&>(AAdresse));
  else if (AFamille == AF_INET6)
    LLue = LireIPv6(ATexte, reinterpret_cast<sockaddr_in6&>(AAdresse));
  if (!LLue) AAdresse = {};
  return LLue;
}

std::string EcrireAdresseSocket(const sockaddr_storage& AAdresse) {
  char LTexte[INET6_ADDRSTRLEN] = {};
  if (AAdresse.ss_family == AF_INET) {
    const auto& L = reinterpret_cast<const sockaddr_in&>(AAdresse);
    ::inet_ntop(AF_INET, &L.sin_addr, LTexte, sizeof(LTexte));
    return L.sin_port ? fmt::format("{}:{}", LTexte, ntohs(L.sin_port)) : std::string(LTexte);
  }
  if (AAdresse.ss_family == AF_INET6) {
    const auto& L = reinterpret_cast<const sockaddr_in6&>(AAdresse);
    ::inet_ntop(AF_INET6, &L.sin6_addr, LTexte, sizeof(LTexte));
    std::string LResultat = LTexte;
    if (L.sin6_scope_id) LResultat += fmt::format("%{}", L.sin6_scope_id);
    return L.sin6_port ? fmt::format("[{}]:{}", LResultat, ntohs(L.sin6_port)) : LResultat;
  }
  return {};
}

std::string SupprimerZerosNonSignificatifs(std::string_view ATexte) {
  std::string LResultat;
  std::string_view LGroupe;
  size_t LDebut = 0;
  auto LVider = [&](size_t AFin) {
    LGroupe = ATexte.substr(LDebut, AFin - LDebut);
    const size_t LPremier = LGroupe.find_first_not_of('0');
    LResultat += LPremier == std::string_view::npos ? std::string_view("0") : LGroupe.substr(LPremier);
  };
  for (size_t I = 0; I < ATexte.size(); ++I) {
    if (ATexte[I] >= '0' && ATexte[I] <= '9') continue;
    LVider(I);
    LResultat += ATexte[I];
    LDebut = I + 1;
  }
  LVider(ATexte.size());
  return LResultat;
}

sockaddr_storage ChaineVersAdresseIP(int AFamille, const std::string& ATexte) {
  const std::string LTexte = AFamille == AF_INET ? SupprimerZerosNonSignificatifs(ATexte) : ATexte;
  sockaddr_storage LAdresse;
  if (!LireAdresseSocket(AFamille, LTexte, LAdresse)) {
    const int LCode = AFamille == AF_INET || AFamille == AF_INET6 ? EINVAL : EAFNOSUPPORT;
    throw Exception(Formater("Adresse invalide (WSAStringToAddress, %0:d) : %1:s", {LCode, TexteErreurSysteme(LCode)}));
  }
  return LAdresse;
}

std::string AdresseIPVersChaine(const sockaddr_storage& AAdresse) {
  std::string LTexte = EcrireAdresseSocket(AAdresse);
  if (LTexte.empty())
    throw Exception(Formater("Adresse invalide (WSAAddressToString, %0:d) : %1:s", {EAFNOSUPPORT, TexteErreurSysteme(EAFNOSUPPORT)}));
  return LTexte;
}

const sockaddr_storage& VerifierIPv4(const sockaddr_storage& AAdresse) {
  if (AAdresse.ss_family != AF_INET) LeverAdresseNonValide();
  return AAdresse;
}

const sockaddr_storage& VerifierIPv6(const sockaddr_storage& AAdresse) {
  if (AAdresse.ss_family != AF_INET6) LeverAdresseNonValide();
  return AAdresse;
}

uint16_t PortIPv4(const sockaddr_storage& AAdresse) {
  return ntohs(reinterpret_cast<const sockaddr_in&>(VerifierIPv4(AAdresse)).sin_port);
}

uint16_t PortIPv6(const sockaddr_storage& AAdresse) {
  return ntohs(reinterpret_cast<const sockaddr_in6&>(VerifierIPv6(AAdresse)).sin6_port);
}

void MasquerBits(const uint8_t* ASource, uint8_t* ADestination, int ANombreBits) {
  for (; ANombreBits > 7; ANombreBits -= 8) *ADestination++ = *ASource++;
  if (ANombreBits > 0) *ADestination = static_cast<uint8_t>(*ASource & (0xFF << (8 - ANombreBits)));
}

sockaddr_storage ReseauIPv4(const sockaddr_storage& AAdresse, int APrefixe) {
  VerifierIPv4(AAdresse);
  LeverSiHorsMasque(APrefixe, 32);
  sockaddr_storage LReseau = {};
  auto& L = reinterpret_cast<sockaddr_in&>(LReseau);
  L.sin_family = AF_INET;
  MasquerBits(reinterpret_cast<const uint8_t*>(&reinterpret_cast<const sockaddr_in&>(AAdresse).sin_addr),
              reinterpret_cast<uint8_t*>(&L.sin_addr), APrefixe);
  return LReseau;
}

sockaddr_storage ReseauIPv6(const sockaddr_storage& AAdresse, int APrefixe) {
  VerifierIPv6(AAdresse);
  LeverSiHorsMasque(APrefixe, 128);
  sockaddr_storage LReseau = {};
  auto& L = reinterpret_cast<sockaddr_in6&>(LReseau);
  L.sin6_family = AF_INET6;
  MasquerBits(reinterpret_cast<const sockaddr_in6&>(AAdresse).sin6_addr.s6_addr, L.sin6_addr.s6_addr, APrefixe);
  return LReseau;
}

sockaddr_storage ReseauIP(const sockaddr_storage& AAdresse, int APrefixe) {
  return AAdresse.ss_family == AF_INET6 ? ReseauIPv6(AAdresse, APrefixe) : ReseauIPv4(AAdresse, APrefixe);
}

TypeTableauAdressesWinsock ResoudreAdresse(const std::string& ANom, const std::string& AService, int AFlags,
                                           int AFamille, int ATypeSocket, int AProtocole) {
  addrinfo LIndices = {};
  LIndices.ai_flags = AFlags;
  LIndices.ai_family = AFamille;
  LIndices.ai_socktype = ATypeSocket;
  LIndices.ai_protocol = AProtocole;
  addrinfo* LListe = nullptr;
  const int LCode = ::getaddrinfo(ANom.empty() ? nullptr : ANom.c_str(), AService.empty() ? nullptr : AService.c_str(),
                                  &LIndices, &LListe);
  if (LCode != 0) {
    const std::string LTexte = LCode == EAI_SYSTEM ? TexteErreurSysteme(errno) : ::gai_strerror(LCode);
    throw Exception(Formater(
        "Échec de la résolution DNS du nom \"%0:s\" (GetAddrInfoW, %1:d) : %2:s.\r\nVeuillez vérifier que l'adresse saisie \"%0:s\" est correcte.",
        {ANom, LCode, LTexte}));
  }
  std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> LGarde(LListe, &::freeaddrinfo);
  TypeTableauAdressesWinsock LAdresses;
  for (const addrinfo* L = LListe; L; L = L->ai_next) {
    sockaddr_storage LAdresse = {};
    std::memcpy(&LAdresse, L->ai_addr, std::min<size_t>(L->ai_addrlen, sizeof(LAdresse)));
    LAdresses.push_back(LAdresse);
  }
  return LAdresses;
}

sockaddr_storage PremiereAdresseIPv4(const TypeTableauAdressesWinsock& AAdresses) {
  for (const sockaddr_storage& L : AAdresses)
    if (L.ss_family == AF_INET) return L;
  if (AAdresses.empty()) throw Exception(std::string(KAdresseNonValide));
  return AAdresses.front();
}

uint32_t ErreurSocketSiEchec(bool ASucces) { return CodeDerniereErreurSiEchec(ASucces); }

std::string MessageErreurSocket(std::string_view AFormat) {
  const uint32_t LCode = DerniereErreurSysteme();
  return Formater(AFormat, {LCode, TexteErreurSysteme(LCode)});
}

Exception* CreerExceptionErreurSocket(std::string_view AFormat) { return new Exception(MessageErreurSocket(AFormat)); }

void LireParametresReseau(std::string& ANomHote, std::string& ANomDomaine) {
  char LNom[256] = {};
  if (::gethostname(LNom, sizeof(LNom) - 1) != 0) {
    const uint32_t LCode = DerniereErreurSysteme();
    throw Exception(Formater("Impossible d'accéder aux paramètres réseau (0x%.8x) : %s", {LCode, TexteErreurSysteme(LCode)}));
  }
  std::string LComplet = LNom;
  // The canonical name carries the DNS domain when the host name itself has none.
  addrinfo LIndices = {};
  LIndices.ai_flags = AI_CANONNAME;
  addrinfo* LListe = nullptr;
  if (LComplet.find('.') == std::string::npos && ::getaddrinfo(LNom, nullptr, &LIndices, &LListe) == 0) {
    if (LListe->ai_canonname) LComplet = LListe->ai_canonname;
    ::freeaddrinfo(LListe);
  }
  const size_t LPoint = LComplet.find('.');
  ANomHote = LComplet.substr(0, LPoint);
  ANomDomaine = LPoint == std::string::npos ? std::string() : LComplet.substr(LPoint + 1);
}

std::string NomCompletMachine() {
  std::string LHote, LDomaine;
  LireParametresReseau(LHote, LDomaine);
  return LDomaine.empty() ? LHote : LHote + "." + LDomaine;
}

std::string NomHoteMachine() {
  std::string LHote, LDomaine;
  LireParametresReseau(LHote, LDomaine);
  return LHote;
}

std::string NomDomaineMachine() {
  std::string LHote, LDomaine;
  LireParametresReseau(LHote, LDomaine);
  return LDomaine;
}

namespace {

// The inode of the first socket of /proc/net/tcp or tcp6 whose local port is APort.
uint64_t InodeSocketSurPort(uint16_t APort) {
  for (const char* LFichier : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream LTable(LFichier);
    std::string LLigne;
    std::getline(LTable, LLigne);  // the column titles
    while (std::getline(LTable, LLigne)) {
      // "  0: 0100007F:1F90 00000000:0000 0A 00000000:00000000 00:00000000 00000000  1000 0 12345 ..."
      char LLocale[64] = {};
      unsigned LPort = 0;
      unsigned long long LInode = 0;
      if (std::sscanf(LLigne.c_str(), " %*d: %63[0-9A-Fa-f]:%x %*s %*s %*s %*s %*s %*s %*s %llu", LLocale, &LPort, &LInode) == 3 &&
          LPort == APort && LInode != 0)
        return LInode;
    }
  }
  return 0;
}

struct TFermerDossier {
  void operator()(DIR* ADossier) const { ::closedir(ADossier); }
};
using TDossier = std::unique_ptr<DIR, TFermerDossier>;

std::string NomProcessusDetenteur(uint64_t AInode) {
  const std::string LCible = fmt::format("socket:[{}]", AInode);
  TDossier LProc(::opendir("/proc"));
  if (!LProc) return {};
  while (const dirent* LProcessus = ::readdir(LProc.get())) {
    if (!std::all_of(LProcessus->d_name, LProcessus->d_name + std::strlen(LProcessus->d_name), ::isdigit)) continue;
    const std::string LDossierFd = fmt::format("/proc/{}/fd", LProcessus->d_name);
    TDossier LFds(::opendir(LDossierFd.c_str()));
    if (!LFds) continue;  // another user's process
    while (const dirent* LFd = ::readdir(LFds.get())) {
      char LLien[64] = {};
      const std::string LChemin = LDossierFd + "/" + LFd->d_name;
      const ssize_t LLu = ::readlink(LChemin.c_str(), LLien, sizeof(LLien) - 1);
      if (LLu <= 0 || LCible != std::string_view(LLien, static_cast<size_t>(LLu))) continue;
      std::string LNom;
      std::getline(std::ifstream(fmt::format("/proc/{}/comm", LProcessus->d_name)), LNom);
      return LNom;
    }
  }
  return {};
}

}  // namespace

std::string NomModuleUtilisantPortTcp(uint16_t APort) {
  const uint64_t LInode = InodeSocketSurPort(APort);
  return LInode ? NomProcessusDetenteur(LInode) : std::string();
}

}  // namespace qv
