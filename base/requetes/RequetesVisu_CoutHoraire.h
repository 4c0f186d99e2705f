// The text under which an hourly cost is shown, with its amount in the currency the base's
// configuration gives hourly costs.
#pragma once

#include <cstdint>
#include <string>

#include "base/parametres/RequetesXiQV.h"

namespace qv {

class TParametresConfiguration;
class TXiCoutHoraire;

class TRequetesVisuCoutHoraire : public TRequetesXiQV {
  QV_CLASSE(TRequetesVisuCoutHoraire, TRequetesXiQV)
  TRequetesVisuCoutHoraire(TXiCoutHoraire* ACoutsHoraires, TParametresConfiguration* AParametresConfiguration)
      : FCoutsHoraires(ACoutsHoraires), FParametresConfiguration(AParametresConfiguration) {}

  // "Label (amount)" with AAvecValeur; "Aucun" for a missing cost with AAucunSiInexistant.
  std::string LibelleCoutHoraire(uint32_t ANumero, bool AAvecValeur, bool AAucunSiInexistant) const;

private:
  TXiCoutHoraire* FCoutsHoraires;                      // not owned
  TParametresConfiguration* FParametresConfiguration;  // not owned
};

}  // namespace qv
