#include "model/records/ArticlesInitiaux.h"

namespace qv {

std::vector<int32_t> TGestionArticlesInitiauxEtCommandes::Photographier() const {
  std::vector<int32_t> L;
  for (TXiClientServeur_* T : FTablesBase()) L.push_back(static_cast<int32_t>(TCustomXi::NombreArticles(T)));
  return L;
}

void TGestionArticlesInitiauxEtCommandes::Comparer(const std::vector<int32_t>& AComptes) {
  const std::vector<TXiClientServeur_*> LTables = FTablesBase();
  // A table registered after the photograph counts from 0.
  for (size_t I = 0; I < LTables.size(); ++I) {
    const int32_t LAvant = I < AComptes.size() ? AComptes[I] : 0;
    if (LTables[I] && static_cast<int32_t>(LTables[I]->NombreArticles()) > LAvant)
      FTablesAvecArticlesInitiaux.Add(LTables[I]->ClasseTable());
  }
}

void TGestionnairesArticlesInitiaux::DeclarerGestionnaireArticlesInitiaux(
    TClassXiCS AClasse, const TRef<IGestionnaireArticlesInitiaux>& AGestionnaire) {
  FGestionnaires[AClasse] = AGestionnaire;
  if (AGestionnaire) AGestionnaire->AffecterContexte(FContexte);
}

void TGestionnairesArticlesInitiaux::AffecterContexteArticlesInitiaux(const TRef<IContexteArticlesInitiaux>& AContexte) {
  for (auto& [LClasse, LGestionnaire] : FGestionnaires)
    if (LGestionnaire) LGestionnaire->AffecterContexte(AContexte);
  FContexte = AContexte;
}

TRef<IGestionnaireArticlesInitiaux> TGestionnairesArticlesInitiaux::Gestionnaire(TClassXiCS AClasse) const {
  const auto It = FGestionnaires.find(AClasse);
  return It == FGestionnaires.end() ? nullptr : It->second;
}

void TGestionnairesArticlesInitiaux::CreerArticlesInitiaux(const std::vector<TXiClientServeur_*>& ATables,
                                                           TClassXiCS AClasse, bool AVerificationSeule,
                                                           TGestionArticlesInitiauxEtCommandes* ASuivi) const {
  if (!AClasse) {
    for (TXiClientServeur_* T : ATables)
      if (T) CreerArticlesInitiaux(ATables, T->ClasseTable(), AVerificationSeule, ASuivi);
    return;
  }
  const TRef<IGestionnaireArticlesInitiaux> LGestionnaire = Gestionnaire(AClasse);
  TXiClientServeur_* LTable = nullptr;
  for (TXiClientServeur_* T : ATables)
    if (T && T->ClasseTable() == AClasse) LTable = T;
  if (!LGestionnaire || !LTable) return;
  const int32_t LNombreAvant = static_cast<int32_t>(LTable->NombreArticles());
  const std::vector<int32_t> LPhoto = ASuivi ? ASuivi->Photographier() : std::vector<int32_t>{};
  try {
    LGestionnaire->AvantCreationArticlesInitiaux(AVerificationSeule);
    LGestionnaire->CreerArticlesInitiaux(AVerificationSeule);
    if (!AVerificationSeule) LGestionnaire->ApresCreationArticlesInitiaux(LNombreAvant);
  } catch (...) {
    // A manager that fails leaves the others to run; the base stays usable.
  }
  if (ASuivi) ASuivi->Comparer(LPhoto);
}

}  // namespace qv
