// The identity of resources of past years (genre, code, names), kept for history with no
// link to the live resource table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "base/tables/TableQV_Ressource.h"

namespace qv {

struct TypeRessourceHistorique {
  uint32_t Ident = 0;
  TypeGenreRessource Genre = Professeur;
  std::string Code;
  std::string Nom;
  std::string Prenom;
  friend bool operator==(const TypeRessourceHistorique&, const TypeRessourceHistorique&) = default;
};
QV_ENREGISTREMENT(TypeRessourceHistorique, Ident, Genre, Code, Nom, Prenom)
QV_TABLE_QV_EXTERNE(qv::TypeRessourceHistorique)

class TXiRessourceHistorique_Base : public TXiTableQV<TypeRessourceHistorique> {
  QV_CLASSE(TXiRessourceHistorique_Base, TXiClientServeur_)
  TXiRessourceHistorique_Base();

  // Classe when the number names no article.
  TypeGenreRessource GenreRessourceHistorique(uint32_t ANumero) const;
  // Ascending numbers, once each.
  std::vector<uint32_t> RessourcesHistoriquesDeGenres(TypeGenresRessource AGenres) const;
  // In the caller's order, repeats kept; numbers without article dropped.
  std::vector<uint32_t> FiltrerParGenres(const std::vector<uint32_t>& ANumeros, TypeGenresRessource AGenres) const;
};

class TXiRessourceHistorique : public TXiRessourceHistorique_Base {
  QV_CLASSE(TXiRessourceHistorique, TXiRessourceHistorique_Base)
  using TXiRessourceHistorique_Base::TXiRessourceHistorique_Base;
};

}  // namespace qv
