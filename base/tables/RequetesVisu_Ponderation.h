// The texts by which weightings are displayed: minutes, hours, fraction, fields or decimal
// value.
#pragma once

#include <cstdint>
#include <string>

#include "base/parametres/RequetesXiQV.h"
#include "base/tables/TableQV_Ponderation.h"
#include "core/base/Formater.h"
#include "core/base/vocabulary/Cours.h"

namespace qv {

class TRequetesVisuPonderation : public TRequetesXiQV {
  QV_CLASSE(TRequetesVisuPonderation, TRequetesXiQV)
  explicit TRequetesVisuPonderation(TXiPonderation* APonderations) : FPonderations(APonderations) {}

  // A weighting of denominator 0 shows as its value 0 in every format that divides.
  static std::string FormaterPonderation(const TypePonderation& APonderation, TypeFormatPonderationStr AFormat,
                                         const TFormatSettings& ASettings = FormatSettingsParDefaut());
  // Empty for a number that does not exist, and for the reference when AVideSiReference.
  std::string TextePonderation(uint32_t ANumero, TypeFormatPonderationStr AFormat, bool AVideSiReference) const;

private:
  TXiPonderation* FPonderations;  // not owned
};

}  // namespace qv
