// The program's entries in the system journal (syslog here), under the source
// "<program> <vintage>", and the starting of other programs or documents for the user:
// never through a shell, so that a name or parameter cannot change what runs.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/InformationApplication.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

class TEventLogger;

struct IJournalEvenements : IInterface {
  QV_INTERFACE("{4E3C2B7A-9D1F-4A6E-B5C8-7F2E1D0A9B63}");
  // AGenre: "Informations", "Avertissement", "SuccesSecurite", "EchecSecurite"; anything
  // else is an error.
  virtual void Ecrire(const std::string& ASource, const std::string& AGenre, const std::string& ATitre,
                      const std::string& AMessage) = 0;
  // There is no event viewer on this system: false, nothing is started.
  virtual bool OuvrirObservateur() = 0;
};

class TJournalEvenementsWindows : public TAvecInterfaces<TObjetInterfacable, IJournalEvenements> {
public:
  // ACheminJournal: the system journal's socket.
  explicit TJournalEvenementsWindows(IInformationApplication* AInformationApplication,
                                     std::string ACheminJournal = "/dev/log");
  ~TJournalEvenementsWindows() override;

  void Ecrire(const std::string& ASource, const std::string& AGenre, const std::string& ATitre,
              const std::string& AMessage) override;
  bool OuvrirObservateur() override { return false; }

private:
  std::unique_ptr<TEventLogger> FEventLogger;
};

// Starts AFichier: a program (found in PATH) with AParametres, when AAvecParametres; a document
// or a folder with the desktop's handler. AVerbe "open"/"explore" and the show mode of other
// systems have no meaning here. On failure: false, or with ALeverSiEchec the exception
// "Impossible de lancer %0:s (%1:d - %2:s).".
bool LancerProgrammeShell(const std::string& AFichier, const std::vector<std::string>& AParametres,
                          const std::string& ADossierTravail, bool AAvecParametres, bool ALeverSiEchec,
                          const std::function<void(pid_t)>& ASurProcessus = {});
// Opens the folder of APath (its parent when APath names a file) with the desktop's handler.
void AfficherDansExplorateur(const std::string& APath);

}  // namespace qv
