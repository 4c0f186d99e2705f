#include "web/http/EchangeConnexionHttp.h"

#include "core/base/Chaines.h"
#include "core/base/Formater.h"

namespace qv {

namespace {

std::string CleEntete(const std::string& ANom) {
  std::string L = ANom;
  for (char& C : L)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return L;
}

}  // namespace

std::string NomEnteteReponse(TypeAutreEnteteReponseHttp AEntete) {
  switch (AEntete) {
    case erhContentDisposition: return "Content-Disposition";
    case erhCacheControl: return "Cache-Control";
    case erhPragma: return "Pragma";
    case erhLocation: return "Location";
  }
  return {};
}

void TEchangeServeurHttp::SetEnteteReponseSupplementaire(TypeAutreEnteteReponseHttp AEntete, const std::string& AValeur) {
  for (const char C : AValeur)
    if (C < 0x20 || C > 0x7E)
      throw EArgumentInvalide(Formater("Valeur d'en-tête HTTP non valide pour %s", {NomEnteteReponse(AEntete)}));
  FEntetesReponse[AEntete] = AValeur;
}

std::string TEchangeServeurHttp::EnteteReponseSupplementaire(TypeAutreEnteteReponseHttp AEntete) const {
  const auto L = FEntetesReponse.find(AEntete);
  return L == FEntetesReponse.end() ? std::string() : L->second;
}

TEchangeConnexionHttp::TEchangeConnexionHttp(TypeGenreRequeteHttp AGenre, std::string AUrl, std::string AAdresseClient)
    : FGenre(AGenre), FUrl(std::move(AUrl)), FAdresseClient(std::move(AAdresseClient)) {}

void TEchangeConnexionHttp::SetEnteteRequete(const std::string& ANom, const std::string& AValeur) {
  FEntetesRequete[CleEntete(ANom)] = AValeur;
}

std::string TEchangeConnexionHttp::EnteteRequete(const std::string& ANom) const {
  const auto L = FEntetesRequete.find(CleEntete(ANom));
  return L == FEntetesRequete.end() ? std::string() : L->second;
}

void TEchangeConnexionHttp::SetFluxReponse(TFlux* AFlux) { FFluxReponse.reset(AFlux); }

void TEchangeConnexionHttp::PasDeCache() {
  SetEnteteReponseSupplementaire(erhCacheControl, "no-cache");
  SetEnteteReponseSupplementaire(erhPragma, "no-cache");
}

void TEchangeConnexionHttp::RepondreTexte(int32_t AStatut, const std::string& ATexte) {
  FStatut = AStatut;
  FCharset = "utf-8";
  FTypeContenu = "text/plain";
  SetFluxReponse(Creer<TFluxMemoire>(ATexte));
}

}  // namespace qv
