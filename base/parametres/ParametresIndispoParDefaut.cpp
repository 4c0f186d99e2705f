#include "base/parametres/ParametresIndispoParDefaut.h"

#include "base/parametres/ParametresDecritsImpl.h"

namespace qv {

template class TParametresDecrits<TypeValeursIndispoParDefaut>;

namespace {
std::vector<int32_t> Places(const TypeTableauEntiersParametre& A) { return A ? *A : std::vector<int32_t>{}; }
}  // namespace

std::vector<int32_t> TParametresIndispoParDefaut::IndisposParDefaut(TypeGenreRessource AGenre) const {
  if (AGenre == Professeur) return Places(FValeurs.IndispoParDefautProfesseur);
  return AGenre == TypeGenreRessource::Classe ? Places(FValeurs.IndispoParDefautClasse) : std::vector<int32_t>{};
}

std::vector<int32_t> TParametresIndispoParDefaut::VoeuxParDefaut(TypeGenreRessource AGenre) const {
  if (AGenre == Professeur) return Places(FValeurs.VoeuParDefautProfesseur);
  return AGenre == TypeGenreRessource::Classe ? Places(FValeurs.VoeuParDefautClasse) : std::vector<int32_t>{};
}

void TParametresIndispoParDefaut::Reinitialiser() {
  const auto LVide = std::make_shared<const std::vector<int32_t>>();
  FValeurs.IndispoParDefautProfesseur = FValeurs.VoeuParDefautProfesseur = LVide;
  FValeurs.IndispoParDefautClasse = FValeurs.VoeuParDefautClasse = LVide;
}

}  // namespace qv
