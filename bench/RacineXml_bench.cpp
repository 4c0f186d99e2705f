// Learning the root element of a 100 MB exchange file stops at its first element: it must
// cost next to nothing beside a full SAX pass over the same document (the aim is 1,000×).
#include <benchmark/benchmark.h>

#include <string>

#include "core/base/Flux.h"
#include "exchange/standard/UtilitairesSAX.h"

namespace {

using namespace qv;

const std::string& Document() {
  static const std::string LDocument = [] {
    std::string L = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ex:ExportStandard xmlns:ex=\"urn:essai:export\">";
    const std::string LLigne = "<ex:Cours numero=\"1\" matiere=\"Mathématiques\"><ex:Salle>B12</ex:Salle></ex:Cours>\n";
    L.reserve(100u << 20);
    while (L.size() + LLigne.size() < (100u << 20) - 32) L += LLigne;
    return L + "</ex:ExportStandard>";
  }();
  return LDocument;
}

void BM_NoeudRacine_100Mo(benchmark::State& AEtat) {
  TFluxMemoire LFlux(Document());
  for (auto _ : AEtat) {
    std::string LMessage;
    benchmark::DoNotOptimize(TUtilitairesSAX::NoeudRacine(TSourceEntreeSax(LFlux), LMessage));
  }
}
BENCHMARK(BM_NoeudRacine_100Mo)->Unit(benchmark::kMicrosecond);

void BM_AnalyseSaxComplete_100Mo(benchmark::State& AEtat) {
  TFluxMemoire LFlux(Document());
  for (auto _ : AEtat) {
    LFlux.SetPosition(0);
    TCompteurNoeuds LCompteur;
    TPtrLecteurSax LLecteur = CreerLecteurSaxLibxml2();
    LLecteur->SetContentHandler(&LCompteur);
    LLecteur->Parse(TSourceEntreeSax(LFlux));
    benchmark::DoNotOptimize(LCompteur.FNombreNoeuds);
  }
}
BENCHMARK(BM_AnalyseSaxComplete_100Mo)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
