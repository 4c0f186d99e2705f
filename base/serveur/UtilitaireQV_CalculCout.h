// The cost of a teacher's teaching: the hours given in courses, spread evenly over each
// course's weeks, each week valued at the dearest hourly cost among the promotions present
// (the teacher's own cost when none is).
#pragma once

#include <cstdint>

#include "model/domains/Domaine.h"
#include "placement/moteur/MoteurPlacementBase.h"

namespace qv {

class TBaseXiQV;

enum TypeGenreCalculCout : uint8_t { GC_CoutProfs, GC_CoutSalles, GC_CoutTotal };

class TUtilitaireQV_CalculCout {
public:
  TUtilitaireQV_CalculCout() = delete;
  // 0 without the teacher's single relation with the course; ASansCoutHoraire stays True
  // while no hourly cost was found.
  static double CoutDuProfesseurPourLeCours(TBaseXiQV& ABaseXiQV, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                            uint32_t ANumeroProfesseur, bool& ASansCoutHoraire,
                                            const TypeOptionsArrondiDuree& AOptionsArrondi, bool& AAvecArrondi);
  // Over the teacher's child and simple courses of any state that meet ADomaine.
  static double CoutDeLEnseignantSurLeDomaine(TBaseXiQV& ABaseXiQV, uint32_t ANumeroProfesseur, const TypeDomaine& ADomaine,
                                              const TypeOptionsArrondiDuree& AOptionsArrondi, bool& AAvecArrondi,
                                              bool& ASansCoutHoraire);
};

}  // namespace qv
