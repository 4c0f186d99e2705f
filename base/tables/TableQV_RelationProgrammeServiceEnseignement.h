// The teaching services a programme lists.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiProgramme;
class TXiServiceEnseignement;

struct TypeRelationProgrammeServiceEnseignement {
  uint32_t Ident = 0;
  uint32_t NumeroProgramme = 0;
  uint32_t NumeroServiceEnseignement = 0;
  friend bool operator==(const TypeRelationProgrammeServiceEnseignement&, const TypeRelationProgrammeServiceEnseignement&) = default;
};
QV_ENREGISTREMENT(TypeRelationProgrammeServiceEnseignement, Ident, NumeroProgramme, NumeroServiceEnseignement)
QV_TABLE_QV_EXTERNE(qv::TypeRelationProgrammeServiceEnseignement)

class TXiRelationProgrammeServiceEnseignement_Base : public TXiTableQV<TypeRelationProgrammeServiceEnseignement> {
  QV_CLASSE(TXiRelationProgrammeServiceEnseignement_Base, TXiClientServeur_)
  TXiRelationProgrammeServiceEnseignement_Base(TXiProgramme* AProgrammes, TXiServiceEnseignement* AServices);

  uint32_t RelationDeProgrammeEtService(uint32_t AProgramme, uint32_t AService) const;
  std::vector<uint32_t> RelationsDuProgramme(uint32_t AProgramme) const;
  std::vector<uint32_t> RelationsDuService(uint32_t AService) const;
  // Ascending, without repeats.
  std::vector<uint32_t> ServicesDuProgramme(uint32_t AProgramme) const;
  std::vector<uint32_t> ProgrammesDuService(uint32_t AService) const;
};

class TXiRelationProgrammeServiceEnseignement : public TXiRelationProgrammeServiceEnseignement_Base {
  QV_CLASSE(TXiRelationProgrammeServiceEnseignement, TXiRelationProgrammeServiceEnseignement_Base)
  using TXiRelationProgrammeServiceEnseignement_Base::TXiRelationProgrammeServiceEnseignement_Base;
};

}  // namespace qv
