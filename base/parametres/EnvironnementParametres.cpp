#include "base/parametres/EnvironnementParametres.h"

#include <cstdlib>

#include "core/base/InformationApplication.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

namespace {
std::optional<std::string>& DossierFixe() {
  static std::optional<std::string> L;
  return L;
}
std::string Variable(const char* ANom) {
  const char* L = std::getenv(ANom);
  return L ? std::string(L) : std::string();
}
}  // namespace

std::string DossierDonneesServeur() {
  if (DossierFixe()) return *DossierFixe();
  if (std::string L = Variable("STATE_DIRECTORY"); !L.empty()) return L.substr(0, L.find(':'));
  if (std::string L = Variable("XDG_DATA_HOME"); !L.empty()) return L + "/QvServer";
  return Variable("HOME") + "/.local/share/QvServer";
}
void FixerDossierDonneesServeur(std::optional<std::string> ADossier) { DossierFixe() = std::move(ADossier); }

TypePaysDistribution PaysDistribution(TDictionnaireExtensions* AExtensions) {
  TRef<IInformationApplication> L;
  if ((AExtensions && AExtensions->TryGet(L)) || TSingletonDictionnaireExtensions::TryGet(L)) return L->GetPaysDistribution();
  return FRANCE;
}

}  // namespace qv
