// The exchange traces: named debug traces into which the TCP communication writes the format
// of the frames it exchanges while the trace is on; the TCP client's form marks each switch-on
// with a line of hyphens.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Enumeration.h"
#include "core/base/TraceSimple.h"

namespace qv {

QV_ENUMERATION(TypeGenreTraceDebogageTCP, GT_Serveur, GT_Client)

inline constexpr char KLigneSeparationTraceFormatEchanges[] = "---------------------------------------------";

class TTraceFormatEchanges : public TTraceSimple {
public:
  // Dated lines, two levels, control lines on.
  TTraceFormatEchanges(std::string ANomTrace, std::string ANomFichier) : TTraceSimple(std::move(ANomTrace), std::move(ANomFichier), true, 2, true) {}
};

class TTraceFormatEchangesClientTCP : public TTraceFormatEchanges {
public:
  static constexpr const char* KNomTrace = "TraceFormatEchangesClient";
  explicit TTraceFormatEchangesClientTCP(std::string ANomFichierTrace) : TTraceFormatEchanges(KNomTrace, std::move(ANomFichierTrace)) {}

protected:
  void SurChangementActivation(int32_t AAncienNiveau, int32_t ANouveauNiveau) override;
};

}  // namespace qv
