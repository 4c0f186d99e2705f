#include "core/serialisation/DocumentXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <mutex>

#include "core/base/Encodage.h"
#include "core/base/Exceptions.h"
#include "core/base/Formater.h"

namespace qv {
namespace {

const xmlChar* X(const std::string& ATexte) { return reinterpret_cast<const xmlChar*>(ATexte.c_str()); }

std::string EnChaine(const xmlChar* ATexte) { return ATexte ? std::string(reinterpret_cast<const char*>(ATexte)) : std::string(); }

// The library's text freed after the copy.
std::string Prendre(xmlChar* ATexte) {
  std::string L = EnChaine(ATexte);
  xmlFree(ATexte);
  return L;
}

void InitialiserBibliotheque() {
  static std::once_flag LFait;
  std::call_once(LFait, [] { xmlInitParser(); });
}

}  // namespace

void VerifierNomXml(const std::string& ANom) {
  VerifierTexteXml(ANom);
  if (ANom.empty() || ANom.find('\0') != std::string::npos || xmlValidateName(X(ANom), 0) != 0)
    throw Exception(Formater("Nom d'élément XML incorrect : \"%s\"", {ANom}));
}

void VerifierTexteXml(std::string_view ATexte) {
  if (!EstUtf8Valide(ATexte)) throw EWriteError("Texte hors UTF-8 : il ne peut pas être écrit en XML");
  for (size_t I = 0; I < ATexte.size(); ++I) {
    const auto C = static_cast<unsigned char>(ATexte[I]);
    const bool LControle = C < 0x20 && C != '\t' && C != '\n' && C != '\r';
    // U+FFFE and U+FFFF.
    const bool LNonCaractere = C == 0xEF && I + 2 < ATexte.size() && static_cast<unsigned char>(ATexte[I + 1]) == 0xBF &&
                               static_cast<unsigned char>(ATexte[I + 2]) >= 0xBE;
    if (LControle || LNonCaractere) throw EWriteError("Caractère interdit dans un document XML");
  }
}

std::string TElementXml::Nom() const { return EnChaine(FNoeud->name); }

std::string TElementXml::GetAttribut(const std::string& ANom) const { return Prendre(xmlGetProp(FNoeud, X(ANom))); }

bool TElementXml::AttributExiste(const std::string& ANom) const { return xmlHasProp(FNoeud, X(ANom)) != nullptr; }

void TElementXml::SetAttribut(const std::string& ANom, const std::string& AValeur) {
  VerifierNomXml(ANom);
  VerifierTexteXml(AValeur);
  xmlSetProp(FNoeud, X(ANom), X(AValeur));
}

TElementXml TElementXml::AjouterElement(const std::string& ANom) {
  VerifierNomXml(ANom);
  xmlNodePtr L = xmlNewChild(FNoeud, nullptr, X(ANom), nullptr);
  if (!L) throw std::bad_alloc();
  return TElementXml(L);
}

std::string TElementXml::Texte() const { return Prendre(xmlNodeGetContent(FNoeud)); }

void TElementXml::SetTexte(const std::string& ATexte) {
  VerifierTexteXml(ATexte);
  xmlNodeSetContent(FNoeud, nullptr);
  // Added as character data: "&" and "<" are escaped on output, never taken as markup.
  xmlNodeAddContentLen(FNoeud, X(ATexte), static_cast<int>(ATexte.size()));
}

std::vector<TElementXml> TElementXml::Elements() const {
  std::vector<TElementXml> L;
  for (xmlNodePtr N = FNoeud->children; N; N = N->next)
    if (N->type == XML_ELEMENT_NODE) L.emplace_back(N);
  return L;
}

void TElementXml::Supprimer() {
  xmlUnlinkNode(FNoeud);
  xmlFreeNode(FNoeud);
  FNoeud = nullptr;
}

TDocumentXml::TDocumentXml(const std::string& ANomRacine) {
  VerifierNomXml(ANomRacine);
  InitialiserBibliotheque();
  FDocument = xmlNewDoc(X("1.0"));
  xmlDocSetRootElement(FDocument, xmlNewDocNode(FDocument, nullptr, X(ANomRacine), nullptr));
}

TDocumentXml::~TDocumentXml() { xmlFreeDoc(FDocument); }

std::unique_ptr<TDocumentXml> TDocumentXml::Charger(std::string_view AOctets) {
  InitialiserBibliotheque();
  if (AOctets.size() > static_cast<size_t>(INT32_MAX)) throw Exception("XML mal formé");
  // No network, no DTD loading, no entity substitution; errors are ours to report.
  const int LOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  xmlDocPtr LDocument =
      xmlReadMemory(AOctets.data(), static_cast<int>(AOctets.size()), nullptr, nullptr, LOptions);
  // Our documents never declare a document type: one that does is refused before any of its
  // entities can be used.
  if (!LDocument || LDocument->intSubset || LDocument->extSubset || !xmlDocGetRootElement(LDocument)) {
    xmlFreeDoc(LDocument);
    throw Exception("XML mal formé");
  }
  return std::unique_ptr<TDocumentXml>(new TDocumentXml(LDocument));
}

TElementXml TDocumentXml::Racine() const { return TElementXml(xmlDocGetRootElement(FDocument)); }

std::string TDocumentXml::EnTexte() const {
  xmlChar* LTexte = nullptr;
  int LTaille = 0;
  xmlDocDumpMemoryEnc(FDocument, &LTexte, &LTaille, "UTF-8");
  std::string L(reinterpret_cast<const char*>(LTexte), static_cast<size_t>(LTaille));
  xmlFree(LTexte);
  return L;
}

}  // namespace qv
