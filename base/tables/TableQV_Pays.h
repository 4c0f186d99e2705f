// Countries of addresses and places; a name and a nationality belong to one country only,
// codes may repeat. A country still pointed to may not be deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypePays {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  std::string Nationalite;
  friend bool operator==(const TypePays&, const TypePays&) = default;
};
QV_ENREGISTREMENT(TypePays, Ident, Code, Nom, Nationalite)
QV_TABLE_QV_EXTERNE(qv::TypePays)

class TXiPays_Base : public TXiTableQV<TypePays> {
  QV_CLASSE(TXiPays_Base, TXiClientServeur_)
  TXiPays_Base();
};

class TXiPays : public TXiPays_Base {
  QV_CLASSE(TXiPays, TXiPays_Base)
  TXiPays();
  uint32_t NumeroParLibelle(const std::string& ANom) const { return NumeroPar(2, 0, &TypePays::Nom, ANom); }
  uint32_t NumeroParNationalite(const std::string& ANationalite) const {
    return NumeroPar(3, 0, &TypePays::Nationalite, ANationalite);
  }
  std::string NomPays(uint32_t ANumero) const { return ChampDe(ANumero, &TypePays::Nom); }
  std::string NationalitePays(uint32_t ANumero) const { return ChampDe(ANumero, &TypePays::Nationalite); }
  std::string CodePays(uint32_t ANumero) const { return ChampDe(ANumero, &TypePays::Code); }
};

}  // namespace qv
