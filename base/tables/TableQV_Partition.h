// The partitions of a class: each splits the class into parts (TD groups, options), the
// resources that the resource-partition relation ties to it. The partition with an empty
// name is the class's options partition.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiRessource;

struct TypePartition {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t NumeroClasse = 0;
  bool ListeNominative = false;
  friend bool operator==(const TypePartition&, const TypePartition&) = default;
};
QV_ENREGISTREMENT(TypePartition, Ident, Nom, NumeroClasse, ListeNominative)
QV_TABLE_QV_EXTERNE(qv::TypePartition)

class TXiPartition_Base : public TXiTableQV<TypePartition> {
  QV_CLASSE(TXiPartition_Base, TXiClientServeur_)
  explicit TXiPartition_Base(TXiRessource* ARessources);

  // 0 when none.
  uint32_t ChercherParClasseEtNom(uint32_t ANumeroClasse, const std::string& ANom) const {
    return NumeroPar(1, 0, &TypePartition::NumeroClasse, ANumeroClasse, &TypePartition::Nom, ANom);
  }
  uint32_t PartitionOptionsDeLaClasse(uint32_t ANumeroClasse) const { return ChercherParClasseEtNom(ANumeroClasse, ""); }
  // All the partitions of the class, those without nominative list first.
  std::vector<uint32_t> ListeParClasse(uint32_t ANumeroClasse) const {
    return ListePar(2, 1, &TypePartition::NumeroClasse, ANumeroClasse);
  }
  // The name, "Options" for the options partition, followed by " *" with a nominative list;
  // empty for a missing partition.
  std::string LibellePartition(uint32_t ANumero) const;
  bool EstPartitionOptions(uint32_t ANumero) const;
  uint32_t ClasseDeLaPartition(uint32_t ANumero) const { return ChampDe(ANumero, &TypePartition::NumeroClasse); }
  bool AListeNominative(uint32_t ANumero) const { return ChampDe(ANumero, &TypePartition::ListeNominative); }
};

class TXiPartition : public TXiPartition_Base {
  QV_CLASSE(TXiPartition, TXiPartition_Base)
  using TXiPartition_Base::TXiPartition_Base;
};

}  // namespace qv
