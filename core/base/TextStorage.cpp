#include "core/base/TextStorage.h"

#include "core/base/Chaines.h"
#include "core/base/FluxFichier.h"

namespace qv {

void TStringBuffer::adln() {
  const std::string LLigne = std::move(FBuffer);
  FBuffer.clear();
  flush(LLigne);
}

void TStringBuffer::FlusherReste() {
  if (FBuffer.empty()) return;
  const std::string LReste = std::move(FBuffer);
  FBuffer.clear();
  flush(LReste);
}

// Split as a string list splits its text: at CR LF, CR or LF; a final line break makes no
// empty last line, so a single line followed by CR LF stays pending.
void TDebugStorage::ad(std::string_view AStr) {
  size_t LDebut = 0;
  while (LDebut < AStr.size()) {
    const size_t LFin = AStr.find_first_of("\r\n", LDebut);
    if (LFin == std::string_view::npos) {
      TStringStorage::ad(AStr.substr(LDebut));
      return;
    }
    TStringStorage::ad(AStr.substr(LDebut, LFin - LDebut));
    size_t LSuite = LFin + 1;
    if (AStr[LFin] == '\r' && LSuite < AStr.size() && AStr[LSuite] == '\n') ++LSuite;
    if (LSuite >= AStr.size()) return;  // the last line was terminated: it stays buffered
    adln();
    LDebut = LSuite;
  }
}

void TDebugStorage::flush(const std::string& AStr) { TraceDebugTexte(AStr); }

void TUTF8StreamStorage::clear() {
  FStream->SetTaille(0);
  FStream->SetPosition(0);
}

void TUTF8StreamStorage::ad(std::string_view AStr) {
  if (!AStr.empty()) FStream->Ecrire(AStr.data(), static_cast<int64_t>(AStr.size()));
}

TFileStorage::TFileStorage(const std::string& AFileName)
    : TUTF8StreamStorage(nullptr), FFileStream(Creer<TFluxFichier>(AFileName, TypeModeFluxFichier::Creer)) {
  FStream = FFileStream;
}

TFileStorage::~TFileStorage() { TObjet::Liberer(FFileStream); }

}  // namespace qv
