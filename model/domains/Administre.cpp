// Lists of administered items.
#include "model/domains/Administre.h"

namespace qv {

void SeparerAdministres(std::span<const TypeAdministre> AAdministres, TypeEnsembleCardinal& AUtilisateurs, TypeEnsembleCardinal& AGroupes) {
  AUtilisateurs.Clear();
  AGroupes.Clear();
  for (const TypeAdministre& A : AAdministres) (A.Genre == TypeGenreAdministre::User ? AUtilisateurs : AGroupes).Add(A.NumeroAdministre);
}

TypeAdministreDynArray EnsembleAdministresDepuisNumeros(std::span<const uint32_t> AUtilisateurs, std::span<const uint32_t> AGroupes) {
  TypeEnsembleAdministre LEnsemble;
  for (uint32_t N : AUtilisateurs) LEnsemble.Add(AdministreDe(TypeGenreAdministre::User, N));
  for (uint32_t N : AGroupes) LEnsemble.Add(AdministreDe(TypeGenreAdministre::Grp, N));
  return LEnsemble.Items();
}

}  // namespace qv
