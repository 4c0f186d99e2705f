// The wished or available place ranges of a resource over weeks, read by the placement
// constraints and the availability queries.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Cours.h"
#include "model/domains/Domaine.h"
#include "model/domains/Seance.h"

namespace qv {

class TXiRessource;

// A set of TypeGenreDisponibilite in one byte: bit g for genre g.
using TypeGenresDisponibilite = uint8_t;
inline constexpr TypeGenresDisponibilite KTousGenresDisponibilite = (1u << GRVoeu) | (1u << GRDisponibilite);

struct TypeDisponibiliteRessource {
  uint32_t Ident = 0;
  TypeGenreDisponibilite Genre = GRVoeu;
  uint32_t NumeroRessource = 0;
  TypePlace PlaceDebut = 0;
  TypePlace PlaceFin = 0;
  TypeDomaine DomaineDisponibilite;
  friend bool operator==(const TypeDisponibiliteRessource&, const TypeDisponibiliteRessource&) = default;
};
QV_ENREGISTREMENT(TypeDisponibiliteRessource, Ident, Genre, NumeroRessource, PlaceDebut, PlaceFin, DomaineDisponibilite)
QV_TABLE_QV_EXTERNE(qv::TypeDisponibiliteRessource)

class TXiDisponibiliteRessource_Base : public TXiTableQV<TypeDisponibiliteRessource> {
  QV_CLASSE(TXiDisponibiliteRessource_Base, TXiClientServeur_)
  explicit TXiDisponibiliteRessource_Base(TXiRessource* ARessources);
  // Wishes before availabilities.
  std::vector<uint32_t> DisponibilitesDeLaRessource(uint32_t ANumeroRessource) const {
    return ListePar(2, 1, &TypeDisponibiliteRessource::NumeroRessource, ANumeroRessource);
  }
};

class TXiDisponibiliteRessource : public TXiDisponibiliteRessource_Base {
  QV_CLASSE(TXiDisponibiliteRessource, TXiDisponibiliteRessource_Base)
  using TXiDisponibiliteRessource_Base::TXiDisponibiliteRessource_Base;

  // Those whose weeks meet the domain and whose genre is in the set, in the order of
  // DisponibilitesDeLaRessource.
  std::vector<uint32_t> DisponibilitesSurDomaineEtGenres(uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                                         TypeGenresDisponibilite AGenres) const;
  std::vector<uint32_t> DisponibilitesSurDomaine(uint32_t ANumeroRessource, const TypeDomaine& ADomaine) const {
    return DisponibilitesSurDomaineEtGenres(ANumeroRessource, ADomaine, KTousGenresDisponibilite);
  }
  // Whatever their weeks.
  std::vector<uint32_t> DisponibilitesDesGenres(uint32_t ANumeroRessource, TypeGenresDisponibilite AGenres) const;
  static bool DisponibilitesEgales(const TypeDisponibiliteRessource& A, const TypeDisponibiliteRessource& B) {
    return A == B;
  }

private:
  std::vector<uint32_t> Filtrer(uint32_t ANumeroRessource, const TypeDomaine* ADomaine, TypeGenresDisponibilite AGenres) const;
};

}  // namespace qv
