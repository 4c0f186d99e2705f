// How record fields of type TypeVersion are compared by the field descriptions; the formatter
// and XML forms of TypeVersion are defined beside it (VersionFormes.cpp).
#pragma once

#include "core/base/Version.h"
#include "core/serialisation/AttributsType.h"
#include "core/serialisation/Enregistrement.h"
#include "core/serialisation/InfoType.h"

namespace qv {

struct TComparerVersion : TComparerDecl {
  static int32_t ComparerVersion(const void* A, const void* B);
  static TRef<IComparateurNonType> GetComparateur() { return ComparateurDeFonction(&ComparerVersion); }
};
template <>
struct DefaultComparer<TypeVersion> {
  using Decl = TComparerVersion;
};
// A record field of type TypeVersion: its numbers.
QV_ENREGISTREMENT(TypeVersion, Numeros)

}  // namespace qv
