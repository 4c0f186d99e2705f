// Curricula: subjects, modules, courses and resources are attached to them; a label and
// code pair names one curriculum.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiCopieUtilisateur;

struct TypeCursus {
  uint32_t Ident = 0;
  std::string Libelle;
  std::string Code;
  uint32_t Proprietaire = 0;
  friend bool operator==(const TypeCursus&, const TypeCursus&) = default;
};
QV_ENREGISTREMENT(TypeCursus, Ident, Libelle, Code, Proprietaire)
QV_TABLE_QV_EXTERNE(qv::TypeCursus)

class TXiCursus_Base : public TXiTableQV<TypeCursus> {
  QV_CLASSE(TXiCursus_Base, TXiClientServeur_)
  explicit TXiCursus_Base(TXiCopieUtilisateur* ACopiesUtilisateur);
  TXiCopieUtilisateur* CopiesUtilisateur() const { return FCopiesUtilisateur; }

private:
  TXiCopieUtilisateur* FCopiesUtilisateur;
};

class TXiCursus : public TXiCursus_Base {
  QV_CLASSE(TXiCursus, TXiCursus_Base)
  using TXiCursus_Base::TXiCursus_Base;
  void InitialiserArticle(TypeCursus& ARecord) const override;
  std::vector<uint32_t> ListeParProprietaire(uint32_t AProprietaire) const;
};

}  // namespace qv
