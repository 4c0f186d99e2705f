#include "comm/canal/TubesServiceMiseAJour.h"

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"

namespace qv {

std::string CheminTubeNomme(std::string_view ANomTube, const std::string& ADossier) {
  constexpr std::string_view KPrefixe = R"(\\.\pipe\)";
  const auto Refuser = [&] { throw EArgumentInvalide(Formater("Nom de tube incorrect : \"%s\"", {std::string(ANomTube)})); };
  if (!ANomTube.starts_with(KPrefixe)) Refuser();
  std::string LChemin = ADossier;
  std::string_view LReste = ANomTube.substr(KPrefixe.size());
  while (true) {
    const size_t P = LReste.find('\\');
    const std::string_view LPartie = LReste.substr(0, P);
    if (LPartie.empty() || LPartie == "." || LPartie == ".." || LPartie.find('/') != std::string_view::npos ||
        LPartie.find('\0') != std::string_view::npos)
      Refuser();
    LChemin += '/';
    LChemin += LPartie;
    if (P == std::string_view::npos) return LChemin;
    LReste.remove_prefix(P + 1);
  }
}

TRef<IPointDAttacheCanauxCommunication> CreerPointDAttacheServiceMiseAJour(bool AVersion3, const std::string& ADossier) {
  const std::string L = CheminTubeNomme(AVersion3 ? KNomTubeServiceMiseAJourV3 : KNomTubeServiceMiseAJour, ADossier);
  return InterfaceDe<IPointDAttacheCanauxCommunication>(
      Creer<TPointDAttacheClientTubeNomme>(L, 0xC0000000, AVersion3 ? KPipeReadModeMessage : 0));
}

}  // namespace qv
