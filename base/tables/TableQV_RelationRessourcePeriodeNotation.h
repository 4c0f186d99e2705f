// A class (current or former) in a marking period: its own dates, closing, coefficient and
// rounding.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/DescriptionsNotation.h"
#include "base/tables/TableQVPartielle.h"
#include "core/base/vocabulary/Personnes.h"
#include "model/domains/Calendrier.h"
#include "model/domains/Note.h"

namespace qv {

struct TypeRelationRessourcePeriodeNotation {
  uint32_t Ident = 0;
  uint32_t NumeroRessource = 0;
  TypeGenreTableHistorique GenreRessourceHistorique = TH_Eleve;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NumeroCalendrierNotation = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  bool EstCloture = false;
  TypeCoefficient Coefficient = 0;
  TypeArrondi Arrondi = PasDArrondi;
  friend bool operator==(const TypeRelationRessourcePeriodeNotation&, const TypeRelationRessourcePeriodeNotation&) = default;
};
QV_ENREGISTREMENT(TypeRelationRessourcePeriodeNotation, Ident, NumeroRessource, GenreRessourceHistorique, NumeroPeriodeNotation, NumeroCalendrierNotation, DateDebut,
                  DateFin, EstCloture, Coefficient, Arrondi)
QV_TABLE_QV_EXTERNE(qv::TypeRelationRessourcePeriodeNotation)

class TXiRelationRessourcePeriodeNotation : public TXiTableQVPartielle<TypeRelationRessourcePeriodeNotation> {
  QV_CLASSE(TXiRelationRessourcePeriodeNotation, TXiClientServeur_)
  template <class... E>
  explicit TXiRelationRessourcePeriodeNotation(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  using T = TypeRelationRessourcePeriodeNotation;
  // The relation of a current class with a period; 0 when none.
  uint32_t ChercherRelationClasse(uint32_t AClasse, uint32_t APeriode) const {
    return NumeroPar(1, 0, &T::NumeroRessource, AClasse, &T::GenreRessourceHistorique, TH_Promo, &T::NumeroPeriodeNotation, APeriode);
  }
  // The periods a resource of a historic genre has relations with, ascending.
  std::vector<uint32_t> PeriodesDeLaRessource(uint32_t ARessource, TypeGenreTableHistorique AGenre) const;
  bool EstCloturee(uint32_t AClasse, uint32_t APeriode) const {
    return ChampDe(ChercherRelationClasse(AClasse, APeriode), &T::EstCloture);
  }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
