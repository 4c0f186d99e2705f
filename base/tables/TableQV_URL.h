// Web links (an address and its description) that programmes and their contents point to.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeURL {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Descriptif;
  friend bool operator==(const TypeURL&, const TypeURL&) = default;
};
QV_ENREGISTREMENT(TypeURL, Ident, Nom, Descriptif)
QV_TABLE_QV_EXTERNE(qv::TypeURL)

class TXiURL_Base : public TXiTableQV<TypeURL> {
  QV_CLASSE(TXiURL_Base, TXiClientServeur_)
  TXiURL_Base();
  // 0 when no link has that address.
  uint32_t URLDeNom(const std::string& ANom) const { return NumeroPar(1, 0, &TypeURL::Nom, ANom); }
  // Empty for a number that names no link.
  std::string NomDeURL(uint32_t ANumero) const { return ChampDe(ANumero, &TypeURL::Nom); }
};

class TXiURL : public TXiURL_Base {
  QV_CLASSE(TXiURL, TXiURL_Base)
  using TXiURL_Base::TXiURL_Base;
};

}  // namespace qv
