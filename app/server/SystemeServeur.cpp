#include "app/server/SystemeServeur.h"

#include <cstdlib>
#include <fstream>

#include "app/framework/ServiceNTVexor.h"
#include "core/base/Exceptions.h"
#include "core/base/vocabulary/OptionsCommunProduits.h"
#include "platform/MagasinParametres.h"

namespace qv {

std::string CheminJournalSystemeServeur() {
#ifdef QV_SERVICES_TEST
  if (const char* L = std::getenv("QV_JOURNAL_SYSTEME"); L && *L) return L;
#endif
  return "/dev/log";
}

std::string FichierReglagesServeur() {
  if (const char* L = std::getenv("CONFIGURATION_DIRECTORY"); L && *L) {
    const std::string LDossier(L);
    return LDossier.substr(0, LDossier.find(':')) + "/parametres.xml";
  }
  return platform::TMagasinParametres::Standard(platform::TypePorteeParametres::Utilisateur).NomFichier();
}

bool SousDebogueur() {
  std::ifstream F("/proc/self/status");
  std::string LLigne;
  while (std::getline(F, LLigne))
    if (LLigne.rfind("TracerPid:", 0) == 0) return std::strtol(LLigne.c_str() + 10, nullptr, 10) != 0;
  return false;
}

void VerifierLancementEnService() {
  if (TSingletonServiceNTVexor::EstLance() || SousDebogueur() || GOptionsCommunProduits.autoriserlancementserveursansservicent)
    return;
  throw Exception(
      "Cette application doit fonctionner en tant que service Windows.\r\nPour la piloter, utilisez l'application "
      "d'administration accessible depuis votre menu « Démarrer ».");
}

}  // namespace qv
