#include "app/files/CodageUrl.h"

#include <algorithm>
#include <string_view>

#include "core/base/Chaines.h"

namespace qv {
namespace {

bool EstNonReserve(unsigned char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '-' || C == '.' || C == '_' ||
         C == '~';
}

bool EstGarde(unsigned char C, uint32_t AFlags) {
  if (EstNonReserve(C)) return true;
  if (AFlags & URL_ESCAPE_ASCII_URI_COMPONENT) return false;
  if (std::string_view("!$'()*,;:@").find(static_cast<char>(C)) != std::string_view::npos) return true;
  if (C == '%') return !(AFlags & URL_ESCAPE_PERCENT);
  return !(AFlags & URL_ESCAPE_SEGMENT_ONLY) && std::string_view("/?#&=+").find(static_cast<char>(C)) != std::string_view::npos;
}

int ValeurHexa(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

std::string Remplacer(std::string ATexte, std::string_view ADe, std::string_view AVers) {
  for (size_t L = ATexte.find(ADe); L != std::string::npos; L = ATexte.find(ADe, L + AVers.size()))
    ATexte.replace(L, ADe.size(), AVers);
  return ATexte;
}

}  // namespace

std::string EncoderTexteUrl(const std::string& ATexte, uint32_t AFlags) {
  static constexpr char KHexa[] = "0123456789ABCDEF";
  std::string L;
  L.reserve(ATexte.size());
  for (const char LCar : ATexte) {
    const auto C = static_cast<unsigned char>(LCar);
    if (EstGarde(C, AFlags)) {
      L += LCar;
    } else {
      L += '%';
      L += KHexa[C >> 4];
      L += KHexa[C & 15];
    }
  }
  return L;
}

std::string DecoderTexteUrl(const std::string& ATexte, uint32_t) {
  std::string L;
  L.reserve(ATexte.size());
  for (size_t I = 0; I < ATexte.size(); ++I) {
    if (ATexte[I] == '%' && I + 2 < ATexte.size()) {
      const int H = ValeurHexa(ATexte[I + 1]), B = ValeurHexa(ATexte[I + 2]);
      if (H >= 0 && B >= 0) {
        L += static_cast<char>(H * 16 + B);
        I += 2;
        continue;
      }
    }
    L += ATexte[I];
  }
  // Decoded bytes come from outside: what is not UTF-8 becomes U+FFFD.
  return EnUtf8(EnUtf32(L));
}

std::string EncoderParametreUrl(const std::string& ATexte) {
  return Remplacer(EncoderTexteUrl(ATexte, URL_ESCAPE_SEGMENT_ONLY | URL_ESCAPE_PERCENT), "%20", "+");
}

std::string EncoderComposantUrl(const std::string& ATexte) {
  return Remplacer(EncoderTexteUrl(ATexte, URL_ESCAPE_ASCII_URI_COMPONENT | URL_ESCAPE_SEGMENT_ONLY), "%20", "+");
}

std::string DecoderParametreUrl(const std::string& ATexte) { return DecoderTexteUrl(Remplacer(ATexte, "+", "%20")); }

std::string UrlSansParametres(const std::string& AURL) { return AURL.substr(0, AURL.find('?')); }

std::string ExtraireParametreUrl(const std::string& ANom, std::string& AURL, bool ADecoder) {
  size_t LOuverture = AURL.find("?" + ANom + "=");
  if (LOuverture == std::string::npos) LOuverture = AURL.find("&" + ANom + "=");
  if (LOuverture == std::string::npos) return "";
  const size_t LDebut = LOuverture + ANom.size() + 2;
  const size_t LEt = AURL.find('&', LDebut);
  const size_t LDiese = LEt == std::string::npos ? AURL.find('#', LDebut) : std::string::npos;
  const size_t LFin = LEt != std::string::npos ? LEt : LDiese != std::string::npos ? LDiese : AURL.size();
  std::string LValeur = AURL.substr(LDebut, LFin - LDebut);
  if (LEt != std::string::npos)
    AURL = AURL.substr(0, LOuverture + 1) + AURL.substr(LEt + 1);
  else if (LDiese != std::string::npos)
    AURL = AURL.substr(0, LOuverture + 1) + AURL.substr(LDiese);
  else
    AURL.resize(LOuverture);
  return ADecoder ? DecoderParametreUrl(LValeur) : LValeur;
}

std::string CombinerUrl(const std::string& ABase, const std::string& ARelative, bool ASansChemin) {
  std::string L = UrlSansParametres(ABase);
  if (!ASansChemin) {
    const std::string LChemin = UrlSansParametres(ARelative);
    if (!LChemin.empty()) {
      if (L.empty() || L.back() != '/') L += '/';
      L += LChemin[0] == '/' ? LChemin.substr(1) : LChemin;
    }
  }
  TypeParametresUrl LParametres;
  const std::string LRequete = LParametres.DecoderUrl(ABase).Ajouter(ARelative).EnChaine();
  if (LRequete.empty()) return L;
  if (!L.empty() && L.back() == '/') L.pop_back();
  return L + LRequete;
}

TypeParametresUrl& TypeParametresUrl::DecoderUrl(const std::string& AURL) {
  Liste.clear();
  return Ajouter(AURL);
}

// The pairs are the matches of "(\?|\&)([^=]+)\=([^&]+)", left to right: a name runs from
// the opening sign to the next "=", a value to the next "&".
TypeParametresUrl& TypeParametresUrl::Ajouter(const std::string& AURL) {
  size_t I = 0;
  while ((I = AURL.find_first_of("?&", I)) != std::string::npos) {
    const size_t LEgal = AURL.find('=', I + 1);
    if (LEgal == std::string::npos) break;  // no later sign can open a pair either
    const size_t LFinValeur = std::min(AURL.find('&', LEgal + 1), AURL.size());
    if (LEgal == I + 1 || LFinValeur == LEgal + 1) {
      ++I;
      continue;
    }
    TypeParametreUrl LPaire{AURL.substr(I + 1, LEgal - I - 1), AURL.substr(LEgal + 1, LFinValeur - LEgal - 1)};
    I = LFinValeur;
    const std::string LNom = EnMinuscules(LPaire.nom);
    auto LExistant = Liste.rbegin();
    while (LExistant != Liste.rend() && EnMinuscules(LExistant->nom) != LNom) ++LExistant;
    if (LExistant != Liste.rend())
      LExistant->valeur = LPaire.valeur;
    else
      Liste.push_back(std::move(LPaire));
  }
  return *this;
}

std::string TypeParametresUrl::EnChaine() const {
  std::string L;
  for (const TypeParametreUrl& P : Liste) L += (L.empty() ? "?" : "&") + P.nom + "=" + P.valeur;
  return L;
}

}  // namespace qv
