#include "comm/invocation/UtilitaireDuplication.h"

#include "core/base/Exceptions.h"
#include "core/base/Utf16.h"
#include "core/serialisation/InfoType.h"

namespace qv {

namespace {
constexpr const char* KCopie = "Copie";

bool EstBlanc(char16_t C) { return C <= u' '; }

std::u16string Rogne(std::u16string S) {
  size_t LDebut = 0, LFin = S.size();
  while (LDebut < LFin && EstBlanc(S[LDebut])) ++LDebut;
  while (LFin > LDebut && EstBlanc(S[LFin - 1])) --LFin;
  return S.substr(LDebut, LFin - LDebut);
}

bool EstSurrogatHaut(char16_t C) { return C >= 0xD800 && C <= 0xDBFF; }
}  // namespace

void TNomCopie::Init(const std::string& ANomOrigine, const std::string& ANomLecteurEtRepertoire,
                     const std::string& ANomExtension, int32_t ATailleMaxi, int32_t ANombreMaxEssai, bool AUniquementNumero,
                     bool ACommencerParNomIdentique) {
  FNomOrigine = ANomOrigine;
  FNomRepertoire = ANomLecteurEtRepertoire;
  FNomExtension = ANomExtension;
  FEssai = 0;
  FTailleMaxi = ATailleMaxi;
  FNombreMaxEssai = ANombreMaxEssai;
  FChaineCopie = AUniquementNumero ? std::string() : std::string(" - ") + KCopie;
  FCommencerParNomIdentique = ACommencerParNomIdentique;
}

TNomCopie TNomCopie::Create(const std::string& ANomOrigine, const std::string& ANomLecteurEtRepertoire,
                            const std::string& ANomExtension, int32_t ATailleMaxi, int32_t ANombreMaxEssai,
                            bool AUniquementNumero, bool ACommencerParNomIdentique) {
  TNomCopie L;
  L.Init(ANomOrigine, ANomLecteurEtRepertoire, ANomExtension, ATailleMaxi, ANombreMaxEssai, AUniquementNumero,
         ACommencerParNomIdentique);
  return L;
}

std::string TNomCopie::ProchainNomDestination() {
  if (FEssai == 0 && FCommencerParNomIdentique) {
    FCommencerParNomIdentique = false;
    return FNomOrigine;
  }
  ++FEssai;
  const std::u16string LChaine = EnUtf16(FChaineCopie);
  if (FNomOrigine.empty() || FTailleMaxi < static_cast<int64_t>(LChaine.size()) + 4) return {};
  std::u16string LSuffixe = LChaine;
  if (FChaineCopie.empty() || FEssai >= 2) LSuffixe += EnUtf16(" (" + std::to_string(FEssai) + ")");
  // The suffix survives whole: the surplus is taken from the end of the name.
  std::u16string LNom = EnUtf16(FNomOrigine);
  const int64_t LSurplus = static_cast<int64_t>(LNom.size() + LSuffixe.size()) - FTailleMaxi;
  if (LSurplus > 0) {
    // A suffix that alone passes the limit would give a name longer than allowed.
    if (LSurplus > static_cast<int64_t>(LNom.size())) return {};
    LNom.resize(LNom.size() - static_cast<size_t>(LSurplus));
    if (!LNom.empty() && EstSurrogatHaut(LNom.back())) LNom.pop_back();
  }
  return EnUtf8(Rogne(LNom + LSuffixe));
}

void EnumereEnEntier(int32_t& AEntier, const void* AValeur, const TInfoType& AType) {
  if (AType.Genre != tkEnumeration) throw EConvertError("AValeur doit être un énuméré ou un ensemble");
  int64_t L = 0;
  switch (AType.Stockage) {
    case otSByte: L = *static_cast<const int8_t*>(AValeur); break;
    case otUByte: L = *static_cast<const uint8_t*>(AValeur); break;
    case otSWord: { int16_t V; std::memcpy(&V, AValeur, sizeof V); L = V; break; }
    case otUWord: { uint16_t V; std::memcpy(&V, AValeur, sizeof V); L = V; break; }
    case otSLong: { int32_t V; std::memcpy(&V, AValeur, sizeof V); L = V; break; }
    case otULong: { uint32_t V; std::memcpy(&V, AValeur, sizeof V); L = V; break; }
  }
  if (L < AType.Minimum || L > AType.Maximum) throw ERangeError("Valeur hors limites");
  AEntier = static_cast<int32_t>(L);
}

int32_t EnumereEnEntierFonction(const void* AValeur, const TInfoType& AType) {
  int32_t L = 0;
  EnumereEnEntier(L, AValeur, AType);
  return L;
}

}  // namespace qv
