#include "core/serialisation/ContexteSerialisation.h"

#include "core/base/Exceptions.h"

namespace qv {

TContexteSerialisation::TContexteSerialisation(TRef<IContexteSerialisation> AParent)
    : TAvecInterfaces(true), FParent(std::move(AParent)) {}

TObjet* TContexteSerialisation::GetObjet(const std::string& ANom) {
  TObjet* LObjet = nullptr;
  if (!TryGetObjet(ANom, LObjet)) throw Exception("Elément introuvable");
  return LObjet;
}

void TContexteSerialisation::SetObjet(const std::string& ANom, TObjet* AObjet) {
  if (AObjet)
    FObjets[ANom] = AObjet;
  else
    FObjets.erase(ANom);
}

TRef<IInterface> TContexteSerialisation::GetInterfaceContexte(const std::string& ANom) {
  TRef<IInterface> LInterface;
  if (!TryGetInterfaceContexte(ANom, LInterface)) throw Exception("Elément introuvable");
  return LInterface;
}

void TContexteSerialisation::SetInterfaceContexte(const std::string& ANom, TRef<IInterface> AInterface) {
  if (AInterface)
    FInterfaces[ANom] = std::move(AInterface);
  else
    FInterfaces.erase(ANom);
}

bool TContexteSerialisation::TryGetObjet(const std::string& ANom, TObjet*& AObjet) {
  if (auto L = FObjets.find(ANom); L != FObjets.end()) {
    AObjet = L->second;
    return true;
  }
  if (FParent) return FParent->TryGetObjet(ANom, AObjet);
  AObjet = nullptr;
  return false;
}

bool TContexteSerialisation::TryGetInterfaceContexte(const std::string& ANom, TRef<IInterface>& AInterface) {
  if (auto L = FInterfaces.find(ANom); L != FInterfaces.end()) {
    AInterface = L->second;
    return true;
  }
  if (FParent) return FParent->TryGetInterfaceContexte(ANom, AInterface);
  AInterface = nullptr;
  return false;
}

}  // namespace qv
