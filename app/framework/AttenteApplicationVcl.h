// The wait of programs that run the main loop: it turns the loop (nested) until the
// condition ends, so that handlers and idle services keep running meanwhile; each turn blocks
// at most the wait's interval, so that its condition is asked in time, and the loop's own
// timer is left alone.
#pragma once

#include "core/base/Attente.h"
#include "platform/BouclePrincipale.h"

namespace qv {

class TAttenteApplicationVcl : public TAvecInterfaces<TObjetInterfacable, IAttente> {
public:
  // Also the main thread's wake-up for worker threads without a controller of their own.
  explicit TAttenteApplicationVcl(platform::TBouclePrincipale& ABoucle);
  ~TAttenteApplicationVcl() override;

  void Reveiller(TObjet*) override { FBoucle.Reveiller(); }
  void Attendre(IConditionFinDAttente* ACondition, int64_t ADelai) override;
  bool EnAttente() override { return FNombreAttentes > 0; }
  // There are no windows to disable here.
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void*) override {}

private:
  platform::TBouclePrincipale& FBoucle;
  int32_t FNombreAttentes = 0;
};

}  // namespace qv
