#include "base/tables/TableQV_DemandeReservationHistoriqueCours.h"

#include "base/tables/TableQV_DemandeReservation.h"
#include "base/tables/TableQV_Matiere.h"
#include "base/tables/TableQV_TypologieCours.h"

QV_TABLE_QV_INSTANCE(qv::TypeDemandeReservationHistoriqueCours)

namespace qv {

using T = TypeDemandeReservationHistoriqueCours;

TXiDemandeReservationHistoriqueCours_Base::TXiDemandeReservationHistoriqueCours_Base(TXiDemandeReservation* ADemandes,
                                                                                     TXiMatiere* AMatieres,
                                                                                     TXiTypologieCours* ATypologies) {
  DeclarerIndex({IndexNonUnique<T>({"NumeroDemande"}), IndexNonUnique<T>({"NumeroMatiere"}),
                 IndexNonUnique<T>({"NumeroTypologie"})});
  std::vector<TypeDeclReference> L;
  if (ADemandes) L.push_back(ReferenceParNumero("NumeroDemande", ADemandes, false));
  if (AMatieres) L.push_back(ReferenceParNumero("NumeroMatiere", AMatieres, true));
  if (ATypologies) L.push_back(ReferenceParNumero("NumeroTypologie", ATypologies, true));
  DeclarerReferences(std::move(L));
}

}  // namespace qv
