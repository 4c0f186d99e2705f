// The rosters of the planning base: its tables and its query objects in their order of
// creation, one row per object naming its class and the inputs its constructor receives, by
// class. A row's inputs must exist when it runs: the base hands the row the objects it made
// before, and an input that does not exist yet stops the construction.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "CommunProduits/tables/TableEnAttente.h"
#include "base/planning/BaseXiQV.h"

namespace qv {

template <>
struct TNomEntree<IAccesseurLectureSessionCourante> {
  static std::string Nom() { return "IAccesseurLectureSessionCourante"; }
};

template <class R>
struct TypeLigneRosterQV {
  TClasse Classe;
  std::vector<std::string> Entrees;
  R* (*Creer)(TBaseXiQV& ABase);
};
using TypeRosterTablesQV = std::vector<TypeLigneRosterQV<TXiClientServeur_>>;
using TypeRosterRequetesQV = std::vector<TypeLigneRosterQV<TRequetesXi>>;

// The 294 tables.
const TypeRosterTablesQV& RosterTablesQV();
// The 58 query objects, then the 47 display queries.
const TypeRosterRequetesQV& RosterRequetesQV();
const TypeRosterRequetesQV& RosterRequetesSecondairesQV();

// The object the base gives a row for an input of class E.
template <class E>
auto EntreeRosterQV(TBaseXiQV& ABase, TClasse ALigne) {
  if constexpr (std::is_same_v<E, IAccesseurLectureSessionCourante>)
    return ABase.AccesseurSessionCourante();
  else if constexpr (std::is_same_v<E, IGestionBaseUtilisateurs>)
    return ABase.GestionBaseUtilisateurs();
  else if constexpr (std::is_same_v<E, TFactoryTypeSemaineEtPlace>)
    return ABase.FactoryTypeSemaineEtPlace();
  else if constexpr (std::is_base_of_v<TParametresBase, E>)
    return static_cast<E*>(ABase.ParametresEntree(E::ClasseStatique(), ALigne));
  else if constexpr (std::is_base_of_v<TXiClientServeur_, E>)
    return static_cast<E*>(ABase.TableEntree(E::ClasseStatique(), ALigne));
  else
    return static_cast<E*>(ABase.RequetesEntree(E::ClasseStatique(), ALigne));
}

template <class R, class T, class... E>
TypeLigneRosterQV<R> LigneRosterQV() {
  return {&T::ClasseStatique(), {TNomEntree<E>::Nom()...}, []([[maybe_unused]] TBaseXiQV& ABase) -> R* {
            return Creer<T>(EntreeRosterQV<E>(ABase, &T::ClasseStatique())...);
          }};
}
template <class T, class... E>
TypeLigneRosterQV<TXiClientServeur_> LigneTable() {
  return LigneRosterQV<TXiClientServeur_, T, E...>();
}
template <class T, class... E>
TypeLigneRosterQV<TRequetesXi> LigneRequetes() {
  return LigneRosterQV<TRequetesXi, T, E...>();
}

}  // namespace qv
