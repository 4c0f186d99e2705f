#include "base/tables/TableQV_RelationProgrammeServiceEnseignement.h"

#include "base/tables/ChampsTableQV.h"
#include "base/tables/TableQV_Programme.h"
#include "base/tables/TableQV_ServiceEnseignement.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationProgrammeServiceEnseignement)

namespace qv {

using T = TypeRelationProgrammeServiceEnseignement;

TXiRelationProgrammeServiceEnseignement_Base::TXiRelationProgrammeServiceEnseignement_Base(TXiProgramme* AProgrammes,
                                                                                           TXiServiceEnseignement* AServices) {
  DeclarerIndex({IndexUnique<T>({"NumeroProgramme", "NumeroServiceEnseignement"}), IndexNonUnique<T>({"NumeroServiceEnseignement"})});
  std::vector<TypeDeclReference> L;
  if (AProgrammes) L.push_back(ReferenceParNumero("NumeroProgramme", AProgrammes, false));
  if (AServices) L.push_back(ReferenceParNumero("NumeroServiceEnseignement", AServices, false));
  DeclarerReferences(std::move(L));
}

uint32_t TXiRelationProgrammeServiceEnseignement_Base::RelationDeProgrammeEtService(uint32_t AProgramme, uint32_t AService) const {
  return NumeroPar(1, 0, &T::NumeroProgramme, AProgramme, &T::NumeroServiceEnseignement, AService);
}

std::vector<uint32_t> TXiRelationProgrammeServiceEnseignement_Base::RelationsDuProgramme(uint32_t AProgramme) const {
  return ListePar(1, 1, &T::NumeroProgramme, AProgramme);
}

std::vector<uint32_t> TXiRelationProgrammeServiceEnseignement_Base::RelationsDuService(uint32_t AService) const {
  return ListePar(2, 1, &T::NumeroServiceEnseignement, AService);
}

std::vector<uint32_t> TXiRelationProgrammeServiceEnseignement_Base::ServicesDuProgramme(uint32_t AProgramme) const {
  return EnsembleNumeros(ChampsDe(*this, RelationsDuProgramme(AProgramme), &T::NumeroServiceEnseignement));
}

std::vector<uint32_t> TXiRelationProgrammeServiceEnseignement_Base::ProgrammesDuService(uint32_t AService) const {
  return EnsembleNumeros(ChampsDe(*this, RelationsDuService(AService), &T::NumeroProgramme));
}

}  // namespace qv
