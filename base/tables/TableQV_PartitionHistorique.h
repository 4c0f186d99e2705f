// The partitions of past years, each attached to the promotion of that year it divided; the
// promotion lies in the table that its history genre names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Personnes.h"

namespace qv {

class TXiAnneeHistorique;
class TXiRessource;
class TXiRessourceHistorique;

struct TypePartitionHistorique {
  uint32_t Ident = 0;
  uint32_t NumeroAnnee = 0;
  std::string Nom;
  uint32_t NumeroPromotion = 0;
  TypeGenreTableHistorique GenrePromotionHistorique = TH_Eleve;
  friend bool operator==(const TypePartitionHistorique&, const TypePartitionHistorique&) = default;
};
QV_ENREGISTREMENT(TypePartitionHistorique, Ident, NumeroAnnee, Nom, NumeroPromotion, GenrePromotionHistorique)
QV_TABLE_QV_EXTERNE(qv::TypePartitionHistorique)

class TXiPartitionHistorique_Base : public TXiTableQV<TypePartitionHistorique> {
  QV_CLASSE(TXiPartitionHistorique_Base, TXiClientServeur_)
  TXiPartitionHistorique_Base(TXiAnneeHistorique* AAnnees, TXiRessource* ARessources,
                              TXiRessourceHistorique* ARessourcesHistoriques);

  uint32_t ChercherPartitionHistorique(uint32_t ANumeroAnnee, uint32_t ANumeroPromotion, TypeGenreTableHistorique AGenre,
                                       const std::string& ANom) const {
    return NumeroPar(1, 0, &TypePartitionHistorique::NumeroAnnee, ANumeroAnnee, &TypePartitionHistorique::NumeroPromotion,
                     ANumeroPromotion, &TypePartitionHistorique::GenrePromotionHistorique, AGenre,
                     &TypePartitionHistorique::Nom, ANom);
  }
  std::vector<uint32_t> PartitionsDeLAnnee(uint32_t ANumeroAnnee) const {
    return ListePar(1, 1, &TypePartitionHistorique::NumeroAnnee, ANumeroAnnee);
  }
  std::vector<uint32_t> PartitionsDeLaPromotion(uint32_t ANumeroPromotion, TypeGenreTableHistorique AGenre) const {
    return ListePar(2, 0, &TypePartitionHistorique::GenrePromotionHistorique, AGenre,
                    &TypePartitionHistorique::NumeroPromotion, ANumeroPromotion);
  }
  uint32_t AnneeDeLaPartition(uint32_t ANumero) const { return ChampDe(ANumero, &TypePartitionHistorique::NumeroAnnee); }
  // Those of PartitionsDeLaPromotion that belong to the year, in that order.
  std::vector<uint32_t> PartitionsDeLaPromotionDansLAnnee(uint32_t ANumeroAnnee, uint32_t ANumeroPromotion,
                                                          TypeGenreTableHistorique AGenre) const;
};

class TXiPartitionHistorique : public TXiPartitionHistorique_Base {
  QV_CLASSE(TXiPartitionHistorique, TXiPartitionHistorique_Base)
  using TXiPartitionHistorique_Base::TXiPartitionHistorique_Base;
};

}  // namespace qv
