#include "core/serialisation/FormateurXml.h"

#include <libxml/tree.h>

#include <functional>
#include <memory>

#include "core/base/Exceptions.h"
#include "core/serialisation/DocumentXml.h"
#include "core/serialisation/ObjetSerialisable.h"

namespace qv {
namespace {

// U+FEFF then the declaration, with no line break after it.
const std::string KEnteteXml = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
constexpr const char* KNoeudInattendu = "Type de noeud inattendu";

std::string Echapper(const std::string& ATexte) {
  std::string L;
  L.reserve(ATexte.size());
  for (char C : ATexte) {
    switch (C) {
      case '&': L += "&amp;"; break;
      case '<': L += "&lt;"; break;
      case '>': L += "&gt;"; break;
      // A bare CR would come back as LF.
      case '\r': L += "&#13;"; break;
      default: L += C;
    }
  }
  return L;
}

}  // namespace

TFormateurXml::TFormateurXml(TFlux* AFlux, bool AProprietaireFlux)
    : TCustomFormateurTexte(TEncodage::UTF8(), AFlux, AProprietaireFlux, KEnteteXml) {}

void TFormateurXml::EcrireTexteValeur(const std::string& ATexte) {
  VerifierTexteXml(ATexte);
  EcrireTexte(Echapper(ATexte));
}

void TFormateurXml::EcrireDebutElement(const std::string& ANom) {
  VerifierNomXml(ANom);
  EcrireTexte("<" + ANom + ">");
  FBalises.push_back(ANom);
}

void TFormateurXml::EcrireFinElement() {
  if (FBalises.empty()) throw Exception("Des balises XML ouvrantes et fermantes ne concordent pas.");
  const std::string LNom = std::move(FBalises.back());
  FBalises.pop_back();
  EcrireTexte("</" + LNom + ">");
}

void TFormateurXml::ChargerSiDebut() {
  if (FNoeuds || GetStream().Position() != 0) return;
  std::string LOctets(static_cast<size_t>(GetStream().Taille()), '\0');
  if (GetStream().Lire(LOctets.data(), GetStream().Taille()) != GetStream().Taille()) LeverErreurLectureFlux();
  // The counts that reading checks against the stream are bounded by the whole document.
  GetStream().SetPosition(0);
  const std::unique_ptr<TDocumentXml> LDocument = TDocumentXml::Charger(LOctets);
  std::vector<TNoeud> LNoeuds;
  // Every element and text node, in document order.
  xmlNodePtr N = xmlDocGetRootElement(LDocument->Document());
  while (N) {
    if (N->type == XML_ELEMENT_NODE)
      LNoeuds.push_back({true, reinterpret_cast<const char*>(N->name)});
    else if (N->type == XML_TEXT_NODE || N->type == XML_CDATA_SECTION_NODE)
      LNoeuds.push_back({false, N->content ? reinterpret_cast<const char*>(N->content) : ""});
    if (N->type == XML_ELEMENT_NODE && N->children) {
      N = N->children;
      continue;
    }
    while (N && !N->next) {
      N = N->parent;
      if (N && N->type != XML_ELEMENT_NODE) N = nullptr;
    }
    if (N) N = N->next;
  }
  FNoeuds = std::move(LNoeuds);
  FPositionLecture = 0;
}

void TFormateurXml::LireDebutElement(const std::string& ANom) {
  ChargerSiDebut();
  if (!FNoeuds || FPositionLecture >= FNoeuds->size()) throw Exception(KNoeudInattendu);
  const TNoeud& LNoeud = (*FNoeuds)[FPositionLecture];
  if (!LNoeud.Element || LNoeud.Texte != ANom) throw Exception(KNoeudInattendu);
  ++FPositionLecture;
}

std::string TFormateurXml::LireTexte() {
  ChargerSiDebut();
  if (!FNoeuds || FPositionLecture >= FNoeuds->size() || (*FNoeuds)[FPositionLecture].Element) return std::string();
  return (*FNoeuds)[FPositionLecture++].Texte;
}

namespace {

std::string Decrire(TCustomFormateur& AFormateur, const std::function<void(IFormatter&)>& AEcriture) {
  try {
    AEcriture(AFormateur);
  } catch (const Exception& E) {
    return E.Message();
  }
  std::string L = TEncodage::UTF8().DepuisOctets(static_cast<TFluxMemoire&>(AFormateur.GetStream()).EnChaine());
  // Read as a text file is, the byte-order mark is not part of the content.
  if (L.starts_with("\xEF\xBB\xBF")) L.erase(0, 3);
  return L;
}

std::string DecrireEnTexte(const std::function<void(IFormatter&)>& AEcriture) {
  TFluxMemoire LFlux;
  std::unique_ptr<TFormateurTexte, TLibererObjet> F(Creer<TFormateurTexte>(TEncodage::UTF8(), &LFlux, false, "", "  "));
  return Decrire(*F, AEcriture);
}

std::string DecrireEnXml(const std::function<void(IFormatter&)>& AEcriture) {
  TFluxMemoire LFlux;
  std::unique_ptr<TFormateurXml, TLibererObjet> F(Creer<TFormateurXml>(&LFlux, false));
  return Decrire(*F, AEcriture);
}

}  // namespace

std::string DecrireInterfaceEnTexte(IInterface* AInterface) {
  return DecrireEnTexte([&](IFormatter& F) { F.EcrireInterface(AInterface, TFSPourTrace::Instance()); });
}
std::string DecrireObjetEnTexte(TObjet* AObjet) {
  return DecrireEnTexte([&](IFormatter& F) { F.EcrireObjet(AObjet, TFSPourTrace::Instance()); });
}
std::string DecrireInterfaceEnXml(IInterface* AInterface) {
  return DecrireEnXml([&](IFormatter& F) { F.EcrireInterface(AInterface, TFSPourTrace::Instance()); });
}
std::string DecrireObjetEnXml(TObjet* AObjet) {
  return DecrireEnXml([&](IFormatter& F) { F.EcrireObjet(AObjet, TFSPourTrace::Instance()); });
}

}  // namespace qv
