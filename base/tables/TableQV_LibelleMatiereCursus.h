// The labels under which a subject may be shown in a curriculum or a module (the same text
// may be entered twice), and the label models the product edits (each text once).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeLibelleMatiereCursus {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeLibelleMatiereCursus&, const TypeLibelleMatiereCursus&) = default;
};
QV_ENREGISTREMENT(TypeLibelleMatiereCursus, Ident, Libelle)
QV_TABLE_QV_EXTERNE(qv::TypeLibelleMatiereCursus)

class TXiLibelleMatiereCursus_Base : public TXiTableQV<TypeLibelleMatiereCursus> {
  QV_CLASSE(TXiLibelleMatiereCursus_Base, TXiClientServeur_)
  TXiLibelleMatiereCursus_Base();
};

class TXiLibelleMatiereCursus : public TXiLibelleMatiereCursus_Base {
  QV_CLASSE(TXiLibelleMatiereCursus, TXiLibelleMatiereCursus_Base)
  std::vector<uint32_t> ListeParLibelle(const std::string& ALibelle) const;
  std::string LibelleLibelleMatiereCursus(uint32_t ANumero) const {
    return ChampDe(ANumero, &TypeLibelleMatiereCursus::Libelle);
  }
};

}  // namespace qv
