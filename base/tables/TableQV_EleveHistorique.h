// Students of earlier years, matched by their identity when grades of several years merge;
// the national number is enciphered with the base's key and compared on its clear text.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/Fichiers.h"

namespace qv {

struct TypeEleveHistorique {
  uint32_t Ident = 0;
  std::string Nom;
  std::string NomJF;
  std::string Prenom;
  TDateTime DateNaissance = 0;
  TypeChaineChiffree NumeroNational;
  friend bool operator==(const TypeEleveHistorique&, const TypeEleveHistorique&) = default;
};
QV_ENREGISTREMENT(TypeEleveHistorique, Ident, Nom, NomJF, Prenom, DateNaissance, NumeroNational)
QV_TABLE_QV_EXTERNE(qv::TypeEleveHistorique)

class TXiEleveHistorique_Base : public TXiTableQV<TypeEleveHistorique> {
  QV_CLASSE(TXiEleveHistorique_Base, TXiClientServeur_)
  TXiEleveHistorique_Base();
};

class TXiEleveHistorique : public TXiEleveHistorique_Base {
  QV_CLASSE(TXiEleveHistorique, TXiEleveHistorique_Base)
  using TXiEleveHistorique_Base::TXiEleveHistorique_Base;
  // The maiden name takes no part.
  uint32_t NumeroParIdentite(const std::string& ANom, const std::string& APrenom, TDateTime ADateNaissance,
                             const TypeChaineChiffree& ANumeroNational) const {
    return NumeroPar(1, 0, &TypeEleveHistorique::Nom, ANom, &TypeEleveHistorique::Prenom, APrenom,
                     &TypeEleveHistorique::DateNaissance, ADateNaissance, &TypeEleveHistorique::NumeroNational, ANumeroNational);
  }
};

}  // namespace qv
