// The publication parameters of a data server or of one of its secondary servers: where it
// listens (data and administration), whether the link is enciphered, its root, the host it
// was last seen on and its public address. The first form of the record held the three
// ports as texts; it is still read from older users bases and converted explicitly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Fichiers.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {

struct TypeParametresPublication {
  std::string AdresseIPEcoute;
  uint16_t PortTcpEcoute = 0;
  std::string AdresseIPEcouteAdmin;
  uint16_t PortTcpAdmin = 0;
  bool Chiffre = false;
  std::string Racine;
  std::vector<std::string> AdressesIPLocale;
  std::string NomMachineLocal;
  std::string AdressePublique;
  uint16_t PortTcpPublic = 0;
  TDateTime DateDerniereUtilisation = 0;
  friend bool operator==(const TypeParametresPublication&, const TypeParametresPublication&) = default;
};
QV_ENREGISTREMENT(TypeParametresPublication, AdresseIPEcoute, PortTcpEcoute, AdresseIPEcouteAdmin, PortTcpAdmin,
                  Chiffre, Racine, AdressesIPLocale, NomMachineLocal, AdressePublique, PortTcpPublic,
                  DateDerniereUtilisation)

struct TypeParametresPublicationV1 {
  std::string AdresseIPEcoute;
  std::string PortTcpEcoute;
  std::string AdresseIPEcouteAdmin;
  std::string PortTcpAdmin;
  bool Chiffre = false;
  std::string Racine;
  std::vector<std::string> AdressesIPLocale;
  std::string NomMachineLocal;
  std::string AdressePublique;
  std::string PortTcpPublic;
  TDateTime DateDerniereUtilisation = 0;

  // Every field copied, the ports through PortDepuisTexte.
  explicit operator TypeParametresPublication() const;
};
QV_ENREGISTREMENT(TypeParametresPublicationV1, AdresseIPEcoute, PortTcpEcoute, AdresseIPEcouteAdmin, PortTcpAdmin,
                  Chiffre, Racine, AdressesIPLocale, NomMachineLocal, AdressePublique, PortTcpPublic,
                  DateDerniereUtilisation)

// A port held as text: the number's low 16 bits ("70000" gives 4464); 0 when the text is not
// a signed 32-bit decimal number (empty, "8x", out of range).
uint16_t PortDepuisTexte(std::string_view ATexte);

}  // namespace qv
