// TypeMethode: a routine bound to its object, the form of every event handler that the
// invoker managers call. Two handlers are equal when object and routine are, so that a
// subscriber can take back exactly what it gave.
#pragma once

#include <utility>

namespace qv {

template <class TSignature>
struct TypeMethode;

template <class... A>
struct TypeMethode<void(A...)> {
  using TypeRoutine = void (*)(void* AObjet, A... AArguments);
  void* Objet = nullptr;
  TypeRoutine Routine = nullptr;

  // TypeMethode<void(int)>::De<&TAbonne::SurEvenement>(this)
  template <auto Methode, class C>
  static TypeMethode De(C* AObjet) {
    return {AObjet, [](void* O, A... AArguments) { (static_cast<C*>(O)->*Methode)(std::forward<A>(AArguments)...); }};
  }
  void operator()(A... AArguments) const { Routine(Objet, std::forward<A>(AArguments)...); }
  explicit operator bool() const { return Routine != nullptr; }
  friend bool operator==(const TypeMethode&, const TypeMethode&) = default;
};

}  // namespace qv
