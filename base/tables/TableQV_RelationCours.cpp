#include "base/tables/TableQV_RelationCours.h"

#include <algorithm>
#include <set>

#include "base/parametres/ParametresTemps.h"

QV_TABLE_QV_INSTANCE(qv::TypeRelationCours)

namespace qv {

using T = TypeRelationCours;

TXiRelationCours_Base::TXiRelationCours_Base(TParametresTemps* ATemps, TXiCours* ACours, TXiRessource* ARessources)
    : FTemps(ATemps), FCours(ACours), FRessources(ARessources) {
  DeclarerIndex({IndexNonUnique<T>({"NumeroRessource", "NumeroCours"}),
                 IndexUnique<T>({"NumeroCours", "NumeroRessource", "NumeroOrdre"})});
  std::vector<TypeDeclReference> LDecl;
  if (ACours) LDecl.push_back(ReferenceParNumero("NumeroCours", ACours, false));
  if (ARessources) LDecl.push_back(ReferenceParNumero("NumeroRessource", ARessources, false));
  DeclarerReferences(std::move(LDecl));
}

uint32_t TXiRelationCours_Base::NumeroParCle(uint32_t ANumeroCours, uint32_t ANumeroRessource, int32_t ANumeroOrdre) const {
  return NumeroPar(2, 0, &T::NumeroCours, ANumeroCours, &T::NumeroRessource, ANumeroRessource, &T::NumeroOrdre,
                   ANumeroOrdre);
}

void TXiRelationCours::InitialiserArticle(T& ARecord) const {
  TXiRelationCours_Base::InitialiserArticle(ARecord);
  ARecord.NumeroOrdre = 1;
  ARecord.Persistance = epBase;
  ARecord.SalleReaffectable = VUZ_ValeurNeutreAutreGenre;
}

uint32_t TXiRelationCours::RelationUniqueRessourceCours(uint32_t ANumeroCours, uint32_t ANumeroRessource) const {
  const std::vector<uint32_t> L = RelationsRessourceCours(ANumeroCours, ANumeroRessource);
  return L.size() == 1 ? L.front() : 0;
}

TypeDomaine TXiRelationCours::DomaineRelationRessourceCours(uint32_t ANumeroCours, uint32_t ANumeroRessource) const {
  TypeDomaine L;
  for (uint32_t N : RelationsRessourceCours(ANumeroCours, ANumeroRessource))
    if (const T* R = ArticleDeNumero(N, mlNil)) L.AjouterDomaine(R->DomaineRelation);
  return L;
}

std::vector<TypeCardinalDomaine> TXiRelationCours::DomainesRelationsRessourceCours(uint32_t ANumeroCours,
                                                                                   uint32_t ANumeroRessource) const {
  std::set<TypeCardinalDomaine> L;
  for (uint32_t N : RelationsRessourceCours(ANumeroCours, ANumeroRessource))
    if (const T* R = ArticleDeNumero(N, mlNil)) L.insert({N, R->DomaineRelation});
  return {L.begin(), L.end()};
}

std::vector<uint32_t> TXiRelationCours::RelationsDuCoursDeGenre(uint32_t ANumeroCours, TypeGenreRessource AGenre) const {
  std::vector<uint32_t> L;
  for (uint32_t N : RelationsDuCours(ANumeroCours))
    if (GenreDe(ArticleExistant(N).NumeroRessource) == AGenre) L.push_back(N);
  std::sort(L.begin(), L.end());
  L.erase(std::unique(L.begin(), L.end()), L.end());
  return L;
}

std::vector<uint32_t> TXiRelationCours::RelationsDuCoursParGenresSurDomaine(uint32_t ANumeroCours,
                                                                             TypeGenresRessource AGenres,
                                                                             const TypeDomaine& ADomaine) const {
  std::vector<uint32_t> L;
  for (uint32_t N : RelationsDuCours(ANumeroCours)) {
    const T* R = ArticleDeNumero(N, mlNil);
    if (R && AGenres.Contient(GenreDe(R->NumeroRessource)) && !(R->DomaineRelation * ADomaine).EstVide()) L.push_back(N);
  }
  return L;
}

std::vector<uint32_t> TXiRelationCours::RelationsDeLaRessourceDansAnnee(uint32_t ANumeroRessource) const {
  return RelationsDeLaRessourceSurDomaine(ANumeroRessource, FTemps ? FTemps->DomaineAnnee() : TypeDomaine{});
}

std::vector<uint32_t> TXiRelationCours::RelationsDeLaRessourceSurDomaine(uint32_t ANumeroRessource,
                                                                          const TypeDomaine& ADomaine) const {
  std::vector<uint32_t> L;
  for (uint32_t N : RelationsDeLaRessource(ANumeroRessource)) {
    const T* R = ArticleDeNumero(N, mlNil);
    if (R && !(R->DomaineRelation * ADomaine).EstVide()) L.push_back(N);
  }
  return L;
}

std::vector<uint32_t> TXiRelationCours::CoursDeLaRessourceParParente(uint32_t ANumeroRessource,
                                                                      TypeEnsembleParenteCours AParentes) const {
  std::vector<uint32_t> L;
  if (!FCours) return L;
  for (uint32_t N : RelationsDeLaRessource(ANumeroRessource)) {
    const T* R = ArticleDeNumero(N, mlNil);
    const TypeCours* C = R ? FCours->ArticleDeNumero(R->NumeroCours, mlNil) : nullptr;
    if (C && AParentes.Contient(C->ParenteCours)) L.push_back(R->NumeroCours);
  }
  return L;
}

bool TXiRelationCours::ParcourirRelationsDeLaRessource(uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                                       const TVisiteurRelation& AVisiteur) const {
  for (uint32_t N : RelationsDeLaRessource(ANumeroRessource)) {
    const T* R = ArticleDeNumero(N, mlNil);
    if (!R) continue;
    const TypeDomaine D = R->DomaineRelation * ADomaine;
    // The visitor may change the table: the record is not read past its call.
    if (!D.EstVide() && AVisiteur(R->NumeroCours, D)) return true;
  }
  return false;
}

void TXiRelationCours::AffecterSalleReaffectable(T& AArticle) const {
  AArticle.SalleReaffectable = GenreDe(AArticle.NumeroRessource) == Salle ? VUZ_ReaffectableRepartition
                                                                           : VUZ_ValeurNeutreAutreGenre;
}

std::vector<uint32_t> TXiRelationCours::CoEnseignantsDeLaRessource(uint32_t ANumeroRessource) const {
  std::set<uint32_t> L;
  for (uint32_t N1 : RelationsDeLaRessource(ANumeroRessource)) {
    const T* R1 = ArticleDeNumero(N1, mlNil);
    if (!R1 || !FCours || !FCours->EstCoEnseignement(R1->NumeroCours)) continue;
    for (uint32_t N2 : RelationsDuCours(R1->NumeroCours)) {
      const T* R2 = ArticleDeNumero(N2, mlNil);
      if (R2 && R2->NumeroRessource != ANumeroRessource && GenreDe(R2->NumeroRessource) == Professeur &&
          !(R2->DomaineRelation * R1->DomaineRelation).EstVide())
        L.insert(R2->NumeroRessource);
    }
  }
  return {L.begin(), L.end()};
}

}  // namespace qv
