// Appends committed commands to the end of a base file and makes them durable before
// answering. A failed append is journalled, the file reopened and the append tried once
// more; when that fails too, or on anything unexpected, the server is asked to stop: the
// file can no longer be trusted to hold what was committed in memory.
#pragma once

#include "core/base/AdminJournalEvenement.h"
#include "model/basefiles/FichierZurUriz.h"
#include "model/records/CommandeModification.h"

namespace qv {

class TEcrivainDirectCommandesModificationsFichierZurUriz
    : public TAvecInterfaces<TObjetInterfacable, IEcrivainDirectCommandesModifications> {
public:
  // AJournal may be nil.
  TEcrivainDirectCommandesModificationsFichierZurUriz(TRef<IFichierZurUriz> AFichier, TRef<IAdminJournalEvenement> AJournal);

  // Raises EExceptionArretServeurNecessaire when the commands could not be made durable.
  void CommitCommandes(const TypeCommandesSerialisees& ACommandes) override;

private:
  // ATailleAvant: the file's length before the first attempt (-1: unknown).
  void Ecrire(const TypeCommandesSerialisees& ACommandes, bool ARetenter, int64_t ATailleAvant);

  TRef<IFichierZurUriz> FFichier;
  TRef<IAdminJournalEvenement> FJournal;
};

}  // namespace qv
