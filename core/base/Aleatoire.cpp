#include "core/base/Aleatoire.h"

#include <sys/random.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>

#include "core/base/ErreurSysteme.h"
#include "core/base/Exceptions.h"

namespace qv {
namespace {

std::atomic<uint32_t> GGraine{0};

uint32_t GraineSuivante(uint32_t AGraine) { return AGraine * 0x08088405u + 1; }

constexpr uint16_t KTailleTable = 146;

// One step on three state words; returns the new b.
uint16_t Etape(uint16_t& A, uint16_t& B, uint16_t& C) {
  const auto T = static_cast<uint16_t>(A + B + C);
  ++C;
  A = B;
  B = static_cast<uint16_t>((T << 8) | (T >> 8));
  return B;
}

}  // namespace

int32_t EntierAleatoire() {
  uint32_t LGraine = GGraine.load();
  uint32_t LNouvelle;
  do {
    uint32_t LDepart = LGraine;
    if (LDepart == 0)
      LDepart = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                      std::chrono::system_clock::now().time_since_epoch().count());
    LNouvelle = GraineSuivante(LDepart);
  } while (!GGraine.compare_exchange_weak(LGraine, LNouvelle));
  return static_cast<int32_t>(LNouvelle);
}

int32_t Aleatoire(int32_t N) {
  if (N <= 0) return 0;
  return static_cast<int32_t>((static_cast<uint64_t>(static_cast<uint32_t>(EntierAleatoire())) * static_cast<uint64_t>(N)) >> 32);
}

std::vector<int32_t> PermutationAleatoire(int32_t N) {
  std::vector<int32_t> LRestants;
  for (int32_t I = 0; I < N; ++I) LRestants.push_back(I);
  std::vector<int32_t> R;
  R.reserve(LRestants.size());
  while (!LRestants.empty()) {
    const auto P = static_cast<size_t>(Aleatoire(static_cast<int32_t>(LRestants.size())));
    R.push_back(LRestants[P]);
    LRestants.erase(LRestants.begin() + static_cast<ptrdiff_t>(P));
  }
  return R;
}

uint32_t TRandomObjet::GetCardinal(uint32_t AMaxElement, std::span<const uint32_t> AInterdits) {
  // Drawing again until a value is allowed would never end when none is.
  std::vector<uint32_t> LInterdits(AInterdits.begin(), AInterdits.end());
  std::sort(LInterdits.begin(), LInterdits.end());
  LInterdits.erase(std::unique(LInterdits.begin(), LInterdits.end()), LInterdits.end());
  const auto LDansBornes = std::count_if(LInterdits.begin(), LInterdits.end(), [&](uint32_t V) { return V >= 1 && V <= AMaxElement; });
  if (static_cast<uint64_t>(LDansBornes) >= AMaxElement) throw ERangeError("Aucune valeur autorisée à tirer");
  while (true) {
    const auto V = static_cast<uint32_t>((static_cast<uint64_t>(static_cast<uint32_t>(EntierAleatoire())) * AMaxElement) >> 32) + 1;
    if (!std::binary_search(LInterdits.begin(), LInterdits.end(), V)) return V;
  }
}

void OctetsAleatoiresSecrets(std::span<uint8_t> AOctets) {
  size_t LFaits = 0;
  while (LFaits < AOctets.size()) {
    const ssize_t N = getrandom(AOctets.data() + LFaits, AOctets.size() - LFaits, 0);
    if (N < 0) {
      if (errno == EINTR) continue;
      LeverErreurSysteme("getrandom");
    }
    LFaits += static_cast<size_t>(N);
  }
}

uint32_t EntierAleatoireSecret(uint32_t ABorne) {
  if (ABorne == 0) throw EArgumentInvalide("Borne nulle");
  // Values beyond the last whole multiple of ABorne would favour the small results.
  const uint32_t LLimite = UINT32_MAX - UINT32_MAX % ABorne;
  while (true) {
    uint32_t V = 0;
    OctetsAleatoiresSecrets({reinterpret_cast<uint8_t*>(&V), sizeof(V)});
    if (V < LLimite) return V % ABorne;
  }
}

void InitialiserGenerateur16(TypeGenerateur16& G, std::span<const uint8_t> AClef,
                             const TypeDepartGenerateur16& ADepart) {
  if (AClef.empty()) throw EArgumentInvalide("Clef vide");
  uint16_t* W = G.W;
  W[0] = ADepart[0];
  W[1] = ADepart[1];
  W[2] = 0;
  W[3] = ADepart[2];
  W[4] = ADepart[3];
  W[5] = 1;
  for (const uint8_t K : AClef) {
    uint16_t E = Etape(W[0], W[1], W[2]);
    W[0] = static_cast<uint16_t>(K + E);
    E = Etape(W[0], W[4], W[2]);
    W[3] = static_cast<uint16_t>(K + E);
    E = Etape(W[3], W[1], W[2]);
    W[1] = static_cast<uint16_t>(K + E);
    E = Etape(W[3], W[4], W[2]);
    W[4] = static_cast<uint16_t>(K + E);
  }
  for (uint16_t& LEntree : G.Table) LEntree = Etape(W[0], W[1], W[2]);
}

uint16_t SuivantGenerateur16(TypeGenerateur16& G) {
  const uint16_t I = Etape(G.W[3], G.W[4], G.W[5]) % KTailleTable;
  const uint16_t R = G.Table[I];
  G.Table[I] = Etape(G.W[0], G.W[1], G.W[2]);
  return R;
}

}  // namespace qv
