#include "base/tables/TableQV_ServiceEnseignement.h"

#include "base/tables/TableQV_Matiere.h"

QV_TABLE_QV_INSTANCE(qv::TypeServiceEnseignement)

namespace qv {

using T = TypeServiceEnseignement;

TXiServiceEnseignement_Base::TXiServiceEnseignement_Base(TXiMatiere* AMatieres) {
  DeclarerIndex({IndexNonUnique<T>({"NumeroMatiere"})});
  if (AMatieres) DeclarerReferences({ReferenceParNumero("NumeroMatiere", AMatieres, true)});
}

std::vector<uint32_t> TXiServiceEnseignement_Base::ServicesDeMatiere(uint32_t AMatiere) const {
  return ListePar(1, 1, &T::NumeroMatiere, AMatiere);
}

void TXiServiceEnseignement::InitialiserArticle(T& ARecord) const {
  TXiServiceEnseignement_Base::InitialiserArticle(ARecord);
  ARecord.OptionsService = {};
}

}  // namespace qv
