// Process-wide time characters.
#include "model/domains/Heures.h"

#include <cmath>

#include "core/base/Formater.h"

namespace qv {

TParametresHeures& ParametresHeures() {
  static TParametresHeures LParametres{.SeparateurDecimal = FormatSettingsParDefaut().DecimalSeparator};
  return LParametres;
}

std::string TCustomTime::FormatHeure(TDateTime AHeure) {
  // Whole minutes of the time of day, rounded to the millisecond first as dates are.
  if (!std::isfinite(AHeure)) AHeure = 0;
  const double LFraction = std::fabs(AHeure - std::trunc(AHeure));
  const auto LMillisecondes = static_cast<int64_t>(std::llround(LFraction * 86400000.0)) % 86400000;
  const int64_t LMinutes = LMillisecondes / 60000;
  return Formater("%.2d%s%.2d", {LMinutes / 60, std::string(1, ParametresHeures().SeparateurHeure), LMinutes % 60});
}

}  // namespace qv
