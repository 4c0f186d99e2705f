// The program's command line and file. A switch is written "-name" or "/name" (exact case)
// and its value is the next argument; arguments after "--" belong to someone else and are
// not seen. Position 0 is the path of the running executable.
#pragma once

#include <string>
#include <vector>

#include "core/base/ClasseFinalisable.h"

namespace qv {

class TLigneDeCommande : public TClasseNonInstanciable {
public:
  // Number of arguments before the first "--" (all of them when there is none).
  static int ParamCount();
  // "" beyond ParamCount.
  static std::string ParamStr(int APosition);
  static bool IemeParametreEst(int APosition, const std::string& ACommutateur);
  static bool ParametrePresent(const std::string& ACommutateur);
  // For the first occurrence of the switch: AValeur := the next argument ("" beyond the last
  // usable one) and True; False with AValeur untouched when the switch is absent.
  static bool ValeurParam(const std::string& ACommutateur, std::string& AValeur);
  // Replaces the arguments that follow the executable (read from /proc/self/cmdline
  // otherwise); the program's main and tests pass their own.
  static void Definir(std::vector<std::string> AArguments);
  static std::string CheminExecutable();
};

}  // namespace qv
