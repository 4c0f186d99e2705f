#include "app/framework/GestionInstancesApplication.h"

#include <unistd.h>

#include <algorithm>

#include "core/base/Formater.h"
#include "platform/VerrouInstance.h"

namespace qv {

TGestionInstancesApplication::TGestionInstancesApplication(const TRef<IInformationApplication>& AInformationApplication,
                                                           const TRef<IContexteExecution>& AContexteExecution,
                                                           bool AGlobal, int32_t ANbNumerosVersion,
                                                           const std::string& ASuffixe)
    : TAvecInterfaces(true) {
  const TypeVersion LVersion =
      TypeVersion::Create(AInformationApplication->GetVersion(), static_cast<size_t>(std::max(ANbNumerosVersion, 0)));
  const std::string LIdentite =
      Formater("%s %s %s", {AInformationApplication->GetTitreApplication(), LVersion.EnChaine("."),
                            AContexteExecution ? AContexteExecution->Identifiant() : std::string()});
  FNom = Formater("%s\\%s%s", {AGlobal ? "Global" : "Local", LIdentite, ASuffixe});
  // A session's slots are its user's: another account's copies do not count.
  if (!AGlobal) FNom += "\\" + std::to_string(::getuid());
}

TGestionInstancesApplication::~TGestionInstancesApplication() = default;

std::string TGestionInstancesApplication::NomSlot(int32_t ASlot) const {
  return ASlot <= 1 ? FNom : FNom + std::to_string(ASlot);
}

bool TGestionInstancesApplication::PrendreInstance(int32_t ANbMax) {
  for (int32_t I = 1; I <= ANbMax; ++I) {
    auto L = std::make_unique<platform::TVerrouInstance>(NomSlot(I));
    if (!L->Prendre(false)) continue;
    FSlotTenu = std::move(L);
    return true;
  }
  return false;
}

bool TGestionInstancesApplication::InstanceEnCours(int32_t ANbMax) {
  for (int32_t I = 1; I <= ANbMax; ++I) {
    if (!platform::TVerrouInstance(NomSlot(I)).Prendre(true)) return true;
  }
  return false;
}

bool TGestionInstancesApplication::PrendreInstanceOuSignaler(int32_t ANbMax, std::string& AMessage, bool) {
  AMessage.clear();
  if (PrendreInstance(ANbMax)) return true;
  AMessage = ANbMax == 1 ? std::string("Cette application ne peut être lancée qu'une seule fois sur ce poste.")
                         : Formater("Cette application ne peut être lancée que %d fois sur ce poste.", {ANbMax});
  return false;
}

}  // namespace qv
