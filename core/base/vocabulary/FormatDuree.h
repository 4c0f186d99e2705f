// The ways a duration is written: hundredths of an hour, hours and minutes with the
// program's separator, with ":" or ".", or in sequences.
#pragma once

#include "core/base/vocabulary/RegleVocabulaire.h"

namespace qv {

QV_ENUMERATION(TypeFormatDuree, FD_EnCentiemeHeure, FD_EnHeureStandard, FD_EnHeureAvecDeuxPoints, FD_EnHeureAvecPoint,
               FD_EnSequence)
using TypeFormatsDuree = TEnsembleDe<TypeFormatDuree>;

}  // namespace qv
