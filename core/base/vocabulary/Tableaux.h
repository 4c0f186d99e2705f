// Dynamic arrays built from a list of values, and the sharing count that the value-type
// lists use to copy their storage before changing it when someone else holds it too.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace qv {

inline std::vector<uint32_t> TableauCardinaux(std::initializer_list<uint32_t> AValeurs) { return AValeurs; }
inline std::vector<int32_t> TableauEntiers(std::initializer_list<int32_t> AValeurs) { return AValeurs; }
inline std::vector<std::string> TableauChaines(std::initializer_list<std::string> AValeurs) { return AValeurs; }
// Every string is its own copy (strings are never shared here, so a copy of the array is deep).
inline std::vector<std::string> CopieProfondeChaines(const std::vector<std::string>& AValeurs) { return AValeurs; }

// How many holders share the storage; 0 for no storage.
template <class T>
long CompteurReferencesTableau(const std::shared_ptr<T>& ATableau) {
  return ATableau ? ATableau.use_count() : 0;
}

}  // namespace qv
