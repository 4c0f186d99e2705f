// Functions of company contacts; a function still held by a contact may not be deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeFonctionDansEntreprise {
  uint32_t Ident = 0;
  std::string Nom;
  friend bool operator==(const TypeFonctionDansEntreprise&, const TypeFonctionDansEntreprise&) = default;
};
QV_ENREGISTREMENT(TypeFonctionDansEntreprise, Ident, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeFonctionDansEntreprise)

class TXiFonctionDansEntreprise_Base : public TXiTableQV<TypeFonctionDansEntreprise> {
  QV_CLASSE(TXiFonctionDansEntreprise_Base, TXiClientServeur_)
  TXiFonctionDansEntreprise_Base();
};

class TXiFonctionDansEntreprise : public TXiFonctionDansEntreprise_Base {
  QV_CLASSE(TXiFonctionDansEntreprise, TXiFonctionDansEntreprise_Base)
  TXiFonctionDansEntreprise();
  uint32_t NumeroParNom(const std::string& ANom) const { return NumeroPar(1, 0, &TypeFonctionDansEntreprise::Nom, ANom); }
  std::string NomFonctionDansEntreprise(uint32_t ANumero) const { return ChampDe(ANumero, &TypeFonctionDansEntreprise::Nom); }
};

}  // namespace qv
