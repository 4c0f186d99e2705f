#include "base/tables/TableQV_ProtectionRessource.h"

#include "base/tables/TableQV_CopieGroupeUtilisateur.h"
#include "base/tables/TableQV_CopieUtilisateur.h"
#include "base/tables/TableQV_Ressource.h"

QV_TABLE_QV_INSTANCE(qv::TypeProtectionRessource)

namespace qv {

using T = TypeProtectionRessource;

TXiProtectionRessource_Base::TXiProtectionRessource_Base(TXiCopieGroupeUtilisateur*, TXiCopieUtilisateur*,
                                                         TXiRessource* ARessources) {
  DeclarerIndex({IndexUnique<T>({"GenreRessource", "NumeroRessource", "Administre"}),
                 IndexNonUnique<T>({"GenreRessource", "NumeroRessource"}), IndexNonUnique<T>({"Administre"}),
                 IndexNonUnique<T>({"Administre.Genre", "Administre.NumeroAdministre"}),
                 IndexNonUnique<T>({"NumeroRessource"})});
  std::vector<TypeDeclReference> L;
  if (ARessources) L.push_back(ReferenceParNumero("NumeroRessource", ARessources, false));
  L.push_back(ReferenceParGenre<TypeGenreAdministre>("Administre.NumeroAdministre", "Administre.Genre", false));
  DeclarerReferences(std::move(L));
}

TypeAdministreDynArray TXiProtectionRessource_Base::AdministresDeLaRessource(uint32_t ANumeroRessource) const {
  TypeEnsembleAdministre L;
  for (uint32_t N : ProtectionsDeLaRessource(ANumeroRessource))
    if (const T* A = ArticleDeNumero(N, mlNil)) L.Add(A->Administre);
  return L.Items();
}

}  // namespace qv
