// TPath: the path vocabulary of the system over POSIX paths: joining and checking parts,
// matching names against patterns, expanding environment variables, and the program's own
// folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/ClasseFinalisable.h"

namespace qv {

class TPath : public TClasseNonInstanciable {
public:
  // ADirectory and AFileName joined by one "/"; AFileName alone when it is absolute or
  // ADirectory is empty. AExpand makes the result absolute, "." and ".." resolved.
  static std::string Make(const std::string& ADirectory, const std::string& AFileName, bool AExpand);
  // The non-empty parts joined by "/"; an absolute part drops those before it. Raises
  // EArgumentException "%0:s contient des caractères interdits." for a part holding '"', '<',
  // '>', '|' or a control character below U+0020.
  static std::string Combine(const std::vector<std::string>& AChemins);
  // POSIX paths have no length prefix: the path unchanged.
  static std::string AjouterExtendedPrefix(const std::string& AFileName) { return AFileName; }
  // A file or a folder of that path exists, links followed.
  static bool Exists(const std::string& APath);
  // APath1 matches one of the ";"-separated patterns of APath2: '?' matches any character,
  // '*' stops the comparison from its side, letter case is ignored, and a name that is a
  // prefix of the other matches.
  static bool Correspondent(const std::string& APath1, const std::string& APath2);
  // "%NAME%" references replaced by the variables' values; unknown ones stay as written.
  static std::string SubstituerVariablesDEnvironnement(const std::string& APath);
  // $TMPDIR or /tmp, with a trailing "/".
  static std::string RepertoireTemporaire();
  // The folder of the program file, with a trailing "/".
  static std::string RepertoireModule();
  // RepertoireModule + AName + "/".
  static std::string SousRepertoireModule(const std::string& AName);
  // AChemin with one trailing "/" (an empty path stays empty).
  static std::string AvecSeparateurFinal(const std::string& AChemin);
};

}  // namespace qv
