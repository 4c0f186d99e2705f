// Test helper of the serialisation tests: runs python3 over bytes so that the public text
// forms (XML, Base64, ISO 8601) are checked by an implementation that is not ours. A
// missing tool fails the test: setup installs it.
#pragma once

#include <string>

#include "core/base/OutilExterne_test.h"

namespace qv::test {

// Standard output of `sh -c ACommande` with AEntree on its standard input, as text; a
// non-zero exit raises.
inline std::string ExecuterCommande(const std::string& ACommande, const std::string& AEntree = {}) {
  return EnTexte(ExecuterOutil(ACommande, TypeOctets(AEntree.begin(), AEntree.end())));
}

// A python3 script, given as a here-document, reading its input on stdin.
inline std::string ExecuterPython(const std::string& AScript, const std::string& AEntree = {}) {
  return ExecuterCommande("python3 -c '" + AScript + "'", AEntree);
}

}  // namespace qv::test
