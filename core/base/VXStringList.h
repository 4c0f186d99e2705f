// A list of text lines saved as UTF-8 with a byte-order mark, each line ended by CR LF, so
// that the files read the same in every editor the users open them with.
#pragma once

#include <string>
#include <vector>

namespace qv {

class TVXStringList : public std::vector<std::string> {
public:
  using std::vector<std::string>::vector;
  // Replaces the file safely; raises EWriteError when it cannot be written.
  void SaveToFile(const std::string& AFichier) const;
  std::string Texte() const;
};

}  // namespace qv
