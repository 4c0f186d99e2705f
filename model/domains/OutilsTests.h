// Test helper: runs an independent tool (python3) and returns what it printed, so that
// public formats are checked against an implementation that is not ours.
#pragma once

#include <string>

namespace qv::tests {

// Output of `python3 -c AScript`; the test fails (never skips) when python3 is missing.
std::string ExecuterPython(const std::string& AScript);

}  // namespace qv::tests
