#include "app/framework/SurveillantModificationFichier.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "core/base/BaseDeTemps.h"
#include "core/base/ErreurSysteme.h"
#include "platform/Descripteur.h"

namespace qv {

namespace {

// Nanoseconds of the file's modification time, 0 when it is missing: changes within the same
// second are seen too.
int64_t DateModification(const std::string& AFichier) {
  struct stat L {};
  if (::stat(AFichier.c_str(), &L) != 0) return 0;
  return static_cast<int64_t>(L.st_mtim.tv_sec) * 1000000000 + L.st_mtim.tv_nsec;
}

}  // namespace

uint32_t MasqueInotifyDeFiltre(uint32_t AFlagNotifications) {
  uint32_t L = 0;
  if (AFlagNotifications & (FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME))
    L |= IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
  if (AFlagNotifications & (FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SECURITY)) L |= IN_ATTRIB;
  if (AFlagNotifications & FILE_NOTIFY_CHANGE_SIZE) L |= IN_MODIFY | IN_CLOSE_WRITE;
  if (AFlagNotifications & FILE_NOTIFY_CHANGE_LAST_WRITE) L |= IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE | IN_ATTRIB;
  if (AFlagNotifications & FILE_NOTIFY_CHANGE_LAST_ACCESS) L |= IN_ACCESS;
  if (AFlagNotifications & FILE_NOTIFY_CHANGE_CREATION) L |= IN_CREATE;
  return L;
}

TThreadNotificationsFichier::TThreadNotificationsFichier(const std::string& ANomFichier, uint32_t AFlagNotifications)
    : TVXThread(nullptr, false),
      FNomFichier(ANomFichier),
      FEventFinThreadPrincipal(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      FFlagNotifications(AFlagNotifications) {
  if (FEventFinThreadPrincipal < 0) LeverErreurSysteme("CreateEvent");
}

TThreadNotificationsFichier::~TThreadNotificationsFichier() {
  Arreter();
  ::close(FEventFinThreadPrincipal);
}

void TThreadNotificationsFichier::Arreter() {
  const uint64_t LUn = 1;
  [[maybe_unused]] const ssize_t N = ::write(FEventFinThreadPrincipal, &LUn, sizeof(LUn));
  ShutdownThread();
}

void TThreadNotificationsFichier::Execute() {
  const platform::TDescripteur LNotifications(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
  if (LNotifications.Get() < 0) LeverErreurSysteme("FindFirstChangeNotification");
  std::string LDossier = std::filesystem::path(FNomFichier).parent_path().string();
  if (LDossier.empty()) LDossier = ".";
  if (::inotify_add_watch(LNotifications.Get(), LDossier.c_str(),
                          MasqueInotifyDeFiltre(FFlagNotifications) | IN_ONLYDIR) < 0)
    LeverErreurSysteme("FindFirstChangeNotification");
  for (;;) {
    pollfd LAttente[2] = {{FEventFinThreadPrincipal, POLLIN, 0}, {LNotifications.Get(), POLLIN, 0}};
    if (::poll(LAttente, 2, -1) < 0) {
      if (errno == EINTR) continue;
      LeverErreurSysteme("WaitForMultipleObjects");
    }
    if (LAttente[0].revents != 0) return;
    if (LAttente[1].revents & (POLLERR | POLLHUP | POLLNVAL)) LeverErreurSysteme("WaitForMultipleObjects", EIO);
    if (LAttente[1].revents == 0) continue;
    alignas(inotify_event) char LTampon[8192];
    for (;;) {
      const ssize_t N = ::read(LNotifications.Get(), LTampon, sizeof(LTampon));
      if (N > 0) continue;
      if (N < 0 && errno == EINTR) continue;
      if (N < 0 && errno != EAGAIN) LeverErreurSysteme("FindNextChangeNotification");
      break;
    }
    const int64_t LDate = DateModification(FNomFichier);
    if (LDate == FLastWriteTime) continue;
    FLastWriteTime = LDate;
    FFichierModifie = true;
    SignalerAuControleur();
  }
}

TSurveillantModificationFichier::TSurveillantModificationFichier(const std::string& AFichier,
                                                                 TRef<ITraitementSurModificationFichier> ATraitement,
                                                                 uint32_t AFlagNotifications, THorloge AHorloge)
    : TAvecInterfaces(),
      FTraitement(std::move(ATraitement)),
      FNomFichier(AFichier),
      FFlagNotifications(AFlagNotifications),
      FHorloge(AHorloge ? std::move(AHorloge) : THorloge([] { return static_cast<int64_t>(TickCountCourant()); })) {
  DemarrerThread();
}

TSurveillantModificationFichier::~TSurveillantModificationFichier() { FThread.reset(); }

void TSurveillantModificationFichier::DemarrerThread() {
  FThread = std::make_unique<TThreadNotificationsFichier>(FNomFichier, FFlagNotifications);
  FThread->Start();
}

bool TSurveillantModificationFichier::Executer() {
  if (!FTraitement) return true;
  if (FThread) {
    if (FThread->Finished()) {
      const std::exception_ptr LException = FThread->GetExceptionNonGeree(false, false);
      if (!LException) return true;
      try {
        std::rethrow_exception(LException);
      } catch (const std::exception& E) {
        FTraitement->SurErreur(FNomFichier, E);
      } catch (...) {
        FTraitement->SurErreur(FNomFichier, std::runtime_error("Aucun message"));
      }
      FThread.reset();
      FInstantRelance = 0;
    } else if (FThread->PrendreModification()) {
      FTraitement->SurModification(FNomFichier);
    }
    return true;
  }
  const int64_t LMaintenant = FHorloge();
  if (FInstantRelance == 0) {
    FInstantRelance = LMaintenant + KDelaiRelanceMs;
  } else if (LMaintenant >= FInstantRelance) {
    FInstantRelance = 0;
    DemarrerThread();
  }
  return true;
}

}  // namespace qv
