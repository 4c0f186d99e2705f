// TXMLUtils: the text conventions of the XML the system writes and reads (Booleans as
// "true"/"false", decimal numbers, no text node for an empty text) over the document model
// of DocumentXml.h, and XPath selections with declared namespace prefixes. Nodes are the
// document's own: the caller keeps the document alive while it uses them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/serialisation/DocumentXml.h"

namespace qv {

class TXMLUtils {
public:
  static std::unique_ptr<TDocumentXml> NouveauDocumentAvecRacine(const std::string& ARacine);
  static std::string DocumentEnChaine(const TDocumentXml& ADocument);

  // A new last child element without namespace.
  static TElementXml AjouterNoeudFils(TElementXml ANoeudPere, const std::string& ANomFils);
  // A new last child element in ANamespace; the qualified name's prefix ("fed:Nom", or none
  // for the default namespace) is declared on the new element unless already in scope.
  static TElementXml AjouterNoeudFilsNS(TElementXml ANoeudPere, const std::string& ANamespace,
                                        const std::string& ANomFils);
  // A child element holding AValeur; an empty value leaves an empty element.
  static TElementXml AjouterNoeudTexte(TElementXml ANoeudPere, const std::string& ANomFils, const std::string& AValeur);
  static TElementXml AjouterNoeudCard(TElementXml ANoeudPere, const std::string& ANomFils, uint32_t AValeur);
  static TElementXml AjouterNoeudInt(TElementXml ANoeudPere, const std::string& ANomFils, int32_t AValeur);
  static TElementXml AjouterNoeudBool(TElementXml ANoeudPere, const std::string& ANomFils, bool AValeur);

  // Sets the first text child, or removes it for an empty value; other children stay.
  static void AffecterTexte(TElementXml ANoeud, const std::string& AValeur);
  // "xmlns" and "xmlns:p" declare a namespace on the element (once); other names are
  // plain attributes.
  static void AffecterAttribut(TElementXml ANoeud, const std::string& ANom, const std::string& AValeur);
  static void AffecterAttributNS(TElementXml ANoeud, const std::string& ANamespace, const std::string& ANom,
                                 const std::string& AValeur);

  // Empty when the attribute is absent.
  static std::string ValeurAttribut(TElementXml ANoeud, const std::string& ANom);
  static bool ValeurAttributBool(TElementXml ANoeud, const std::string& ANom, bool ADefaut);
  // The text of the node AXPath reaches from ANoeud (the node itself for an empty path): an
  // attribute's or text node's value, an element's first text child; ADefaut when nothing is
  // reached or an element has no text child.
  static std::string ValeurTexte(TElementXml ANoeud, const std::string& AXPath, const std::string& ADefaut);
  // True for "true" in any letter case or "1"; ADefaut when the text is empty or absent.
  static bool ValeurBool(TElementXml ANoeud, const std::string& AXPath, bool ADefaut);
  // ADefaut when the text is not a 32-bit integer.
  static int32_t ValeurInt(TElementXml ANoeud, const std::string& AXPath, int32_t ADefaut);
  static uint32_t ValeurCardinal(TElementXml ANoeud, const std::string& AXPath, uint32_t ADefaut);

  // AEspacesDeNoms declares the prefixes the path uses, as the attributes of an element
  // would ("xmlns:a=\"urn:a\" xmlns:b=\"urn:b\""). An expression XPath cannot read raises
  // "Expression XPath invalide : %s".
  static std::vector<TElementXml> SelectionnerNoeudsXPath(TElementXml ANoeud, const std::string& AXPath,
                                                         const std::string& AEspacesDeNoms = {});
  static std::optional<TElementXml> SelectionnerNoeudXPath(TElementXml ANoeud, const std::string& AXPath,
                                                          const std::string& AEspacesDeNoms = {});
  static bool ExisteNoeudXPath(TElementXml ANoeud, const std::string& AXPath, const std::string& AEspacesDeNoms = {});
};

// The Boolean reading of the system's XML: "true" in any letter case or "1".
bool TexteXmlVrai(const std::string& ATexte);

}  // namespace qv
