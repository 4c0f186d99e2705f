// Watching one file: a worker thread blocked on the folder's inotify events notices when the
// file's modification time changes (deleted counts, as time 0) and wakes the main thread; an
// application service then tells the subscriber, always on the main thread. When the watch
// fails (no folder, no right) the subscriber is told and the watch is retried a minute later.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "core/base/ServicesApplication.h"
#include "core/base/VXThread.h"

namespace qv {

// Filter bits of change notifications; the settings files watch 16, last-write changes.
inline constexpr uint32_t FILE_NOTIFY_CHANGE_FILE_NAME = 0x01;
inline constexpr uint32_t FILE_NOTIFY_CHANGE_DIR_NAME = 0x02;
inline constexpr uint32_t FILE_NOTIFY_CHANGE_ATTRIBUTES = 0x04;
inline constexpr uint32_t FILE_NOTIFY_CHANGE_SIZE = 0x08;
inline constexpr uint32_t FILE_NOTIFY_CHANGE_LAST_WRITE = 0x10;
inline constexpr uint32_t FILE_NOTIFY_CHANGE_LAST_ACCESS = 0x20;
inline constexpr uint32_t FILE_NOTIFY_CHANGE_CREATION = 0x40;
inline constexpr uint32_t FILE_NOTIFY_CHANGE_SECURITY = 0x100;
// The inotify events that stand for a filter.
uint32_t MasqueInotifyDeFiltre(uint32_t AFlagNotifications);

struct ITraitementSurModificationFichier : IInterface {
  QV_INTERFACE("{F9C0B44C-F326-4FCD-92A9-3C487FFD629D}");
  virtual void SurModification(const std::string& AFichier) = 0;
  // The exception lives only during the call.
  virtual void SurErreur(const std::string& AFichier, const std::exception& AException) = 0;
};

struct IServiceVexorSurveillantModificationFichier : IServiceVexor {
  QV_INTERFACE("{2B7D5E14-8C39-4F06-A1D2-6E93B0C4F871}");
  virtual void ResilierAbonnement() = 0;
};

class TThreadNotificationsFichier : public TVXThread {
public:
  TThreadNotificationsFichier(const std::string& ANomFichier, uint32_t AFlagNotifications);
  ~TThreadNotificationsFichier() override;
  // Ends the wait and waits for the thread's end.
  void Arreter();
  // Read and cleared by the main thread.
  bool PrendreModification() { return FFichierModifie.exchange(false); }

protected:
  void Execute() override;

private:
  std::string FNomFichier;
  int FEventFinThreadPrincipal;
  std::atomic<bool> FFichierModifie{false};
  // Modification time in nanoseconds; 0 for a missing file and at start.
  int64_t FLastWriteTime = 0;
  uint32_t FFlagNotifications;
};

class TSurveillantModificationFichier
    : public TAvecInterfaces<TServiceVexorNonReentrant, IServiceVexorSurveillantModificationFichier> {
public:
  using THorloge = std::function<int64_t()>;
  static constexpr int64_t KDelaiRelanceMs = 60000;

  // The creator registers the service with the idle services. AHorloge: the tick source.
  TSurveillantModificationFichier(const std::string& AFichier, TRef<ITraitementSurModificationFichier> ATraitement,
                                  uint32_t AFlagNotifications, THorloge AHorloge = {});
  ~TSurveillantModificationFichier() override;

  bool GetActif() override { return TServiceVexorNonReentrant::GetActif(); }
  void SetActif(bool AActif) override { TServiceVexorNonReentrant::SetActif(AActif); }
  bool Entrer() override { return TServiceVexorNonReentrant::Entrer(); }
  void Sortir() override { TServiceVexorNonReentrant::Sortir(); }
  bool Executer() override;
  void ResilierAbonnement() override { FTraitement = nullptr; }

private:
  void DemarrerThread();

  std::unique_ptr<TThreadNotificationsFichier> FThread;
  TRef<ITraitementSurModificationFichier> FTraitement;
  std::string FNomFichier;
  int64_t FInstantRelance = 0;
  uint32_t FFlagNotifications;
  THorloge FHorloge;
};

}  // namespace qv
