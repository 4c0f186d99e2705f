#include "core/serialisation/InfoType.h"

#include <strings.h>

#include <array>

namespace qv {

const char* NomGenreType(TypeGenreType AGenre) {
  static constexpr std::array<const char*, tkMRecord + 1> KNoms = {
      "tkUnknown", "tkInteger", "tkChar", "tkEnumeration", "tkFloat", "tkString", "tkSet", "tkClass",
      "tkMethod", "tkWChar", "tkLString", "tkWString", "tkVariant", "tkArray", "tkRecord", "tkInterface",
      "tkInt64", "tkDynArray", "tkUString", "tkClassRef", "tkPointer", "tkProcedure", "tkMRecord"};
  return AGenre < KNoms.size() ? KNoms[AGenre] : "tkUnknown";
}

int32_t TInfoType::OrdinalDeNom(std::string_view ANom) const {
  if (ANom.size() >= 256) return -1;
  for (size_t I = 0; I < Noms.size(); ++I)
    if (Noms[I].size() == ANom.size() && ::strncasecmp(Noms[I].data(), ANom.data(), ANom.size()) == 0)
      return Minimum + static_cast<int32_t>(I);
  return -1;
}

int32_t TInfoType::BaseEnsemble() const { return Element ? Element->Minimum & ~7 : 0; }

size_t TInfoType::TailleStockeeEnsemble() const {
  return Element ? static_cast<size_t>((Element->Maximum - BaseEnsemble()) / 8 + 1) : 0;
}

}  // namespace qv
