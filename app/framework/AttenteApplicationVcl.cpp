#include "app/framework/AttenteApplicationVcl.h"

#include "core/base/VXThread.h"

namespace qv {

TAttenteApplicationVcl::TAttenteApplicationVcl(platform::TBouclePrincipale& ABoucle) : TAvecInterfaces(true), FBoucle(ABoucle) {
  InstallerReveilThreadPrincipal(this, [this] { FBoucle.Reveiller(); });
}

TAttenteApplicationVcl::~TAttenteApplicationVcl() { RetirerReveilThreadPrincipal(this); }

void TAttenteApplicationVcl::Attendre(IConditionFinDAttente* ACondition, int64_t ADelai) {
  ++FNombreAttentes;
  FBoucle.EntrerAttente();
  struct TFin {
    TAttenteApplicationVcl& A;
    ~TFin() {
      --A.FNombreAttentes;
      A.FBoucle.SortirAttente();
    }
  } LFin{*this};
  const platform::TBouclePrincipale::TCondition LCondition = [ACondition](bool ATerminee, bool AInactif) {
    return ACondition->EstTerminee(ATerminee, AInactif);
  };
  // Each turn blocks at most ADelai ms: the condition is asked at least that often.
  while (!ACondition->EstTerminee(FBoucle.Terminee(), false)) FBoucle.TraiterUnTour(LCondition, ADelai);
}

}  // namespace qv
