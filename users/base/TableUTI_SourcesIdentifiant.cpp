#include "users/base/TableUTI_SourcesIdentifiant.h"

#include "users/base/TableUTI_Utilisateur.h"

namespace qv {

template class TXiClientServeur<TypeIdSourceIdentifiant>;
template class TXiClientServeur<TypeSourceConnexionConnue>;

namespace {
int32_t Signe(int64_t A) { return A < 0 ? -1 : (A > 0 ? 1 : 0); }
}  // namespace

TXiIdSourceIdentifiant_Base::TXiIdSourceIdentifiant_Base(TXiUtilisateur* ATableUtilisateurs)
    : FUtilisateurs(ATableUtilisateurs),
      // An identifier received from a source matches whatever its case and accents.
      FIndexSourceIdentifiant(CreerIndex(true,
                                         [](const TypeIdSourceIdentifiant& A, const TypeIdSourceIdentifiant& B) {
                                           if (A.SourceIdentifiant != B.SourceIdentifiant)
                                             return Signe(static_cast<int64_t>(A.SourceIdentifiant) - B.SourceIdentifiant);
                                           return ComparerLoginsPourIndex(&A.Identifiant, &B.Identifiant);
                                         })),
      FIndexUtilisateurSource(CreerIndex(true, {"NumeroUtilisateur", "SourceIdentifiant"})) {}

void TXiIdSourceIdentifiant_Base::DeclarerReferencements() {
  DeclarerReferencement("NumeroUtilisateur", FUtilisateurs, false);
}

uint32_t TXiIdSourceIdentifiant::NumeroParSourceEtIdentifiant(TypeSrcIdentifiant ASource,
                                                              const TypeLoginChiffre& AIdentifiant) const {
  TypeIdSourceIdentifiant L;
  L.SourceIdentifiant = ASource;
  L.Identifiant = AIdentifiant;
  return FIndexSourceIdentifiant->NumeroDeCle(L);
}

uint32_t TXiIdSourceIdentifiant::UtilisateurParSourceEtIdentifiant(TypeSrcIdentifiant ASource,
                                                                   const TypeLoginChiffre& AIdentifiant) const {
  const TypeIdSourceIdentifiant* L = ArticleDeNumero(NumeroParSourceEtIdentifiant(ASource, AIdentifiant), mlNil);
  return L ? L->NumeroUtilisateur : 0;
}

uint32_t TXiIdSourceIdentifiant::NumeroParSourceEtGenre(uint32_t ANumeroUtilisateur, TypeSrcIdentifiant ASource) const {
  TypeIdSourceIdentifiant L;
  L.NumeroUtilisateur = ANumeroUtilisateur;
  L.SourceIdentifiant = ASource;
  return FIndexUtilisateurSource->NumeroDeCle(L);
}

TypeLoginChiffre TXiIdSourceIdentifiant::IdentifiantDeUtilisateur(uint32_t ANumeroUtilisateur,
                                                                  TypeSrcIdentifiant ASource) const {
  const TypeIdSourceIdentifiant* L = ArticleDeNumero(NumeroParSourceEtGenre(ANumeroUtilisateur, ASource), mlNil);
  return L ? L->Identifiant : TypeLoginChiffre::Create("");
}

TXiSourceConnexionConnue_Base::TXiSourceConnexionConnue_Base(TXiUtilisateur* ATableUtilisateurs)
    : FUtilisateurs(ATableUtilisateurs),
      FIndexIdentifiantSysteme(CreerIndex(true, {"NumeroUtilisateur", "Genre", "IdentifiantSysteme"})),
      FIndexLibelles(CreerIndex(true, {"NumeroUtilisateur", "Genre", "LibelleSysteme", "LibelleSaisi"})) {}

void TXiSourceConnexionConnue_Base::DeclarerReferencements() {
  DeclarerReferencement("NumeroUtilisateur", FUtilisateurs, false);
}

uint32_t TXiSourceConnexionConnue::NumeroParIdentifiantSysteme(uint32_t ANumeroUtilisateur, TypeGenreSourceConnexion AGenre,
                                                               const TypeChaineChiffree& AIdentifiantSysteme) const {
  TypeSourceConnexionConnue L;
  L.NumeroUtilisateur = ANumeroUtilisateur;
  L.Genre = AGenre;
  L.IdentifiantSysteme = AIdentifiantSysteme;
  return FIndexIdentifiantSysteme->NumeroDeCle(L);
}

uint32_t TXiSourceConnexionConnue::NumeroParLibelles(uint32_t ANumeroUtilisateur, TypeGenreSourceConnexion AGenre,
                                                     const TypeChaineChiffree& ALibelleSysteme,
                                                     const TypeChaineChiffree& ALibelleSaisi) const {
  TypeSourceConnexionConnue L;
  L.NumeroUtilisateur = ANumeroUtilisateur;
  L.Genre = AGenre;
  L.LibelleSysteme = ALibelleSysteme;
  L.LibelleSaisi = ALibelleSaisi;
  return FIndexLibelles->NumeroDeCle(L);
}

std::vector<uint32_t> TXiSourceConnexionConnue::SourcesDeUtilisateur(uint32_t ANumeroUtilisateur) const {
  TypeSourceConnexionConnue L;
  L.NumeroUtilisateur = ANumeroUtilisateur;
  return FIndexLibelles->NumerosDeCle(L, 1);
}

}  // namespace qv
