// The explicit conversion of the first form of the publication parameters: ports from texts.
#include <gtest/gtest.h>

#include "web/http/ParametresPublication.h"

namespace qv {
namespace {

TEST(ParametresPublication, PortDepuisTexte) {
  struct TypeCas {
    const char* Texte;
    uint16_t Port;
  } const KCas[] = {
      {"8080", 8080}, {"", 0},        {"8x", 0},      {"70000", 4464},       {"65535", 65535}, {"65536", 0},
      {"-1", 65535},  {"+443", 443},  {"+-1", 0},     {" 80", 0},            {"80 ", 0},       {"0x50", 0},
      {"2147483647", 65535}, {"2147483648", 0}, {"99999999999", 0},
  };
  for (const TypeCas& C : KCas) EXPECT_EQ(PortDepuisTexte(C.Texte), C.Port) << '"' << C.Texte << '"';
}

TEST(ParametresPublication, ConversionDeLaPremiereForme) {
  TypeParametresPublicationV1 L;
  L.AdresseIPEcoute = "0.0.0.0";
  L.PortTcpEcoute = "21201";
  L.AdresseIPEcouteAdmin = "127.0.0.1";
  L.PortTcpAdmin = "port";
  L.Chiffre = true;
  L.Racine = "qv";
  L.AdressesIPLocale = {"10.0.0.1"};
  L.NomMachineLocal = "POSTE";
  L.AdressePublique = "qv.exemple.fr";
  L.PortTcpPublic = "70000";
  L.DateDerniereUtilisation = 45000.5;
  const TypeParametresPublication C = static_cast<TypeParametresPublication>(L);
  EXPECT_EQ(C, (TypeParametresPublication{"0.0.0.0", 21201, "127.0.0.1", 0, true, "qv", {"10.0.0.1"}, "POSTE",
                                          "qv.exemple.fr", 4464, 45000.5}));
}

}  // namespace
}  // namespace qv
