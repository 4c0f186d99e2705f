// The exchange-format trace of the server's TCP side. Switched on, it first writes which
// socket belongs to which client connection, then the server writes its exchange formats
// into it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/TraceSimple.h"

namespace qv {

// A connected client's socket and, when the server's client table has an entry for it, the
// identifier of its connection.
struct TypeSocketClientServeur {
  int Handle = -1;
  std::optional<int32_t> IdentConnexion;
};
using TypeSocketsClientsServeur = std::function<std::vector<TypeSocketClientServeur>()>;

class TTraceFormatEchangesServeurTCP : public TTraceSimple {
public:
  static constexpr const char* KNomTrace = "TraceFormatEchangesServeur";
  TTraceFormatEchangesServeurTCP(std::string ANomFichier, TypeSocketsClientsServeur ASockets);

protected:
  void SurChangementActivation(int32_t AAncienNiveau, int32_t ANouveauNiveau) override;

private:
  TypeSocketsClientsServeur FSockets;
};

}  // namespace qv
