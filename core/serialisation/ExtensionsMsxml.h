// What the settings and start-up checks ask of the XML layer beyond the document model:
// schema collections (one schema per target namespace) and validation against them, and
// XPath selections with declared namespace prefixes, and the settings of a document that
// govern its loading. Documents never load a DTD or anything from the network.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Interface.h"
#include "core/serialisation/DocumentXml.h"

namespace qv {

struct IErreur;
class TExtensionsMsxml {
public:
  // False lets the document's next reading accept a document type declaration (still without
  // any external subset or entity); documents refuse one by default.
  static void SetProhibitDTD(TDocumentXml& ADocument, bool AValeur);
  static void SetAllowDocumentFunction(TDocumentXml& ADocument, bool AValeur);
  // Attaches the schemas, which the document's readings then enforce; returns those it had.
  static TListeSchemasXml AffecterSchemas(TDocumentXml& ADocument, const TListeSchemasXml& ASchemas);
  // Each text an XML schema; raises "Schéma XML invalide." for one that cannot be read or
  // compiled, or that would load another schema from a file or the network.
  static TListeSchemasXml ConstruireListeSchemas(const std::vector<std::string>& ASchemas);
  // Nil when the document conforms to the schema of its root's namespace, else the error
  // "Le document n'est pas conforme aux schémas XML (0x%0:.8x) : %1:s".
  static TRef<IErreur> ValiderDocument(const TDocumentXml& ADocument, const TListeSchemasXml& ASchemas);
  // The text of the first node AXPath selects (empty when none); AEspacesDeNoms declares the
  // prefixes as the attributes of an element would ("xmlns:a='urn:a' xmlns:b='urn:b'").
  static std::string SelectionnerTexte(const TDocumentXml& ADocument, const std::string& AEspacesDeNoms,
                                       const std::string& AXPath);
};

}  // namespace qv
