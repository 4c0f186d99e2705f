#include "core/base/ServiceTachesPlanifiees.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {
TServicesTachesPlanifiees*& Services() {
  static TServicesTachesPlanifiees* LServices = nullptr;
  return LServices;
}
}  // namespace

void TServiceTachesPlanifiees::Enlever(ITachePlanifieeMin* ATache) {
  const auto LTrouve = std::find_if(FTaches.begin(), FTaches.end(), [&](const auto& T) { return T.Get() == ATache; });
  if (LTrouve != FTaches.end()) FTaches.erase(LTrouve);
}

// Tasks added or removed during the pass count from the next one; a task that raises does
// not keep the others from their turn.
bool TServiceTachesPlanifiees::Executer() {
  if (FTaches.empty()) return true;
  const std::vector<TRef<ITachePlanifieeMin>> LCopie = FTaches;
  for (const TRef<ITachePlanifieeMin>& T : LCopie) {
    try {
      T->Declencher();
    } catch (const std::exception&) {
    }
  }
  return true;
}

TServicesTachesPlanifiees::TServicesTachesPlanifiees() {
  for (TypeDeclenchementServiceVexor D : {dsiBouclePrincApp, dsiIdle}) {
    FServices[D] = InterfaceDe<IServiceTachesPlanifiees>(Creer<TServiceTachesPlanifiees>());
    TServicesApplication::Ajouter(FServices[D].Get(), D, psiIndifferent, true);
  }
}

TServicesTachesPlanifiees::~TServicesTachesPlanifiees() {
  for (const auto& S : FServices) TServicesApplication::Enlever(S.Get());
}

void TSingletonTachesPlanifiees::Ajouter(ITachePlanifieeMin* ATache, TypeDeclenchementServiceVexor ADeclenchement) {
  if (!Services()) {
    Services() = Creer<TServicesTachesPlanifiees>();
    EnregistrerClasseFinalisable<TSingletonTachesPlanifiees>(cfFinalisationPrecoce);
  }
  Services()->Ajouter(ATache, ADeclenchement);
}

void TSingletonTachesPlanifiees::Enlever(ITachePlanifieeMin* ATache, TypeDeclenchementServiceVexor ADeclenchement) {
  if (Services()) Services()->Enlever(ATache, ADeclenchement);
}

bool TSingletonTachesPlanifiees::EstCree() { return Services() != nullptr; }

void TSingletonTachesPlanifiees::Finaliser() { TObjet::Liberer(std::exchange(Services(), nullptr)); }

}  // namespace qv
