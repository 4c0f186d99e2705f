#include "admin/configuration/ProxiesHttp.h"

#include "core/base/Comparaisons.h"

namespace qv {

namespace {
bool MemeTexteSansCasse(std::string_view A, std::string_view B) {
  int32_t LResultat = 0;
  return !ComparerChainesSansCasse(A, B, LResultat);
}
}  // namespace

std::string ProxyEnTexte(const TypeProxyHttp& AProxy) {
  return AProxy.Protocole.empty() ? AProxy.Adresse : AProxy.Protocole + "=" + AProxy.Adresse;
}

TypeProxyHttp TexteEnProxy(std::string_view ATexte) {
  const size_t LEgal = ATexte.find('=');
  if (LEgal == std::string_view::npos) return {"", std::string(ATexte)};
  return {std::string(ATexte.substr(0, LEgal)), std::string(ATexte.substr(LEgal + 1))};
}

std::string ListeProxiesEnTexte(const TypeProxiesHttp& AProxies) {
  std::string L;
  for (size_t I = 0; I < AProxies.size(); ++I) {
    if (I > 0) L += ';';
    L += ProxyEnTexte(AProxies[I]);
  }
  return L;
}

TypeProxiesHttp TexteEnListeProxies(std::string_view ATexte) {
  TypeProxiesHttp L;
  size_t I = 0;
  while (I < ATexte.size()) {
    const size_t LDebut = ATexte.find_first_not_of("; ", I);
    if (LDebut == std::string_view::npos) break;
    size_t LFin = ATexte.find_first_of("; ", LDebut);
    if (LFin == std::string_view::npos) LFin = ATexte.size();
    L.push_back(TexteEnProxy(ATexte.substr(LDebut, LFin - LDebut)));
    I = LFin;
  }
  return L;
}

std::string AdresseProxyPourProtocole(const TypeProxiesHttp& AProxies, std::string_view AProtocole) {
  for (const TypeProxyHttp& P : AProxies)
    if (P.Protocole.empty() || MemeTexteSansCasse(P.Protocole, AProtocole)) return P.Adresse;
  return {};
}

TypeProxiesHttp ProxiesDepuisHttpHttps(const std::string& AProxyHttp, const std::string& AProxyHttps) {
  if (AProxyHttp.empty() && AProxyHttps.empty()) return {};
  if (AProxyHttps.empty()) return {{"http", AProxyHttp}};
  if (AProxyHttp.empty()) return {{"https", AProxyHttps}};
  if (AProxyHttp == AProxyHttps) return {{"", AProxyHttp}};
  return {{"http", AProxyHttp}, {"https", AProxyHttps}};
}

TypeTabDemandesAuthProxy DupliquerDemandesAuthProxy(const TypeTabDemandesAuthProxy& ADemandes) {
  TypeTabDemandesAuthProxy L;
  L.reserve(ADemandes.size());
  for (const TypeDemandeAuthProxy& D : ADemandes) L.push_back(D.Dupliquer());
  return L;
}

void FusionnerDemandesAuthProxy(TypeTabDemandesAuthProxy& ADestination, const TypeTabDemandesAuthProxy& ASource) {
  if (ADestination.empty()) {
    ADestination = DupliquerDemandesAuthProxy(ASource);
    return;
  }
  const size_t LNombreAvant = ADestination.size();
  for (const TypeDemandeAuthProxy& S : ASource) {
    bool LConnu = false;
    for (size_t I = 0; I < LNombreAvant && !LConnu; ++I) LConnu = MemeTexteSansCasse(ADestination[I].Proxy, S.Proxy);
    if (!LConnu) ADestination.push_back(S.Dupliquer());
  }
}

TypeTabResultatsTestsConfigClientsHttp DupliquerResultatsTestsConfig(const TypeTabResultatsTestsConfigClientsHttp& AResultats) {
  TypeTabResultatsTestsConfigClientsHttp L;
  L.reserve(AResultats.size());
  for (const TypeResultatTestConfigClientsHttp& R : AResultats) L.push_back(R.Dupliquer());
  return L;
}

}  // namespace qv
