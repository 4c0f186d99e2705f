#include "core/base/Objet.h"

#include <cstdio>
#include <typeinfo>

#include "core/base/Exceptions.h"

namespace qv {

std::string TObjet::ClassName() const { return NomDeType(typeid(*this)); }

const TInfoClasse& TObjet::ClasseStatique() {
  static const TInfoClasse LInfo("TObject", nullptr, typeid(TObjet));
  return LInfo;
}

void TObjet::LibererInstance() {
  BeforeDestruction();
  delete this;
}

void TLibererObjet::operator()(TObjet* AObjet) const noexcept {
  try {
    TObjet::Liberer(AObjet);
  } catch (const std::exception& E) {
    // An owner going out of scope cannot raise; the object is left alive, as a refused
    // Liberer leaves it, and the fault is reported on the standard error.
    std::fprintf(stderr, "%s\n", E.what());
  }
}

}  // namespace qv
