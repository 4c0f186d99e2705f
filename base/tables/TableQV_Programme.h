// Teaching progressions by name (names need not be unique).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeProgramme {
  uint32_t Ident = 0;
  std::string Nom;
  friend bool operator==(const TypeProgramme&, const TypeProgramme&) = default;
};
QV_ENREGISTREMENT(TypeProgramme, Ident, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeProgramme)

class TXiProgramme_Base : public TXiTableQV<TypeProgramme> {
  QV_CLASSE(TXiProgramme_Base, TXiClientServeur_)
  TXiProgramme_Base();
};

class TXiProgramme : public TXiProgramme_Base {
  QV_CLASSE(TXiProgramme, TXiProgramme_Base)
  using TXiProgramme_Base::TXiProgramme_Base;
  std::string NomProgramme(uint32_t ANumero) const { return ChampDe(ANumero, &TypeProgramme::Nom); }
  std::string NomsProgrammes(std::span<const uint32_t> ANumeros) const;
  std::vector<uint32_t> ListeParNom(const std::string& ANom) const { return ListePar(1, 0, &TypeProgramme::Nom, ANom); }
};

}  // namespace qv
