// Activity sectors of companies; a sector still in use by a company may not be deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeActiviteEntreprise {
  uint32_t Ident = 0;
  std::string Nom;
  friend bool operator==(const TypeActiviteEntreprise&, const TypeActiviteEntreprise&) = default;
};
QV_ENREGISTREMENT(TypeActiviteEntreprise, Ident, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeActiviteEntreprise)

class TXiActiviteEntreprise_Base : public TXiTableQV<TypeActiviteEntreprise> {
  QV_CLASSE(TXiActiviteEntreprise_Base, TXiClientServeur_)
  TXiActiviteEntreprise_Base();
};

class TXiActiviteEntreprise : public TXiActiviteEntreprise_Base {
  QV_CLASSE(TXiActiviteEntreprise, TXiActiviteEntreprise_Base)
  TXiActiviteEntreprise();
  uint32_t NumeroParNom(const std::string& ANom) const { return NumeroPar(1, 0, &TypeActiviteEntreprise::Nom, ANom); }
  std::string NomActiviteEntreprise(uint32_t ANumero) const { return ChampDe(ANumero, &TypeActiviteEntreprise::Nom); }
};

}  // namespace qv
