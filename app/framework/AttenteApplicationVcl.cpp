#include "app/framework/AttenteApplicationVcl.h"

#include "core/base/VXThread.h"

namespace qv {

TAttenteApplicationVcl::TAttenteApplicationVcl(platform::TBouclePrincipale& ABoucle) : TAvecInterfaces(true), FBoucle(ABoucle) {
  InstallerReveilThreadPrincipal(this, [this] { FBoucle.Reveiller(); });
}

TAttenteApplicationVcl::~TAttenteApplicationVcl() { RetirerReveilThreadPrincipal(this); }

void TAttenteApplicationVcl::Attendre(IConditionFinDAttente* ACondition, int64_t ADelai) {
  const int64_t LIntervalle = FBoucle.IntervalleMinuterie();
  bool LChange = false;
  if (FBoucle.Terminee()) {
    FBoucle.SetIntervalleMinuterie(0);
    LChange = true;
  } else if (ADelai > 0 && (LIntervalle == 0 || ADelai < LIntervalle)) {
    FBoucle.SetIntervalleMinuterie(ADelai);
    LChange = true;
  }
  ++FNombreAttentes;
  struct TFin {
    TAttenteApplicationVcl& A;
    int64_t Intervalle;
    bool Change;
    ~TFin() {
      --A.FNombreAttentes;
      if (Change || A.FBoucle.Terminee()) A.FBoucle.SetIntervalleMinuterie(A.FBoucle.Terminee() ? 0 : Intervalle);
    }
  } LFin{*this, LIntervalle, LChange};
  const platform::TBouclePrincipale::TCondition LCondition = [ACondition](bool ATerminee, bool AInactif) {
    return ACondition->EstTerminee(ATerminee, AInactif);
  };
  while (!ACondition->EstTerminee(FBoucle.Terminee(), false)) FBoucle.TraiterUnTour(LCondition);
}

}  // namespace qv
