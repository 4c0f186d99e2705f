#include "core/crypto/ParametresCles.h"

namespace qv {

namespace {
TypeParametresCles& Parametres() {
  static TypeParametresCles LParametres;
  return LParametres;
}
}  // namespace

const TypeParametresCles& ParametresCles() { return Parametres(); }

void DefinirParametresCles(const TypeParametresCles& AParametres) { Parametres() = AParametres; }

}  // namespace qv
