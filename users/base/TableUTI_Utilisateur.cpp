#include "users/base/TableUTI_Utilisateur.h"

namespace qv {

template class TXiClientServeur<TypeUtilisateur>;

namespace {
class TEtatXiUtilisateur : public TEtatXiClientServeur {
public:
  uint32_t FUtilisateurCourant = 0;
};
}  // namespace

TXiUtilisateur::TXiUtilisateur() = default;

void TXiUtilisateur::Vider() {
  TXiClientServeur<TypeUtilisateur>::Vider();
  FUtilisateurCourant = 0;
}

TEtatXi* TXiUtilisateur::CreerEtat() const { return Creer<TEtatXiUtilisateur>(); }

void TXiUtilisateur::CopierEtat(TEtatXi& ADestination) const {
  TXiClientServeur<TypeUtilisateur>::CopierEtat(ADestination);
  static_cast<TEtatXiUtilisateur&>(ADestination).FUtilisateurCourant = FUtilisateurCourant;
}

void TXiUtilisateur::RestaurerEtat(const TEtatXi& ASource) {
  TXiClientServeur<TypeUtilisateur>::RestaurerEtat(ASource);
  FUtilisateurCourant = static_cast<const TEtatXiUtilisateur&>(ASource).FUtilisateurCourant;
}

}  // namespace qv
