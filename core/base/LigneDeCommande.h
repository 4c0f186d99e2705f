// The program's command line and file: switch values ("-Locale 2057" or "/Locale 2057") and
// the path of the running executable.
#pragma once

#include <string>
#include <vector>

#include "core/base/ClasseFinalisable.h"

namespace qv {

class TLigneDeCommande : public TClasseNonInstanciable {
public:
  // The value that follows the switch ANom (case-insensitive name); False when absent.
  static bool ValeurParam(const std::string& ANom, std::string& AValeur);
  // The switch is present, with or without a value.
  static bool ContientParam(const std::string& ANom);
  // Replaces the arguments read from /proc/self/cmdline (the program's main passes its own).
  static void Definir(std::vector<std::string> AArguments);
  static std::string CheminExecutable();
};

}  // namespace qv
