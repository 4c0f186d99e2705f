// Preparatory classes students come from: a unique code, and a name unique within a year
// and kind of class.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Personnes.h"

namespace qv {

struct TypeClassePrepaDer {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  TypeGenreClassePrepa Genre = GCP_Sans;
  int32_t Annee = 0;
  friend bool operator==(const TypeClassePrepaDer&, const TypeClassePrepaDer&) = default;
};
QV_ENREGISTREMENT(TypeClassePrepaDer, Ident, Code, Nom, Genre, Annee)
QV_TABLE_QV_EXTERNE(qv::TypeClassePrepaDer)

class TXiClassePrepaDer_Base : public TXiTableQV<TypeClassePrepaDer> {
  QV_CLASSE(TXiClassePrepaDer_Base, TXiClientServeur_)
  TXiClassePrepaDer_Base();
};

class TXiClassePrepaDer : public TXiClassePrepaDer_Base {
  QV_CLASSE(TXiClassePrepaDer, TXiClassePrepaDer_Base)
  using TXiClassePrepaDer_Base::TXiClassePrepaDer_Base;
  uint32_t NumeroParCode(const std::string& ACode) const { return NumeroPar(1, 0, &TypeClassePrepaDer::Code, ACode); }
  uint32_t NumeroParAnneeGenreNom(int32_t AAnnee, TypeGenreClassePrepa AGenre, const std::string& ANom) const;
  std::string CodeClassePrepaDer(uint32_t ANumero) const { return ChampDe(ANumero, &TypeClassePrepaDer::Code); }
  std::string NomClassePrepaDer(uint32_t ANumero) const { return ChampDe(ANumero, &TypeClassePrepaDer::Nom); }
  int32_t AnneeClassePrepaDer(uint32_t ANumero) const { return ChampDe(ANumero, &TypeClassePrepaDer::Annee); }
  // Empty for a class of no particular kind and for a number that does not exist.
  std::string LibelleGenreClassePrepaDer(uint32_t ANumero) const {
    return GenreClassePrepaEnChaine(ChampDe(ANumero, &TypeClassePrepaDer::Genre));
  }
};

}  // namespace qv
