#include "base/tables/TableQV_EvenementStage.h"

QV_TABLE_QV_INSTANCE(qv::TypeEvenementStage)

namespace qv {

using T = TypeEvenementStage;

TXiEvenementStage_Base::TXiEvenementStage_Base() { DeclarerIndex({IndexUnique<T>({"Libelle"})}); }

TXiEvenementStage::TXiEvenementStage() {
  DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::ArticleProtege([this] { return NumeroEnvoiCourrier; }));
}

void TXiEvenementStage::InitialiserArticle(T& ARecord) const {
  TXiEvenementStage_Base::InitialiserArticle(ARecord);
  ARecord.Couleur = 0xFFFFFF;
}

std::string TXiEvenementStage::LibelleEvenementStage(uint32_t ANumero) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return {};
  return L->Libelle == KEnvoiCourrier ? LibelleEnvoiCourrier() : L->Libelle;
}

// French is the development language and the fallback of every translation.
std::string TXiEvenementStage::LibelleEnvoiCourrier() { return KEnvoiCourrier; }

}  // namespace qv
