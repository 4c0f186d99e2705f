// Bytes from a peer on a stream channel, received in reads whose sizes the input chooses,
// taken out message by message as the sequencer does: every outcome is a message no longer
// than the cap, a wait with a bounded next read, or a bad header that stops the channel; a
// message framed again by our writer reads back the same.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "comm/transport/SequenceurCommunication.h"

namespace {

void Verifier(bool ACondition) {
  if (!ACondition) std::abort();
}

constexpr int64_t KLongueurMax = 1 << 20;

void VerifierRelecture(const qv::TypeOctets& AMessage) {
  const qv::TypeOctets LTrame = qv::EncapsulerMessage(AMessage);
  size_t LDebut = 0;
  uint32_t LTaille = 0;
  qv::TypeOctets LRelu;
  bool LIncorrect = false;
  Verifier(qv::ExtraireMessage(LTrame, LDebut, LTaille, LRelu, LIncorrect, KLongueurMax) && LRelu == AMessage && LDebut == LTrame.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 2) return 0;
  // The first two bytes bound every read: a peer's bytes arrive in pieces of any size.
  const size_t LLimiteLecture = 1 + (size_t(AOctets[0]) << 8 | AOctets[1]);
  const uint8_t* LFlux = AOctets + 2;
  const size_t LTailleFlux = ATaille - 2;
  qv::TypeOctets LDonnees;
  uint32_t LTailleSuivante = qv::KTailleLecture;
  size_t LLu = 0;
  while (LLu < LTailleFlux) {
    const size_t LMorceau = std::min({size_t(LTailleSuivante), LLimiteLecture, LTailleFlux - LLu});
    LDonnees.insert(LDonnees.end(), LFlux + LLu, LFlux + LLu + LMorceau);
    LLu += LMorceau;
    size_t LDebut = 0;
    qv::TypeOctets LMessage;
    bool LIncorrect = false;
    while (qv::ExtraireMessage(LDonnees, LDebut, LTailleSuivante, LMessage, LIncorrect, KLongueurMax)) {
      Verifier(int64_t(LMessage.size()) <= KLongueurMax && LDebut <= LDonnees.size());
      VerifierRelecture(LMessage);
    }
    if (LIncorrect) return 0;
    Verifier(LTailleSuivante > 0 && LTailleSuivante <= qv::KTailleLectureMax);
    LDonnees.erase(LDonnees.begin(), LDonnees.begin() + static_cast<ptrdiff_t>(LDebut));
  }
  return 0;
}
