// The notification of the course splits and compactions of a planning base, multicast on
// the base's client/server invoker manager to whoever follows course numbers.
#pragma once

#include <cstdint>

#include "core/serialisation/ServiceInvocable.h"
#include "model/domains/CardinalDomaine.h"

namespace qv {

QV_INTERFACE_INVOCABLE(INotifCompactageFractionnementCS, "{FF56E16E-B9AF-4BDF-929D-57B747009717}",
                       // The course AIdentCours was split: the piece inside the split, then the
                       // piece outside it, each by ident with its weeks.
                       (void, FractionnementCours, (uint32_t, AIdentCours), (const TypeCardinalDomaine&, AIdentEtDomaineDansFraction),
                        (const TypeCardinalDomaine&, AIdentEtDomaineHorsFraction)),
                       // The course AIdentCoursDepart was folded into AIdentCoursDest.
                       (void, CompactageCours, (uint32_t, AIdentCoursDepart), (uint32_t, AIdentCoursDest)));

}  // namespace qv
