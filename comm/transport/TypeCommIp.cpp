#include "comm/transport/TypeCommIp.h"

#include "comm/transport/UtilitairesSockets.h"
#include "core/base/Formater.h"

namespace qv {

namespace {

std::string TexteActivationImpossible(int32_t APortNum) {
  const std::string LModule = APortNum >= 0 && APortNum <= 65535 ? NomModuleUtilisantPortTcp(static_cast<uint16_t>(APortNum)) : "";
  if (!LModule.empty())
    return Formater("Impossible d'activer l'application sur le port %s %d car l'application %s utilise ce port.",
                    {"TCP", APortNum, LModule});
  return Formater("Impossible d'activer l'application sur le port %s %d. Vérifiez qu'il n'est pas déjà utilisé par une autre application.",
                  {"TCP", APortNum});
}

}  // namespace

EActivationImpossible::EActivationImpossible(int32_t APortNum)
    : EExceptionReseau(TexteActivationImpossible(APortNum)), FPortNum(APortNum) {}

}  // namespace qv
