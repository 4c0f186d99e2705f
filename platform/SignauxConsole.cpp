#include "platform/SignauxConsole.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace qv::platform {

namespace {

struct TSignal {
  int Numero;
  uint32_t Code;
};
constexpr TSignal KSignaux[] = {{SIGINT, 0}, {SIGQUIT, 1}, {SIGHUP, 2}, {SIGTERM, 6}};

// The signal handler only writes the signal's number to this pipe (async-signal-safe); the
// relay thread reads it and calls the handler.
int GTube[2] = {-1, -1};
std::mutex GVerrou;
TGestionnaireSignauxConsole GGestionnaire;
std::thread GRelais;

void SurSignal(int ANumero) {
  const int LErreur = errno;
  const unsigned char LOctet = static_cast<unsigned char>(ANumero);
  [[maybe_unused]] const ssize_t N = ::write(GTube[1], &LOctet, 1);
  errno = LErreur;
}

void Relayer(int ALecture) {
  unsigned char LOctet = 0;
  while (::read(ALecture, &LOctet, 1) == 1) {
    const int LNumero = LOctet;
    if (LNumero == 0) return;  // the uninstall asks the relay to end
    for (const TSignal& S : KSignaux) {
      if (S.Numero != LNumero) continue;
      bool LTraite;
      {
        // Called under the lock and never copied: what the handler holds is then touched by
        // one thread at a time.
        std::lock_guard LV(GVerrou);
        // No handler any more: the signal came while one was installed and the stop it
        // asked for is under way.
        LTraite = !GGestionnaire || GGestionnaire(S.Code);
      }
      if (LTraite) break;
      ::signal(LNumero, SIG_DFL);
      ::raise(LNumero);
    }
  }
}

void Installer() {
  if (::pipe2(GTube, O_CLOEXEC) != 0) throw std::runtime_error("pipe2");
  GRelais = std::thread(Relayer, GTube[0]);
  struct sigaction A{};
  A.sa_handler = SurSignal;
  sigemptyset(&A.sa_mask);
  A.sa_flags = SA_RESTART;
  for (const TSignal& S : KSignaux) ::sigaction(S.Numero, &A, nullptr);
}

void Desinstaller() {
  for (const TSignal& S : KSignaux) ::signal(S.Numero, SIG_DFL);
  const unsigned char LFin = 0;
  [[maybe_unused]] const ssize_t N = ::write(GTube[1], &LFin, 1);
  GRelais.join();
  ::close(GTube[0]);
  ::close(GTube[1]);
  GTube[0] = GTube[1] = -1;
}

}  // namespace

void DefinirGestionnaireSignauxConsole(TGestionnaireSignauxConsole AGestionnaire) {
  const bool LInstaller = static_cast<bool>(AGestionnaire);
  bool LInstalle;
  {
    std::lock_guard LV(GVerrou);
    LInstalle = static_cast<bool>(GGestionnaire);
    GGestionnaire = std::move(AGestionnaire);
  }
  if (LInstaller && !LInstalle) Installer();
  if (!LInstaller && LInstalle) Desinstaller();
}

}  // namespace qv::platform
