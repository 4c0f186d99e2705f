#include "base/tables/TableQV_CopieGroupeUtilisateur.h"

#include "base/tables/CopiesLiees.h"

QV_TABLE_QV_INSTANCE(qv::TypeCopieGroupeUtilisateur)

namespace qv {

using T = TypeCopieGroupeUtilisateur;

TXiCopieGroupeUtilisateur_Base::TXiCopieGroupeUtilisateur_Base() {
  DeclarerIndex({IndexNonUnique<T>({"Nom"}), IndexNonUnique<T>({"NoOriginal"}), IndexNonUnique<T>({"IdentOriginal"})});
}

uint32_t TXiCopieGroupeUtilisateur::NumeroParNoOriginal(uint32_t ANoOriginal) const {
  return ANoOriginal == 0 ? 0 : NumeroPar(2, 0, &T::NoOriginal, ANoOriginal);
}

uint32_t TXiCopieGroupeUtilisateur::NumeroParIdentOriginal(uint32_t AIdentOriginal) const {
  return AIdentOriginal == 0 ? 0 : NumeroPar(3, 0, &T::IdentOriginal, AIdentOriginal);
}

uint32_t TXiCopieGroupeUtilisateur::NumeroParNom(const std::string& ANom) const {
  if (ANom.empty()) return 0;
  return CopiePreferee(*this, ListePar(1, 0, &T::Nom, ANom));
}

}  // namespace qv
