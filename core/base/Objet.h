// TObjet, the root of the system's own classes: a virtual destructor, the hooks run after
// construction and before destruction, the class name, and the one way objects are made
// (Creer) and freed (Liberer) so that those hooks always run.
#pragma once

#include <string>
#include <utility>

#include "core/base/Classe.h"

namespace qv {

class TObjet {
public:
  TObjet() = default;
  TObjet(const TObjet&) = delete;
  TObjet& operator=(const TObjet&) = delete;
  virtual ~TObjet() = default;

  // Name of the object's class without namespace, as messages and journals show it.
  std::string ClassName() const;

  // The class reference of the object's class (of its nearest described class).
  static const TInfoClasse& ClasseStatique();
  virtual const TInfoClasse& Classe() const { return ClasseStatique(); }

  // Frees the object (nil is ignored). Classes may refuse, with an exception, to be freed
  // in their current state (see TObjetInterfacable); the object then stays alive.
  static void Liberer(TObjet* AObjet) {
    if (AObjet) AObjet->LibererInstance();
  }

  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}

protected:
  // Runs the before-destruction hook, then destroys and releases the object.
  virtual void LibererInstance();
};

// Creates an object and runs its after-construction hook: the only way to make a TObjet.
template <class T, class... A>
T* Creer(A&&... AArguments) {
  T* LObjet = new T(std::forward<A>(AArguments)...);
  static_cast<TObjet*>(LObjet)->AfterConstruction();
  return LObjet;
}

// Owner of a plain object (std::unique_ptr's rules), freed through TObjet::Liberer.
struct TLibererObjet {
  void operator()(TObjet* AObjet) const noexcept;
};

}  // namespace qv
