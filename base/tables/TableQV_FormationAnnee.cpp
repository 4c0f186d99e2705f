#include "base/tables/TableQV_FormationAnnee.h"

#include "base/tables/TableQV_Formation.h"

QV_TABLE_QV_INSTANCE(qv::TypeFormationAnnee)

namespace qv {

using T = TypeFormationAnnee;

TXiFormationAnnee_Base::TXiFormationAnnee_Base(TXiFormation* AFormations) : FFormations(AFormations) {
  DeclarerIndex({IndexUnique<T>({"NumeroFormation", "Annee"})});
  DeclarerReferences({ReferenceParNumero("NumeroFormation", AFormations, false)});
}

uint32_t TXiFormationAnnee::NumeroParFormationEtAnnee(uint32_t ANumeroFormation, int32_t AAnnee) const {
  return NumeroPar(1, 0, &T::NumeroFormation, ANumeroFormation, &T::Annee, AAnnee);
}

std::vector<uint32_t> TXiFormationAnnee::ListeParFormation(uint32_t ANumeroFormation) const {
  return ListePar(1, 1, &T::NumeroFormation, ANumeroFormation);
}

std::string TXiFormationAnnee::LibelleFormation(uint32_t ANumero) const {
  return Formations() ? Formations()->NomFormation(FormationDeLAnnee(ANumero)) : std::string();
}

std::string TXiFormationAnnee::LibelleAnnee(uint32_t ANumero) const {
  if (ANumero == 0) return {};
  return std::to_string(AnneeFormation(ANumero)) + "e année";
}

}  // namespace qv
