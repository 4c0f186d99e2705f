#include "base/tables/TableQV_ServiceNotation.h"

#include "base/parametres/ParametresNotation.h"
#include "base/tables/TableQV_Matiere.h"

QV_TABLE_QV_INSTANCE(qv::TypeServiceNotation)

namespace qv {

using T = TypeServiceNotation;

namespace {
constexpr TypeParametresMalusAbsences KMalusParDefaut = {1.0, 10, false, true, false};
}

TXiServiceNotation_Base::TXiServiceNotation_Base(TParametresNotation* AParametresNotation, TXiMatiere* AMatieres)
    : FParametresNotation(AParametresNotation), FMatieres(AMatieres) {
  DeclarerIndex({IndexNonUnique<T>({"NumeroMatiere"})});
  if (AMatieres) DeclarerReferences({ReferenceParNumero("NumeroMatiere", AMatieres, false)});
}

std::vector<uint32_t> TXiServiceNotation_Base::ServicesNotationDeMatiere(uint32_t AMatiere) const {
  return ListePar(1, 1, &T::NumeroMatiere, AMatiere);
}

void TXiServiceNotation::InitialiserArticle(T& ARecord) const {
  TXiServiceNotation_Base::InitialiserArticle(ARecord);
  ARecord.Bareme = FParametresNotation ? FParametresNotation->GetBaremeNotation() : 0;
  ARecord.Coefficient = 1.0;
  ARecord.OptionsAffichage = {true, true, true, true, false, true, true, true};
  ARecord.MoyenneEliminatoireECTS = NoteDepuisBits(KNoteManquante);
  ARecord.MoyenneSeuilECTS = FParametresNotation ? FParametresNotation->GetSeuilNotation() : 0;
  ARecord.NombrePointsECTS = 0.0;
  ARecord.AvecParamParDefaut = true;
  ARecord.ParametresMalusDAbsences = KMalusParDefaut;
}

std::string TXiServiceNotation::LibelleMatiereDuServiceNotation(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && FMatieres ? FMatieres->LibelleMatiere(L->NumeroMatiere) : std::string();
}

}  // namespace qv
