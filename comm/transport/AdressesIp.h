// The three forms of an IP address: TIPAddress (one address as an object, read from the
// texts people type), TypeAdresseIP (an address or a block of addresses as a value, with
// order, containment and the cutting of a range into blocks) and the ranges "first-last"
// of the settings; with helpers on the local host's addresses and socket buffer sizes.
// Readers of texts never raise: they give null, an error object or an empty value.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Interface.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {

struct IErreur;

class TIPAddress {
public:
  TIPAddress(uint32_t AAddressIPv4, int32_t AScope);  // network byte order
  TIPAddress(const in6_addr& AAddressIPv6, int32_t AScope);

  static std::unique_ptr<TIPAddress> Any();
  static std::unique_ptr<TIPAddress> Loopback();
  // Null when the text is no address; blanks are ignored and a "/N" suffix is the prefix.
  static std::unique_ptr<TIPAddress> Parse(const std::string& ATexte);
  // Null on success, with the normalised text in ATexteNormalise.
  static TRef<IErreur> TryParse(const std::string& ATexte);
  static TRef<IErreur> TryParse(const std::string& ATexte, std::string& ATexteNormalise);
  static std::string EnChaine(uint32_t AAddressIPv4);

  std::string ToString() const;
  bool IsLoopback() const;
  bool IsPrivate() const;

  int32_t AddressFamily() const { return FAddressFamily; }
  uint32_t AddressIPv4() const { return FAddressIPv4; }
  const in6_addr& AddressIPv6() const { return FAddressIPv6; }
  int32_t Scope() const { return FScope; }

private:
  int32_t FAddressFamily;
  uint32_t FAddressIPv4 = 0;
  in6_addr FAddressIPv6 = {};
  int32_t FScope;
};

class TPlageAdressesIp {
public:
  // "first-last" or one address; true when both bounds were read.
  bool Initialiser(const std::string& ATexte);
  bool Contient(const TIPAddress* AAdresse) const;

private:
  std::unique_ptr<TIPAddress> FDebut;
  std::unique_ptr<TIPAddress> FFin;
};

class TPlagesAdressesIp {
public:
  // Ranges separated by ";"; after the first unreadable one the rest stay unread.
  bool Initialiser(const std::string& ATexte);
  void Vider() { FPlages.clear(); }
  void Ajouter(std::unique_ptr<TPlageAdressesIp> APlage) { FPlages.push_back(std::move(APlage)); }
  bool Contient(const TIPAddress* AAdresse) const;
  size_t Nombre() const { return FPlages.size(); }

private:
  std::vector<std::unique_ptr<TPlageAdressesIp>> FPlages;
};

// An address (1 word for IPv4, 4 for IPv6, most significant first, host order) with the
// number of host bits of its block (0 for one address).
struct TypeAdresseIP {
  enum TypeGenreIP { Vide, GenreIPv4, GenreIPv6, Invalide };

  std::vector<uint32_t> Addr;
  int32_t Prefixe = 0;

  static TypeAdresseIP Create(const std::string& ATexte) { return FromString(ATexte); }
  // Empty when the text is no address or its prefix does not fit the family.
  static TypeAdresseIP FromString(const std::string& ATexte);
  static TypeAdresseIP DepuisAdresseSocket(const sockaddr_storage& AAdresse);

  TypeAdresseIP Copie() const { return *this; }
  TypeGenreIP GenreIP() const;
  bool EstVide() const { return GenreIP() == Vide; }
  int NombreBits() const { return static_cast<int>(Addr.size()) * 32; }

  TypeAdresseIP Incre(bool& ARetenue) const;
  TypeAdresseIP Decre(bool& ARetenue) const;
  // ANombre -1 stands for Prefixe; 0 or less gives the copy.
  TypeAdresseIP Premier(int ANombre = -1) const;
  TypeAdresseIP Dernier(int ANombre = -1) const;

  void GetAdressePrefixe(std::string& AAdresse, std::string& APrefixe) const;
  std::string EnChaine() const;
  void ConvertirEnMasque(sockaddr_storage& AAdresse, int& ANombreBits) const;

  // Words, not Prefixe.
  friend bool operator==(const TypeAdresseIP& A, const TypeAdresseIP& B) { return A.Addr == B.Addr; }
  friend bool operator<=(const TypeAdresseIP& A, const TypeAdresseIP& B);
  friend bool operator>=(const TypeAdresseIP& A, const TypeAdresseIP& B);
};
QV_ENREGISTREMENT(TypeAdresseIP, Addr, Prefixe)

// Word count, then words, then Prefixe; true when A and B differ.
bool ComparaisonAdresseIP(const TypeAdresseIP& A, const TypeAdresseIP& B, int& ARelation);
// A1 lies in the block A2.
bool Dans(const TypeAdresseIP& A1, const TypeAdresseIP& A2);
// The fewest blocks covering ADebut..AFin, each given by its last address: the lower ones
// in increasing order, then the upper ones in decreasing order. Empty when the bounds are
// not two addresses of one family.
std::vector<TypeAdresseIP> ConvertirInterval(const TypeAdresseIP& ADebut, const TypeAdresseIP& AFin);

// The IPv4 addresses of the local host's name, as texts or network-order words.
std::vector<std::string> AdressesLocales();
std::vector<uint32_t> AdressesLocalesIPv4();
std::string AdressesLocalesEnChaine();
bool EstAdresseBouclage(const std::string& ATexte);
bool EstAdresseLocale(const std::string& ATexte, bool AAccepterBouclage);
bool SontAdressesLocales(const std::vector<std::string>& ATextes);
// Each size 0 when it cannot be read; only sizes above 0 are written.
void LireTaillesTamponsSocket(int ASocket, int32_t& AReception, int32_t& AEmission);
void EcrireTaillesTamponsSocket(int ASocket, int32_t AReception, int32_t AEmission);

}  // namespace qv
