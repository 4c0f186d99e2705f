// Reasons for ending an internship or a work-study contract early; the same reason may be
// given once on the company's initiative and once on the student's.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Personnes.h"

namespace qv {

struct TypeMotifRupture {
  uint32_t Ident = 0;
  std::string Motif;
  TypeRuptureALInitiative ALInitiativeDe = RI_Entreprise;
  friend bool operator==(const TypeMotifRupture&, const TypeMotifRupture&) = default;
};
QV_ENREGISTREMENT(TypeMotifRupture, Ident, Motif, ALInitiativeDe)
QV_TABLE_QV_EXTERNE(qv::TypeMotifRupture)

class TXiMotifRupture_Base : public TXiTableQV<TypeMotifRupture> {
  QV_CLASSE(TXiMotifRupture_Base, TXiClientServeur_)
  TXiMotifRupture_Base();
};

class TXiMotifRupture : public TXiMotifRupture_Base {
  QV_CLASSE(TXiMotifRupture, TXiMotifRupture_Base)
  using TXiMotifRupture_Base::TXiMotifRupture_Base;
  void InitialiserArticle(TypeMotifRupture& ARecord) const override;
  // "Reason (initiative)"; empty for a number that does not exist.
  std::string LibelleMotifRupture(uint32_t ANumero) const;
};

}  // namespace qv
