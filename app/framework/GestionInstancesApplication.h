// How many copies of a program may run at once for one product version and one execution
// context: each copy holds one of a number of slots (lock files of the runtime folder, freed
// by the kernel when a copy dies). The data server holds its single slot while it runs, so a
// second server of the same planning stops.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/base/ContexteExecution.h"
#include "core/base/InformationApplication.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

namespace platform {
class TVerrouInstance;
}

struct IGestionInstancesApplication : IInterface {
  QV_INTERFACE("{F8D63F24-72CB-4558-9E87-E9A09D0FEA02}");
  virtual std::string GetNom() = 0;
  // No broadcast between programs here: always 0.
  virtual uint32_t GetMessageDiffusion() = 0;
  virtual bool PrendreInstance(int32_t ANbMax) = 0;
  virtual bool PrendreInstanceOuSignaler(int32_t ANbMax, std::string& AMessage, bool ADiffuser) = 0;
  virtual bool InstanceEnCours(int32_t ANbMax) = 0;
};

class TGestionInstancesApplication : public TAvecInterfaces<TObjetInterfacable, IGestionInstancesApplication> {
public:
  TGestionInstancesApplication(const TRef<IInformationApplication>& AInformationApplication,
                               const TRef<IContexteExecution>& AContexteExecution, bool AGlobal,
                               int32_t ANbNumerosVersion, const std::string& ASuffixe = {});
  ~TGestionInstancesApplication() override;

  std::string GetNom() override { return FNom; }
  uint32_t GetMessageDiffusion() override { return 0; }
  bool PrendreInstance(int32_t ANbMax) override;
  bool PrendreInstanceOuSignaler(int32_t ANbMax, std::string& AMessage, bool ADiffuser) override;
  bool InstanceEnCours(int32_t ANbMax) override;
  // Slot 1 is the name itself, slot i the name followed by i.
  std::string NomSlot(int32_t ASlot) const;

private:
  std::string FNom;
  std::unique_ptr<platform::TVerrouInstance> FSlotTenu;
};

}  // namespace qv
