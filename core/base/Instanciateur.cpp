#include "core/base/Instanciateur.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/base/Exceptions.h"

namespace qv {

TCustomInstanciateur::TCustomInstanciateur(TClasse AClasse) : TAvecInterfaces(true), FClasse(AClasse) {}

void LeverClasseNonDecrite(const std::type_info& AType) {
  throw Exception(fmt::format("La classe {} ne déclare pas sa référence de classe", NomDeType(AType)));
}

TRef<IInterface> TCustomInstanciateur::InstancierInterface() {
  TObjet* LObjet = Instancier();
  if (auto* LInterfacable = dynamic_cast<TObjetInterfacable*>(LObjet)) return TRef<IInterface>(LInterfacable->EnInterface());
  // Nobody could ever free an object handed out as nil.
  TObjet::Liberer(LObjet);
  return nullptr;
}

TDictionnaireObjetParClasse::TDictionnaireObjetParClasse(bool AGetPermissif) : FGetPermissif(AGetPermissif) {}

TDictionnaireObjetParClasse::~TDictionnaireObjetParClasse() { Vider(); }

void TDictionnaireObjetParClasse::EnregistrerObjet(std::type_index AClasse, TObjet* AObjet, bool ATenirObjet) {
  if (!FDictionnaire.emplace(AClasse, AObjet).second)
    throw Exception(fmt::format("Classe déjà recensée {}", NomDeType(AClasse)));
  if (ATenirObjet) FLiberationListeClass.push_back(AClasse);
}

void TDictionnaireObjetParClasse::DeEnregistrerObjet(std::type_index AClasse, bool ALibererSiProprietaire) {
  auto LPossede = std::find(FLiberationListeClass.begin(), FLiberationListeClass.end(), AClasse);
  if (LPossede != FLiberationListeClass.end()) {
    if (ALibererSiProprietaire) TObjet::Liberer(FDictionnaire.at(AClasse));
    FLiberationListeClass.erase(LPossede);
  }
  FDictionnaire.erase(AClasse);
}

bool TDictionnaireObjetParClasse::TryGet_(std::type_index AClasse, TObjet*& AObjet) const {
  auto L = FDictionnaire.find(AClasse);
  if (L == FDictionnaire.end()) return false;
  AObjet = L->second;
  return true;
}

TObjet* TDictionnaireObjetParClasse::Get_(std::type_index AClasse, bool AGetPermissif) const {
  TObjet* LObjet = nullptr;
  if (TryGet_(AClasse, LObjet) || FGetPermissif || AGetPermissif) return LObjet;
  throw Exception(fmt::format("Classe non recensée {}", NomDeType(AClasse)));
}

void TDictionnaireObjetParClasse::Vider() {
  while (!FLiberationListeClass.empty()) {
    const std::type_index LClasse = FLiberationListeClass.back();
    FLiberationListeClass.pop_back();
    TObjet* LObjet = FDictionnaire.at(LClasse);
    FDictionnaire.erase(LClasse);
    TObjet::Liberer(LObjet);
  }
  FDictionnaire.clear();
}

}  // namespace qv
