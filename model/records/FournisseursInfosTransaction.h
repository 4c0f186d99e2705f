// What keeps state beside the tables of a base (the caches) and must follow its
// transactions: each provider gives every base transaction that the stored base starts one
// record of its own, committed or rolled back with it. The list lives in the base's object
// registry, so that it goes with the base.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "model/records/BaseXi.h"
#include "model/records/TransactionBase.h"

namespace qv {

class TFournisseursInfosTransaction : public TObjet {
public:
  // Makes a new record for a transaction that starts; the transaction owns it.
  using TypeFabrique = std::function<TInfosTransactionSupplementaire*()>;

  // The base's list, registered (owned by the base) on first use.
  static TFournisseursInfosTransaction& De(TBaseXi& ABaseXi) {
    if (TFournisseursInfosTransaction* L = Existant(ABaseXi)) return *L;
    auto* L = Creer<TFournisseursInfosTransaction>();
    ABaseXi.EnregistrerObjet(typeid(TFournisseursInfosTransaction), L, true);
    return *L;
  }
  // Nil when no provider ever registered.
  static TFournisseursInfosTransaction* Existant(const TBaseXi& ABaseXi) {
    TObjet* L = nullptr;
    return ABaseXi.ObjetsParClasse().TryGet_(typeid(TFournisseursInfosTransaction), L)
               ? static_cast<TFournisseursInfosTransaction*>(L)
               : nullptr;
  }

  void Ajouter(const void* ACle, TypeFabrique AFabrique) { FFournisseurs.emplace_back(ACle, std::move(AFabrique)); }
  void Retirer(const void* ACle) {
    std::erase_if(FFournisseurs, [ACle](const auto& L) { return L.first == ACle; });
  }
  // One record from each provider, in the order they registered, handed to the transaction.
  void AjouterA(ITransactionBase& ATransaction) const {
    for (const auto& [C, F] : FFournisseurs) {
      TInfosTransactionSupplementaire* const L[] = {F()};
      ATransaction.AjouterInfosSupplementaires(L);
    }
  }

private:
  std::vector<std::pair<const void*, TypeFabrique>> FFournisseurs;
};

}  // namespace qv
