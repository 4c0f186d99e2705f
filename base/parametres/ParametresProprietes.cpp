#include "base/parametres/ParametresProprietes.h"

#include "base/parametres/ParametresDecritsImpl.h"
#include "core/base/Aleatoire.h"

namespace qv {

template class TParametresDecrits<TypeValeursProprietes>;

namespace {
constexpr int32_t KNombreIdentificateurs = 65535;
}

void TParametresProprietes::Reinitialiser() {
  TypeValeursProprietes& V = FValeurs;
  V.CarteIdentite.clear();
  V.DateDerniereModification = 0;
  V.VersionHebergee = false;
  V.VerificationBaseNecessaire = true;
  V.IdentificateurBase = static_cast<uint32_t>(Aleatoire(KNombreIdentificateurs));
}

}  // namespace qv
