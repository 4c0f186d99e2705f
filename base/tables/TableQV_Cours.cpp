#include "base/tables/TableQV_Cours.h"

QV_TABLE_QV_INSTANCE(qv::TypeCours)

namespace qv {

bool TXiCours::EstPlace(uint32_t ANumero) const {
  const TypeCours* L = ArticleDeNumero(ANumero, mlNil);
  return L && EtatEstPlace(L->Etat);
}

TypeDomaine TXiCours::DomaineEffectif(uint32_t ANumero) const {
  const TypeCours* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return {};
  return EtatEstPlace(L->Etat) ? L->DomaineCours : L->DomainePotentiel;
}

}  // namespace qv
