#include "base/tables/TableQV_Programme.h"

#include "model/domains/UtilitairesValeurs.h"

QV_TABLE_QV_INSTANCE(qv::TypeProgramme)

namespace qv {

TXiProgramme_Base::TXiProgramme_Base() { DeclarerIndex({IndexNonUnique<TypeProgramme>({"Nom"})}); }

std::string TXiProgramme::NomsProgrammes(std::span<const uint32_t> ANumeros) const {
  std::string L;
  for (uint32_t N : ANumeros) AjouterAvecSeparateur(L, NomProgramme(N), ", ");
  return L;
}

}  // namespace qv
