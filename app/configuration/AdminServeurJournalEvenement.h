// The server's operations journal for the administrator: an XML file
// "JournalOperations/JournalOperations.xml" under the journals folder, whose "ROOT"/"EVENTS"
// holds one "EVENT" per operation (its categories, status, message and local date), oldest
// first. Each event is written at once, by safe replacement.
#pragma once

#include <string>
#include <vector>

#include "core/base/AdminJournalEvenement.h"
#include "core/base/ObjetInterfacable.h"

namespace qv {

class TAdminServeurJournalEvenement : public TAvecInterfaces<TObjetInterfacable, IAdminJournalEvenement> {
public:
  // ADossier: the journals folder ("<data folder>/Journaux"); nothing is created before the
  // first event.
  explicit TAdminServeurJournalEvenement(const std::string& ADossier);

  // AStatut: 0 information, 1 warning, 2 error. A journal that cannot be written raises.
  void AjouterEvenement(const std::vector<std::string>& ACategories, int32_t AStatut, const std::string& AMessage) override;
  const std::string& GetNomFichierJournal() const { return FFichier; }

private:
  std::string FFichier;
};

// The local time as XML Schema writes it: "2024-05-01T14:03:07.250+02:00", or "…Z" at UTC.
std::string DateLocaleXml();

}  // namespace qv
