// The partitions of a class: each splits the class into TD groups or options.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQVPartielle.h"

namespace qv {

struct TypePartition {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t NumeroClasse = 0;
  bool ListeNominative = false;
  friend bool operator==(const TypePartition&, const TypePartition&) = default;
};
QV_ENREGISTREMENT(TypePartition, Ident, Nom, NumeroClasse, ListeNominative)
QV_TABLE_QV_EXTERNE(qv::TypePartition)

class TXiPartition : public TXiTableQVPartielle<TypePartition> {
  QV_CLASSE(TXiPartition, TXiClientServeur_)
  template <class... E>
  explicit TXiPartition(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  std::vector<uint32_t> PartitionsDeLaClasse(uint32_t AClasse) const { return ListePar(1, 1, &TypePartition::NumeroClasse, AClasse); }
  uint32_t ClasseDeLaPartition(uint32_t ANumero) const { return ChampDe(ANumero, &TypePartition::NumeroClasse); }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
