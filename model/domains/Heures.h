// The process-wide characters of times of day (hour separator "h", minutes unit "mn"…)
// and the writing of a time of day with them ("08h30").
#pragma once

#include <string>

#include "model/domains/Calendrier.h"

namespace qv {

struct TParametresHeures {
  char SeparateurHeure = 'h';
  char SeparateurDecimal = ',';
  std::string UniteMinutes = "mn";
  char UniteSecondes = 's';
};
// Set at start, read everywhere (main thread).
TParametresHeures& ParametresHeures();

class TCustomTime {
public:
  TCustomTime() = delete;
  static std::string SeparateurHeureEtranger() { return ParametresHeures().SeparateurHeure == 'h' ? "." : "h"; }
  // Hours and minutes on two digits around SeparateurHeure.
  static std::string FormatHeure(TDateTime AHeure);
};

}  // namespace qv
