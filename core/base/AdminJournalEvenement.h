// The server's event journal as the data layers see it: one entry is a list of categories
// ("BASE", "SECURITE", …), a level (0 information, 2 error) and a text. The server registers
// it among the extensions of a base of tables; components write to it when it is there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Interface.h"

namespace qv {

struct IAdminJournalEvenement : IInterface {
  QV_INTERFACE("{CAA6EE9A-EF54-46FE-8680-1EDF4943C00F}");
  virtual void AjouterEvenement(const std::vector<std::string>& ACategories, int32_t ANiveau, const std::string& ATexte) = 0;
};

}  // namespace qv
