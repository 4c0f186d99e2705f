// The weeks of a search domain in which a course may take another subject without a new
// conflict: the change is tried in a cancelled transaction and the placement engine asked
// for the diagnostic of the course at its place.
#pragma once

#include <cstdint>

#include "model/domains/Domaine.h"
#include "placement/moteur/MoteurPlacementBase.h"

namespace qv {

class TBaseXiQV;

class TUtilitaireQVEditionRessourcesCours {
public:
  TUtilitaireQVEditionRessourcesCours() = delete;
  // Empty for a parent course; the search domain itself for an empty one, a course not
  // placed or missing. Otherwise less the weeks of the inviolable symptoms, and of the
  // subject symptoms the options do not accept.
  static TypeDomaine DomaineLibertePourMatiereDansCours(TBaseXiQV& ABaseXi, uint32_t ANumeroMatiere, uint32_t ANumeroCours,
                                                        const TypeDomaine& ADomaineDeRecherche,
                                                        const TypeParametresDiagnostic& AParametresDiagnostic);
};

}  // namespace qv
