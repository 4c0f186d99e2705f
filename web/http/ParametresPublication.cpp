#include "web/http/ParametresPublication.h"

#include <charconv>

namespace qv {

uint16_t PortDepuisTexte(std::string_view ATexte) {
  int32_t LValeur = 0;
  const char* LDebut = ATexte.data();
  const char* LFin = ATexte.data() + ATexte.size();
  // A leading "+" is a number too; no sign may follow it.
  if (LDebut != LFin && *LDebut == '+') {
    ++LDebut;
    if (LDebut != LFin && *LDebut == '-') return 0;
  }
  const auto [LPosition, LErreur] = std::from_chars(LDebut, LFin, LValeur);
  if (LErreur != std::errc{} || LPosition != LFin) return 0;
  return static_cast<uint16_t>(static_cast<uint32_t>(LValeur) & 0xFFFFu);
}

TypeParametresPublicationV1::operator TypeParametresPublication() const {
  TypeParametresPublication L;
  L.AdresseIPEcoute = AdresseIPEcoute;
  L.PortTcpEcoute = PortDepuisTexte(PortTcpEcoute);
  L.AdresseIPEcouteAdmin = AdresseIPEcouteAdmin;
  L.PortTcpAdmin = PortDepuisTexte(PortTcpAdmin);
  L.Chiffre = Chiffre;
  L.Racine = Racine;
  L.AdressesIPLocale = AdressesIPLocale;
  L.NomMachineLocal = NomMachineLocal;
  L.AdressePublique = AdressePublique;
  L.PortTcpPublic = PortDepuisTexte(PortTcpPublic);
  L.DateDerniereUtilisation = DateDerniereUtilisation;
  return L;
}

}  // namespace qv
