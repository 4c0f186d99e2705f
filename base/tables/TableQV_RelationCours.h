// The resources taking part in each course, with the weeks of each part; one resource may
// take part several times in a course under different order numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/tables/TableQV.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_Ressource.h"
#include "core/base/vocabulary/Sauvegarde.h"
#include "model/domains/CardinalDomaine.h"
#include "model/domains/Domaine.h"

namespace qv {

class TParametresTemps;

struct TypeRelationCours {
  uint32_t Ident = 0;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroCours = 0;
  int32_t NumeroOrdre = 1;
  TypeDomaine DomaineRelation;
  TypePersistance Persistance = epBase;
  TypeReaffectabiliteSalle SalleReaffectable = VUZ_ValeurNeutreAutreGenre;
  friend bool operator==(const TypeRelationCours&, const TypeRelationCours&) = default;
};
QV_ENREGISTREMENT(TypeRelationCours, Ident, NumeroRessource, NumeroCours, NumeroOrdre, DomaineRelation, Persistance,
                  SalleReaffectable)
QV_TABLE_QV_EXTERNE(qv::TypeRelationCours)

class TXiRelationCours_Base : public TXiTableQV<TypeRelationCours> {
  QV_CLASSE(TXiRelationCours_Base, TXiClientServeur_)
  TXiRelationCours_Base(TParametresTemps* ATemps, TXiCours* ACours, TXiRessource* ARessources);

  // 0 when no such relation.
  uint32_t NumeroParCle(uint32_t ANumeroCours, uint32_t ANumeroRessource, int32_t ANumeroOrdre) const;
  // By resource, then order number.
  std::vector<uint32_t> RelationsDuCours(uint32_t ANumeroCours) const {
    return ListePar(2, 1, &TypeRelationCours::NumeroCours, ANumeroCours);
  }
  // By course.
  std::vector<uint32_t> RelationsDeLaRessource(uint32_t ANumeroRessource) const {
    return ListePar(1, 1, &TypeRelationCours::NumeroRessource, ANumeroRessource);
  }

protected:
  TParametresTemps* FTemps;   // not owned
  TXiCours* FCours;           // not owned
  TXiRessource* FRessources;  // not owned
};

class TXiRelationCours : public TXiRelationCours_Base {
  QV_CLASSE(TXiRelationCours, TXiRelationCours_Base)
  using TXiRelationCours_Base::TXiRelationCours_Base;

  // The visitor of a walk: true stops it.
  using TVisiteurRelation = std::function<bool(uint32_t ANumeroCours, const TypeDomaine& ADomaine)>;

  void InitialiserArticle(TypeRelationCours& ARecord) const override;

  // Every relation of the resource to the course, whatever its order number.
  std::vector<uint32_t> RelationsRessourceCours(uint32_t ANumeroCours, uint32_t ANumeroRessource) const {
    return ListePar(1, 2, &TypeRelationCours::NumeroRessource, ANumeroRessource, &TypeRelationCours::NumeroCours,
                    ANumeroCours);
  }
  int32_t NombreRelationsRessourceCours(uint32_t ANumeroCours, uint32_t ANumeroRessource) const {
    return static_cast<int32_t>(RelationsRessourceCours(ANumeroCours, ANumeroRessource).size());
  }
  // The relation when exactly one exists, else 0.
  uint32_t RelationUniqueRessourceCours(uint32_t ANumeroCours, uint32_t ANumeroRessource) const;
  // The union of the weeks of the resource's relations with the course.
  TypeDomaine DomaineRelationRessourceCours(uint32_t ANumeroCours, uint32_t ANumeroRessource) const;
  std::vector<TypeCardinalDomaine> DomainesRelationsRessourceCours(uint32_t ANumeroCours, uint32_t ANumeroRessource) const;
  // Ascending relation numbers; a resource that does not exist counts as a room.
  std::vector<uint32_t> RelationsDuCoursDeGenre(uint32_t ANumeroCours, TypeGenreRessource AGenre) const;
  // In index order (by resource, then order number).
  std::vector<uint32_t> RelationsDuCoursParGenresSurDomaine(uint32_t ANumeroCours, TypeGenresRessource AGenres,
                                                            const TypeDomaine& ADomaine) const;
  std::vector<uint32_t> RelationsDeLaRessourceDansAnnee(uint32_t ANumeroRessource) const;
  // In index order (by course).
  std::vector<uint32_t> RelationsDeLaRessourceSurDomaine(uint32_t ANumeroRessource, const TypeDomaine& ADomaine) const;
  // One course number per relation, duplicates kept; relations of missing courses skipped.
  std::vector<uint32_t> CoursDeLaRessourceParParente(uint32_t ANumeroRessource, TypeEnsembleParenteCours AParentes) const;
  // True when the visitor stopped the walk.
  bool ParcourirRelationsDeLaRessource(uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                       const TVisiteurRelation& AVisiteur) const;
  void AffecterSalleReaffectable(TypeRelationCours& AArticle) const;
  // The teachers sharing co-taught courses with the resource on common weeks, ascending.
  std::vector<uint32_t> CoEnseignantsDeLaRessource(uint32_t ANumeroRessource) const;

private:
  TypeGenreRessource GenreDe(uint32_t ANumeroRessource) const {
    return FRessources ? FRessources->GenreRessource(ANumeroRessource) : Salle;
  }
};

}  // namespace qv
