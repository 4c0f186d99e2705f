// Reasons for cancelling a course, with the labels and codes shown to teachers, the public
// and rooms; the first reason marked as the default one is taken when none is named.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"

namespace qv {

struct TypeMotifAnnulation {
  uint32_t Ident = 0;
  std::string Libelle;
  bool EstDefaut = false;
  bool EstRemunere = false;
  bool EstUtilisableParLesProfs = false;
  std::string LibelleProf;
  std::string LibellePublic;
  std::string LibelleSalle;
  std::string CodeProf;
  std::string CodePublic;
  std::string CodeSalle;
  friend bool operator==(const TypeMotifAnnulation&, const TypeMotifAnnulation&) = default;
};
QV_ENREGISTREMENT(TypeMotifAnnulation, Ident, Libelle, EstDefaut, EstRemunere, EstUtilisableParLesProfs, LibelleProf,
                  LibellePublic, LibelleSalle, CodeProf, CodePublic, CodeSalle)
QV_TABLE_QV_EXTERNE(qv::TypeMotifAnnulation)

class TXiMotifAnnulation_Base : public TXiTableQV<TypeMotifAnnulation> {
  QV_CLASSE(TXiMotifAnnulation_Base, TXiClientServeur_)
  TXiMotifAnnulation_Base();
};

class TXiMotifAnnulation : public TXiMotifAnnulation_Base {
  QV_CLASSE(TXiMotifAnnulation, TXiMotifAnnulation_Base)
  using TXiMotifAnnulation_Base::TXiMotifAnnulation_Base;
  void InitialiserArticle(TypeMotifAnnulation& ARecord) const override;
  uint32_t NumeroParLibelle(const std::string& ALibelle) const {
    return NumeroPar(1, 0, &TypeMotifAnnulation::Libelle, ALibelle);
  }
  // 0 when no reason is the default one.
  uint32_t NumeroMotifParDefaut() const { return NumeroPar(2, 0, &TypeMotifAnnulation::EstDefaut, true); }
  std::string LibelleMotifAnnulation(uint32_t ANumero) const { return ChampDe(ANumero, &TypeMotifAnnulation::Libelle); }
};

}  // namespace qv
