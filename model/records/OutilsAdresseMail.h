// Whether a text is a well-formed e-mail address before a message is sent to it: dot-separated
// labels without blanks, at signs or dots, at least one label before the at sign and two after.
#pragma once

#include <string_view>

namespace qv {

class TOutilsAdresseMail {
public:
  static bool EstCorrectementFormee(std::string_view AAdresseMail);
  static bool EstUtilisable(std::string_view AAdresseMail);
};

}  // namespace qv
