// Named hourly costs of teaching and of room use, one list per kind; teachers, rooms and
// teaching discharges point to one. A cost still in use may not be deleted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

QV_ENUMERATION(TypeGenreCoutHoraire, gch_Prof, gch_Salle)

struct TypeCoutHoraire {
  uint32_t Ident = 0;
  TypeGenreCoutHoraire Genre = gch_Prof;
  std::string Libelle;
  double Valeur = 0;
  friend bool operator==(const TypeCoutHoraire&, const TypeCoutHoraire&) = default;
};
QV_ENREGISTREMENT(TypeCoutHoraire, Ident, Genre, Libelle, Valeur)
QV_TABLE_QV_EXTERNE(qv::TypeCoutHoraire)

class TXiCoutHoraire_Base : public TXiTableQV<TypeCoutHoraire> {
  QV_CLASSE(TXiCoutHoraire_Base, TXiClientServeur_)
  TXiCoutHoraire_Base();
};

class TXiCoutHoraire : public TXiCoutHoraire_Base {
  QV_CLASSE(TXiCoutHoraire, TXiCoutHoraire_Base)
  TXiCoutHoraire();
  uint32_t NumeroParGenreLibelle(TypeGenreCoutHoraire AGenre, const std::string& ALibelle) const {
    return NumeroPar(1, 0, &TypeCoutHoraire::Genre, AGenre, &TypeCoutHoraire::Libelle, ALibelle);
  }
  // By label.
  std::vector<uint32_t> ListeParGenre(TypeGenreCoutHoraire AGenre) const {
    return ListePar(1, 1, &TypeCoutHoraire::Genre, AGenre);
  }
};

}  // namespace qv
