#include "core/serialisation/XMLUtils.h"

#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <charconv>
#include <regex>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"

namespace qv {
namespace {

const xmlChar* X(const std::string& ATexte) { return reinterpret_cast<const xmlChar*>(ATexte.c_str()); }

std::string Prendre(xmlChar* ATexte) {
  std::string L = ATexte ? reinterpret_cast<const char*>(ATexte) : "";
  xmlFree(ATexte);
  return L;
}

// The prefix and local part of a qualified name ("fed:Nom" → "fed", "Nom").
std::pair<std::string, std::string> Decomposer(const std::string& ANom) {
  const size_t P = ANom.find(':');
  if (P == std::string::npos) return {{}, ANom};
  return {ANom.substr(0, P), ANom.substr(P + 1)};
}

// The namespace of APrefixe (empty: the default one) bound to ANamespace in AElement's scope,
// declared on AElement when the scope binds the prefix otherwise or not at all.
xmlNsPtr Espace(xmlNodePtr AElement, const std::string& APrefixe, const std::string& ANamespace) {
  const xmlChar* LPrefixe = APrefixe.empty() ? nullptr : X(APrefixe);
  xmlNsPtr L = xmlSearchNs(AElement->doc, AElement, LPrefixe);
  if (L && L->href && ANamespace == reinterpret_cast<const char*>(L->href)) return L;
  L = xmlNewNs(AElement, X(ANamespace), LPrefixe);
  if (!L) throw Exception(Formater("Espace de noms XML incorrect : \"%s\"", {ANamespace}));
  return L;
}

xmlNodePtr NouvelElement(xmlNodePtr APere, const std::string& ANom) {
  VerifierNomXml(ANom);
  xmlNodePtr L = xmlNewDocNode(APere->doc, nullptr, X(ANom), nullptr);
  if (!L) throw std::bad_alloc();
  xmlAddChild(APere, L);
  return L;
}

using TContexte = std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)>;
using TResultat = std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)>;

TResultat Evaluer(xmlNodePtr ANoeud, const std::string& AXPath, const std::string& AEspacesDeNoms) {
  TContexte LContexte(xmlXPathNewContext(ANoeud->doc), xmlXPathFreeContext);
  if (!LContexte) throw std::bad_alloc();
  LContexte->error = [](void*, xmlError*) {};  // our exception reports it
  static const std::regex KDeclaration(R"(xmlns:([A-Za-z_][\w.-]*)\s*=\s*(['"])(.*?)\2)");
  for (std::sregex_iterator I(AEspacesDeNoms.begin(), AEspacesDeNoms.end(), KDeclaration), Fin; I != Fin; ++I)
    xmlXPathRegisterNs(LContexte.get(), BAD_CAST(*I)[1].str().c_str(), BAD_CAST(*I)[3].str().c_str());
  TResultat L(xmlXPathNodeEval(ANoeud, X(AXPath), LContexte.get()), xmlXPathFreeObject);
  if (!L) throw Exception(Formater("Expression XPath invalide : %s", {AXPath}));
  return L;
}

// The first node of an element's children that is a text node (CDATA sections, comments and
// elements skipped); nullptr when none.
xmlNodePtr PremierTexte(xmlNodePtr AElement) {
  for (xmlNodePtr N = AElement->children; N; N = N->next)
    if (N->type == XML_TEXT_NODE) return N;
  return nullptr;
}

}  // namespace

bool TexteXmlVrai(const std::string& ATexte) {
  if (ATexte == "1") return true;
  if (ATexte.size() != 4) return false;
  static constexpr char KVrai[] = "true";
  for (size_t I = 0; I < 4; ++I)
    if ((ATexte[I] | 0x20) != KVrai[I]) return false;
  return true;
}

std::unique_ptr<TDocumentXml> TXMLUtils::NouveauDocumentAvecRacine(const std::string& ARacine) {
  return std::make_unique<TDocumentXml>(ARacine);
}

std::string TXMLUtils::DocumentEnChaine(const TDocumentXml& ADocument) { return ADocument.EnTexte(); }

