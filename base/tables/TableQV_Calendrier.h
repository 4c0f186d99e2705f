// Calendars: the periods of the year belong to one of them, and one is the default
// calendar, which cannot be deleted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiCopieUtilisateur;

struct TypeCalendrier {
  uint32_t Ident = 0;
  std::string Libelle;
  bool EstParDefaut = false;
  uint32_t Proprietaire = 0;
  friend bool operator==(const TypeCalendrier&, const TypeCalendrier&) = default;
};
QV_ENREGISTREMENT(TypeCalendrier, Ident, Libelle, EstParDefaut, Proprietaire)
QV_TABLE_QV_EXTERNE(qv::TypeCalendrier)

class TXiCalendrier_Base : public TXiTableQV<TypeCalendrier> {
  QV_CLASSE(TXiCalendrier_Base, TXiClientServeur_)
  explicit TXiCalendrier_Base(TXiCopieUtilisateur* ACopiesUtilisateur);
  TXiCopieUtilisateur* CopiesUtilisateur() const { return FCopiesUtilisateur; }

private:
  TXiCopieUtilisateur* FCopiesUtilisateur;
};

class TXiCalendrier : public TXiCalendrier_Base {
  QV_CLASSE(TXiCalendrier, TXiCalendrier_Base)
  explicit TXiCalendrier(TXiCopieUtilisateur* ACopiesUtilisateur);
  void InitialiserArticle(TypeCalendrier& ARecord) const override;

  uint32_t NumeroParLibelle(const std::string& ALibelle) const;
  std::vector<uint32_t> ListeParProprietaire(uint32_t AProprietaire) const;
  // The first flagged calendar in index order; 0 when none.
  uint32_t CalendrierParDefaut() const;
  std::string LibelleCalendrier(uint32_t ANumero) const { return ChampDe(ANumero, &TypeCalendrier::Libelle); }
};

}  // namespace qv
