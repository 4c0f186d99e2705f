// Creating and finding objects by class. An instanciator is a factory bound to one class,
// attached to that class's meta-information so that a reader knowing only the class name
// can create an object of it. TDictionnaireObjetParClasse keeps one object per class.
#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/base/ObjetInterfacable.h"

namespace qv {

struct IInstanciateur : IInterface {
  QV_INTERFACE("{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}");
  // A new object of the bound class (not counted: the caller owns or references it).
  virtual TObjet* Instancier() = 0;
  // The same object through its IInterface; nil (and the object freed) when it has none.
  virtual TRef<IInterface> InstancierInterface() = 0;
};

class TCustomInstanciateur : public TAvecInterfaces<TObjetInterfacable, IInstanciateur> {
  QV_CLASSE(TCustomInstanciateur, TObjetInterfacable)
  explicit TCustomInstanciateur(TClasse AClasse);
  TClasse ClasseInstanciee() const { return FClasse; }
  TRef<IInterface> InstancierInterface() override;

private:
  TClasse FClasse;
};

[[noreturn]] void LeverClasseNonDecrite(const std::type_info& AType);

// The class reference of T itself; raises when T does not declare its own (QV_CLASSE),
// which would make it pass for its parent.
template <class T>
TClasse ClasseDe() {
  const TInfoClasse& LClasse = T::ClasseStatique();
  if (LClasse.Type() != typeid(T)) LeverClasseNonDecrite(typeid(T));
  return &LClasse;
}

// Instanciator of a class made with its constructor taking AArguments.
template <class T, auto... AArguments>
class TInstanciateur : public TCustomInstanciateur {
public:
  TInstanciateur() : TCustomInstanciateur(ClasseDe<T>()) {}
  TObjet* Instancier() override { return Creer<T>(AArguments...); }
};

class TDictionnaireObjetParClasse : public TObjet {
public:
  explicit TDictionnaireObjetParClasse(bool AGetPermissif);
  ~TDictionnaireObjetParClasse() override;

  // Raises "Classe déjà recensée %s" for a class already present (the first entry stays).
  void EnregistrerObjet(std::type_index AClasse, TObjet* AObjet, bool ATenirObjet);
  void DeEnregistrerObjet(std::type_index AClasse, bool ALibererSiProprietaire);
  bool TryGet_(std::type_index AClasse, TObjet*& AObjet) const;
  // The registered object; nil when absent and permissive, else "Classe non recensée %s".
  TObjet* Get_(std::type_index AClasse, bool AGetPermissif = false) const;
  // Frees the owned objects, last registered first, and forgets the others.
  void Vider();

  template <class T>
  T* Get(bool AGetPermissif = false) const {
    return static_cast<T*>(Get_(typeid(T), AGetPermissif));
  }

private:
  std::unordered_map<std::type_index, TObjet*> FDictionnaire;
  std::vector<std::type_index> FLiberationListeClass;
  bool FGetPermissif;
};

}  // namespace qv
