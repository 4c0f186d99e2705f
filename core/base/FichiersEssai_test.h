// What the tests that check written files share: the whole content of a file.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace qv::test {

inline std::string LireFichier(const std::filesystem::path& ANom) {
  std::ifstream F(ANom, std::ios::binary);
  return {std::istreambuf_iterator<char>(F), {}};
}

}  // namespace qv::test
