// XML files to import and proxy lists from the settings come from outside: any bytes give a
// root name or the reason there is none, without crash; any text gives a proxy list, and
// once written and read back its text no longer changes.
#include <cstdint>
#include <string>

#include "admin/configuration/ProxiesHttp.h"
#include "core/base/Flux.h"
#include "exchange/standard/UtilitairesSAX.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  const std::string LOctets(reinterpret_cast<const char*>(AData), ATaille);
  std::string LMessage;
  qv::TFluxMemoire LFlux(LOctets);
  const std::string LRacine = qv::TUtilitairesSAX::NoeudRacine(qv::TSourceEntreeSax(LFlux), LMessage);
  if (LRacine.empty() && LMessage.empty()) __builtin_trap();  // an answer or a reason
  LMessage.clear();
  qv::TUtilitairesSAX::LireNameSpace(LFlux, LMessage);

  const std::string LTexte = qv::ListeProxiesEnTexte(qv::TexteEnListeProxies(
      qv::ListeProxiesEnTexte(qv::TexteEnListeProxies(LOctets))));
  if (qv::ListeProxiesEnTexte(qv::TexteEnListeProxies(LTexte)) != LTexte) __builtin_trap();
  return 0;
}
