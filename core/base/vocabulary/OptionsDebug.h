// The debug options of the server that the placement engine and the grading read. The
// server's option file will fill them; until then they keep their defaults unless a
// caller (a test, a developer build) sets them for the whole process.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

struct TypeOptionsDebug {
  // The places and, written as negative numbers, the weeks whose place values are traced.
  std::string DebugPlacesDontTracerValeurs;
  bool TracerPoseCours = false;
  // Penalty per week outside the succession bounds of a course.
  int32_t PenaliteSemaineContrainteOrdonnancement = 10;
  bool DebugNotationMultiAnnees = false;
};

// The process's options. Set them before the work that reads them starts: readers take
// no lock.
const TypeOptionsDebug& OptionsDebug();
void DefinirOptionsDebug(const TypeOptionsDebug& AOptions);

}  // namespace qv
