// Public holidays week by week: the weeks that are wholly holidays, and the weeks in which one
// weekday falls on a holiday. A day is a holiday when the holiday table says so.
#pragma once

#include <cstdint>

#include "base/parametres/RequetesXiQV.h"
#include "model/domains/Domaine.h"
#include "model/domains/Jours.h"

namespace qv {

class TXiJourFerie;

class TRequetesJourFerie : public TRequetesXiQV {
  QV_CLASSE(TRequetesJourFerie, TRequetesXiQV)
  TRequetesJourFerie(TXiJourFerie* ATableJourFerie, TParametresTemps* AParametresTemps)
      : FTableJourFerie(ATableJourFerie), FParametresTemps(AParametresTemps) {}

  // False for week 0; otherwise whether all seven days from the week's Monday are holidays,
  // whatever the working days.
  bool SemaineEntierementFeriee(int32_t ASemaine) const;
  // The weeks 1 to 63 of ADomaine that are wholly holidays.
  TypeDomaine DomaineSemainesFeriees(const TypeDomaine& ADomaine) const;
  // The weeks of ADomaine whose day AJourQV is a holiday. Holiday periods may overlap.
  TypeDomaine SemainesDuJourFeriees(TypeJourQV AJourQV, const TypeDomaine& ADomaine) const;

private:
  TXiJourFerie* FTableJourFerie;       // not owned
  TParametresTemps* FParametresTemps;  // not owned
};

}  // namespace qv
