// The resources that a course placed for one resource touches: the resource itself, the TD
// groups and options of a class or the class of a TD group or option, and the resources
// linked to it by the base's links (within or outside its class, over date intervals).
#pragma once

#include <cstdint>
#include <vector>

#include "model/domains/IntervalDateTime.h"

namespace qv {

class TBaseXiQV;

// Flags of RessourcesConcernees.
inline constexpr uint32_t KLiensDansDiplome = 1, KLiensHorsDiplome = 2, KSallesAssocieesSimple = 4,
                          KSallesAssocieesMultiple = 8;

// Each concerned resource with the dates it is concerned on, in the order of the rules;
// empty for a number that is no resource.
TypeCardinalArrayOfTIntervalDynArray RessourcesConcernees(TBaseXiQV& ABaseXi, uint32_t ARessource, uint32_t AFlags,
                                                          TIntervalles AIntervallesDates);
// The numbers of the resources concerned over the year, in list order.
std::vector<uint32_t> NumerosRessourcesConcernees(TBaseXiQV& ABaseXi, uint32_t ARessource, uint32_t AFlags);

}  // namespace qv
