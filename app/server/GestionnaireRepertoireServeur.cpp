#include "app/server/GestionnaireRepertoireServeur.h"

namespace qv {

namespace {

std::string TexteEnfant(const TElementXml& AElement, const std::string& ANom) {
  for (const TElementXml& E : AElement.Elements())
    if (E.Nom() == ANom) return E.Texte();
  return {};
}

}  // namespace

TGestionnaireRepertoireServeur::TGestionnaireRepertoireServeur(const TRef<IPersistanceParametresApplicatif>& AParametres)
    : TAvecInterfaces(true) {
  std::optional<TElementXml> LNoeud;
  bool LModele = false;
  int32_t LVersion = 0;
  if (!AParametres || !AParametres->AtteindreNoeud("REPERTOIRES", LNoeud, LModele, LVersion) || LModele) return;
  for (const TElementXml& R : LNoeud->Elements()) {
    if (R.Nom() != "REPERTOIRE") continue;
    const std::string LCode = TexteEnfant(R, "CODE");
    std::string LChemin = TexteEnfant(R, "CHEMIN");
    while (LChemin.size() > 1 && (LChemin.back() == '/' || LChemin.back() == '\\')) LChemin.pop_back();
    if (!LCode.empty()) FRepertoires[LCode] = LChemin;
  }
}

std::string TGestionnaireRepertoireServeur::Repertoire(const std::string& ACode) {
  const auto L = FRepertoires.find(ACode);
  return L == FRepertoires.end() ? std::string() : L->second;
}

}  // namespace qv
