// The text and colour by which a course typology is shown.
#pragma once

#include <cstdint>
#include <string>

#include "base/parametres/RequetesXiQV.h"
#include "base/tables/TableQV_TypologieCours.h"

namespace qv {

class TRequetesVisuTypologieCours : public TRequetesXiQV {
  QV_CLASSE(TRequetesVisuTypologieCours, TRequetesXiQV)
  explicit TRequetesVisuTypologieCours(TXiTypologieCours* ATypologies) : FTypologies(ATypologies) {}

  // Empty for a missing typology; "Aucun" shows empty when AVideSiAucune, else its display name.
  std::string LibelleTypologie(uint32_t ANumero, bool AVideSiAucune) const;
  uint32_t CouleurTypologie(uint32_t ANumero) const;

private:
  TXiTypologieCours* FTypologies;  // not owned
};

}  // namespace qv
