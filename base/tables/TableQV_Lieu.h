// Places: the towns of addresses and of birth. A place name belongs to one place only,
// whatever its country; a place still pointed to may not be deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

class TXiPays;

struct TypeLieu {
  uint32_t Ident = 0;
  std::string Code;
  uint32_t NumeroPays = 0;
  std::string Libelle;
  friend bool operator==(const TypeLieu&, const TypeLieu&) = default;
};
QV_ENREGISTREMENT(TypeLieu, Ident, Code, NumeroPays, Libelle)
QV_TABLE_QV_EXTERNE(qv::TypeLieu)

class TXiLieu_Base : public TXiTableQV<TypeLieu> {
  QV_CLASSE(TXiLieu_Base, TXiClientServeur_)
  explicit TXiLieu_Base(TXiPays* APays);
  TXiPays* Pays() const { return FPays; }

private:
  TXiPays* FPays;  // not owned
};

class TXiLieu : public TXiLieu_Base {
  QV_CLASSE(TXiLieu, TXiLieu_Base)
  explicit TXiLieu(TXiPays* APays);
  uint32_t NumeroParLibelle(const std::string& ALibelle) const { return NumeroPar(3, 0, &TypeLieu::Libelle, ALibelle); }
  std::string LibelleLieu(uint32_t ANumero) const { return ChampDe(ANumero, &TypeLieu::Libelle); }
  std::string CodeLieu(uint32_t ANumero) const { return ChampDe(ANumero, &TypeLieu::Code); }
};

}  // namespace qv
