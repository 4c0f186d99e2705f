// Civil-servant statuses of students.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeFonctionnaire {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  friend bool operator==(const TypeFonctionnaire&, const TypeFonctionnaire&) = default;
};
QV_ENREGISTREMENT(TypeFonctionnaire, Ident, Code, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeFonctionnaire)

class TXiFonctionnaire_Base : public TXiTableQV<TypeFonctionnaire> {
  QV_CLASSE(TXiFonctionnaire_Base, TXiClientServeur_)
  TXiFonctionnaire_Base();
};

class TXiFonctionnaire : public TXiFonctionnaire_Base {
  QV_CLASSE(TXiFonctionnaire, TXiFonctionnaire_Base)
  using TXiFonctionnaire_Base::TXiFonctionnaire_Base;
  uint32_t NumeroParCode(const std::string& ACode) const { return NumeroPar(1, 0, &TypeFonctionnaire::Code, ACode); }
  uint32_t NumeroParNom(const std::string& ANom) const { return NumeroPar(2, 0, &TypeFonctionnaire::Nom, ANom); }
  std::string CodeFonctionnaire(uint32_t ANumero) const { return ChampDe(ANumero, &TypeFonctionnaire::Code); }
  std::string NomFonctionnaire(uint32_t ANumero) const { return ChampDe(ANumero, &TypeFonctionnaire::Nom); }
};

}  // namespace qv
