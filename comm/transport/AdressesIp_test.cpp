#include "comm/transport/AdressesIp.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <sstream>
#include <thread>

#include "comm/transport/FiltreSockets.h"
#include "comm/transport/UtilitairesSockets.h"
#include "core/serialisation/OutilExterne_test.h"
#include "core/serialisation/Resultat.h"

namespace qv {
namespace {

std::string Blocs(const std::vector<TypeAdresseIP>& ABlocs) {
  std::string L;
  for (const TypeAdresseIP& B : ABlocs) {
    TypeAdresseIP LPremier = B.Premier(), LDernier = B.Dernier();
    LPremier.Prefixe = LDernier.Prefixe = 0;
    L += LPremier.EnChaine() + "-" + LDernier.EnChaine() + " ";
  }
  return L;
}

TEST(TIPAddress, ParseReadsTypedTextsAndRefusesTheRest) {
  struct {
    const char* Texte;
    bool Lue;
    const char* Attendu;
    int Famille;
  } const Cas[] = {
      {"192.168. 1.1", true, "192.168.1.1", AF_INET},
      {"255.255.255.255", true, "255.255.255.255", AF_INET},
      {"10.0.0.0/8", true, "10.0.0.0", AF_INET},
      {"10.1", true, "10.0.0.1", AF_INET},  // the legacy short form
      {"::1", true, "::1", AF_INET6},
      {"2001:db8::/32", true, "2001:db8::/32", AF_INET6},
      {"[2001:db8::1]:443", true, "2001:db8::1", AF_INET6},
      {"x", false, "", 0},
      {"", false, "", 0},
      {"1.2.3.4/33", false, "", 0},
      {"2001:db8::/129", false, "", 0},
      {"1.2.3.4\n5", true, "1.2.3.45", AF_INET},  // every blank goes, line breaks too
      {"1.2.3.4.5", false, "", 0},
  };
  for (const auto& C : Cas) {
    const auto L = TIPAddress::Parse(C.Texte);
    ASSERT_EQ(L != nullptr, C.Lue) << C.Texte;
    if (!L) continue;
    EXPECT_EQ(L->ToString(), C.Attendu) << C.Texte;
    EXPECT_EQ(L->AddressFamily(), C.Famille) << C.Texte;
  }
  EXPECT_EQ(TIPAddress::Parse("255.255.255.255")->AddressIPv4(), 0xFFFFFFFFu);
  EXPECT_FALSE(TIPAddress::Parse("::1")->IsLoopback());
  EXPECT_TRUE(TIPAddress::Loopback()->IsLoopback());
  EXPECT_EQ(TIPAddress::Any()->ToString(), "0.0.0.0");
}

TEST(TIPAddress, PrivateNetworksAreTheThreeBlocksOfIPv4) {
  for (const auto& [Texte, Prive] : std::vector<std::pair<std::string, bool>>{{"10.255.0.1", true},
                                                                            {"172.16.0.0", true},
                                                                            {"172.31.255.255", true},
                                                                            {"172.32.0.1", false},
                                                                            {"192.168.3.4", true},
                                                                            {"192.169.0.1", false},
                                                                            {"11.0.0.1", false},
                                                                            {"fd00::1", false}})
    EXPECT_EQ(TIPAddress::Parse(Texte)->IsPrivate(), Prive) << Texte;
}

TEST(TIPAddress, TryParseGivesAnErrorObjectOrTheNormalisedText) {
  std::string LNormalise;
  EXPECT_FALSE(TIPAddress::TryParse(" 10.0.0.01 ", LNormalise));
  EXPECT_EQ(LNormalise, "10.0.0.1");
  const TRef<IErreur> LErreur = TIPAddress::TryParse("abc");
  ASSERT_TRUE(LErreur);
  EXPECT_EQ(LErreur->GetMessage(), "la chaîne abc n'est pas une adresse valide");
}

TEST(TPlageAdressesIp, RangesCompareNumericallyWithinOneFamily) {
  struct {
    const char* Plage;
    const char* Adresse;
    bool Contenue;
  } const Cas[] = {
      {"10.0.0.1-10.0.0.9", "10.0.0.5", true},   {"10.0.0.1-10.0.0.9", "10.0.0.10", false},
      {"10.0.0.1-10.0.0.9", "10.0.0.9", true},   {"10.0.0.7", "10.0.0.7", true},
      {"10.0.0.7", "10.0.0.8", false},           {"100.0.0.0-220.0.0.0", "200.0.0.1", true},
      {"100.0.0.0-220.0.0.0", "99.255.0.1", false}, {"::1-::ff", "::10", true},
      {"0.0.0.0-255.255.255.255", "::10", false},
  };
  for (const auto& C : Cas) {
    TPlageAdressesIp L;
    ASSERT_TRUE(L.Initialiser(C.Plage)) << C.Plage;
    EXPECT_EQ(L.Contient(TIPAddress::Parse(C.Adresse).get()), C.Contenue) << C.Plage << " " << C.Adresse;
  }
  TPlageAdressesIp L;
  EXPECT_FALSE(L.Initialiser("10.0.0.1-x"));
  EXPECT_FALSE(L.Contient(TIPAddress::Parse("10.0.0.1").get()));
}

TEST(TPlagesAdressesIp, RangesAfterTheFirstUnreadableOneStayUnread) {
  TPlagesAdressesIp L;
  EXPECT_TRUE(L.Initialiser("10.0.0.1-10.0.0.3; 192.168.0.1"));
  EXPECT_TRUE(L.Contient(TIPAddress::Parse("192.168.0.1").get()));
  EXPECT_FALSE(L.Initialiser("10.0.0.1;x;10.0.0.2"));
  EXPECT_EQ(L.Nombre(), 3u);
  EXPECT_TRUE(L.Contient(TIPAddress::Parse("10.0.0.1").get()));
  EXPECT_FALSE(L.Contient(TIPAddress::Parse("10.0.0.2").get()));
  EXPECT_TRUE(L.Initialiser(""));
  EXPECT_EQ(L.Nombre(), 0u);
}

TEST(TypeAdresseIP, FromStringKeepsHostBitsAndWritesThePrefixBack) {
  struct {
    const char* Texte;
    size_t Mots;
    int Prefixe;
    const char* EnChaine;
  } const Cas[] = {
      {"192.168.1.0/24", 1, 8, "192.168.1.0/24"},
      {"192.168.1.1", 1, 0, "192.168.1.1"},
      {"192.168.1.1/32", 1, 0, "192.168.1.1"},
      {"0.0.0.0/0", 1, 32, "0.0.0.0/0"},
      {"2001:db8::/64", 4, 64, "2001:db8::/64"},
      {"x", 0, 0, ""},
      {"10.0.0.1/33", 0, 0, ""},
      {"10.0.0.1/-1", 0, 0, ""},
      {"010.0.0.1", 0, 0, ""},  // no octal reading
  };
  for (const auto& C : Cas) {
    const TypeAdresseIP L = TypeAdresseIP::FromString(C.Texte);
    EXPECT_EQ(L.Addr.size(), C.Mots) << C.Texte;
    EXPECT_EQ(L.Prefixe, C.Prefixe) << C.Texte;
    EXPECT_EQ(L.EnChaine(), C.EnChaine) << C.Texte;
  }
  EXPECT_TRUE(TypeAdresseIP::FromString("x").EstVide());
  EXPECT_EQ(TypeAdresseIP::FromString("1.2.3.4").Addr[0], 0x01020304u);
}

TEST(TypeAdresseIP, ContainmentOrderAndCarries) {
  const auto A = TypeAdresseIP::FromString;
  EXPECT_TRUE(Dans(A("192.168.1.7"), A("192.168.1.0/24")));
  EXPECT_FALSE(Dans(A("192.168.1.7"), A("192.168.2.0/24")));
  EXPECT_TRUE(Dans(A("192.168.1.0/24"), A("192.168.1.0/24")));
  EXPECT_FALSE(Dans(A("192.168.0.0/16"), A("192.168.1.0/24")));
  EXPECT_FALSE(Dans(A("::1"), A("0.0.0.0/0")));

  bool LRetenue = false;
  EXPECT_EQ(A("255.255.255.255").Incre(LRetenue).EnChaine(), "0.0.0.0");
  EXPECT_TRUE(LRetenue);
  EXPECT_EQ(A("::ffff:ffff").Incre(LRetenue).EnChaine(), "::1:0:0");
  EXPECT_FALSE(LRetenue);
  EXPECT_EQ(A("0.0.0.0").Decre(LRetenue).EnChaine(), "255.255.255.255");
  EXPECT_TRUE(LRetenue);

  int LRelation;
  EXPECT_FALSE(ComparaisonAdresseIP(A("10.0.0.1"), A("10.0.0.1"), LRelation));
  EXPECT_TRUE(ComparaisonAdresseIP(A("10.0.0.1"), A("10.0.0.1/24"), LRelation));
  EXPECT_EQ(LRelation, -1);
  EXPECT_TRUE(A("10.0.0.1") == A("10.0.0.1/24"));  // the words only
  EXPECT_TRUE(A("10.0.0.2") >= A("10.0.0.1"));
  EXPECT_TRUE(A("9.255.255.255") <= A("10.0.0.0"));
  EXPECT_TRUE(A("255.255.255.255") <= A("::"));  // fewer words first
}

TEST(TypeAdresseIP, ConvertirIntervalCutsRangesIntoAlignedBlocks) {
  const auto A = TypeAdresseIP::FromString;
  EXPECT_EQ(Blocs(ConvertirInterval(A("192.168.1.5"), A("192.168.1.12"))),
            "192.168.1.5-192.168.1.5 192.168.1.6-192.168.1.7 192.168.1.12-192.168.1.12 192.168.1.8-192.168.1.11 ");
  const auto LUn = ConvertirInterval(A("10.0.0.0"), A("10.0.0.255"));
  ASSERT_EQ(LUn.size(), 1u);
  EXPECT_EQ(LUn[0].EnChaine(), "10.0.0.255/24");
  EXPECT_EQ(LUn[0].Prefixe, 8);
  EXPECT_EQ(Blocs(ConvertirInterval(A("192.168.1.12"), A("192.168.1.5"))),
            Blocs(ConvertirInterval(A("192.168.1.5"), A("192.168.1.12"))));
  EXPECT_EQ(Blocs(ConvertirInterval(A("0.0.0.0"), A("255.255.255.255"))), "0.0.0.0-255.255.255.255 ");
  EXPECT_EQ(Blocs(ConvertirInterval(A("1.2.3.4"), A("1.2.3.4"))), "1.2.3.4-1.2.3.4 ");
  EXPECT_TRUE(ConvertirInterval(A("1.2.3.4"), A("::1")).empty());
  EXPECT_TRUE(ConvertirInterval(A("x"), A("x")).empty());
}

// Random addresses with runs of zero groups, so that the short IPv6 forms are exercised;
// the first group stays non-zero (IPv4-compatible forms are written differently by tools).
std::string AdresseAleatoire(std::mt19937& AAlea, bool AIPv6) {
  if (!AIPv6) return fmt::format("{}.{}.{}.{}", AAlea() % 256, AAlea() % 256, AAlea() % 256, AAlea() % 256);
  std::string L;
  for (int I = 0; I < 8; ++I) {
    const unsigned LMot = I == 0 ? 1 + AAlea() % 0xFFFF : (AAlea() % 3 == 0 ? 0 : AAlea() % 0x10000);
    L += fmt::format("{}{:x}", I ? ":" : "", LMot);
  }
  return L;
}

TEST(TypeAdresseIP, AgreesWithPythonIpaddress) {
  const uint32_t LGraine = std::random_device{}();
  std::mt19937 LAlea(LGraine);
  struct TCas {
    TypeAdresseIP Debut, Fin;
    int Longueur;
  };
  std::vector<TCas> LCas;
  std::string LEntree;
  for (int I = 0; I < 400; ++I) {
    const bool LIPv6 = I >= 200;
    TypeAdresseIP LDebut = TypeAdresseIP::FromString(AdresseAleatoire(LAlea, LIPv6));
    // Ends that share a random number of high bits with the start, so that short and long
    // block lists both come up.
    TypeAdresseIP LFin = LDebut;
    int LReste = static_cast<int>(LAlea() % LDebut.NombreBits());
    for (auto W = LFin.Addr.rbegin(); W != LFin.Addr.rend() && LReste > 0; ++W, LReste -= 32) {
      const uint32_t LMasque = LReste >= 32 ? 0xFFFFFFFFu : (1u << LReste) - 1;
      *W = (*W & ~LMasque) | (static_cast<uint32_t>(LAlea()) & LMasque);
    }
    const int LLongueur = static_cast<int>(LAlea() % (LDebut.NombreBits() + 1));
    LCas.push_back({LDebut, LFin, LLongueur});
    LEntree += fmt::format("{} {} {}\n", LDebut.EnChaine(), LFin.EnChaine(), LLongueur);
  }
  const std::string LSortie = test::ExecuterPython(
      "import sys, ipaddress as ip\n"
      "for l in sys.stdin:\n"
      "  a, b, n = l.split(); a, b, n = ip.ip_address(a), ip.ip_address(b), int(n)\n"
      "  blocs = sorted(f\"{r.broadcast_address}/{r.prefixlen}\" for r in ip.summarize_address_range(min(a, b), max(a, b)))\n"
      "  r = ip.ip_network(f\"{a}/{n}\", strict=False)\n"
      "  print(a, b, \",\".join(blocs), r.network_address, r.broadcast_address, int(b in r))\n",
      LEntree);
  std::istringstream LLignes(LSortie);
  for (const TCas& C : LCas) {
    std::string LA, LB, LBlocsPython, LPremier, LDernier;
    int LDans = -1;
    LLignes >> LA >> LB >> LBlocsPython >> LPremier >> LDernier >> LDans;
    ASSERT_TRUE(LLignes) << "seed " << LGraine;
    EXPECT_EQ(C.Debut.EnChaine(), LA) << "seed " << LGraine;
    EXPECT_EQ(C.Fin.EnChaine(), LB) << "seed " << LGraine;
    std::vector<std::string> LNotres;
    for (TypeAdresseIP B : ConvertirInterval(C.Debut, C.Fin)) {
      const int LPrefixe = B.Prefixe;
      B.Prefixe = 0;
      LNotres.push_back(fmt::format("{}/{}", B.EnChaine(), B.NombreBits() - LPrefixe));
    }
    std::sort(LNotres.begin(), LNotres.end());
    EXPECT_EQ(fmt::format("{}", fmt::join(LNotres, ",")), LBlocsPython) << LA << " " << LB << " seed " << LGraine;
    const int LHote = C.Debut.NombreBits() - C.Longueur;
    EXPECT_EQ(C.Debut.Premier(LHote).EnChaine(), LPremier) << "seed " << LGraine;
    EXPECT_EQ(C.Debut.Dernier(LHote).EnChaine(), LDernier) << "seed " << LGraine;
    sockaddr_storage LSocket;
    int LInutile;
    C.Debut.ConvertirEnMasque(LSocket, LInutile);
    EXPECT_EQ(AdresseIPVersChaine(ReseauIP(LSocket, C.Longueur)), LPremier) << "seed " << LGraine;
    TypeAdresseIP LBloc = C.Debut;
    LBloc.Prefixe = LHote;
    EXPECT_EQ(Dans(C.Fin, LBloc), LDans == 1) << LA << "/" << C.Longueur << " " << LB << " seed " << LGraine;
  }
}

TEST(AdressesLocales, TheHostNamesOwnAddressesAreLocal) {
  const std::vector<std::string> LLocales = AdressesLocales();
  EXPECT_EQ(AdressesLocalesEnChaine(), fmt::format("{}", fmt::join(LLocales, ", ")));
  for (const std::string& L : LLocales) EXPECT_TRUE(EstAdresseLocale(L, false)) << L;
  EXPECT_TRUE(SontAdressesLocales(LLocales));
  EXPECT_TRUE(SontAdressesLocales({}));
  const bool LBouclageLocal = std::find(LLocales.begin(), LLocales.end(), "127.0.0.1") != LLocales.end();
  EXPECT_EQ(EstAdresseLocale("127.0.0.1", false), LBouclageLocal);
  EXPECT_TRUE(EstAdresseLocale("127.0.0.1", true));
  EXPECT_FALSE(EstAdresseLocale("203.0.113.9", true));  // a documentation address
  EXPECT_FALSE(EstAdresseLocale("x", true));
  EXPECT_FALSE(SontAdressesLocales({"203.0.113.9"}));
  EXPECT_TRUE(EstAdresseBouclage("127.1.2.3"));
  EXPECT_FALSE(EstAdresseBouclage("::1"));
  EXPECT_FALSE(EstAdresseBouclage("x"));
}

TEST(TaillesTampons, OnlySizesAboveZeroAreWritten) {
  const int LSocket = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(LSocket, 0);
  int32_t LReception = 0, LEmission = 0, LEmissionAvant = 0;
  LireTaillesTamponsSocket(LSocket, LReception, LEmissionAvant);
  EcrireTaillesTamponsSocket(LSocket, 200000, 0);
  LireTaillesTamponsSocket(LSocket, LReception, LEmission);
  EXPECT_GE(LReception, 200000);  // the system keeps room for its own bookkeeping too
  EXPECT_EQ(LEmission, LEmissionAvant);
  ::close(LSocket);
  LireTaillesTamponsSocket(-1, LReception, LEmission);
  EXPECT_EQ(LReception, 0);
  EXPECT_EQ(LEmission, 0);
}

sockaddr_storage Pair(const char* ATexte) {
  sockaddr_storage L;
  EXPECT_TRUE(LireAdresseSocket(std::string_view(ATexte).find(':') != std::string_view::npos ? AF_INET6 : AF_INET, ATexte, L));
  return L;
}

TEST(TFiltreSocketsParAdresseIp, AdmitsPeersOfItsBlocksOnly) {
  TRef<IFiltreSocketsParAdresseIp> LFiltre(new TFiltreSocketsParAdresseIp(AF_INET));
  EXPECT_FALSE(LFiltre->EstAutorisee(KCanalInvalide, Pair("10.1.2.3")));  // no block: nobody
  LFiltre->DefinirAdressesAutorisees({TypeAdresseIP::FromString("10.0.0.0/8"), TypeAdresseIP::FromString("192.168.1.9")});
  EXPECT_TRUE(LFiltre->EstAutorisee(KCanalInvalide, Pair("10.1.2.3")));
  EXPECT_TRUE(LFiltre->EstAutorisee(KCanalInvalide, Pair("192.168.1.9")));
  EXPECT_FALSE(LFiltre->EstAutorisee(KCanalInvalide, Pair("11.0.0.1")));
  EXPECT_FALSE(LFiltre->EstAutorisee(KCanalInvalide, Pair("192.168.1.8")));
  EXPECT_THROW(LFiltre->EstAutorisee(KCanalInvalide, Pair("::1")), Exception);

  // A block written with host bits matches nothing, not even its own address.
  LFiltre->DefinirAdressesAutorisees({TypeAdresseIP::FromString("10.0.0.1/8")});
  EXPECT_FALSE(LFiltre->EstAutorisee(KCanalInvalide, Pair("10.0.0.1")));

  // An address of another family is refused and the blocks in place stay.
  LFiltre->DefinirAdressesAutorisees({TypeAdresseIP::FromString("10.0.0.0/8")});
  try {
    LFiltre->DefinirAdressesAutorisees({TypeAdresseIP::FromString("11.0.0.0/8"), TypeAdresseIP::FromString("::/0")});
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "L'adresse n'est pas une adresse valide pour ce protocole.");
  }
  EXPECT_TRUE(LFiltre->EstAutorisee(KCanalInvalide, Pair("10.9.9.9")));
  EXPECT_FALSE(LFiltre->EstAutorisee(KCanalInvalide, Pair("11.0.0.1")));

