// Slots that one process at a time may hold, machine-wide: an exclusive flock on a lock file
// of the runtime folder. The kernel frees a slot when its holder dies, however it dies.
#pragma once

#include <string>

namespace qv::platform {

// The runtime folder: $RUNTIME_DIRECTORY under systemd, else $XDG_RUNTIME_DIR/QvServer, else
// /tmp/qvserver-<uid>; created with mode 0700 when missing. Ends without "/".
std::string DossierExecution();

class TVerrouInstance {
public:
  // Any name: it is escaped into one file name.
  explicit TVerrouInstance(const std::string& ANom);
  ~TVerrouInstance();
  TVerrouInstance(const TVerrouInstance&) = delete;
  TVerrouInstance& operator=(const TVerrouInstance&) = delete;

  // True when the slot was free; with ATestSeulement it is let go at once, else held until
  // destruction. A lock file that cannot be opened (another account's) counts as taken.
  bool Prendre(bool ATestSeulement);
  bool EstTenu() const { return FFd >= 0; }
  const std::string& NomFichier() const { return FNomFichier; }

private:
  std::string FNomFichier;
  int FFd = -1;
};

}  // namespace qv::platform
