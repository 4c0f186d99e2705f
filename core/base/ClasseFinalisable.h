// Process-wide singletons finalised at exit, last created first, in two passes: the early
// one when the application object is destroyed, the late one at the very end. A singleton
// creates its state on first use and registers its class at that moment:
//
//   static TEtat& Etat() {
//     if (!FEtat) { FEtat = new TEtat; EnregistrerClasseFinalisable<TSingletonX>(cfFinalisationPrecoce); }
//     return *FEtat;
//   }
//   static void Finaliser() { delete std::exchange(FEtat, nullptr); }
#pragma once

#include <cstdint>
#include <typeinfo>

namespace qv {

enum TypeGenreClasseFinalisable : uint8_t { cfFinalisationPrecoce, cfFinalisationTardive };

// A class of the singleton kind, seen through its class-level Finaliser.
struct TypeClasseFinalisable {
  const std::type_info* Classe;
  void (*Finaliser)();
};

// Appends the class to the list of its kind; a class registered twice is finalised twice.
void EnregistrerClasseFinalisable(TypeClasseFinalisable AClasse, TypeGenreClasseFinalisable AGenre);

template <class T>
void EnregistrerClasseFinalisable(TypeGenreClasseFinalisable AGenre) {
  EnregistrerClasseFinalisable(TypeClasseFinalisable{&typeid(T), &T::Finaliser}, AGenre);
}

// Marks classes of class-level routines and state only; nothing creates instances of them.
class TClasseNonInstanciable {};

class TClasseFinalisable : public TClasseNonInstanciable {
public:
  // Finalises every class registered for AGenre, last registered first. A Finaliser that
  // raises is passed over; a pass in which Finalisers register classes again more than
  // 100 times stops, leaving the rest unfinalised.
  static void FinaliserTout(TypeGenreClasseFinalisable AGenre);
  // Number of classes waiting in the list of a kind.
  static int32_t NbClassesEnregistrees(TypeGenreClasseFinalisable AGenre);
};

}  // namespace qv