  TRef<IFiltreSocketsParAdresseIp> LFiltre6(new TFiltreSocketsParAdresseIp(AF_INET6));
  LFiltre6->DefinirAdressesAutorisees({TypeAdresseIP::FromString("2001:db8::/32")});
  EXPECT_TRUE(LFiltre6->EstAutorisee(KCanalInvalide, Pair("2001:db8:1::5")));
  EXPECT_FALSE(LFiltre6->EstAutorisee(KCanalInvalide, Pair("2001:db9::5")));
}

// Accepting threads read the blocks while the main thread replaces them (the thread
// sanitizer's run of this test is the check that they share nothing unguarded).
TEST(TFiltreSocketsParAdresseIp, ListsAreReplacedWhileOtherThreadsCheck) {
  TRef<IFiltreSocketsParAdresseIp> LFiltre(new TFiltreSocketsParAdresseIp(AF_INET));
  const std::vector<TypeAdresseIP> LListeA = {TypeAdresseIP::FromString("10.0.0.0/8")};
  const std::vector<TypeAdresseIP> LListeB = {TypeAdresseIP::FromString("12.0.0.0/8"), TypeAdresseIP::FromString("13.0.0.0/8")};
  std::atomic<bool> LFin = false;
  std::atomic<int> LAdmis = 0;
  std::vector<std::thread> LLecteurs;
  for (int I = 0; I < 3; ++I)
    LLecteurs.emplace_back([&] {
      const sockaddr_storage L10 = Pair("10.0.0.1");
      while (!LFin) LAdmis += LFiltre->EstAutorisee(KCanalInvalide, L10);
    });
  for (int I = 0; I < 2000; ++I) LFiltre->DefinirAdressesAutorisees(I % 2 ? LListeA : LListeB);
  LFin = true;
  for (auto& T : LLecteurs) T.join();
  EXPECT_TRUE(LFiltre->EstAutorisee(KCanalInvalide, Pair("10.0.0.1")));
}

}  // namespace
}  // namespace qv
