// The display texts of marks and averages: a mark with its special codes, or an average,
// as lists show it and the exports write it, with as many decimals as the general rounding
// step needs and the decimal separator of the preferred language.
#pragma once

#include <cstdint>
#include <string>

#include "base/requetes/RequetesCP_CalculMoyenne.h"

namespace qv {

class TRequetesVisuCPCalculMoyenne : public TRequetesXi {
  QV_CLASSE(TRequetesVisuCPCalculMoyenne, TRequetesXi)
  explicit TRequetesVisuCPCalculMoyenne(TRequetesCPCalculMoyenne* ARequetesCalculMoyenne)
      : FRequetesCalculMoyenne(ARequetesCalculMoyenne) {}

  int32_t NombreDecimales();
  std::string FormatMasque(bool AZeros, bool AZeroDevant);
  std::string FormaterNombre(double AValeur, bool AZeroDevant, bool AZeros);
  std::string TexteNote(TypeNote ANote, bool AZeroDevant, bool ACodesCourts, bool AZeros, bool ANonNoteCommeNC);
  std::string TexteMoyenne(TypeNote AMoyenne, bool AZeros);

private:
  TRequetesCPCalculMoyenne* FRequetesCalculMoyenne;  // not owned
  int32_t FInvPrecisionCache = 0;
  int32_t FNombreDecimalesCache = 0;
};

// The decimal separator of the process's number format: that of the first preferred language.
std::string SeparateurDecimalPrefere();
// AValeur under a mask of '0' (a digit always written) and '#' (a digit written when
// significant) around one '.', with ASeparateur as the decimal separator.
std::string FormaterAvecMasque(double AValeur, const std::string& AMasque, const std::string& ASeparateur);

}  // namespace qv
