// The ways a duration is written: hundredths of an hour, hours and minutes with the
// program's separator, with ":" or ".", or in sequences.
#pragma once

#include <cstdint>

#include "core/base/Ensemble.h"

namespace qv {

enum TypeFormatDuree : uint8_t {
  FD_EnCentiemeHeure,
  FD_EnHeureStandard,
  FD_EnHeureAvecDeuxPoints,
  FD_EnHeureAvecPoint,
  FD_EnSequence,
};
using TypeFormatsDuree = TEnsemble<TypeFormatDuree, FD_EnSequence>;

}  // namespace qv
