#include "core/serialisation/DictionnaireExtensions.h"

#include <unistd.h>

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace qv {

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, TRef<IInterface> AExtension) {
  if (!AExtension) return;
  if (!FExtensions.emplace(AGuid, std::move(AExtension)).second)
    throw Exception(fmt::format("Extension déjà recensée {}", AGuid.EnChaine()));
  FOrdre.push_back(AGuid);
}

void TDictionnaireExtensions::AjouterExtensions(std::initializer_list<TGUID> AGuids, TRef<IInterface> AExtension) {
  for (const TGUID& LGuid : AGuids) AjouterExtension(LGuid, AExtension);
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  auto L = FExtensions.find(AGuid);
  if (L == FExtensions.end()) return;
  const TRef<IInterface> LExtension = L->second;
  if (FOrdreStrict && FExtensions.at(FOrdre.back()).Get() != LExtension.Get())
    throw Exception(fmt::format("Extension supprimée hors ordre {}", AGuid.EnChaine()));
  RetirerExtension(LExtension.Get());
}

void TDictionnaireExtensions::RetirerExtension(IInterface* AExtension) {
  std::vector<TGUID> LGuids;
  for (const auto& [LGuid, LExtension] : FExtensions)
    if (LExtension.Get() == AExtension) LGuids.push_back(LGuid);
  for (const TGUID& LGuid : LGuids) {
    FExtensions.erase(LGuid);
    std::erase(FOrdre, LGuid);
  }
}

bool TDictionnaireExtensions::TryGetNonType(const TGUID& AGuid, TRef<IInterface>& AExtension) const {
  AExtension = nullptr;
  auto L = FExtensions.find(AGuid);
  if (L == FExtensions.end()) return false;
  void* LInterface = nullptr;
  if (L->second->QueryInterface(AGuid, &LInterface) != S_OK) return false;
  AExtension = TRef<IInterface>::Adopter(static_cast<IInterface*>(LInterface));
  return true;
}

TRef<IInterface> TDictionnaireExtensions::GetNonType(const TGUID& AGuid) const {
  TRef<IInterface> LExtension;
  if (!TryGetNonType(AGuid, LExtension))
    throw EExtensionNonSupportee_GraveNePasIgnorer(fmt::format("Extension non recensée {}", AGuid.EnChaine()));
  return LExtension;
}

TDictionnaireExtensions& TSingletonDictionnaireExtensions::GetDictionnaireExtensions() {
  const auto LThread = static_cast<uint32_t>(::gettid());
  uint32_t LLie = 0;
  if (!FThreadLie.compare_exchange_strong(LLie, LThread) && LLie != LThread) throw Exception("On ne doit pas accéder aux extensions plusieurs threads.");
  if (!FDictionnaire) {
    FDictionnaire = Creer<TDictionnaireExtensions>();
    EnregistrerClasseFinalisable<TSingletonDictionnaireExtensions>(cfFinalisationPrecoce);
  }
  return *FDictionnaire;
}

void TSingletonDictionnaireExtensions::Finaliser() { TObjet::Liberer(std::exchange(FDictionnaire, nullptr)); }

}  // namespace qv
