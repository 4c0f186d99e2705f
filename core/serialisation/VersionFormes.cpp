#include "core/serialisation/VersionFormes.h"

#include <libxml/tree.h>

#include "core/base/Chaines.h"
#include "core/base/Exceptions.h"
#include "core/serialisation/DocumentXml.h"
#include "core/serialisation/Formatter.h"

namespace qv {

int32_t TComparerVersion::ComparerVersion(const void* A, const void* B) {
  return TypeVersion::Comparer(*static_cast<const TypeVersion*>(A), *static_cast<const TypeVersion*>(B));
}

void TypeVersion::Serialiser(IFormatter& AFormateur) const {
  AFormateur.EcrireInteger(static_cast<int32_t>(Numeros.size()));
  for (uint32_t N : Numeros) AFormateur.EcrireCardinalSansNom(N);
}

void TypeVersion::Deserialiser(IFormatter& AFormateur) {
  const int32_t LNombre = AFormateur.LireInteger();
  if (LNombre < 0) throw ERangeError("Nombre de numéros de version négatif");
  // Every number takes at least one byte of any formatter's stream: a count beyond what is
  // left is a damaged stream, refused before anything is allocated.
  if (LNombre > AFormateur.GetStream().Restant()) throw EReadError("Erreur de lecture du flux");
  std::vector<uint32_t> L(static_cast<size_t>(LNombre));
  for (uint32_t& N : L) N = AFormateur.LireCardinalSansNom();
  Numeros = std::move(L);
}

namespace {

const xmlChar* X(const char* ATexte) { return reinterpret_cast<const xmlChar*>(ATexte); }

xmlNode* PremierEnfant(xmlNode* ANoeud, const char* ANom) {
  for (xmlNode* L = ANoeud->children; L; L = L->next)
    if (L->type == XML_ELEMENT_NODE && xmlStrEqual(L->name, X(ANom))) return L;
  return nullptr;
}

}  // namespace

TElementXml TypeVersion::SerialiserDansXml(TElementXml ANoeud) const {
  if (xmlNode* LAncien = PremierEnfant(ANoeud.Noeud(), "TypeVersion")) {
    xmlUnlinkNode(LAncien);
    xmlFreeNode(LAncien);
  }
  TElementXml LVersion = ANoeud.AjouterElement("TypeVersion");
  for (uint32_t N : Numeros) LVersion.AjouterElement("Numero").SetTexte(std::to_string(N));
  return LVersion;
}

void TypeVersion::DeserialiserDepuisXml(TElementXml ANoeud) {
  xmlNode* LVersion = PremierEnfant(ANoeud.Noeud(), "TypeVersion");
  if (!LVersion) {
    Numeros.clear();
    return;
  }
  std::vector<uint32_t> L;
  for (xmlNode* LNumero = LVersion->children; LNumero; LNumero = LNumero->next) {
    if (LNumero->type != XML_ELEMENT_NODE || !xmlStrEqual(LNumero->name, X("Numero"))) continue;
    for (xmlNode* LTexte = LNumero->children; LTexte; LTexte = LTexte->next) {
      if (LTexte->type != XML_TEXT_NODE && LTexte->type != XML_CDATA_SECTION_NODE) continue;
      const std::string LChaine = LTexte->content ? reinterpret_cast<const char*>(LTexte->content) : "";
      const std::optional<int32_t> LValeur = LireEntier(LChaine);
      if (!LValeur) throw EConvertError(Formater("'%s' n'est pas une valeur entière correcte", {LChaine}));
      L.push_back(static_cast<uint32_t>(*LValeur));
    }
  }
  Numeros = std::move(L);
}

}  // namespace qv
