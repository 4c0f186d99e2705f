// Enters a state of a loaded base and leaves it on every way out.
#pragma once

#include <cstdint>

#include "model/basefiles/ZurUriz.h"

namespace qv {

class TEtatTemporaire {
public:
  TEtatTemporaire(TZurUriz& ABase, uint8_t AEtat, bool AEntrer = true) : FBase(ABase), FEtat(AEtat), FEntre(AEntrer) {
    if (FEntre) FBase.AjouterEtat(FEtat);
  }
  ~TEtatTemporaire() {
    if (FEntre) FBase.RetirerEtat(FEtat);
  }
  TEtatTemporaire(const TEtatTemporaire&) = delete;
  TEtatTemporaire& operator=(const TEtatTemporaire&) = delete;

private:
  TZurUriz& FBase;
  uint8_t FEtat;
  bool FEntre;
};

}  // namespace qv
