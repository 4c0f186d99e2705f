// The membership of students in classes, groups, TD groups and options over date intervals:
// one article per student and resource, its intervals carrying the history.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "base/tables/TableQV_Ressource.h"
#include "model/domains/IntervalDateTime.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

class TXiEleve;

struct TypeRelationRessourceEleve {
  uint32_t Ident = 0;
  TypeGenreRessource GenreRessource = Professeur;  // a copy of the resource's own genre
  uint32_t NumeroRessource = 0;
  uint32_t NumeroEleve = 0;
  TIntervalDatetimeDynArray Dates;  // in the order stored
  friend bool operator==(const TypeRelationRessourceEleve&, const TypeRelationRessourceEleve&) = default;
};
QV_ENREGISTREMENT(TypeRelationRessourceEleve, Ident, GenreRessource, NumeroRessource, NumeroEleve, Dates)
QV_TABLE_QV_EXTERNE(qv::TypeRelationRessourceEleve)

class TXiRelationRessourceEleve_Base : public TXiTableQV<TypeRelationRessourceEleve> {
  QV_CLASSE(TXiRelationRessourceEleve_Base, TXiClientServeur_)
  TXiRelationRessourceEleve_Base(TXiEleve* AEleves, TXiRessource* ARessources);

  // The open bounds of a membership: from the start, to the end of the year.
  static constexpr TDateTime DateDebutIllimitee() { return 0.0; }
  static constexpr TDateTime DateFinIllimitee() { return 2147483647.0; }
  static TIntervalDatetimeDynArray DatesTouteLAnnee() { return {{DateDebutIllimitee(), DateFinIllimitee()}}; }

  // 0 when none.
  uint32_t ChercherRelationAvecGenre(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroEleve) const;
  uint32_t ChercherRelation(uint32_t ANumeroEleve, uint32_t ANumeroRessource) const {
    return NumeroPar(3, 0, &TypeRelationRessourceEleve::NumeroEleve, ANumeroEleve,
                     &TypeRelationRessourceEleve::NumeroRessource, ANumeroRessource);
  }
  // By increasing resource number.
  std::vector<uint32_t> RelationsDeLEleve(uint32_t ANumeroEleve) const {
    return ListePar(3, 1, &TypeRelationRessourceEleve::NumeroEleve, ANumeroEleve);
  }
  std::vector<uint32_t> RelationsDeLaRessource(uint32_t ANumeroRessource) const {
    return ListePar(5, 1, &TypeRelationRessourceEleve::NumeroRessource, ANumeroRessource);
  }
  // Ascending, the relations searched under the resource's genre in the resource table.
  std::vector<uint32_t> ElevesDeLaRessource(uint32_t ANumeroRessource) const;
  // Ascending resource numbers, without duplicates.
  std::vector<uint32_t> RessourcesDeLEleve(uint32_t ANumeroEleve) const { return RessourcesDeLEleveParGenres(ANumeroEleve, TypeGenresRessource::Tout()); }
  std::vector<uint32_t> RessourcesDeLEleveParGenres(uint32_t ANumeroEleve, TypeGenresRessource AGenres) const;
  // Ascending resource numbers of one genre.
  std::vector<uint32_t> ClassesDeLEleve(uint32_t ANumeroEleve) const { return RessourcesDuGenre(ANumeroEleve, TypeGenreRessource::Classe); }
  std::vector<uint32_t> TDsDeLEleve(uint32_t ANumeroEleve) const { return RessourcesDuGenre(ANumeroEleve, TD); }
  std::vector<uint32_t> OptionsDeLEleve(uint32_t ANumeroEleve) const { return RessourcesDuGenre(ANumeroEleve, Option); }

  // The first interval's start; ATrouve when the relation exists.
  TDateTime DateEntree(uint32_t ANumeroEleve, uint32_t ANumeroRessource, bool& ATrouve) const;
  // The last interval's start; ATrouve only when the relation has intervals.
  TDateTime DateDerniereEntree(uint32_t ANumeroEleve, uint32_t ANumeroRessource, bool& ATrouve) const;
  // The last interval's end; the open end without relation or intervals.
  TDateTime DateSortie(uint32_t ANumeroEleve, uint32_t ANumeroRessource) const;

private:
  std::vector<uint32_t> RessourcesDuGenre(uint32_t ANumeroEleve, TypeGenreRessource AGenre) const;
  TXiRessource* FRessources;  // not owned
};

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base {
  QV_CLASSE(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base)
  using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;
  void InitialiserArticle(TypeRelationRessourceEleve& ARecord) const override;
};

}  // namespace qv
