#include "core/serialisation/ExtensionsMsxml.h"

#include <libxml/tree.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <regex>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/serialisation/Resultat.h"
#include "core/serialisation/SchemaXml.h"

namespace qv {

TSchemaXml::TSchemaXml(xmlSchemaPtr ASchema, std::unique_ptr<TDocumentXml> ADocument)
    : FSchema(ASchema), FDocument(std::move(ADocument)) {}

TSchemaXml::~TSchemaXml() { xmlSchemaFree(FSchema); }

namespace {

constexpr const char* KEspaceXsd = "http://www.w3.org/2001/XMLSchema";

[[noreturn]] void LeverSchemaInvalide() { throw Exception("Schéma XML invalide."); }

// include, import and redefine with a location would read another file or a URL.
bool ChargeAutreSchema(xmlNode* ANoeud) {
  for (xmlNode* N = ANoeud; N; N = N->next) {
    if (N->type != XML_ELEMENT_NODE) continue;
    if (N->ns && xmlStrEqual(N->ns->href, BAD_CAST KEspaceXsd) && xmlHasProp(N, BAD_CAST "schemaLocation")) return true;
    if (ChargeAutreSchema(N->children)) return true;
  }
  return false;
}

void NeRienAfficher(void*, const char*, ...) {}

struct TPremiereErreur {
  int Code = 0;
  std::string Message;
};

void NoterErreur(void* AContexte, xmlError* AErreur) {
  auto& LErreur = *static_cast<TPremiereErreur*>(AContexte);
  if (!LErreur.Message.empty() || !AErreur) return;
  LErreur.Code = AErreur->code;
  LErreur.Message = AErreur->message ? AErreur->message : "";
  while (!LErreur.Message.empty() && static_cast<unsigned char>(LErreur.Message.back()) <= ' ') LErreur.Message.pop_back();
}

}  // namespace

TListeSchemasXml TExtensionsMsxml::ConstruireListeSchemas(const std::vector<std::string>& ASchemas) {
  TListeSchemasXml LListe;
  for (const std::string& LTexte : ASchemas) {
    std::unique_ptr<TDocumentXml> LDocument;
    try {
      LDocument = TDocumentXml::Charger(LTexte);
    } catch (const Exception&) {
      LeverSchemaInvalide();
    }
    if (ChargeAutreSchema(xmlDocGetRootElement(LDocument->Document()))) LeverSchemaInvalide();
    const std::string LEspace = LDocument->Racine().GetAttribut("targetNamespace");
    xmlSchemaParserCtxtPtr LContexte = xmlSchemaNewDocParserCtxt(LDocument->Document());
    if (!LContexte) LeverSchemaInvalide();
    xmlSchemaSetParserErrors(LContexte, NeRienAfficher, NeRienAfficher, nullptr);
    xmlSchemaPtr LSchema = xmlSchemaParse(LContexte);
    xmlSchemaFreeParserCtxt(LContexte);
    if (!LSchema) LeverSchemaInvalide();
    LListe[LEspace] = std::make_shared<const TSchemaXml>(LSchema, std::move(LDocument));
  }
  return LListe;
}

std::optional<TErreurChargementXml> ValiderSelonSchemas(xmlDocPtr ADocument, const TListeSchemasXml& ASchemas) {
  xmlNode* LRacine = xmlDocGetRootElement(ADocument);
  const std::string LEspace = LRacine && LRacine->ns ? reinterpret_cast<const char*>(LRacine->ns->href) : "";
  const auto LSchema = ASchemas.find(LEspace);
  if (LSchema == ASchemas.end())
    return TErreurChargementXml{XML_SCHEMAV_CVC_ELT_1,
                                "aucun schéma pour l'espace de noms « " + LEspace + " » de l'élément racine"};
  TPremiereErreur LErreur;
  xmlSchemaValidCtxtPtr LContexte = xmlSchemaNewValidCtxt(LSchema->second->Schema());
  if (!LContexte) throw std::bad_alloc();
  xmlSchemaSetValidStructuredErrors(LContexte, NoterErreur, &LErreur);
  const int LResultat = xmlSchemaValidateDoc(LContexte, ADocument);
  xmlSchemaFreeValidCtxt(LContexte);
  if (LResultat == 0) return std::nullopt;
  if (LErreur.Message.empty()) return TErreurChargementXml{LResultat, "erreur interne de validation"};
  return TErreurChargementXml{LErreur.Code, LErreur.Message};
}

void TExtensionsMsxml::SetProhibitDTD(TDocumentXml& ADocument, bool AValeur) { ADocument.SetInterdireDtd(AValeur); }

void TExtensionsMsxml::SetAllowDocumentFunction(TDocumentXml& ADocument, bool AValeur) {
  ADocument.SetAutoriserFonctionDocument(AValeur);
}

TListeSchemasXml TExtensionsMsxml::AffecterSchemas(TDocumentXml& ADocument, const TListeSchemasXml& ASchemas) {
  return ADocument.EchangerSchemas(ASchemas);
}

TRef<IErreur> TExtensionsMsxml::ValiderDocument(const TDocumentXml& ADocument, const TListeSchemasXml& ASchemas) {
  // Read back from its bytes, as any peer would receive it, into a document that validates.
  TDocumentXml LCopie("ROOT");
  LCopie.SetInterdireDtd(ADocument.InterdireDtd());
  AffecterSchemas(LCopie, ASchemas);
  const std::optional<TErreurChargementXml> LErreur = LCopie.Lire(ADocument.EnTexte());
  if (!LErreur) return nullptr;
  return InterfaceDe<IErreur>(Creer<TErreur>(Formater("Le document n'est pas conforme aux schémas XML (0x%0:.8x) : %1:s",
                                                      {static_cast<uint32_t>(LErreur->Code), LErreur->Raison})));
}

std::string TExtensionsMsxml::SelectionnerTexte(const TDocumentXml& ADocument, const std::string& AEspacesDeNoms,
                                                const std::string& AXPath) {
  using TContexte = std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)>;
  using TResultat = std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)>;
  TContexte LContexte(xmlXPathNewContext(ADocument.Document()), xmlXPathFreeContext);
  if (!LContexte) throw Exception("Erreur IDOMNodeSelect");
  LContexte->error = [](void*, xmlError*) {};  // our exception reports it
  static const std::regex KDeclaration(R"(xmlns:([A-Za-z_][\w.-]*)\s*=\s*(['"])(.*?)\2)");
  for (std::sregex_iterator I(AEspacesDeNoms.begin(), AEspacesDeNoms.end(), KDeclaration), Fin; I != Fin; ++I)
    xmlXPathRegisterNs(LContexte.get(), BAD_CAST(*I)[1].str().c_str(), BAD_CAST(*I)[3].str().c_str());
  TResultat LResultat(xmlXPathEvalExpression(BAD_CAST AXPath.c_str(), LContexte.get()), xmlXPathFreeObject);
  if (!LResultat) throw Exception(Formater("Expression XPath invalide : %s", {AXPath}));
  if (LResultat->type != XPATH_NODESET || !LResultat->nodesetval || LResultat->nodesetval->nodeNr == 0) return {};
  xmlChar* LTexte = xmlNodeGetContent(LResultat->nodesetval->nodeTab[0]);
  std::string L = LTexte ? reinterpret_cast<const char*>(LTexte) : "";
  xmlFree(LTexte);
  return L;
}

}  // namespace qv
