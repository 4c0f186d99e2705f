#include "core/serialisation/DocumentXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <mutex>

#include "core/base/Encodage.h"
#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/serialisation/SchemaXml.h"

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

namespace {

// An entity declared in a document type would be expanded whenever the text is read: a few
// nested ones are enough to exhaust the memory.
bool DeclareEntites(const xmlDtd* ADtd) {
  for (const xmlNode* N = ADtd ? ADtd->children : nullptr; N; N = N->next)
    if (N->type == XML_ENTITY_DECL) return true;
  return false;
}

struct TAnalyse {
  std::optional<TErreurChargementXml> PremiereErreur;
};

// The first error is the cause; the later ones follow from it.
void NoterPremiereErreur(void* AContexte, xmlError* AErreur) {
  auto* LAnalyse = static_cast<TAnalyse*>(static_cast<xmlParserCtxtPtr>(AContexte)->_private);
  if (!AErreur || AErreur->level < XML_ERR_ERROR || LAnalyse->PremiereErreur) return;
  TErreurChargementXml& E = LAnalyse->PremiereErreur.emplace();
  E.Code = AErreur->code;
  E.Raison = AErreur->message ? AErreur->message : "";
  while (!E.Raison.empty() && static_cast<unsigned char>(E.Raison.back()) <= ' ') E.Raison.pop_back();
}

// The tree of AOctets, or nullptr with the reason in AErreur. No network, no external subset
// or entity is read, nothing is substituted; the library reports nothing on its own.
xmlDocPtr Analyser(std::string_view AOctets, bool AInterdireDtd, TErreurChargementXml& AErreur) {
  InitialiserBibliotheque();
  if (AOctets.size() > static_cast<size_t>(INT32_MAX)) {
    AErreur = {XML_ERR_DOCUMENT_END, "document trop grand"};
    return nullptr;
  }
  const int LOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  xmlParserCtxtPtr LContexte = xmlNewParserCtxt();
  if (!LContexte) throw std::bad_alloc();
  TAnalyse LAnalyse;
  LContexte->_private = &LAnalyse;
  LContexte->sax->serror = NoterPremiereErreur;
  xmlDocPtr LDocument = xmlCtxtReadMemory(LContexte, AOctets.data(), static_cast<int>(AOctets.size()), nullptr, nullptr,
                                          LOptions);
  if (!LDocument || !xmlDocGetRootElement(LDocument)) {
    AErreur = LAnalyse.PremiereErreur.value_or(TErreurChargementXml{XML_ERR_DOCUMENT_EMPTY, "document vide"});
  } else if (AInterdireDtd && (LDocument->intSubset || LDocument->extSubset)) {
    AErreur = {XML_ERR_NO_DTD, "déclaration de type de document interdite"};
  } else if (DeclareEntites(LDocument->intSubset) || DeclareEntites(LDocument->extSubset)) {
    AErreur = {XML_ERR_ENTITY_PROCESSING, "déclaration d'entités interdite"};
  } else {
    xmlFreeParserCtxt(LContexte);
    return LDocument;
  }
  xmlFreeDoc(LDocument);
  xmlFreeParserCtxt(LContexte);
  return nullptr;
}

}  // namespace

std::unique_ptr<TDocumentXml> TDocumentXml::Charger(std::string_view AOctets) {
  TErreurChargementXml LErreur;
  xmlDocPtr LDocument = Analyser(AOctets, true, LErreur);
  if (!LDocument) throw Exception("XML mal formé");
  return std::unique_ptr<TDocumentXml>(new TDocumentXml(LDocument));
}

std::optional<TErreurChargementXml> TDocumentXml::Lire(std::string_view AOctets) {
  TErreurChargementXml LErreur;
  xmlDocPtr LDocument = Analyser(AOctets, FInterdireDtd, LErreur);
  if (!LDocument) return LErreur;
  if (!FSchemas.empty()) {
    std::optional<TErreurChargementXml> LNonConforme;
    try {
      LNonConforme = ValiderSelonSchemas(LDocument, FSchemas);
    } catch (...) {
      xmlFreeDoc(LDocument);
      throw;
    }
    if (LNonConforme) {
      xmlFreeDoc(LDocument);
      return LNonConforme;
    }
  }
  xmlFreeDoc(FDocument);
  FDocument = LDocument;
  return std::nullopt;
}

TListeSchemasXml TDocumentXml::EchangerSchemas(TListeSchemasXml ASchemas) {
  std::swap(FSchemas, ASchemas);
  return ASchemas;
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
