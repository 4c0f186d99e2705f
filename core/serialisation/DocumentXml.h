// A small XML document object model over the XML library, for the XML forms of objects and
// the XML formatter's reader. Parsing never touches the network, loads no external entity
// and refuses document type declarations unless the document's owner allows them; every
// text written is checked to be XML.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _xmlNode;
struct _xmlDoc;

namespace qv {

class TSchemaXml;
// Schemas by target namespace ("" for a schema without one).
using TListeSchemasXml = std::map<std::string, std::shared_ptr<const TSchemaXml>>;

// Why bytes could not become the document: the parser's or the schema validator's code and
// reason.
struct TErreurChargementXml {
  int Code = 0;
  std::string Raison;
};

// An element of a document, viewed: the document owns it.
class TElementXml {
public:
  explicit TElementXml(_xmlNode* ANoeud) : FNoeud(ANoeud) {}
  std::string Nom() const;
  // Empty when the attribute is absent.
  std::string GetAttribut(const std::string& ANom) const;
  bool AttributExiste(const std::string& ANom) const;
  void SetAttribut(const std::string& ANom, const std::string& AValeur);
  // A new last child element.
  TElementXml AjouterElement(const std::string& ANom);
  // The text content, entities resolved.
  std::string Texte() const;
  void SetTexte(const std::string& ATexte);
  std::vector<TElementXml> Elements() const;
  // Takes the element out of its document and frees it: the view is void afterwards.
  void Supprimer();
  _xmlNode* Noeud() const { return FNoeud; }

private:
  _xmlNode* FNoeud;
};

class TDocumentXml {
public:
  // A new document whose root element is ANomRacine.
  explicit TDocumentXml(const std::string& ANomRacine);
  ~TDocumentXml();
  TDocumentXml(const TDocumentXml&) = delete;
  TDocumentXml& operator=(const TDocumentXml&) = delete;

  // Raises "XML mal formé" for bytes that are not a well-formed document of ours.
  static std::unique_ptr<TDocumentXml> Charger(std::string_view AOctets);
  // Replaces the content by the document AOctets hold, under this document's settings below:
  // nothing when loaded; otherwise the first error, and the content stays as it was.
  std::optional<TErreurChargementXml> Lire(std::string_view AOctets);
  TElementXml Racine() const;
  // The document in UTF-8 with its XML declaration.
  std::string EnTexte() const;
  _xmlDoc* Document() const { return FDocument; }

  // True by default. A trusted caller may allow a document type declaration; even then no
  // external subset or entity is ever read, and a declaration of entities is refused.
  bool InterdireDtd() const { return FInterdireDtd; }
  void SetInterdireDtd(bool AValeur) { FInterdireDtd = AValeur; }
  // For the document() function of a transformation; false by default.
  bool AutoriserFonctionDocument() const { return FAutoriserFonctionDocument; }
  void SetAutoriserFonctionDocument(bool AValeur) { FAutoriserFonctionDocument = AValeur; }
  // With schemas, Lire refuses a document that does not conform to them.
  const TListeSchemasXml& Schemas() const { return FSchemas; }
  TListeSchemasXml EchangerSchemas(TListeSchemasXml ASchemas);

private:
  explicit TDocumentXml(_xmlDoc* ADocument) : FDocument(ADocument) {}
  _xmlDoc* FDocument;
  bool FInterdireDtd = true;
  bool FAutoriserFonctionDocument = false;
  TListeSchemasXml FSchemas;
};

// Raises when ANom is not an XML name.
void VerifierNomXml(const std::string& ANom);
// Raises when ATexte holds bytes that are not UTF-8 or characters that XML 1.0 forbids.
void VerifierTexteXml(std::string_view ATexte);

}  // namespace qv
