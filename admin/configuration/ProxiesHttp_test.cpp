#include "admin/configuration/ProxiesHttp.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ProxiesHttp, TexteEnListeEtRetour) {
  struct Cas {
    const char* Texte;
    TypeProxiesHttp Liste;
    const char* Retour;  // the list written back
  };
  const Cas LCas[] = {
      {"http=proxy1:8080;https=proxy2:8443", {{"http", "proxy1:8080"}, {"https", "proxy2:8443"}}, "http=proxy1:8080;https=proxy2:8443"},
      {"proxy:3128", {{"", "proxy:3128"}}, "proxy:3128"},
      {" a  b;;c ", {{"", "a"}, {"", "b"}, {"", "c"}}, "a;b;c"},
      {"", {}, ""},
      {" ;; ", {}, ""},
      {"ftp==x=y", {{"ftp", "=x=y"}}, "ftp==x=y"},
      {"=adresse", {{"", "adresse"}}, "adresse"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Texte);
    const TypeProxiesHttp L = TexteEnListeProxies(C.Texte);
    EXPECT_EQ(L, C.Liste);
    EXPECT_EQ(ListeProxiesEnTexte(L), C.Retour);
  }
}

TEST(ProxiesHttp, AdressePourProtocole) {
  const TypeProxiesHttp L{{"https", "X"}, {"", "Y"}};
  EXPECT_EQ(AdresseProxyPourProtocole(L, "http"), "Y");
  EXPECT_EQ(AdresseProxyPourProtocole(L, "HTTPS"), "X");
  EXPECT_EQ(AdresseProxyPourProtocole({{"https", "X"}}, "http"), "");
  EXPECT_EQ(AdresseProxyPourProtocole({}, "http"), "");
}

TEST(ProxiesHttp, DepuisHttpHttps) {
  struct Cas {
    const char *Http, *Https;
    TypeProxiesHttp Attendu;
  };
  const Cas LCas[] = {
      {"", "", {}},
      {"p:1", "", {{"http", "p:1"}}},
      {"", "q:2", {{"https", "q:2"}}},
      {"p:1", "q:2", {{"http", "p:1"}, {"https", "q:2"}}},
      {"p:1", "p:1", {{"", "p:1"}}},
      {"P:1", "p:1", {{"http", "P:1"}, {"https", "p:1"}}},  // compared with case
  };
  for (const Cas& C : LCas) EXPECT_EQ(ProxiesDepuisHttpHttps(C.Http, C.Https), C.Attendu) << C.Http << " " << C.Https;
}

TEST(ProxiesHttp, FusionDesDemandesDAuthentification) {
  TypeTabDemandesAuthProxy D{{"p1", 1}};
  FusionnerDemandesAuthProxy(D, {{"P1", 2}, {"p2", 3}, {"p2", 4}});
  EXPECT_EQ(D, (TypeTabDemandesAuthProxy{{"p1", 1}, {"p2", 3}, {"p2", 4}}));
  TypeTabDemandesAuthProxy LVide;
  FusionnerDemandesAuthProxy(LVide, {{"a", 1}, {"a", 2}});
  EXPECT_EQ(LVide, (TypeTabDemandesAuthProxy{{"a", 1}, {"a", 2}}));
}

TEST(ProxiesHttp, CopiesIndependantes) {
  TypeTabResultatsTestsConfigClientsHttp R{{"https://exemple.fr", etcAuthProxyNecessaire, "407", "p:8080", "wpad"}};
  TypeTabResultatsTestsConfigClientsHttp C = DupliquerResultatsTestsConfig(R);
  EXPECT_EQ(C, R);
  EXPECT_NE(C[0].UrlTest.data(), R[0].UrlTest.data());
  TypeTabDemandesAuthProxy D{TypeDemandeAuthProxy::Create("un proxy assez long pour ne pas tenir en place", 4)};
  TypeTabDemandesAuthProxy DC = DupliquerDemandesAuthProxy(D);
  EXPECT_EQ(DC, D);
  EXPECT_NE(DC[0].Proxy.data(), D[0].Proxy.data());
}

}  // namespace
}  // namespace qv
