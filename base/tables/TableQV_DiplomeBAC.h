// Baccalaureate diplomas of students, each of one kind of baccalaureate.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Personnes.h"

namespace qv {

struct TypeDiplomeBAC {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  TypeGenreDiplomeBAC Genre = GDB_BAC_GEN;
  friend bool operator==(const TypeDiplomeBAC&, const TypeDiplomeBAC&) = default;
};
QV_ENREGISTREMENT(TypeDiplomeBAC, Ident, Code, Nom, Genre)
QV_TABLE_QV_EXTERNE(qv::TypeDiplomeBAC)

class TXiDiplomeBAC_Base : public TXiTableQV<TypeDiplomeBAC> {
  QV_CLASSE(TXiDiplomeBAC_Base, TXiClientServeur_)
  TXiDiplomeBAC_Base();
};

class TXiDiplomeBAC : public TXiDiplomeBAC_Base {
  QV_CLASSE(TXiDiplomeBAC, TXiDiplomeBAC_Base)
  using TXiDiplomeBAC_Base::TXiDiplomeBAC_Base;
  uint32_t NumeroParCode(const std::string& ACode) const { return NumeroPar(1, 0, &TypeDiplomeBAC::Code, ACode); }
  uint32_t NumeroParNom(const std::string& ANom) const { return NumeroPar(2, 0, &TypeDiplomeBAC::Nom, ANom); }
  std::string CodeDiplomeBAC(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDiplomeBAC::Code); }
  std::string NomDiplomeBAC(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDiplomeBAC::Nom); }
  // The empty string, not the first kind's label, for a number that does not exist.
  std::string LibelleGenreDuDiplomeBAC(uint32_t ANumero) const;
};

}  // namespace qv
