// The index comparison of two scrambled logins against the locale comparison of their clear
// texts (what unscrambling costs an index), and the bounded, growing decompression against
// zlib's uncompress into a buffer of the known size (what not knowing the size costs).
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <vector>

#include "core/base/CompressionOctets.h"
#include "core/crypto/IdentifiantsChiffres.h"

namespace {

using namespace qv;

const char* const KGauche = "Jean-Édouard.Dupont";
const char* const KDroite = "jean-edouard.dupont2";

void BM_ComparerPourIndexLogins(benchmark::State& AEtat) {
  const TypeLoginChiffre A = TypeLoginChiffre::Create(KGauche), B = TypeLoginChiffre::Create(KDroite);
  for (auto _ : AEtat) benchmark::DoNotOptimize(ComparerLoginsPourIndex(&A, &B));
}
BENCHMARK(BM_ComparerPourIndexLogins);

void BM_ComparerTextesLocaleClairs(benchmark::State& AEtat) {
  const std::string A = KGauche, B = KDroite;
  for (auto _ : AEtat) benchmark::DoNotOptimize(ComparerTextes(A, B, KModeLoginIndex));
}
BENCHMARK(BM_ComparerTextesLocaleClairs);

constexpr size_t KTailleClaire = size_t{64} << 20;

// 64 MiB that deflate to about a two-hundredth of their size (the run prints the ratio).
const std::vector<uint8_t>& Compresse() {
  static const std::vector<uint8_t> L = [] {
    std::vector<uint8_t> LDonnees(KTailleClaire);
    for (size_t I = 0; I < LDonnees.size(); ++I) LDonnees[I] = static_cast<uint8_t>((I / 4096) % 3);
    CompresserOctets(LDonnees, FC_Zlib);
    return LDonnees;
  }();
  return L;
}

void BM_DecompresserOctets64Mio(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    std::vector<uint8_t> L = Compresse();
    DecompresserOctets(L, FC_Zlib);
    benchmark::DoNotOptimize(L.data());
  }
  AEtat.counters["ratio"] = static_cast<double>(KTailleClaire) / static_cast<double>(Compresse().size());
}
BENCHMARK(BM_DecompresserOctets64Mio)->Unit(benchmark::kMillisecond);

void BM_UncompressTailleConnue64Mio(benchmark::State& AEtat) {
  for (auto _ : AEtat) {
    std::vector<uint8_t> LEntree = Compresse();
    std::vector<uint8_t> LSortie(KTailleClaire);
    uLongf LTaille = static_cast<uLongf>(LSortie.size());
    benchmark::DoNotOptimize(uncompress(LSortie.data(), &LTaille, LEntree.data(), static_cast<uLong>(LEntree.size())));
    benchmark::DoNotOptimize(LSortie.data());
  }
}
BENCHMARK(BM_UncompressTailleConnue64Mio)->Unit(benchmark::kMillisecond);

}  // namespace
