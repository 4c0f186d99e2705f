#include "comm/invocation/TraceFormatEchanges.h"

namespace qv {

void TTraceFormatEchangesClientTCP::SurChangementActivation(int32_t AAncienNiveau, int32_t ANouveauNiveau) {
  TTraceFormatEchanges::SurChangementActivation(AAncienNiveau, ANouveauNiveau);
  if (ANouveauNiveau != 0) Tracer(KLigneSeparationTraceFormatEchanges, 1);
}

}  // namespace qv
