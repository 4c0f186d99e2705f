// The least SAX layer of the standard XML exchange: a content handler base, an error handler
// and a reader over libxml2 that streams a document from a byte stream without building it.
// Network access, DTD loading and entity expansion are off. A handler stops a parse by
// raising (EAbort for a wanted stop); the reader then raises that exception to its caller.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Objet.h"

namespace qv {

class TFlux;

QV_DECLARER_EXCEPTION(ESAXException, Exception);

struct TAttributSax {
  std::string Uri, LocalName, QName, Valeur;
};
using TAttributsSax = std::vector<TAttributSax>;

class TTraitementSax : public TObjet {
public:
  virtual void StartDocument() {}
  virtual void EndDocument() {}
  virtual void StartElement(const std::string& AUri, const std::string& ALocalName, const std::string& AQName,
                            const TAttributsSax& AAttributs);
  virtual void EndElement(const std::string& AUri, const std::string& ALocalName, const std::string& AQName);
  virtual void Characters(std::string_view ATexte);
};

// A fatal error ends the parse with ESAXException (the default); errors and warnings are
// noted and the parse goes on.
class TGestionnaireErreurSax : public TObjet {
public:
  virtual void Warning(const std::string& AMessage);
  virtual void Error(const std::string& AMessage);
  virtual void FatalError(const std::string& AMessage);
  const std::string& PremierMessage() const { return FPremierMessage; }

protected:
  void Noter(const std::string& AMessage);

private:
  std::string FPremierMessage;
};

// What a reader parses: a byte stream read from its position (not owned), or a text.
class TSourceEntreeSax {
public:
  explicit TSourceEntreeSax(TFlux& AFlux) : FFlux(&AFlux) {}
  explicit TSourceEntreeSax(std::string ATexte) : FTexte(std::move(ATexte)) {}
  // Nil for a text.
  TFlux* Flux() const { return FFlux; }
  const std::string& Texte() const { return FTexte; }

private:
  TFlux* FFlux = nullptr;
  std::string FTexte;
};

class TLecteurSax : public TObjet {
public:
  void SetContentHandler(TTraitementSax* ATraitement) { FTraitement = ATraitement; }
  void SetErrorHandler(TGestionnaireErreurSax* AGestionnaire) { FGestionnaire = AGestionnaire; }
  TTraitementSax* ContentHandler() const { return FTraitement; }
  TGestionnaireErreurSax* ErrorHandler() const { return FGestionnaire; }
  // Raises what a handler raised, or ESAXException for a document that is not well formed.
  virtual void Parse(const TSourceEntreeSax& ASource) = 0;

private:
  TTraitementSax* FTraitement = nullptr;
  TGestionnaireErreurSax* FGestionnaire = nullptr;
};
using TPtrLecteurSax = std::unique_ptr<TLecteurSax, TLibererObjet>;

// The reader over libxml2.
TPtrLecteurSax CreerLecteurSaxLibxml2();

}  // namespace qv
