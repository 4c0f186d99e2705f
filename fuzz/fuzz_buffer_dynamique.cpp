// The connection buffer under any sequence of appends and reader-protocol steps must hold
// exactly the bytes a plain byte queue holds: nothing lost, duplicated or read past.
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <vector>

#include "core/base/BufferDynamique.h"

namespace {

void Verifier(bool ACondition) {
  if (!ACondition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  qv::TBufferDynamique LBuffer;
  // The model: the unread bytes, and the ones read since the saved position.
  std::deque<uint8_t> LNonLus;
  std::deque<uint8_t> LLusDepuisSauvegarde;
  bool LSauve = false;
  uint8_t LCompteur = 0;
  std::vector<uint8_t> LLu;
  size_t I = 0;
  while (I < ATaille) {
    const uint8_t LOp = AData[I++];
    const uint32_t LArg = I < ATaille ? AData[I++] : 0;
    switch (LOp % 7) {
      case 0: {
        std::vector<uint8_t> LBloc(LArg * 3);
        for (auto& O : LBloc) {
          O = LCompteur++;
          LNonLus.push_back(O);
        }
        LBuffer.Put(LBloc.data(), static_cast<uint32_t>(LBloc.size()));
        break;
      }
      case 1:
      case 2: {
        LLu.assign(LArg, 0);
        const bool LOk = LBuffer.Get(LLu.data(), LArg);
        Verifier(LOk == (LArg <= LNonLus.size()));
        if (!LOk) break;
        for (uint8_t O : LLu) {
          Verifier(O == LNonLus.front());
          LLusDepuisSauvegarde.push_back(O);
          LNonLus.pop_front();
        }
        break;
      }
      case 3:
        LBuffer.Sauver();
        LLusDepuisSauvegarde.clear();
        LSauve = true;
        break;
      case 4:
        LBuffer.Restaurer();
        if (LSauve) LNonLus.insert(LNonLus.begin(), LLusDepuisSauvegarde.begin(), LLusDepuisSauvegarde.end());
        LLusDepuisSauvegarde.clear();
        LSauve = false;
        break;
      case 5:
        LBuffer.ReInitSauvegarde();
        LLusDepuisSauvegarde.clear();
        LSauve = false;
        break;
      default:
        if (LArg == 0) {
          LBuffer.Clear();
          LNonLus.clear();
          LLusDepuisSauvegarde.clear();
          LSauve = false;
        }
        break;
    }
    Verifier(LBuffer.GetSize() == static_cast<int32_t>(LNonLus.size()));
    Verifier(LBuffer.EstVide() == LNonLus.empty());
  }
  return 0;
}
