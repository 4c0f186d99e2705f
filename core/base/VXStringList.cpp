#include "core/base/VXStringList.h"

#include <exception>

#include "core/base/Exceptions.h"
#include "platform/RemplacementFichier.h"

namespace qv {

std::string TVXStringList::Texte() const {
  std::string LTexte;
  for (const std::string& LLigne : *this) LTexte.append(LLigne).append("\r\n");
  return LTexte;
}

void TVXStringList::SaveToFile(const std::string& AFichier) const {
  try {
    platform::RemplacerFichierSurement(AFichier, "\xEF\xBB\xBF" + Texte(), 0644);
  } catch (const std::exception& E) {
    throw EWriteError(E.what());
  }
}

}  // namespace qv
