// The minimal fingerprint of a base's tables (the idents each table holds) and its text
// form, compared between a server and its clients to check that their copies agree.
#pragma once

#include <string>
#include <vector>

#include "model/records/XiClientServeur.h"

namespace qv {

// Per table, in registration order: its non-reserved idents ascending as 4-byte
// little-endian values, then "STBX"; the SHA-256 of it all in upper-case hexadecimal.
std::string CalculerEmpreinteBaseXiMinimale(const std::vector<TXiClientServeur_*>& ATables);
// The same content as text, one line per ident, for a diagnosis of two differing copies.
std::string ContenuIdentsBaseXi(const std::vector<TXiClientServeur_*>& ATables);

}  // namespace qv
