#include "comm/transport/UtilitairesSockets.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <unistd.h>

#include "comm/transport/DroitsWindows.h"
#include "comm/transport/PointsDAttache.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {
namespace {

std::string Message(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const Exception& E) {
    return E.Message();
  }
  return "(rien)";
}

TEST(UtilitairesSockets, TextsBecomeSocketAddressesAndBack) {
  struct {
    int Famille;
    const char* Texte;
    const char* Ecrit;
  } const Cas[] = {
      {AF_INET, "010.001.000.1:08", "10.1.0.1:8"},
      {AF_INET, "192.168.001.010:2000", "192.168.1.10:2000"},
      {AF_INET, "0.0.0.0:21201", "0.0.0.0:21201"},
      {AF_INET, "127.0.0.1", "127.0.0.1"},
      {AF_INET6, "[::1]:80", "[::1]:80"},
      {AF_INET6, "2001:DB8::1", "2001:db8::1"},
      {AF_INET6, "[fe80::1%3]:22", "[fe80::1%3]:22"},
  };
  for (const auto& C : Cas) EXPECT_EQ(AdresseIPVersChaine(ChaineVersAdresseIP(C.Famille, C.Texte)), C.Ecrit) << C.Texte;

  const sockaddr_storage L = ChaineVersAdresseIP(AF_INET, "192.168.001.010:2000");
  EXPECT_EQ(PortIPv4(L), 2000);
  EXPECT_EQ(reinterpret_cast<const sockaddr_in&>(L).sin_addr.s_addr, inet_addr("192.168.1.10"));
  EXPECT_EQ(PortIPv6(ChaineVersAdresseIP(AF_INET6, "[::1]:65535")), 65535);

  for (const auto& [Famille, Texte] : std::vector<std::pair<int, std::string>>{
           {AF_INET, "300.1.1.1"}, {AF_INET, "1.2.3.4:65536"}, {AF_INET, "1..2"}, {AF_INET, "::1"},
           {AF_INET6, "010.1.1.1"}, {AF_INET6, "[::1"}, {AF_INET6, "[::1]x"}, {AF_INET6, "fe80::1%eth0"}, {AF_INET, ""}})
    EXPECT_EQ(Message([&] { ChaineVersAdresseIP(Famille, Texte); }), "Adresse invalide (WSAStringToAddress, 22) : Invalid argument")
        << Texte;
  EXPECT_EQ(Message([] { AdresseIPVersChaine(sockaddr_storage{}); }),
            "Adresse invalide (WSAAddressToString, 97) : Address family not supported by protocol");
}

TEST(UtilitairesSockets, LeadingZerosAreDroppedGroupByGroup) {
  for (const auto& [Texte, Attendu] : std::vector<std::pair<std::string, std::string>>{
           {"010.001.000.1:08", "10.1.0.1:8"}, {"1..2", "1.0.2"}, {"", "0"}, {"007", "7"}, {"a", "0a0"}})
    EXPECT_EQ(SupprimerZerosNonSignificatifs(Texte), Attendu) << Texte;
}

TEST(UtilitairesSockets, NetworksOfAPrefixLength) {
  const sockaddr_storage L = ChaineVersAdresseIP(AF_INET, "10.1.255.7:99");
  EXPECT_EQ(AdresseIPVersChaine(ReseauIPv4(L, 20)), "10.1.240.0");
  EXPECT_EQ(AdresseIPVersChaine(ReseauIPv4(L, 0)), "0.0.0.0");
  EXPECT_EQ(AdresseIPVersChaine(ReseauIPv4(L, 32)), "10.1.255.7");
  EXPECT_EQ(Message([&] { ReseauIPv4(L, 33); }), "Masque réseau /33 non valide pour ce protocole");
  EXPECT_EQ(Message([&] { ReseauIPv4(L, -1); }), "Masque réseau /-1 non valide pour ce protocole");
  EXPECT_EQ(Message([&] { ReseauIPv6(L, 8); }), "L'adresse n'est pas une adresse valide pour ce protocole.");
  EXPECT_EQ(Message([&] { PortIPv6(L); }), "L'adresse n'est pas une adresse valide pour ce protocole.");
  const sockaddr_storage L6 = ChaineVersAdresseIP(AF_INET6, "[2001:db8:abcd:ef01::1]:5");
  EXPECT_EQ(AdresseIPVersChaine(ReseauIPv6(L6, 52)), "2001:db8:abcd:e000::");
  EXPECT_EQ(Message([&] { ReseauIPv6(L6, 129); }), "Masque réseau /129 non valide pour ce protocole");

  uint8_t LDestination[3] = {0xEE, 0xEE, 0xEE};
  const uint8_t LSource[3] = {0xFF, 0xFF, 0xFF};
  MasquerBits(LSource, LDestination, 11);
  EXPECT_EQ(LDestination[0], 0xFF);
  EXPECT_EQ(LDestination[1], 0xE0);
  EXPECT_EQ(LDestination[2], 0xEE);  // beyond the bits: left as it was
}

