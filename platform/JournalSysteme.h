// The system journal in place of the Windows event log: messages go to the syslog socket
// (/dev/log) as RFC 3164 datagrams under the source's own name, so that each source keeps
// its name without the process-wide state of openlog(3).
#pragma once

#include <string>

namespace qv::platform {

enum class TypeGraviteJournal { Erreur, Avertissement, Information, SuccesSecurite, EchecSecurite };

class TJournalSysteme {
public:
  explicit TJournalSysteme(std::string ASource, std::string ACheminSocket = "/dev/log");
  ~TJournalSysteme();
  TJournalSysteme(const TJournalSysteme&) = delete;
  TJournalSysteme& operator=(const TJournalSysteme&) = delete;

  // Sends one message; false when the journal cannot be reached (the next call tries again).
  bool Ecrire(TypeGraviteJournal AGravite, const std::string& AMessage);
  bool EstConnecte() const { return FSocket >= 0; }

private:
  bool Connecter();
  void Fermer();

  std::string FSource;
  std::string FCheminSocket;
  int FSocket = -1;
};

}  // namespace qv::platform
