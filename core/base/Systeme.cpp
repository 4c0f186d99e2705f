#include "core/base/Systeme.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "core/base/ErreurSysteme.h"

namespace qv {
namespace {

std::atomic<bool> GParametresDeduits{false};

// Untranslated text of the resource that holds the date separator's code.
constexpr std::string_view KRessourceSeparateurDate = "47";

bool EstVolumeLocalFixe(const struct statfs& AInfo) {
  switch (static_cast<uint32_t>(AInfo.f_type)) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x65735546:  // FUSE (sshfs and kin)
    case 0x73757245:  // Coda
    case 0x5346414F:  // AFS
    case 0x564C:      // NCP
    case 0x01021997:  // 9P
    case 0x00C36400:  // Ceph
    case 0x9660:      // ISO 9660
    case 0x15013346:  // UDF
      return false;
    default:
      return true;
  }
}

bool InfosVolume(std::string_view ANom, struct statfs& AInfo) {
  const std::string LNom(ANom);
  return !LNom.empty() && statfs(LNom.c_str(), &AInfo) == 0;
}

// Console signals: the signal handler only writes the code to a pipe; a thread of its
// own reads it and calls the handler outside the signal context.
struct TRoutageSignaux {
  // Recursive: a handler may change the routing from its own call.
  std::recursive_mutex Verrou;
  TRef<IGestionnaireSignauxConsole> Gestionnaire;
  int Tube[2] = {-1, -1};
  bool ThreadLance = false;
  // The dispositions found when the routing was installed, put back when it is removed.
  bool Installe = false;
  struct sigaction Anciennes[4] = {};
};

TRoutageSignaux& Routage() {
  static TRoutageSignaux* LRoutage = new TRoutageSignaux;  // lives as long as its thread
  return *LRoutage;
}

constexpr int KSignaux[] = {SIGINT, SIGQUIT, SIGHUP, SIGTERM};

uint32_t CodeDeSignal(int ASignal) {
  switch (ASignal) {
    case SIGINT: return CTRL_C_EVENT;
    case SIGQUIT: return CTRL_BREAK_EVENT;
    case SIGHUP: return CTRL_CLOSE_EVENT;
    default: return CTRL_SHUTDOWN_EVENT;
  }
}

void SurSignal(int ASignal) {
  const int LErrno = errno;
  const auto LOctet = static_cast<unsigned char>(ASignal);
  [[maybe_unused]] const ssize_t N = write(Routage().Tube[1], &LOctet, 1);
  errno = LErrno;
}

void Aiguiller() {
  TRoutageSignaux& R = Routage();
  unsigned char LSignal = 0;
  while (read(R.Tube[0], &LSignal, 1) == 1) {
    {
      // The handler is called under the lock rather than counted from this thread: the
      // counts are not atomic.
      const std::lock_guard LGarde(R.Verrou);
      if (R.Gestionnaire && R.Gestionnaire->TraiterSignalConsole(CodeDeSignal(LSignal))) continue;
    }
    // Unhandled: the signal takes its default course, as without the routing.
    signal(LSignal, SIG_DFL);
    raise(LSignal);
  }
}

}  // namespace

uint64_t TMemory::ProcessMemory() {
  std::ifstream LFichier("/proc/self/smaps_rollup");
  if (!LFichier) LeverErreurSysteme("ProcessMemory");
  uint64_t LKo = 0;
  std::string LLigne;
  while (std::getline(LFichier, LLigne)) {
    std::istringstream LChamps(LLigne);
    std::string LNom;
    uint64_t LValeur = 0;
    if (LChamps >> LNom >> LValeur && (LNom == "Private_Clean:" || LNom == "Private_Dirty:" || LNom == "Swap:")) LKo += LValeur;
  }
  return LKo * 1024;
}

void TVXFormatSettings::ParametresDeduitsDeListeLangues() { GParametresDeduits = true; }
bool TVXFormatSettings::SontDeduitsDeListeLangues() { return GParametresDeduits; }

char16_t SeparateurDate() {
  if (!TVXFormatSettings::SontDeduitsDeListeLangues()) return u'/';
  return static_cast<char16_t>(std::stoi(std::string(KRessourceSeparateurDate)));
}

uint32_t TVXPartition::GetVolumeInformation(std::string_view APartionName) {
  struct statfs LInfo {};
  if (!InfosVolume(APartionName, LInfo) || !EstVolumeLocalFixe(LInfo)) return 0;
  int LMots[2];
  static_assert(sizeof(LMots) == sizeof(LInfo.f_fsid));
  std::memcpy(LMots, &LInfo.f_fsid, sizeof(LMots));
  return static_cast<uint32_t>(LMots[0]) ^ static_cast<uint32_t>(LMots[1]);
}

bool TVXPartition::EstDisqueDistant(std::string_view APartionName) {
  if (APartionName.empty()) return false;
  struct statfs LInfo {};
  return !InfosVolume(APartionName, LInfo) || !EstVolumeLocalFixe(LInfo);
}

void DefinirGestionnaireSignauxConsole(TRef<IGestionnaireSignauxConsole> AGestionnaire) {
  TRoutageSignaux& R = Routage();
  const std::lock_guard LGarde(R.Verrou);
  if (!R.ThreadLance && AGestionnaire) {
    if (pipe2(R.Tube, O_CLOEXEC) != 0) LeverErreurSysteme("SetConsoleCtrlHandler");
    std::thread(Aiguiller).detach();
    R.ThreadLance = true;
  }
  R.Gestionnaire = AGestionnaire;
  if (AGestionnaire && !R.Installe) {
    struct sigaction LAction {};
    LAction.sa_handler = SurSignal;
    sigemptyset(&LAction.sa_mask);
    LAction.sa_flags = SA_RESTART;
    for (size_t I = 0; I < std::size(KSignaux); ++I)
      if (sigaction(KSignaux[I], &LAction, &R.Anciennes[I]) != 0) LeverErreurSysteme("SetConsoleCtrlHandler");
    R.Installe = true;
  } else if (!AGestionnaire && R.Installe) {
    for (size_t I = 0; I < std::size(KSignaux); ++I) sigaction(KSignaux[I], &R.Anciennes[I], nullptr);
    R.Installe = false;
  }
}

}  // namespace qv
