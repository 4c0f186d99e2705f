// A member of the server's users base seen from a planning: one user or one group,
// ordered groups first, and the conversions between lists of members and the separate
// lists of user and group numbers that the services exchange.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/base/EnsembleTrie.h"
#include "core/base/vocabulary/Administration.h"
#include "core/serialisation/AttributsType.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {

struct TypeAdministre {
  TypeGenreAdministre Genre = TypeGenreAdministre::Grp;
  uint32_t NumeroAdministre = 0;

  friend bool operator==(const TypeAdministre& A, const TypeAdministre& B) {
    return A.Genre == B.Genre && A.NumeroAdministre == B.NumeroAdministre;
  }
  friend bool operator<(const TypeAdministre& A, const TypeAdministre& B) {
    if (A.Genre != B.Genre) return A.Genre < B.Genre;
    return A.NumeroAdministre < B.NumeroAdministre;
  }
};
QV_ENREGISTREMENT(TypeAdministre, Genre, NumeroAdministre)
using TypeAdministreDynArray = std::vector<TypeAdministre>;
using TypeEnsembleAdministre = TypeEnsemble<TypeAdministre>;
using TypeEnsembleCardinal = TypeEnsemble<uint32_t>;

// How table fields of type TypeAdministre are compared and sorted.
struct TComparerAdministre : TComparerDecl {
  static int ComparerAdministre(const TypeAdministre& A, const TypeAdministre& B) { return A == B ? 0 : A < B ? -1 : 1; }
  static TRef<IComparateurNonType> GetComparateur() {
    return ComparateurDeFonction([](const void* A, const void* B) -> int32_t {
      return ComparerAdministre(*static_cast<const TypeAdministre*>(A), *static_cast<const TypeAdministre*>(B));
    });
  }
};
template <>
struct DefaultComparer<TypeAdministre> {
  using Decl = TComparerAdministre;
};

inline TypeAdministre AdministreDe(TypeGenreAdministre AGenre, uint32_t ANumero) { return {AGenre, ANumero}; }

void SeparerAdministres(std::span<const TypeAdministre> AAdministres, TypeEnsembleCardinal& AUtilisateurs, TypeEnsembleCardinal& AGroupes);
TypeAdministreDynArray EnsembleAdministresDepuisNumeros(std::span<const uint32_t> AUtilisateurs, std::span<const uint32_t> AGroupes);

}  // namespace qv
