// Values of the outgoing HTTP configuration and of its tests: a proxy list written as one text
// ("http=proxy1:8080;https=proxy2:8443"), the proxies that asked for authentication and the
// result of one test. Copies are deep, so a worker thread can hand them to another.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct TypeProxyHttp {
  std::string Protocole;  // a URL scheme; empty: any scheme
  std::string Adresse;    // host and port, usually

  static TypeProxyHttp Create(std::string AProtocole, std::string AAdresse) {
    return {std::move(AProtocole), std::move(AAdresse)};
  }
  friend bool operator==(const TypeProxyHttp&, const TypeProxyHttp&) = default;
};
using TypeProxiesHttp = std::vector<TypeProxyHttp>;

std::string ProxyEnTexte(const TypeProxyHttp& AProxy);
TypeProxyHttp TexteEnProxy(std::string_view ATexte);
std::string ListeProxiesEnTexte(const TypeProxiesHttp& AProxies);
// Entries are separated by ";" or spaces; empty entries are skipped.
TypeProxiesHttp TexteEnListeProxies(std::string_view ATexte);
// The address of the first entry for any scheme or for AProtocole (without regard to case);
// empty when none.
std::string AdresseProxyPourProtocole(const TypeProxiesHttp& AProxies, std::string_view AProtocole);
TypeProxiesHttp ProxiesDepuisHttpHttps(const std::string& AProxyHttp, const std::string& AProxyHttps);

struct TypeDemandeAuthProxy {
  std::string Proxy;
  uint32_t SchemaRetenu = 0;

  static TypeDemandeAuthProxy Create(std::string AProxy, uint32_t ASchemaRetenu) { return {std::move(AProxy), ASchemaRetenu}; }
  TypeDemandeAuthProxy Dupliquer() const { return *this; }
  friend bool operator==(const TypeDemandeAuthProxy&, const TypeDemandeAuthProxy&) = default;
};
using TypeTabDemandesAuthProxy = std::vector<TypeDemandeAuthProxy>;

TypeTabDemandesAuthProxy DupliquerDemandesAuthProxy(const TypeTabDemandesAuthProxy& ADemandes);
// Appends the source's requests of proxies that ADestination did not already name (without
// regard to case), in source order; an empty destination takes the whole source.
void FusionnerDemandesAuthProxy(TypeTabDemandesAuthProxy& ADestination, const TypeTabDemandesAuthProxy& ASource);

enum TypeEtatTestConfigClientsHttp : uint8_t { etcErreurComm, etcAuthProxyNecessaire, etcErreurServeur, etcSucces };

struct TypeResultatTestConfigClientsHttp {
  std::string UrlTest;
  TypeEtatTestConfigClientsHttp Etat = etcErreurComm;
  std::string InfoCompl;
  std::string Proxy;
  std::string TracesAutoProxy;

  TypeResultatTestConfigClientsHttp Dupliquer() const { return *this; }
  friend bool operator==(const TypeResultatTestConfigClientsHttp&, const TypeResultatTestConfigClientsHttp&) = default;
};
using TypeTabResultatsTestsConfigClientsHttp = std::vector<TypeResultatTestConfigClientsHttp>;

TypeTabResultatsTestsConfigClientsHttp DupliquerResultatsTestsConfig(const TypeTabResultatsTestsConfigClientsHttp& AResultats);

}  // namespace qv
