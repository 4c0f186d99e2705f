// The server that the checks of the update mode connect to, run as a program of its own
// with the identity it announces: version, product genre, application kind and country.
#pragma once

#include <string>

#include "comm/reseau/ReseauEssai_test.h"

namespace qv::test {

struct TPairServeur : TPairProgramme {
  TPairServeur(const std::string& AVersion, int AProduit, int AGenre = DIZ_Controleur, int APays = FRANCE)
      : TPairProgramme(QV_PAIR_SERVEUR_MAJ_ESSAI, {AVersion, std::to_string(AProduit), std::to_string(AGenre), std::to_string(APays)}) {}
  void Fermer() { FermerEntree(); }
};

}  // namespace qv::test
