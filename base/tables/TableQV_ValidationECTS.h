// The ECTS validation labels: two built-in ones, granted and not granted by default, found by
// their origin, and any number of additional ones, which alone may be deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Notation.h"
#include "model/records/IndexComparaison.h"

namespace qv {

struct TypeValidationECTS {
  uint32_t Ident = 0;
  TypeOrigineCreationValidationECTS OrigineCreation = OCVE_ValideParDefaut;
  std::string Libelle;
  std::string LibelleInternational;
  bool AvecDate = false;
  bool ECTSValides = false;
  friend bool operator==(const TypeValidationECTS&, const TypeValidationECTS&) = default;
};
QV_ENREGISTREMENT(TypeValidationECTS, Ident, OrigineCreation, Libelle, LibelleInternational, AvecDate, ECTSValides)
QV_TABLE_QV_EXTERNE(qv::TypeValidationECTS)

class TXiValidationECTS_Base : public TXiTableQV<TypeValidationECTS> {
  QV_CLASSE(TXiValidationECTS_Base, TXiClientServeur_)
  TXiValidationECTS_Base();

  // How an article stands in the origin index: unique for a built-in origin, absent otherwise.
  virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeValidationECTS& ARecord) const = 0;

  // 0 when none.
  uint32_t ValidationDeLibelle(const std::string& ALibelle) const;
  // The built-in validation of that origin; 0 for the additional origin, without searching.
  uint32_t ValidationDOrigine(TypeOrigineCreationValidationECTS AOrigine) const;
  bool AvecDateDe(uint32_t ANumero) const { return ChampDe(ANumero, &TypeValidationECTS::AvecDate); }
};

class TXiValidationECTS : public TXiValidationECTS_Base {
  QV_CLASSE(TXiValidationECTS, TXiValidationECTS_Base)
  TXiValidationECTS();

  TypeModeIndexation ModeIndexOrigineCreation(const TypeValidationECTS& ARecord) const override;
  // An additional validation.
  void InitialiserArticle(TypeValidationECTS& ARecord) const override;

  uint32_t ValidationValideParDefaut() const { return ValidationDOrigine(OCVE_ValideParDefaut); }
  uint32_t ValidationNonValideParDefaut() const { return ValidationDOrigine(OCVE_NonValideParDefaut); }
  bool ECTSValides(uint32_t ANumero) const { return ChampDe(ANumero, &TypeValidationECTS::ECTSValides); }
};

}  // namespace qv
