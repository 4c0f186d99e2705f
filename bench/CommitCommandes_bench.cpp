// The durable append of committed commands to a base file: the latency of a commit of one
// small command (append then flush to the disk), and the throughput of commits of 100.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/basefiles/EcrivainDirectCommandesModificationsFichierZurUriz.h"
#include "model/basefiles/FormatFichierBase.h"

namespace {

using namespace qv;

// A command section as the base writes one: a small article change.
TypeOctets SectionCommande() {
  TFluxMemoire LFlux;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TFormatFichierBase LFormat(KFormatBaseQv, *F, "bench");
  LFormat.EcrireCommande([](IFormatter& A) {
    A.EcrireString("MA");
    A.EcrireString("Eleves");
    A.EcrireInteger(0);
    A.EcrireInteger(42);
    A.EcrireString("Martin Dupont, 3e B");
  });
  return LFlux.Octets();
}

void BM_CommitCommandes(benchmark::State& AEtat) {
  const std::string LNom =
      (std::filesystem::temp_directory_path() / ("qv_bench_commit_" + std::to_string(::getpid()) + ".qvb")).string();
  TFichierZurUriz* LObjet = Creer<TFichierZurUriz>(nullptr, ".qvb", std::vector{KFormatBaseQv});
  TRef<IFichierZurUriz> LFichier = InterfaceDe<IFichierZurUriz>(LObjet);
  LFichier->SetNomFichier(LNom, true);
  if (LFichier->Creer(GOF_LectureEcriture)) {
    AEtat.SkipWithError("base file not created");
    return;
  }
  TRef<IEcrivainDirectCommandesModifications> LEcrivain = InterfaceDe<IEcrivainDirectCommandesModifications>(
      Creer<TEcrivainDirectCommandesModificationsFichierZurUriz>(LFichier, nullptr));
  const TypeCommandesSerialisees LCommandes(static_cast<size_t>(AEtat.range(0)),
                                            TypeCommandeSerialisee{SectionCommande(), TypeActionsCommandeSerialisee{ACS_EcritureDansFichier, ACS_DiffusionClient}});
  for (auto _ : AEtat) LEcrivain->CommitCommandes(LCommandes);
  AEtat.SetItemsProcessed(AEtat.iterations() * AEtat.range(0));
  AEtat.SetBytesProcessed(AEtat.iterations() * AEtat.range(0) * static_cast<int64_t>(LCommandes[0].Flux.size()));
  LEcrivain = nullptr;
  LFichier->Fermer();
  LFichier = nullptr;
  std::filesystem::remove(LNom);
}
BENCHMARK(BM_CommitCommandes)->Arg(1)->Arg(100)->UseRealTime();

}  // namespace