TElementXml TXMLUtils::AjouterNoeudFils(TElementXml ANoeudPere, const std::string& ANomFils) {
  return TElementXml(NouvelElement(ANoeudPere.Noeud(), ANomFils));
}

TElementXml TXMLUtils::AjouterNoeudFilsNS(TElementXml ANoeudPere, const std::string& ANamespace,
                                          const std::string& ANomFils) {
  VerifierNomXml(ANomFils);
  VerifierTexteXml(ANamespace);
  const auto [LPrefixe, LLocal] = Decomposer(ANomFils);
  xmlNodePtr L = NouvelElement(ANoeudPere.Noeud(), LLocal);
  xmlSetNs(L, Espace(L, LPrefixe, ANamespace));
  return TElementXml(L);
}

TElementXml TXMLUtils::AjouterNoeudTexte(TElementXml ANoeudPere, const std::string& ANomFils,
                                         const std::string& AValeur) {
  TElementXml L = AjouterNoeudFils(ANoeudPere, ANomFils);
  AffecterTexte(L, AValeur);
  return L;
}

TElementXml TXMLUtils::AjouterNoeudCard(TElementXml ANoeudPere, const std::string& ANomFils, uint32_t AValeur) {
  return AjouterNoeudTexte(ANoeudPere, ANomFils, std::to_string(AValeur));
}

TElementXml TXMLUtils::AjouterNoeudInt(TElementXml ANoeudPere, const std::string& ANomFils, int32_t AValeur) {
  return AjouterNoeudTexte(ANoeudPere, ANomFils, std::to_string(AValeur));
}

TElementXml TXMLUtils::AjouterNoeudBool(TElementXml ANoeudPere, const std::string& ANomFils, bool AValeur) {
  return AjouterNoeudTexte(ANoeudPere, ANomFils, AValeur ? "true" : "false");
}

void TXMLUtils::AffecterTexte(TElementXml ANoeud, const std::string& AValeur) {
  VerifierTexteXml(AValeur);
  xmlNodePtr N = ANoeud.Noeud();
  if (xmlNodePtr LTexte = PremierTexte(N)) {
    if (AValeur.empty()) {
      xmlUnlinkNode(LTexte);
      xmlFreeNode(LTexte);
    } else {
      xmlNodeSetContentLen(LTexte, nullptr, 0);
      xmlNodeAddContentLen(LTexte, X(AValeur), static_cast<int>(AValeur.size()));
    }
    return;
  }
  if (AValeur.empty()) return;
  xmlNodePtr LTexte = xmlNewDocTextLen(N->doc, X(AValeur), static_cast<int>(AValeur.size()));
  if (!LTexte) throw std::bad_alloc();
  xmlAddChild(N, LTexte);
}

void TXMLUtils::AffecterAttribut(TElementXml ANoeud, const std::string& ANom, const std::string& AValeur) {
  if (ANom == "xmlns" || ANom.starts_with("xmlns:")) {
    VerifierTexteXml(AValeur);
    const std::string LPrefixe = ANom == "xmlns" ? std::string() : ANom.substr(6);
    if (!LPrefixe.empty()) VerifierNomXml(LPrefixe);
    xmlNodePtr N = ANoeud.Noeud();
    for (xmlNsPtr L = N->nsDef; L; L = L->next) {
      const std::string LExistant = L->prefix ? reinterpret_cast<const char*>(L->prefix) : "";
      if (LExistant != LPrefixe) continue;
      xmlFree(const_cast<xmlChar*>(L->href));
      L->href = xmlStrdup(X(AValeur));
      return;
    }
    if (!xmlNewNs(N, X(AValeur), LPrefixe.empty() ? nullptr : X(LPrefixe)))
      throw Exception(Formater("Espace de noms XML incorrect : \"%s\"", {AValeur}));
    return;
  }
  ANoeud.SetAttribut(ANom, AValeur);
}

void TXMLUtils::AffecterAttributNS(TElementXml ANoeud, const std::string& ANamespace, const std::string& ANom,
                                   const std::string& AValeur) {
  VerifierNomXml(ANom);
  VerifierTexteXml(AValeur);
  const auto [LPrefixe, LLocal] = Decomposer(ANom);
  xmlNodePtr N = ANoeud.Noeud();
  xmlSetNsProp(N, Espace(N, LPrefixe, ANamespace), X(LLocal), X(AValeur));
}

