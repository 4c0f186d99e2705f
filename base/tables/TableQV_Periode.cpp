#include "base/tables/TableQV_Periode.h"

#include "base/tables/TableQV_Calendrier.h"
#include "base/tables/TableQV_TypologiePeriode.h"

QV_TABLE_QV_INSTANCE(qv::TypePeriode)

namespace qv {

using T = TypePeriode;

TXiPeriode_Base::TXiPeriode_Base(TXiCalendrier* ACalendriers, TXiTypologiePeriode* ATypologies)
    : FCalendriers(ACalendriers), FTypologies(ATypologies) {
  DeclarerIndex({IndexUnique<T>({"NumeroCalendrier", "Libelle"}), IndexUnique<T>({"NumeroCalendrier", "Ordre"}),
                 IndexNonUnique<T>({"NumeroTypologiePeriode"})});
  std::vector<TypeDeclReference> L;
  if (ACalendriers) L.push_back(ReferenceParNumero("NumeroCalendrier", ACalendriers, true));
  if (ATypologies) L.push_back(ReferenceParNumero("NumeroTypologiePeriode", ATypologies, false));
  DeclarerReferences(std::move(L));
}

TXiPeriode::TXiPeriode(TXiCalendrier* ACalendriers, TXiTypologiePeriode* ATypologies)
    : TXiPeriode_Base(ACalendriers, ATypologies) {
  DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::NonReference());
}

void TXiPeriode::InitialiserArticle(T& ARecord) const {
  TXiPeriode_Base::InitialiserArticle(ARecord);
  ARecord.Libelle.clear();
  ARecord.Domaine = TypeDomaine{};
  ARecord.JourParSemaine.assign(KNombreJoursParSemaine, 0);
  ARecord.NumeroCalendrier = 0;
  ARecord.Ordre = 0;
  ARecord.Couleur = KCouleurParDefaut;
}

std::string TXiPeriode::LibellePeriode(uint32_t ANumero, bool AAvecCalendrier) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L) return "";
  const TypeCalendrier* LCalendrier = nullptr;
  if (AAvecCalendrier && FCalendriers && FCalendriers->TrouverArticle(L->NumeroCalendrier, LCalendrier))
    return LCalendrier->Libelle + " > " + L->Libelle;
  return L->Libelle;
}

TypeEnsembleJoursQV TXiPeriode::JoursDeLaSemaine(uint32_t ANumero, int ASemaine) const {
  const T* L = ArticleDeNumero(ANumero, mlNil);
  if (!L || ASemaine < KPremierCycle || ASemaine > KDernierCycle) return 0;
  const size_t I = static_cast<size_t>(ASemaine);
  return I < L->JourParSemaine.size() ? L->JourParSemaine[I] : 0;
}

}  // namespace qv
