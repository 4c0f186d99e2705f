#include "core/base/Attente.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

#include "core/base/BaseDeTemps.h"
#include "core/base/ErreurSysteme.h"
#include "core/base/Exceptions.h"
#include "core/base/ServicesApplication.h"
#include "core/base/VXThread.h"

namespace qv {

TConditionAttenteDelai::TConditionAttenteDelai(int64_t ADelai)
    : TAvecInterfaces(true), FEcheance(TickCountCourant() + static_cast<uint64_t>(ADelai > 0 ? ADelai : 0)) {}

bool TConditionAttenteDelai::EstTerminee(bool ATerminee, bool) {
  if (!FTerminee) FTerminee = ATerminee || FEcheance < TickCountCourant();
  return FTerminee;
}

bool TConditionAttenteBouclePrincipale::EstTerminee(bool, bool AInactif) {
  return AInactif && !TServicesApplication::Invoquer(dsiBouclePrincApp);
}

void AttendreDelai(IAttente* AAttente, int64_t ADelai) {
  if (ADelai == 0) return;
  const TRef<IConditionFinDAttente> LCondition = InterfaceDe<IConditionFinDAttente>(Creer<TConditionAttenteDelai>(ADelai));
  AAttente->Attendre(LCondition.Get(), ADelai);
}

EAbort CreerExceptionArretApplication() { return EAbort("Arrêt de l'application en cours..."); }

TAttenteBloquante::TAttenteBloquante(bool AExecuterServicesVexor)
    : TAvecInterfaces(true), FExecuterServicesVexor(AExecuterServicesVexor) {
  FEvenement = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (FEvenement < 0)
    throw Exception(FormaterMessageDerniereErreurSysteme(
        "Échec de la création d'un événement de synchronisation (CreateEvent, 0x%0:.8x) : %1:s", "eventfd"));
}

TAttenteBloquante::~TAttenteBloquante() {
  if (FEvenement >= 0) ::close(FEvenement);
}

void TAttenteBloquante::Reveiller(TObjet*) {
  const uint64_t LUn = 1;
  // A full counter already means "signalled"; nothing more to do on EAGAIN.
  [[maybe_unused]] const ssize_t N = ::write(FEvenement, &LUn, sizeof LUn);
}

// Sleeps until the event is signalled or ADelai ms have passed (ADelai < 0: no limit), and
// consumes the signal, as an auto-reset event does.
void TAttenteBloquante::Dormir(int64_t ADelai) {
  pollfd P{FEvenement, POLLIN, 0};
  const int LDelai = ADelai < 0 ? -1 : static_cast<int>(ADelai > INT32_MAX ? INT32_MAX : ADelai);
  if (::poll(&P, 1, LDelai) <= 0) return;
  uint64_t LValeur = 0;
  [[maybe_unused]] const ssize_t N = ::read(FEvenement, &LValeur, sizeof LValeur);
}

void TAttenteBloquante::Attendre(IConditionFinDAttente* ACondition, int64_t ADelai) {
  const int64_t LIntervalle = ADelai > 0 ? ADelai : -1;
  ++FNombreAttentes;
  struct TDecompte {
    int32_t& N;
    ~TDecompte() { --N; }
  } LDecompte{FNombreAttentes};
  while (!ACondition->EstTerminee(false, false)) {
    if (FExecuterServicesVexor) {
      if (!TServicesApplication::Invoquer(dsiIdle)) continue;
      if (ACondition->EstTerminee(false, false)) break;
    }
    Dormir(LIntervalle);
  }
}

TAttenteApplicationConsole::TAttenteApplicationConsole() : TAttenteBloquante(true) {
  InstallerReveilThreadPrincipal(this, [this] { Reveiller(nullptr); });
}

TAttenteApplicationConsole::~TAttenteApplicationConsole() { RetirerReveilThreadPrincipal(this); }

}  // namespace qv
