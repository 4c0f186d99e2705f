// Failed system calls reported in one template, "Erreur interne (%2:s, 0x%0:.8x) : %1:s"
// (code, system text of the code, name of the call), and TEventLogger, which writes the
// program's events to the system journal under "<program> <vintage>".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/Exceptions.h"

namespace qv {

namespace platform {
class TJournalSysteme;
}

inline constexpr std::string_view KFormatErreurSysteme = "Erreur interne (%2:s, 0x%0:.8x) : %1:s";

// The system's text for an error code, without trailing spaces, control characters or
// full stops.
std::string TexteErreurSysteme(uint32_t ACode);

std::string FormaterMessageErreurSysteme(std::string_view AFormat, uint32_t ACode, std::string_view AArgument);
Exception* CreerExceptionErreurSysteme(std::string_view AFormat, uint32_t ACode, std::string_view AArgument);
// The calling thread's last error code (errno); read it right after the failed call.
uint32_t DerniereErreurSysteme();
inline uint32_t CodeDerniereErreurSiEchec(bool ASucces) { return ASucces ? 0 : DerniereErreurSysteme(); }
std::string FormaterMessageDerniereErreurSysteme(std::string_view AFormat, std::string_view AArgument);
Exception* CreerExceptionDerniereErreur(std::string_view AFormat, std::string_view AArgument);

// The usual case: raise the template for the call that just failed.
[[noreturn]] void LeverErreurSysteme(std::string_view ANomAppel, uint32_t ACode = DerniereErreurSysteme());

class TEventLogger {
public:
  // The source is the program file's name without folder or extension, a space and the
  // vintage ("Serveur 2023"). ACheminJournal is the system journal's socket.
  TEventLogger(std::string_view ANomExecutable, std::string_view AMillesime, std::string ACheminJournal = "/dev/log");
  ~TEventLogger();

  const std::string& NomSource() const { return FNomSource; }

  // Never raises: a message the journal cannot take is dropped.
  void EcrireMessageErreur(const std::string& AMessage, int32_t AMessageID = 0, uint16_t ACategorie = 0);
  void EcrireMessageAvertissement(const std::string& AMessage, int32_t AMessageID = 0, uint16_t ACategorie = 0);
  void EcrireMessageInformation(const std::string& AMessage, int32_t AMessageID = 0, uint16_t ACategorie = 0);
  void EcrireMessageSuccesSecurite(const std::string& AMessage, int32_t AMessageID = 0, uint16_t ACategorie = 0);
  void EcrireMessageEchecSecurite(const std::string& AMessage, int32_t AMessageID = 0, uint16_t ACategorie = 0);

private:
  void LogMessage(const std::string& AMessage, int AGravite, int32_t AMessageID, uint16_t ACategorie);

  std::string FNomSource;
  std::unique_ptr<platform::TJournalSysteme> FJournal;
};

}  // namespace qv
