// Declarations and presence checks as peers may send them to an interlocutor (isolated or
// not) that two intermediaries lead to. Input: chunks of [kind byte][length byte][bytes]: the
// kind picks the word (connection or disconnection declaration, presence check), the
// intermediary it arrives through and, for a check, takes its target from the bytes. Every
// chunk is taken or refused with an error, without crash or leak; the interlocutor and its
// images are then disconnected.
#include <cstdint>
#include <cstring>

#include "comm/invocation/Interlocuteur.h"

namespace qv {
namespace {

class TIntermediaireFuzz : public TAvecInterfaces<TObjetInterfacable, IIntermediaire> {
public:
  TIntermediaireFuzz() : TAvecInterfaces(true) {}
  std::string GetDescription() override { return "fuzz"; }
  void RecevoirDonnees(IIntermediaire*, const TGUID&, const TGUID&, uint32_t, int32_t, const TypeOctets& ADonnees) override {
    Octets += ADonnees.size();
  }
  std::size_t Octets = 0;
};

const TGUID KDeclarant = TGUID::De("{7D3A1F08-C295-4E6B-8A40-5B19E2C7D613}");

}  // namespace
}  // namespace qv

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  using namespace qv;
  if (ATaille == 0) return 0;
  const TRef<IInterlocuteur> S(Creer<TInterlocuteur>(0x800002, nullptr, nullptr, (AData[0] & 1) != 0));
  const TRef<IIntermediaire> X[2] = {TRef<IIntermediaire>(Creer<TIntermediaireFuzz>()), TRef<IIntermediaire>(Creer<TIntermediaireFuzz>())};
  static const uint32_t KMots[3] = {0x101, 0x102, 0x4100};
  for (size_t P = 1; P + 2 <= ATaille;) {
    const uint8_t LGenre = AData[P];
    const size_t N = std::min<size_t>(AData[P + 1] | (LGenre & 0xF0) << 4, ATaille - P - 2);
    const TypeOctets LOctets(AData + P + 2, AData + P + 2 + N);
    P += 2 + N;
    const uint32_t LMot = KMots[(LGenre & 3) % 3];
    TGUID LCible = ID_DESTINATION_DECLARATIONS;
    if (LMot == 0x4100 && LOctets.size() >= 16) std::memcpy(&LCible, LOctets.data(), 16);
    try {
      S->RecevoirDonnees(X[(LGenre >> 2) & 1].Get(), KDeclarant, LCible, 0, static_cast<int32_t>(LMot),
                         LMot == 0x4100 ? TypeOctets{} : LOctets);
    } catch (const std::exception&) {
    }
  }
  S->SetConnecte(false);
  return 0;
}
