#include "core/base/vocabulary/Http.h"

#include <array>

namespace qv {

namespace {
constexpr TColor Rgb(uint32_t ARgb) { return ((ARgb >> 16) & 0xFF) | (ARgb & 0xFF00) | ((ARgb & 0xFF) << 16); }
struct CouleursTheme {
  uint32_t Claire, Moyen, Foncee, Sombre;
};
constexpr std::array<CouleursTheme, 6> CCouleursThemes{{
    {0xEDD5DB, 0xB9335F, 0x722241, 0x461627},
    {0xFFD89C, 0xFF9900, 0x4D2E00, 0x291900},
    {0xC7E7FC, 0x0E78D5, 0x004B7B, 0x003354},
    {0xB4EBEC, 0x088488, 0x0B4E50, 0x062F32},
    {0xCAEFE1, 0x008655, 0x005734, 0x003E25},
    {0xEBDBFF, 0x935EC7, 0x4A1B7F, 0x37135D},
}};
constexpr std::string_view CNomsThemes[] = {"Bordeaux", "Jaune", "Bleu", "Turquoise", "Vert", "Violet"};

constexpr std::string_view CTextesJeuxCouleurPolice[] = {"Texte foncé sur fond clair", "Texte clair sur fond foncé",
                                                         "Texte blanc sur fond noir"};
constexpr std::string_view CTextesAlignementLogo[] = {"à gauche", "centré", "à droite"};
constexpr std::string_view CTextesOrigineAutorisation[] = {"Utilisateur", "Prédéfini"};
}  // namespace

TJeuxCouleurs TTheme::ThemeToJeuxCouleurs(TypeThemeCouleur ATheme) {
  auto I = static_cast<size_t>(ATheme);
  if (I >= CCouleursThemes.size()) I = static_cast<size_t>(TypeThemeCouleur::Bleu);
  const CouleursTheme& C = CCouleursThemes[I];
  return {Rgb(C.Claire), Rgb(C.Moyen), Rgb(C.Foncee), Rgb(C.Sombre), {}};
}
std::string TTheme::NomThemeComplet(TypeThemeCouleur AGenre) {
  return TexteDeValeur(AGenre, CNomsThemes, ThemeToJeuxCouleurs(AGenre).Nom);
}
std::string TTheme::NomTheme(TypeThemeCouleur) { return {}; }
TypeThemeCouleur TTheme::ThemeCouleurDepuisAvant2023(TypeThemeCouleurAvant2023 ATheme) {
  using A = TypeThemeCouleurAvant2023;
  switch (ATheme) {
    case A::Framboise:
    case A::Fraise: return TypeThemeCouleur::Bordeaux;
    case A::Citrouille:
    case A::Mandarine:
    case A::Chocolat: return TypeThemeCouleur::Jaune;
    case A::Mure:
    case A::Lavande:
    case A::Prune: return TypeThemeCouleur::Violet;
    case A::BleuOcean:
    case A::BleuCanard: return TypeThemeCouleur::Turquoise;
    case A::Feuille: return TypeThemeCouleur::Vert;
    default: return TypeThemeCouleur::Bleu;
  }
}

std::string HttpVariableEnChaine(TypeHttpVariable AValeur) {
  switch (AValeur) {
    case TypeHttpCategorie:
    case TypeHttpCardinal:
    case TypeHttpBoolean:
    case TypeHttpString:
    case TypeHttpColor:
    case TypeHttpDateTime:
    case TypeHttpDomaine:
    case TypeHttpTraduction:
    case TypeHttpNote:
    case TypeHttpDouble:
    case TypeHttpArrondi:
    case TypeHttpEnsemble:
    case TypeHttpHtml: return IdentifiantDeValeur(AValeur);
    case TypeHttpEnsembleCardinal: return "TypeHttpChampsDeBits";
    default: return {};
  }
}
std::string GenreAffichePanneauEnChaine(TypeGenreAffichePanneau AValeur) {
  return AValeur == gap_SalleNom ? "gap_SalleLibelle" : IdentifiantDeValeur(AValeur);
}
std::string JeuxCouleurPoliceEnChaine(TypeJeuxCouleurPolice AValeur) {
  return TexteDeValeur(AValeur, CTextesJeuxCouleurPolice);
}
std::string AlignementLogoEnChaine(TypeAlignementLogo AValeur) { return TexteDeValeur(AValeur, CTextesAlignementLogo); }
std::string OrigineCreationAutorisationProfesseurEnChaine(TypeOrigineCreationAutorisationProfesseur AValeur) {
  return TexteDeValeur(AValeur, CTextesOrigineAutorisation);
}

}  // namespace qv
