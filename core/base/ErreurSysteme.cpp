#include "core/base/ErreurSysteme.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fmt/format.h>

#include "core/base/Formater.h"
#include "platform/JournalSysteme.h"

namespace qv {

std::string TexteErreurSysteme(uint32_t ACode) {
  char LTampon[256];
  // GNU strerror_r: the text may be the buffer or a static string.
  std::string LTexte = ::strerror_r(static_cast<int>(ACode), LTampon, sizeof(LTampon));
  while (!LTexte.empty() && (static_cast<unsigned char>(LTexte.back()) <= ' ' || LTexte.back() == '.'))
    LTexte.pop_back();
  return LTexte;
}

std::string FormaterMessageErreurSysteme(std::string_view AFormat, uint32_t ACode, std::string_view AArgument) {
  const std::string LTexte = TexteErreurSysteme(ACode);
  return Formater(AFormat, {ACode, LTexte, AArgument});
}

Exception* CreerExceptionErreurSysteme(std::string_view AFormat, uint32_t ACode, std::string_view AArgument) {
  return new Exception(FormaterMessageErreurSysteme(AFormat, ACode, AArgument));
}

uint32_t DerniereErreurSysteme() { return static_cast<uint32_t>(errno); }

std::string FormaterMessageDerniereErreurSysteme(std::string_view AFormat, std::string_view AArgument) {
  return FormaterMessageErreurSysteme(AFormat, DerniereErreurSysteme(), AArgument);
}

Exception* CreerExceptionDerniereErreur(std::string_view AFormat, std::string_view AArgument) {
  return CreerExceptionErreurSysteme(AFormat, DerniereErreurSysteme(), AArgument);
}

void LeverErreurSysteme(std::string_view ANomAppel, uint32_t ACode) {
  throw Exception(FormaterMessageErreurSysteme(KFormatErreurSysteme, ACode, ANomAppel));
}

TEventLogger::TEventLogger(std::string_view ANomExecutable, std::string_view AMillesime, std::string ACheminJournal)
    : FNomSource(fmt::format("{} {}", std::filesystem::path(ANomExecutable).stem().string(), AMillesime)),
      FJournal(std::make_unique<platform::TJournalSysteme>(FNomSource, std::move(ACheminJournal))) {}

TEventLogger::~TEventLogger() = default;

void TEventLogger::LogMessage(const std::string& AMessage, int AGravite, int32_t AMessageID, uint16_t ACategorie) {
  // The journal has no fields for them: a non-zero identifier or category prefixes the text.
  std::string LTexte = AMessage;
  if (AMessageID != 0 || ACategorie != 0) LTexte = fmt::format("[{}/{}] {}", AMessageID, ACategorie, AMessage);
  FJournal->Ecrire(static_cast<platform::TypeGraviteJournal>(AGravite), LTexte);
}

void TEventLogger::EcrireMessageErreur(const std::string& AMessage, int32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, static_cast<int>(platform::TypeGraviteJournal::Erreur), AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageAvertissement(const std::string& AMessage, int32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, static_cast<int>(platform::TypeGraviteJournal::Avertissement), AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageInformation(const std::string& AMessage, int32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, static_cast<int>(platform::TypeGraviteJournal::Information), AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageSuccesSecurite(const std::string& AMessage, int32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, static_cast<int>(platform::TypeGraviteJournal::SuccesSecurite), AMessageID, ACategorie);
}
void TEventLogger::EcrireMessageEchecSecurite(const std::string& AMessage, int32_t AMessageID, uint16_t ACategorie) {
  LogMessage(AMessage, static_cast<int>(platform::TypeGraviteJournal::EchecSecurite), AMessageID, ACategorie);
}

}  // namespace qv
