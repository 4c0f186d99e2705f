// Writing and reading back records (integer, string, GUID, double) through the binary
// formatter into memory, against appending and copying the same bytes by hand.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/serialisation/BinaryFormatter.h"

namespace {

using namespace qv;

struct TEnregistrement {
  int32_t Entier;
  std::string Texte;
  TGUID Guid;
  double Reel;
};

std::vector<TEnregistrement> Enregistrements(size_t N) {
  std::vector<TEnregistrement> L(N);
  for (size_t I = 0; I < N; ++I)
    L[I] = {static_cast<int32_t>(I), "Cours n°" + std::to_string(I), TGUID{static_cast<uint32_t>(I), 1, 2, {3}}, I * 0.5};
  return L;
}

void BM_FormateurBinaire(benchmark::State& AEtat) {
  const auto LEnregistrements = Enregistrements(static_cast<size_t>(AEtat.range(0)));
  for (auto _ : AEtat) {
    std::unique_ptr<TBinaryFormatter, TLibererObjet> E(Creer<TBinaryFormatter>());
    for (const auto& R : LEnregistrements) {
      E->EcrireInteger(R.Entier);
      E->EcrireString(R.Texte);
      E->EcrireGuid(R.Guid);
      E->EcrireDouble(R.Reel);
    }
    E->GetStream().SetPosition(0);
    int64_t LSomme = 0;
    for (size_t I = 0; I < LEnregistrements.size(); ++I) {
      LSomme += E->LireInteger();
      LSomme += static_cast<int64_t>(E->LireString().size());
      LSomme += E->LireGuid().D1;
      LSomme += static_cast<int64_t>(E->LireDouble());
    }
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

// The same bytes appended to and copied out of a plain buffer.
void BM_MemcpyDeReference(benchmark::State& AEtat) {
  const auto LEnregistrements = Enregistrements(static_cast<size_t>(AEtat.range(0)));
  for (auto _ : AEtat) {
    std::vector<uint8_t> LTampon;
    auto Ajouter = [&](const void* P, size_t N) {
      const size_t L = LTampon.size();
      LTampon.resize(L + N);
      std::memcpy(LTampon.data() + L, P, N);
    };
    for (const auto& R : LEnregistrements) {
      Ajouter(&R.Entier, 4);
      const int32_t LTaille = static_cast<int32_t>(R.Texte.size());
      Ajouter(&LTaille, 4);
      Ajouter(R.Texte.data(), R.Texte.size());
      Ajouter(&R.Guid, 16);
      Ajouter(&R.Reel, 8);
    }
    size_t P = 0;
    int64_t LSomme = 0;
    for (size_t I = 0; I < LEnregistrements.size(); ++I) {
      int32_t LEntier, LTaille;
      std::memcpy(&LEntier, &LTampon[P], 4);
      std::memcpy(&LTaille, &LTampon[P + 4], 4);
      std::string LTexte(reinterpret_cast<const char*>(&LTampon[P + 8]), static_cast<size_t>(LTaille));
      P += 8 + static_cast<size_t>(LTaille);
      TGUID LGuid;
      std::memcpy(&LGuid, &LTampon[P], 16);
      double LReel;
      std::memcpy(&LReel, &LTampon[P + 16], 8);
      P += 24;
      LSomme += LEntier + static_cast<int64_t>(LTexte.size()) + LGuid.D1 + static_cast<int64_t>(LReel);
    }
    benchmark::DoNotOptimize(LSomme);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
}

BENCHMARK(BM_FormateurBinaire)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyDeReference)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
