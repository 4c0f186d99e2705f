#include "base/tables/TableQV_Partition.h"

#include "base/tables/TableQV_Ressource.h"

QV_TABLE_QV_INSTANCE(qv::TypePartition)

namespace qv {

using T = TypePartition;

TXiPartition_Base::TXiPartition_Base(TXiRessource* ARessources) {
  DeclarerIndex({IndexUnique<T>({"NumeroClasse", "Nom"}), IndexNonUnique<T>({"NumeroClasse", "ListeNominative"})});
  if (ARessources) DeclarerReferences({ReferenceParNumero("NumeroClasse", ARessources, false)});
}

std::string TXiPartition_Base::LibellePartition(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return "";
  std::string LLibelle = L->Nom.empty() ? "Options" : L->Nom;
  if (L->ListeNominative) LLibelle += " *";
  return LLibelle;
}

bool TXiPartition_Base::EstPartitionOptions(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && L->Nom.empty();
}

}  // namespace qv
