// The planning base's copies of the groups of the users base, linked to their original by
// its number and ident there.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeCopieGroupeUtilisateur {
  uint32_t Ident = 0;
  uint32_t IdentOriginal = 0;
  uint32_t NoOriginal = 0;
  std::string Nom;
  friend bool operator==(const TypeCopieGroupeUtilisateur&, const TypeCopieGroupeUtilisateur&) = default;
};
QV_ENREGISTREMENT(TypeCopieGroupeUtilisateur, Ident, IdentOriginal, NoOriginal, Nom)
QV_TABLE_QV_EXTERNE(qv::TypeCopieGroupeUtilisateur)

class TXiCopieGroupeUtilisateur_Base : public TXiTableQV<TypeCopieGroupeUtilisateur> {
  QV_CLASSE(TXiCopieGroupeUtilisateur_Base, TXiClientServeur_)
  TXiCopieGroupeUtilisateur_Base();
};

class TXiCopieGroupeUtilisateur : public TXiCopieGroupeUtilisateur_Base {
  QV_CLASSE(TXiCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur_Base)
  uint32_t NumeroParNoOriginal(uint32_t ANoOriginal) const;
  uint32_t NumeroParIdentOriginal(uint32_t AIdentOriginal) const;
  // Prefers a copy linked to an original.
  uint32_t NumeroParNom(const std::string& ANom) const;
};

}  // namespace qv