TEST(UtilitairesSockets, ResolutionOfNamesAndTheFirstIPv4Address) {
  const TypeTableauAdressesWinsock L = ResoudreAdresse("localhost", "25", 0, AF_UNSPEC, SOCK_STREAM, 0);
  ASSERT_FALSE(L.empty());
  EXPECT_EQ(AdresseIPVersChaine(PremiereAdresseIPv4(L)), "127.0.0.1:25");

  TypeTableauAdressesWinsock LMelange = {ChaineVersAdresseIP(AF_INET6, "[::1]:25"), ChaineVersAdresseIP(AF_INET, "10.0.0.1:25")};
  EXPECT_EQ(AdresseIPVersChaine(PremiereAdresseIPv4(LMelange)), "10.0.0.1:25");
  LMelange.pop_back();
  EXPECT_EQ(AdresseIPVersChaine(PremiereAdresseIPv4(LMelange)), "[::1]:25");

  const std::string LMessage = Message([] { ResoudreAdresse("pas.une.adresse", "", AI_NUMERICHOST, AF_UNSPEC, SOCK_STREAM, 0); });
  EXPECT_EQ(LMessage.rfind("Échec de la résolution DNS du nom \"pas.une.adresse\" (GetAddrInfoW, ", 0), 0u) << LMessage;
  EXPECT_NE(LMessage.find(".\r\nVeuillez vérifier que l'adresse saisie \"pas.une.adresse\" est correcte."), std::string::npos);
}

TEST(UtilitairesSockets, TheMachineIsNamedByItsHostName) {
  char LNom[256] = {};
  ASSERT_EQ(gethostname(LNom, sizeof(LNom) - 1), 0);
  const std::string LCourt = std::string(LNom).substr(0, std::string(LNom).find('.'));
  EXPECT_EQ(NomHoteMachine(), LCourt);
  const std::string LDomaine = NomDomaineMachine();
  EXPECT_EQ(NomCompletMachine(), LDomaine.empty() ? LCourt : LCourt + "." + LDomaine);
}

TEST(DroitsWindows, SddlTextsBecomeASocketModeAndAPeerRule) {
  struct {
    const char* Sddl;
    mode_t Mode;
  } const Cas[] = {
      {"D:(D;;GA;;;NU)(A;;GA;;;WD)", 0660},  // the remote administration's local channel
      {"D:P(A;;GA;;;SY)(A;;GA;;;OW)", 0600},
      {"D:NO_ACCESS_CONTROL", 0660},
      {"D:(A;;GA;;;AU)(D;;GA;;;WD)", 0600},
      {"D:", 0600},
  };
  for (const auto& C : Cas) EXPECT_EQ(CreerDroitsWindows(C.Sddl, false)->Droits().Mode(), C.Mode) << C.Sddl;
  for (const char* LFaux : {"", "O:BA", "D:(A;;GA;;WD)", "D:(A;;GA;;;WD", "D:x"})
    EXPECT_EQ(Message([&] { CreerDroitsWindows(LFaux, false); }),
              "Le descripteur de sécurité n'a pas pu être créé [0x00000016] : Invalid argument")
        << LFaux;
}

TEST(DescriptionsCanaux, NamesAreEscapedSoThatJsonReadersGetThemBack) {
  const std::string LNoms[] = {"\\\\.\\pipe\\a\\b", "/run/x\"y", "tab\there", std::string("nul\x01", 4), "é/ü"};
  EXPECT_EQ(EchapperJson(LNoms[0]), "\\\\\\\\.\\\\pipe\\\\a\\\\b");
  std::string LEntree;
  for (const std::string& N : LNoms) LEntree += "\"" + EchapperJson(N) + "\"\n";
  const std::string LSortie =
      test::ExecuterPython("import sys, json\nfor l in sys.stdin.buffer: sys.stdout.buffer.write(json.loads(l).encode() + b\"\\n\")", LEntree);
  std::string LAttendu;
  for (const std::string& N : LNoms) LAttendu += N + "\n";
  EXPECT_EQ(LSortie, LAttendu);
}

}  // namespace
}  // namespace qv
