#include "base/tables/TableQV_TypologieCours.h"

QV_TABLE_QV_INSTANCE(qv::TypeTypologieCours)

namespace qv {

using T = TypeTypologieCours;

TXiTypologieCours_Base::TXiTypologieCours_Base(TXiCopieUtilisateur* AUtilisateurs) : FUtilisateurs(AUtilisateurs) {
  DeclarerIndex({IndexUnique<T>({"Nom"}), IndexNonUnique<T>({"Proprietaire"})});
  DeclarerReferences({ReferenceParNumero("Proprietaire", AUtilisateurs, true)});
}

void TXiTypologieCours::Vider() {
  TXiTypologieCours_Base::Vider();
  FArticlesInitiaux.Clear();
}

void TXiTypologieCours::InitialiserArticle(T& ARecord) const {
  TXiTypologieCours_Base::InitialiserArticle(ARecord);
  ARecord.Couleur = CouleurFaceBouton;
  ARecord.Proprietaire = CopieConnecteeOuAucune(Utilisateurs());
}

bool TXiTypologieCours::EstTypologieAucune(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  return L && L->Nom == KNomTypologieAucune;
}

std::vector<uint32_t> TXiTypologieCours::TypologiesHorsAucune() const {
  std::vector<uint32_t> L;
  for (const uint32_t N : Index(1).Numeros())
    if (N != FNumeroTypologieAucune) L.push_back(N);
  return L;
}

// The kept number refuses "Aucun" once renamed too: the checker and new courses point to it.
bool TXiTypologieCours::SupprimerTypologie(uint32_t ANumero, const TActionSuppression& AAction) {
  if (EstTypologieAucune(ANumero) || (ANumero != 0 && ANumero == FNumeroTypologieAucune)) return false;
  return AAction ? AAction(ANumero, *this) : true;
}

}  // namespace qv
