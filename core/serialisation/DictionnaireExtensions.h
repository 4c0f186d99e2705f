// Registries of components ("extensions") by interface GUID. The application object uses
// the process-wide one, bound to the first thread that uses it; each base owns its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/base/ClasseFinalisable.h"
#include "core/base/Exceptions.h"
#include "core/base/Objet.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

QV_DECLARER_EXCEPTION(EExtensionNonSupportee_GraveNePasIgnorer, Exception);

class TDictionnaireExtensions : public TObjet {
public:
  TDictionnaireExtensions() = default;
  ~TDictionnaireExtensions() override = default;

  bool EstVide() const { return FExtensions.empty(); }
  void Vider() {
    FExtensions.clear();
    FOrdre.clear();
  }
  // With the strict order, only the extension registered last may be removed: a component
  // removed while later ones that may rely on it remain raises "Extension supprimée hors
  // ordre %s".
  void SetOrdreStrictSuppressions(bool AStrict) { FOrdreStrict = AStrict; }
  bool OrdreStrictSuppressions() const { return FOrdreStrict; }
  // The GUIDs in registration order.
  const std::vector<TGUID>& OrdreEnregistrement() const { return FOrdre; }

  // A nil extension is ignored; a GUID already registered raises "Extension déjà recensée %s".
  virtual void AjouterExtension(const TGUID& AGuid, TRef<IInterface> AExtension);
  virtual void AjouterExtensions(std::initializer_list<TGUID> AGuids, TRef<IInterface> AExtension);
  virtual void SupprimerExtension(const TGUID& AGuid);
  // Removes every entry holding this very extension, under whatever GUID.
  virtual void RetirerExtension(IInterface* AExtension);

  bool Connait(const TGUID& AGuid) const { return FExtensions.contains(AGuid); }
  // The interface AGuid of the extension registered under it; an extension that does not
  // implement its GUID counts as absent.
  bool TryGetNonType(const TGUID& AGuid, TRef<IInterface>& AExtension) const;
  // Raises "Extension non recensée %s" when absent.
  TRef<IInterface> GetNonType(const TGUID& AGuid) const;

  template <Interface I>
  bool TryGet(TRef<I>& AExtension) const {
    TRef<IInterface> LExtension;
    const bool LTrouve = TryGetNonType(I::IID, LExtension);
    AExtension = LTrouve ? TRef<I>(static_cast<I*>(LExtension.Get())) : nullptr;
    return LTrouve;
  }
  template <Interface I>
  TRef<I> Get() const {
    return TRef<I>(static_cast<I*>(GetNonType(I::IID).Get()));
  }

private:
  std::unordered_map<TGUID, TRef<IInterface>, HachageGuid> FExtensions;
  std::vector<TGUID> FOrdre;
  bool FOrdreStrict = false;
};

// The process-wide registry, created on first use and bound to the thread of that use.
class TSingletonDictionnaireExtensions : public TClasseFinalisable {
public:
  // Raises "On ne doit pas accéder aux extensions plusieurs threads." on any other thread.
  static TDictionnaireExtensions& GetDictionnaireExtensions();
  static void AjouterExtensions(std::initializer_list<TGUID> AGuids, TRef<IInterface> AExtension) {
    GetDictionnaireExtensions().AjouterExtensions(AGuids, std::move(AExtension));
  }
  static void SupprimerExtension(const TGUID& AGuid) { GetDictionnaireExtensions().SupprimerExtension(AGuid); }
  template <Interface I>
  static TRef<I> Get() {
    return GetDictionnaireExtensions().Get<I>();
  }
  template <Interface I>
  static bool TryGet(TRef<I>& AExtension) {
    return GetDictionnaireExtensions().TryGet<I>(AExtension);
  }

  static void Finaliser();

private:
  static inline TDictionnaireExtensions* FDictionnaire = nullptr;
  // Bound once, by the first thread to ask; atomic so that two first calls cannot both win.
  static inline std::atomic<uint32_t> FThreadLie = 0;
};

}  // namespace qv
