#include "app/server/TraceFormatEchangesServeurTCP.h"

namespace qv {

namespace {
constexpr const char* KLigneTirets = "---------------------------------------------";
}

TTraceFormatEchangesServeurTCP::TTraceFormatEchangesServeurTCP(std::string ANomFichier, TypeSocketsClientsServeur ASockets)
    : TTraceSimple(KNomTrace, std::move(ANomFichier), true, 1, true), FSockets(std::move(ASockets)) {}

void TTraceFormatEchangesServeurTCP::SurChangementActivation(int32_t AAncienNiveau, int32_t ANouveauNiveau) {
  TTraceSimple::SurChangementActivation(AAncienNiveau, ANouveauNiveau);
  if (ANouveauNiveau == 0) return;
  Tracer(KLigneTirets);
  Tracer("Correspondance handle Socket - IdentConnexion des clients connectés :");
  int32_t LNombre = 0;
  for (const TypeSocketClientServeur& L : FSockets ? FSockets() : std::vector<TypeSocketClientServeur>{}) {
    if (!L.IdentConnexion) continue;
    FormatterEtTracer("Socket %d -> Ident connexion #%d", {static_cast<int32_t>(L.Handle), *L.IdentConnexion});
    ++LNombre;
  }
  FormatterEtTracer("%d clients connectés", {LNombre});
  Tracer(KLigneTirets);
}

}  // namespace qv
