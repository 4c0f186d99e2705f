#include "base/tables/TableQV_ProtectionCours.h"

#include "base/tables/TableQV_CopieGroupeUtilisateur.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_Cours.h"

QV_TABLE_QV_INSTANCE(qv::TypeProtectionCours)

namespace qv {

using T = TypeProtectionCours;

TXiProtectionCours_Base::TXiProtectionCours_Base(TXiCopieGroupeUtilisateur*, TXiCopieUtilisateur*, TXiCours* ACours) {
  DeclarerIndex({IndexUnique<T>({"NumeroCours", "Administre"}), IndexNonUnique<T>({"NumeroCours"}),
                 IndexNonUnique<T>({"Administre"}), IndexNonUnique<T>({"NumeroCours", "Administre.Genre"}),
                 IndexNonUnique<T>({"Administre.Genre", "Administre.NumeroAdministre"})});
  std::vector<TypeDeclReference> L;
  if (ACours) L.push_back(ReferenceParNumero("NumeroCours", ACours, false));
  L.push_back(ReferenceParGenre<TypeGenreAdministre>("Administre.NumeroAdministre", "Administre.Genre", false));
  DeclarerReferences(std::move(L));
}

std::vector<uint32_t> TXiProtectionCours_Base::ProtectionsDuCoursParGenre(uint32_t ANumeroCours,
                                                                          TypeGenreAdministre AGenre) const {
  T L{};
  L.NumeroCours = ANumeroCours;
  L.Administre.Genre = AGenre;
  return Index(4).NumerosDeCle(L, 2);
}

std::vector<uint32_t> TXiProtectionCours_Base::AdministresDuCoursDeGenre(uint32_t ANumeroCours,
                                                                         TypeGenreAdministre AGenre) const {
  std::vector<uint32_t> L;
  for (uint32_t N : ProtectionsDuCours(ANumeroCours)) {
    const T LProtection = GetArticle(N);
    if (LProtection.Administre.Genre == AGenre) L.push_back(LProtection.Administre.NumeroAdministre);
  }
  return L;
}

std::vector<uint32_t> TXiProtectionCours_Base::UtilisateursDuCours(uint32_t ANumeroCours) const {
  return AdministresDuCoursDeGenre(ANumeroCours, TypeGenreAdministre::User);
}

std::vector<uint32_t> TXiProtectionCours_Base::GroupesDuCours(uint32_t ANumeroCours) const {
  return AdministresDuCoursDeGenre(ANumeroCours, TypeGenreAdministre::Grp);
}

TypeAdministreDynArray TXiProtectionCours_Base::AdministresDuCours(uint32_t ANumeroCours) const {
  TypeEnsembleAdministre L;
  for (uint32_t N : ProtectionsDuCours(ANumeroCours))
    if (const T* A = ArticleDeNumero(N, mlNil)) L.Add(A->Administre);
  return L.Items();
}

}  // namespace qv
