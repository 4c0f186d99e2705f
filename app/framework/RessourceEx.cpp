#include "app/framework/RessourceEx.h"

#include <array>

namespace qv {
namespace {

// MatiereEx and ClassePrevEx have no text of their own: they show their names like the others.
constexpr std::array<const char*, InvalideEx + 1> KNomsGenres = {
    "ProfesseurEx", "GroupeEx",    "ClasseEx",   "PartieEx",   "SalleEx",      "EleveEx",   "ResponsableEx",
    "PersonnelEx",  "MatiereEx",   "PartitionEx", "MaterielEx", "ClassePrevEx", "InvalideEx",
};

}  // namespace

std::string GenreRessourceExEnChaine(TypeGenreRessourceEx AGenre) {
  return AGenre < KNomsGenres.size() ? KNomsGenres[AGenre] : "GenreEx" + std::to_string(AGenre);
}

std::string GenresRessourcesExEnChaine(TypeGenresRessourcesEx AGenres) {
  std::string L;
  for (uint8_t I = 0; I < 16; ++I)
    if (AGenres.Contient(static_cast<TypeGenreRessourceEx>(I)))
      L += (L.empty() ? "" : ", ") + GenreRessourceExEnChaine(static_cast<TypeGenreRessourceEx>(I));
  return L;
}

void TDomaineCycleParRessourceEx::Ajouter(const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine) {
  TypeDomaine L;
  if (FDomaines.TryGetValue(ARessource, L)) {
    L.AjouterDomaine(ADomaine);
    FDomaines.AddOrSetValue(ARessource, L);
  } else {
    FDomaines.Add(ARessource, ADomaine);
  }
}

void TDomaineCycleParRessourceEx::Ajouter(TypeGenreRessourceEx AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
  TypeRessourceEx L;
  L.Init(AGenre, ANumero);
  Ajouter(L, ADomaine);
}

}  // namespace qv
