#include "base/tables/TableQV_Maquette.h"

namespace qv {

const char* const KNomEnteteMaquette = "VEXOR SYSTEMES";
const char* const KNomSignataire1Maquette = "Le chef d'établissement";
const char* const KNomSignataire2Maquette = "Le chef d'établissement-adjoint";
const char* const KLibelleCorrectionMaquette = "Correction";
const char* const KLibelleMoyenneCorrigeeMaquette = "Moyenne corrigée";

}  // namespace qv
