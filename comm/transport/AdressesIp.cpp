#include "comm/transport/AdressesIp.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "comm/transport/UtilitairesSockets.h"
#include "core/base/Formater.h"
#include "core/serialisation/Resultat.h"

namespace qv {

namespace {

std::string SansBlancs(std::string ATexte) {
  std::erase_if(ATexte, [](unsigned char C) { return std::isspace(C); });
  return ATexte;
}

// As the settings' readers trim: every character up to the space at both ends.
std::string SansBordsBlancs(const std::string& ATexte) {
  const auto LBlanc = [](char C) { return static_cast<unsigned char>(C) <= ' '; };
  const auto LDebut = std::find_if_not(ATexte.begin(), ATexte.end(), LBlanc);
  const auto LFin = std::find_if_not(ATexte.rbegin(), ATexte.rend(), LBlanc).base();
  return LDebut < LFin ? std::string(LDebut, LFin) : std::string();
}

// Cuts a "/N" suffix whose N is a decimal number (at most 3 digits) and gives N; -1 and
// the text unchanged when there is none.
int CouperPrefixe(std::string& ATexte) {
  const size_t LBarre = ATexte.rfind('/');
  if (LBarre == std::string::npos) return -1;
  const std::string_view LReste = std::string_view(ATexte).substr(LBarre + 1);
  int LNombre = -1;
  if (LReste.empty() || LReste.size() > 3 ||
      std::from_chars(LReste.data(), LReste.data() + LReste.size(), LNombre).ptr != LReste.data() + LReste.size() ||
      LNombre < 0)
    return -1;
  ATexte.erase(LBarre);
  return LNombre;
}

std::unique_ptr<TIPAddress> LireIPv4(std::string ATexte) {
  const int LPrefixe = CouperPrefixe(ATexte);
  if (LPrefixe > 32) return nullptr;
  const int32_t LPortee = LPrefixe < 0 ? 0 : 128 - LPrefixe;
  // The legacy dotted forms too ("10.1", "0x7f.1"), as system address readers take them.
  in_addr LAdresse = {};
  if (::inet_aton(ATexte.c_str(), &LAdresse) == 0) return nullptr;
  return std::make_unique<TIPAddress>(LAdresse.s_addr, LPortee);
}

std::unique_ptr<TIPAddress> LireIPv6(std::string ATexte) {
  const int LPrefixe = CouperPrefixe(ATexte);
  if (LPrefixe > 128) return nullptr;
  sockaddr_storage LAdresse;
  if (!LireAdresseSocket(AF_INET6, ATexte, LAdresse)) return nullptr;
  return std::make_unique<TIPAddress>(reinterpret_cast<const sockaddr_in6&>(LAdresse).sin6_addr,
                                      LPrefixe < 0 ? 0 : 128 - LPrefixe);
}

// The address as an unsigned number, its bytes most significant first.
std::vector<uint8_t> Octets(const TIPAddress& A) {
  if (A.AddressFamily() == AF_INET) {
    const uint32_t L = ntohl(A.AddressIPv4());
    return {static_cast<uint8_t>(L >> 24), static_cast<uint8_t>(L >> 16), static_cast<uint8_t>(L >> 8), static_cast<uint8_t>(L)};
  }
  return {A.AddressIPv6().s6_addr, A.AddressIPv6().s6_addr + 16};
}

bool Bit(const std::vector<uint32_t>& A, int K) { return (A[A.size() - 1 - K / 32] >> (K % 32)) & 1; }
void MettreBit(std::vector<uint32_t>& A, int K, bool AValeur) {
  uint32_t& LMot = A[A.size() - 1 - K / 32];
  LMot = AValeur ? LMot | (1u << (K % 32)) : LMot & ~(1u << (K % 32));
}

TypeAdresseIP AvecBitsBas(const TypeAdresseIP& A, int ANombre, bool AValeur) {
  TypeAdresseIP LCopie = A;
  if (ANombre == -1) ANombre = A.Prefixe;
  ANombre = std::min(ANombre, LCopie.NombreBits());
  for (int K = 0; K < ANombre; ++K) MettreBit(LCopie.Addr, K, AValeur);
  return LCopie;
}

TypeAdresseIP Bloc(TypeAdresseIP A, int APrefixe) {
  A.Prefixe = APrefixe;
  return A.Dernier(APrefixe);
}

}  // namespace

TIPAddress::TIPAddress(uint32_t AAddressIPv4, int32_t AScope)
    : FAddressFamily(AF_INET), FAddressIPv4(AAddressIPv4), FScope(AScope) {}

TIPAddress::TIPAddress(const in6_addr& AAddressIPv6, int32_t AScope)
    : FAddressFamily(AF_INET6), FAddressIPv6(AAddressIPv6), FScope(AScope) {}

std::unique_ptr<TIPAddress> TIPAddress::Any() { return std::make_unique<TIPAddress>(0u, 0); }
std::unique_ptr<TIPAddress> TIPAddress::Loopback() { return Parse("127.0.0.1"); }

std::unique_ptr<TIPAddress> TIPAddress::Parse(const std::string& ATexte) {
  const std::string LTexte = SansBlancs(ATexte);
  if (auto L = LireIPv4(LTexte)) return L;
  return LireIPv6(LTexte);
}

TRef<IErreur> TIPAddress::TryParse(const std::string& ATexte) {
  std::string LTexteNormalise;
  return TryParse(ATexte, LTexteNormalise);
}

TRef<IErreur> TIPAddress::TryParse(const std::string& ATexte, std::string& ATexteNormalise) {
  const auto LAdresse = Parse(ATexte);
  if (!LAdresse) return InterfaceDe<IErreur>(Creer<TErreur>(Formater("la chaîne %s n'est pas une adresse valide", {ATexte})));
  ATexteNormalise = LAdresse->ToString();
  return nullptr;
}

std::string TIPAddress::EnChaine(uint32_t AAddressIPv4) {
  in_addr L;
  L.s_addr = AAddressIPv4;
  return ::inet_ntoa(L);
}

std::string TIPAddress::ToString() const {
  if (FAddressFamily == AF_INET) return EnChaine(FAddressIPv4);
  char LTexte[INET6_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET6, &FAddressIPv6, LTexte, sizeof(LTexte));
  return FScope > 0 ? fmt::format("{}/{}", LTexte, 128 - FScope) : std::string(LTexte);
}

bool TIPAddress::IsLoopback() const { return FAddressFamily == AF_INET && ntohl(FAddressIPv4) >> 24 == 127; }

bool TIPAddress::IsPrivate() const {
  if (FAddressFamily != AF_INET) return false;
  const uint32_t L = ntohl(FAddressIPv4);
  return (L >> 24) == 10 || (L >> 20) == (172u << 4 | 1) || (L >> 16) == (192u << 8 | 168);
}

bool TPlageAdressesIp::Initialiser(const std::string& ATexte) {
  FDebut.reset();
  FFin.reset();
  const size_t LTiret = ATexte.find('-');
  FDebut = TIPAddress::Parse(ATexte.substr(0, LTiret));
  FFin = TIPAddress::Parse(LTiret == std::string::npos ? ATexte : ATexte.substr(LTiret + 1));
  return FDebut && FFin;
}

bool TPlageAdressesIp::Contient(const TIPAddress* AAdresse) const {
  if (!FDebut || !FFin || !AAdresse) return false;
  if (AAdresse->AddressFamily() != FDebut->AddressFamily() || AAdresse->AddressFamily() != FFin->AddressFamily()) return false;
  const auto LAdresse = Octets(*AAdresse);
  return Octets(*FDebut) <= LAdresse && LAdresse <= Octets(*FFin);
}

bool TPlagesAdressesIp::Initialiser(const std::string& ATexte) {
  Vider();
  bool LToutesLues = true;
  std::string LReste = ATexte;
  while (!LReste.empty()) {
    const size_t LPointVirgule = LReste.find(';');
    auto LPlage = std::make_unique<TPlageAdressesIp>();
    if (LToutesLues) LToutesLues = LPlage->Initialiser(LReste.substr(0, LPointVirgule));
    Ajouter(std::move(LPlage));
    LReste = LPointVirgule == std::string::npos ? std::string() : SansBordsBlancs(LReste.substr(LPointVirgule + 1));
  }
  return LToutesLues;
}

bool TPlagesAdressesIp::Contient(const TIPAddress* AAdresse) const {
  return std::any_of(FPlages.begin(), FPlages.end(), [&](const auto& P) { return P->Contient(AAdresse); });
}

TypeAdresseIP TypeAdresseIP::DepuisAdresseSocket(const sockaddr_storage& AAdresse) {
  TypeAdresseIP L;
  if (AAdresse.ss_family == AF_INET) {
    L.Addr = {ntohl(reinterpret_cast<const sockaddr_in&>(AAdresse).sin_addr.s_addr)};
  } else if (AAdresse.ss_family == AF_INET6) {
    const uint8_t* LOctets = reinterpret_cast<const sockaddr_in6&>(AAdresse).sin6_addr.s6_addr;
    for (int I = 0; I < 4; ++I) {
      uint32_t LMot;
      std::memcpy(&LMot, LOctets + 4 * I, 4);
      L.Addr.push_back(ntohl(LMot));
    }
  }
  return L;
}

TypeAdresseIP TypeAdresseIP::FromString(const std::string& ATexte) {
  std::string LTexte = SansBlancs(ATexte);
  const int LPrefixe = CouperPrefixe(LTexte);
  sockaddr_storage LAdresse;
  if (!LireAdresseSocket(AF_INET, LTexte, LAdresse) && !LireAdresseSocket(AF_INET6, LTexte, LAdresse)) return {};
  TypeAdresseIP L = DepuisAdresseSocket(LAdresse);
  // A prefix longer than the address would make a block of a negative size.
  if (LPrefixe > L.NombreBits()) return {};
  L.Prefixe = LPrefixe < 0 ? 0 : L.NombreBits() - LPrefixe;
  return L;
}

TypeAdresseIP::TypeGenreIP TypeAdresseIP::GenreIP() const {
  switch (Addr.size()) {
    case 0: return Vide;
    case 1: return GenreIPv4;
    case 4: return GenreIPv6;
    default: return Invalide;
  }
}

TypeAdresseIP TypeAdresseIP::Incre(bool& ARetenue) const {
  TypeAdresseIP L = *this;
  ARetenue = !L.Addr.empty();
  for (auto LMot = L.Addr.rbegin(); ARetenue && LMot != L.Addr.rend(); ++LMot) ARetenue = ++*LMot == 0;
  return L;
}

TypeAdresseIP TypeAdresseIP::Decre(bool& ARetenue) const {
  TypeAdresseIP L = *this;
  ARetenue = !L.Addr.empty();
  for (auto LMot = L.Addr.rbegin(); ARetenue && LMot != L.Addr.rend(); ++LMot) ARetenue = (*LMot)-- == 0;
  return L;
}

TypeAdresseIP TypeAdresseIP::Premier(int ANombre) const { return AvecBitsBas(*this, ANombre, false); }
TypeAdresseIP TypeAdresseIP::Dernier(int ANombre) const { return AvecBitsBas(*this, ANombre, true); }

void TypeAdresseIP::ConvertirEnMasque(sockaddr_storage& AAdresse, int& ANombreBits) const {
  AAdresse = {};
  ANombreBits = NombreBits() - Prefixe;
  if (GenreIP() == GenreIPv4) {
    auto& L = reinterpret_cast<sockaddr_in&>(AAdresse);
    L.sin_family = AF_INET;
    L.sin_addr.s_addr = htonl(Addr[0]);
  } else if (GenreIP() == GenreIPv6) {
    auto& L = reinterpret_cast<sockaddr_in6&>(AAdresse);
    L.sin6_family = AF_INET6;
    for (int I = 0; I < 4; ++I) {
      const uint32_t LMot = htonl(Addr[I]);
      std::memcpy(L.sin6_addr.s6_addr + 4 * I, &LMot, 4);
    }
  }
}

void TypeAdresseIP::GetAdressePrefixe(std::string& AAdresse, std::string& APrefixe) const {
  sockaddr_storage LAdresse;
  int LNombreBits;
  ConvertirEnMasque(LAdresse, LNombreBits);
  AAdresse = EcrireAdresseSocket(LAdresse);
  APrefixe = fmt::format("/{}", LNombreBits);
}

std::string TypeAdresseIP::EnChaine() const {
  std::string LAdresse, LPrefixe;
  GetAdressePrefixe(LAdresse, LPrefixe);
  return Prefixe != 0 ? LAdresse + LPrefixe : LAdresse;
}

bool ComparaisonAdresseIP(const TypeAdresseIP& A, const TypeAdresseIP& B, int& ARelation) {
  auto LSigne = [](auto X, auto Y) { return X < Y ? -1 : (X > Y ? 1 : 0); };
  ARelation = LSigne(A.Addr.size(), B.Addr.size());
  for (size_t I = 0; ARelation == 0 && I < A.Addr.size(); ++I) ARelation = LSigne(A.Addr[I], B.Addr[I]);
  if (ARelation == 0) ARelation = LSigne(A.Prefixe, B.Prefixe);
  return ARelation != 0;
}

bool operator<=(const TypeAdresseIP& A, const TypeAdresseIP& B) {
  int LRelation;
  ComparaisonAdresseIP(A, B, LRelation);
  return LRelation <= 0;
}

bool operator>=(const TypeAdresseIP& A, const TypeAdresseIP& B) {
  int LRelation;
  ComparaisonAdresseIP(A, B, LRelation);
  return LRelation >= 0;
}

bool Dans(const TypeAdresseIP& A1, const TypeAdresseIP& A2) {
  const auto LGenre = A1.GenreIP();
  return (LGenre == TypeAdresseIP::GenreIPv4 || LGenre == TypeAdresseIP::GenreIPv6) && A1.Addr.size() == A2.Addr.size() &&
         A2.Prefixe >= A1.Prefixe && A1.Dernier(A2.Prefixe) == A2.Dernier(A2.Prefixe);
}

std::vector<TypeAdresseIP> ConvertirInterval(const TypeAdresseIP& ADebut, const TypeAdresseIP& AFin) {
  const auto LGenre = ADebut.GenreIP();
  if ((LGenre != TypeAdresseIP::GenreIPv4 && LGenre != TypeAdresseIP::GenreIPv6) || AFin.Addr.size() != ADebut.Addr.size())
    return {};
  int H = ADebut.NombreBits() - 1;
  while (H >= 0 && Bit(ADebut.Addr, H) == Bit(AFin.Addr, H)) --H;
  if (H < 0) return {ADebut};
  if (Bit(ADebut.Addr, H)) return ConvertirInterval(AFin, ADebut);

  std::vector<TypeAdresseIP> LBlocs;
  bool LRetenue;
  TypeAdresseIP X = ADebut.Decre(LRetenue);
  const bool LBasEntier = LRetenue || Bit(X.Addr, H);
  if (LBasEntier) {
    LBlocs.push_back(Bloc(ADebut, H));
  } else {
    for (int K = 0; K < H; ++K)
      if (!Bit(X.Addr, K)) {
        MettreBit(X.Addr, K, true);
        LBlocs.push_back(Bloc(X, K));
      }
  }
  TypeAdresseIP Y = AFin.Incre(LRetenue);
  if (!LRetenue && Bit(Y.Addr, H)) {
    for (int K = 0; K < H; ++K)
      if (Bit(Y.Addr, K)) {
        MettreBit(Y.Addr, K, false);
        LBlocs.push_back(Bloc(Y, K));
      }
  } else if (LBasEntier) {
    return {Bloc(AFin, H + 1)};
  } else {
    LBlocs.push_back(Bloc(AFin, H));
  }
  return LBlocs;
}

std::vector<uint32_t> AdressesLocalesIPv4() {
  char LNom[257] = {};
  if (::gethostname(LNom, 256) != 0) return {};
  addrinfo LIndices = {};
  LIndices.ai_family = AF_INET;
  LIndices.ai_socktype = SOCK_STREAM;
  addrinfo* LListe = nullptr;
  if (::getaddrinfo(LNom, nullptr, &LIndices, &LListe) != 0) return {};
  std::vector<uint32_t> LAdresses;
  for (const addrinfo* L = LListe; L; L = L->ai_next)
    LAdresses.push_back(reinterpret_cast<const sockaddr_in*>(L->ai_addr)->sin_addr.s_addr);
  ::freeaddrinfo(LListe);
  return LAdresses;
}

std::vector<std::string> AdressesLocales() {
  std::vector<std::string> LTextes;
  for (uint32_t L : AdressesLocalesIPv4()) LTextes.push_back(TIPAddress::EnChaine(L));
  return LTextes;
}

std::string AdressesLocalesEnChaine() { return fmt::format("{}", fmt::join(AdressesLocales(), ", ")); }

bool EstAdresseBouclage(const std::string& ATexte) {
  const auto L = TIPAddress::Parse(ATexte);
  return L && L->IsLoopback();
}

bool EstAdresseLocale(const std::string& ATexte, bool AAccepterBouclage) {
  const auto L = TIPAddress::Parse(ATexte);
  if (!L) return false;
  if (AAccepterBouclage && L->IsLoopback()) return true;
  const auto LLocales = AdressesLocalesIPv4();
  return L->AddressFamily() == AF_INET && std::find(LLocales.begin(), LLocales.end(), L->AddressIPv4()) != LLocales.end();
}

bool SontAdressesLocales(const std::vector<std::string>& ATextes) {
  return std::all_of(ATextes.begin(), ATextes.end(), [](const std::string& T) { return EstAdresseLocale(T, false); });
}

void LireTaillesTamponsSocket(int ASocket, int32_t& AReception, int32_t& AEmission) {
  auto LLire = [ASocket](int AOption) {
    int LValeur = 0;
    socklen_t LTaille = sizeof(LValeur);
    return ::getsockopt(ASocket, SOL_SOCKET, AOption, &LValeur, &LTaille) == 0 ? LValeur : 0;
  };
  AReception = LLire(SO_RCVBUF);
  AEmission = LLire(SO_SNDBUF);
}

void EcrireTaillesTamponsSocket(int ASocket, int32_t AReception, int32_t AEmission) {
  if (AReception > 0) ::setsockopt(ASocket, SOL_SOCKET, SO_RCVBUF, &AReception, sizeof(AReception));
  if (AEmission > 0) ::setsockopt(ASocket, SOL_SOCKET, SO_SNDBUF, &AEmission, sizeof(AEmission));
}

}  // namespace qv
