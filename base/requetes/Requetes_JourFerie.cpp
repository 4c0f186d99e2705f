#include "base/requetes/Requetes_JourFerie.h"

#include "base/parametres/ParametresTemps.h"
#include "base/tables/TableQV_JourFerie.h"

namespace qv {

bool TRequetesJourFerie::SemaineEntierementFeriee(int32_t ASemaine) const {
  if (ASemaine <= 0) return false;
  const TDateTime LLundi = FParametresTemps->GetPremierLundiDeLAnnee() + 7.0 * (ASemaine - 1);
  for (int32_t J = 0; J < 7; ++J)
    if (!FTableJourFerie->EstFerie(LLundi + J)) return false;
  return true;
}

TypeDomaine TRequetesJourFerie::DomaineSemainesFeriees(const TypeDomaine& ADomaine) const {
  TypeDomaine L;
  for (uint8_t S = 1; S <= 63; ++S)
    if (ADomaine.Contient(S) && SemaineEntierementFeriee(S)) L.AjouterCycle(S);
  return L;
}

// Each week is asked on its own: walking the periods by their end, as one could, would miss
// a day that a long period covers when a shorter one inside it ends first.
TypeDomaine TRequetesJourFerie::SemainesDuJourFeriees(TypeJourQV AJourQV, const TypeDomaine& ADomaine) const {
  TypeDomaine L;
  for (uint8_t S = 1; S < 64; ++S)
    if (ADomaine.Contient(S) && FTableJourFerie->EstFerie(FParametresTemps->DateDuJourEtDeLaSemaine(AJourQV, S)))
      L.AjouterCycle(S);
  return L;
}

}  // namespace qv
