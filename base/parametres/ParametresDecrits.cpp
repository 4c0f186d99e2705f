#include "base/parametres/ParametresDecrits.h"

#include "core/base/Formater.h"
#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {

void LeverIndiceParametreHorsLimites(std::string_view APropriete, int32_t AIndice) {
  throw EExceptionLectureFichier(InterfaceDe<IResultat>(
      Creer<TErreur>(Formater("Indice %d hors limites pour le paramètre %s", {AIndice, std::string(APropriete)}))));
}

}  // namespace qv
