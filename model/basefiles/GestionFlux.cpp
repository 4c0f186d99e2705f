#include "model/basefiles/GestionFlux.h"

namespace qv {

bool TGestionFlux::UtiliserFichierTemporaire(int64_t ATaille, std::string& AExtension) {
  AExtension = FExtension;
  return FTailleMiniFichier != 0 && (ATaille == 0 || ATaille >= FTailleMiniFichier);
}

}  // namespace qv
