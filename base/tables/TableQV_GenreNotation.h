// Kinds of graded work, each with a label, an abbreviation and a colour; the default kinds
// are those a new grading service allows.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/EnsembleTrie.h"
#include "core/base/vocabulary/Http.h"

namespace qv {

struct TypeGenreNotation {
  uint32_t Ident = 0;
  std::string Libelle;
  std::string Abreviation;
  TColor Couleur = 0;
  bool Defaut = false;
  friend bool operator==(const TypeGenreNotation&, const TypeGenreNotation&) = default;
};
QV_ENREGISTREMENT(TypeGenreNotation, Ident, Libelle, Abreviation, Couleur, Defaut)
QV_TABLE_QV_EXTERNE(qv::TypeGenreNotation)

class TXiGenreNotation_Base : public TXiTableQV<TypeGenreNotation> {
  QV_CLASSE(TXiGenreNotation_Base, TXiClientServeur_)
  TXiGenreNotation_Base();
};

class TXiGenreNotation : public TXiGenreNotation_Base {
  QV_CLASSE(TXiGenreNotation, TXiGenreNotation_Base)
  using TXiGenreNotation_Base::TXiGenreNotation_Base;
  uint32_t NumeroParLibelle(const std::string& ALibelle) const {
    return NumeroPar(1, 0, &TypeGenreNotation::Libelle, ALibelle);
  }
  std::string LibelleGenreNotation(uint32_t ANumero) const { return ChampDe(ANumero, &TypeGenreNotation::Libelle); }
  TypeEnsemble<uint32_t> GenresNotationParDefaut() const;
};

}  // namespace qv
