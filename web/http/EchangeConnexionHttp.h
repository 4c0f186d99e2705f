// One HTTP request and the answer composed for it, as the request handlers see them: the
// path, verb, caller address and headers of the request; the status, content type, charset,
// extra headers and body of the answer. The server that reads and writes the bytes uses it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/base/Enumeration.h"
#include "core/base/Exceptions.h"
#include "core/base/Flux.h"

namespace qv {

QV_ENUMERATION(TypeGenreRequeteHttp, GRH_Get, GRH_Post, GRH_Head, GRH_Put, GRH_Delete, GRH_Options)
QV_ENUMERATION(TypeAutreEnteteReponseHttp, erhContentDisposition, erhCacheControl, erhPragma, erhLocation)

// The header name of each extra response header ("Content-Disposition" …).
std::string NomEnteteReponse(TypeAutreEnteteReponseHttp AEntete);

class TEchangeServeurHttp : public TObjet {
public:
  // Raises EArgumentInvalide for a value that is not printable ASCII (a line break would let
  // the value write headers of its own).
  void SetEnteteReponseSupplementaire(TypeAutreEnteteReponseHttp AEntete, const std::string& AValeur);
  // Empty when not set.
  std::string EnteteReponseSupplementaire(TypeAutreEnteteReponseHttp AEntete) const;
  const std::map<TypeAutreEnteteReponseHttp, std::string>& EntetesReponse() const { return FEntetesReponse; }

private:
  std::map<TypeAutreEnteteReponseHttp, std::string> FEntetesReponse;
};

class TEchangeConnexionHttp : public TEchangeServeurHttp {
public:
  TEchangeConnexionHttp(TypeGenreRequeteHttp AGenre, std::string AUrl, std::string AAdresseClient = {});

  TypeGenreRequeteHttp GetGenre() const { return FGenre; }
  const std::string& GetUrl() const { return FUrl; }
  const std::string& AdresseClient() const { return FAdresseClient; }
  // Request headers, names compared without regard to case.
  void SetEnteteRequete(const std::string& ANom, const std::string& AValeur);
  std::string EnteteRequete(const std::string& ANom) const;

  int32_t Statut() const { return FStatut; }
  void SetCharset(const std::string& A) { FCharset = A; }
  const std::string& Charset() const { return FCharset; }
  void SetTypeContenu(const std::string& A) { FTypeContenu = A; }
  const std::string& TypeContenu() const { return FTypeContenu; }
  // The exchange owns the stream from then on.
  void SetFluxReponse(TFlux* AFlux);
  TFlux* FluxReponse() const { return FFluxReponse.get(); }
  // Cache-Control and Pragma set to "no-cache".
  void PasDeCache();

  void RepondreNonTrouve() { RepondreTexte(404, "Non trouvé"); }
  void RepondreInterdit() { RepondreTexte(403, "Accès refusé"); }
  void RepondreErreurInterne() { RepondreTexte(500, "Erreur interne du serveur"); }

private:
  // A short text page with the status; whatever body was set is dropped.
  void RepondreTexte(int32_t AStatut, const std::string& ATexte);

  TypeGenreRequeteHttp FGenre;
  std::string FUrl;
  std::string FAdresseClient;
  std::map<std::string, std::string> FEntetesRequete;
  int32_t FStatut = 200;
  std::string FCharset = "utf-8";
  std::string FTypeContenu = "text/html";
  std::unique_ptr<TFlux, TLibererObjet> FFluxReponse;
};

}  // namespace qv
