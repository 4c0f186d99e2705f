#include "platform/MagasinParametres.h"

#include "platform/RemplacementFichier.h"

#include <fcntl.h>
#include <libxml/parser.h>
#include <sys/stat.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace qv::platform {

namespace fs = std::filesystem;

namespace {

struct TLibererDocument {
  void operator()(xmlDoc* D) const { xmlFreeDoc(D); }
};
using TDocument = std::unique_ptr<xmlDoc, TLibererDocument>;

const xmlChar* X(const char* A) { return reinterpret_cast<const xmlChar*>(A); }

std::string Attribut(xmlNode* ANoeud, const char* ANom) {
  xmlChar* V = xmlGetProp(ANoeud, X(ANom));
  std::string R = V ? reinterpret_cast<const char*>(V) : "";
  xmlFree(V);
  return R;
}

// Network access and external entities stay off: the file is ours, but never trusted.
TDocument LireDocument(const std::string& ANomFichier) {
  if (!fs::exists(ANomFichier)) return nullptr;
  return TDocument(xmlReadFile(ANomFichier.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS));
}

xmlNode* Enfant(xmlNode* AParent, const char* AElement, const std::string& AAttribut, const std::string& AValeur) {
  for (xmlNode* N = AParent ? AParent->children : nullptr; N; N = N->next)
    if (N->type == XML_ELEMENT_NODE && xmlStrEqual(N->name, X(AElement)) && Attribut(N, AAttribut.c_str()) == AValeur) return N;
  return nullptr;
}

}  // namespace

TMagasinParametres TMagasinParametres::Standard(TypePorteeParametres APortee) {
  if (APortee == TypePorteeParametres::Machine) return TMagasinParametres("/etc/QvServer/parametres.xml");
  const char* LXdg = std::getenv("XDG_CONFIG_HOME");
  const char* LHome = std::getenv("HOME");
  const fs::path LBase = LXdg && *LXdg ? fs::path(LXdg) : fs::path(LHome ? LHome : "/tmp") / ".config";
  return TMagasinParametres((LBase / "QvServer" / "parametres.xml").string());
}

std::optional<std::string> TMagasinParametres::LireValeur(const std::string& ACle, const std::string& ANom) const {
  const TDocument LDoc = LireDocument(FNomFichier);
  if (!LDoc) return std::nullopt;
  xmlNode* LValeur = Enfant(Enfant(xmlDocGetRootElement(LDoc.get()), "Cle", "chemin", ACle), "Valeur", "nom", ANom);
  if (!LValeur) return std::nullopt;
  xmlChar* LTexte = xmlNodeGetContent(LValeur);
  std::string R = LTexte ? reinterpret_cast<const char*>(LTexte) : "";
  xmlFree(LTexte);
  return R;
}

void TMagasinParametres::EcrireValeur(const std::string& ACle, const std::string& ANom, const std::string& AValeur) {
  TDocument LDoc = LireDocument(FNomFichier);
  if (!LDoc || !xmlDocGetRootElement(LDoc.get())) {
    LDoc.reset(xmlNewDoc(X("1.0")));
    xmlDocSetRootElement(LDoc.get(), xmlNewNode(nullptr, X("Parametres")));
  }
  xmlNode* LRacine = xmlDocGetRootElement(LDoc.get());
  xmlNode* LCle = Enfant(LRacine, "Cle", "chemin", ACle);
  if (!LCle) {
    LCle = xmlNewChild(LRacine, nullptr, X("Cle"), nullptr);
    xmlNewProp(LCle, X("chemin"), X(ACle.c_str()));
  }
  xmlNode* LValeur = Enfant(LCle, "Valeur", "nom", ANom);
  if (!LValeur) {
    LValeur = xmlNewChild(LCle, nullptr, X("Valeur"), nullptr);
    xmlNewProp(LValeur, X("nom"), X(ANom.c_str()));
  }
  xmlChar* LEchappe = xmlEncodeSpecialChars(LDoc.get(), X(AValeur.c_str()));
  xmlNodeSetContent(LValeur, LEchappe);
  xmlFree(LEchappe);
  xmlChar* LTexte = nullptr;
  int LTaille = 0;
  xmlDocDumpFormatMemoryEnc(LDoc.get(), &LTexte, &LTaille, "UTF-8", 1);
  const std::string LContenu(reinterpret_cast<const char*>(LTexte), static_cast<size_t>(LTaille));
  xmlFree(LTexte);
  fs::create_directories(fs::path(FNomFichier).parent_path());
  RemplacerFichierSurement(FNomFichier, LContenu);
}

}  // namespace qv::platform
