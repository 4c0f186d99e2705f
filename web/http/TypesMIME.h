// The MIME type of a file extension, as answers and attachments announce their content.
#pragma once

#include <string>

namespace qv {

class TTypesMIMECourants {
public:
  // With or without the leading "."; "application/octet-stream" when the extension is unknown.
  static std::string StrMIMEPourLExtension(const std::string& AExtension);
};

}  // namespace qv