std::string TXMLUtils::ValeurAttribut(TElementXml ANoeud, const std::string& ANom) {
  if (!ANoeud.Noeud() || ANoeud.Noeud()->type != XML_ELEMENT_NODE) return {};
  return ANoeud.GetAttribut(ANom);
}

bool TXMLUtils::ValeurAttributBool(TElementXml ANoeud, const std::string& ANom, bool ADefaut) {
  const std::string L = ValeurAttribut(ANoeud, ANom);
  return L.empty() ? ADefaut : TexteXmlVrai(L);
}

std::string TXMLUtils::ValeurTexte(TElementXml ANoeud, const std::string& AXPath, const std::string& ADefaut) {
  if (!ANoeud.Noeud()) return ADefaut;
  xmlNodePtr N = ANoeud.Noeud();
  if (!AXPath.empty()) {
    const std::optional<TElementXml> L = SelectionnerNoeudXPath(ANoeud, AXPath);
    if (!L) return ADefaut;
    N = L->Noeud();
  }
  if (N->type != XML_ELEMENT_NODE) return Prendre(xmlNodeGetContent(N));
  xmlNodePtr LTexte = PremierTexte(N);
  return LTexte ? Prendre(xmlNodeGetContent(LTexte)) : ADefaut;
}

bool TXMLUtils::ValeurBool(TElementXml ANoeud, const std::string& AXPath, bool ADefaut) {
  const std::string L = ValeurTexte(ANoeud, AXPath, "");
  return L.empty() ? ADefaut : TexteXmlVrai(L);
}

int32_t TXMLUtils::ValeurInt(TElementXml ANoeud, const std::string& AXPath, int32_t ADefaut) {
  const std::string L = ValeurTexte(ANoeud, AXPath, "");
  int32_t V = 0;
  const auto [P, E] = std::from_chars(L.data(), L.data() + L.size(), V);
  return E == std::errc() && P == L.data() + L.size() && !L.empty() ? V : ADefaut;
}

uint32_t TXMLUtils::ValeurCardinal(TElementXml ANoeud, const std::string& AXPath, uint32_t ADefaut) {
  const std::string L = ValeurTexte(ANoeud, AXPath, "");
  int64_t V = 0;
  const auto [P, E] = std::from_chars(L.data(), L.data() + L.size(), V);
  const bool LLu = E == std::errc() && P == L.data() + L.size() && !L.empty();
  return LLu && V >= 0 && V <= 0xFFFFFFFFll ? static_cast<uint32_t>(V) : ADefaut;
}

std::vector<TElementXml> TXMLUtils::SelectionnerNoeudsXPath(TElementXml ANoeud, const std::string& AXPath,
                                                           const std::string& AEspacesDeNoms) {
  std::vector<TElementXml> L;
  if (!ANoeud.Noeud()) return L;
  const TResultat R = Evaluer(ANoeud.Noeud(), AXPath, AEspacesDeNoms);
  if (R->type != XPATH_NODESET || !R->nodesetval) return L;
  L.reserve(static_cast<size_t>(R->nodesetval->nodeNr));
  for (int I = 0; I < R->nodesetval->nodeNr; ++I) L.emplace_back(R->nodesetval->nodeTab[I]);
  return L;
}

std::optional<TElementXml> TXMLUtils::SelectionnerNoeudXPath(TElementXml ANoeud, const std::string& AXPath,
                                                            const std::string& AEspacesDeNoms) {
  std::vector<TElementXml> L = SelectionnerNoeudsXPath(ANoeud, AXPath, AEspacesDeNoms);
  if (L.empty()) return std::nullopt;
  return L.front();
}

bool TXMLUtils::ExisteNoeudXPath(TElementXml ANoeud, const std::string& AXPath, const std::string& AEspacesDeNoms) {
  return !SelectionnerNoeudsXPath(ANoeud, AXPath, AEspacesDeNoms).empty();
}

}  // namespace qv
