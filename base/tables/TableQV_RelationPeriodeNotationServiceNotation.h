// A marking service in a period or a calendar: whether the period counts, how the average is
// formed and rounded, and the service's weights.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/DescriptionsNotation.h"
#include "base/tables/TableQVPartielle.h"
#include "model/domains/Note.h"

namespace qv {

struct TypeRelationPeriodeNotationServiceNotation {
  uint32_t Ident = 0;
  uint32_t NumeroServiceNotation = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NumeroCalendrierNotation = 0;
  bool PeriodeActive = false;
  bool MoyenneParSousMatiere = false;
  bool AvecBonus = false;
  TypeCoefficient CoefficientService = 0;
  TypeCoefficient CoefficientNoteBasse = 0;
  TypeCoefficient CoefficientNoteHaute = 0;
  TypeArrondi Arrondi = PasDArrondi;
  TypeArrondi ArrondiMoyClasseGroupe = PasDArrondi;
  friend bool operator==(const TypeRelationPeriodeNotationServiceNotation&, const TypeRelationPeriodeNotationServiceNotation&) = default;
};
QV_ENREGISTREMENT(TypeRelationPeriodeNotationServiceNotation, Ident, NumeroServiceNotation, NumeroPeriodeNotation, NumeroCalendrierNotation, PeriodeActive,
                  MoyenneParSousMatiere, AvecBonus, CoefficientService, CoefficientNoteBasse, CoefficientNoteHaute, Arrondi,
                  ArrondiMoyClasseGroupe)
QV_TABLE_QV_EXTERNE(qv::TypeRelationPeriodeNotationServiceNotation)

class TXiRelationPeriodeNotationServiceNotation : public TXiTableQVPartielle<TypeRelationPeriodeNotationServiceNotation> {
  QV_CLASSE(TXiRelationPeriodeNotationServiceNotation, TXiClientServeur_)
  template <class... E>
  explicit TXiRelationPeriodeNotationServiceNotation(const E&... AEntrees) : TXiTableQVPartielle(AEntrees...) {
    DeclarerIndexTable();
  }
  using T = TypeRelationPeriodeNotationServiceNotation;
  // The relation of (period, calendar, service); 0 when none.
  uint32_t RelationDeCle(uint32_t APeriode, uint32_t ACalendrier, uint32_t AService) const {
    return NumeroPar(1, 0, &T::NumeroPeriodeNotation, APeriode, &T::NumeroCalendrierNotation, ACalendrier,
                     &T::NumeroServiceNotation, AService);
  }
  // The service's relations, by period number.
  std::vector<uint32_t> RelationsDuService(uint32_t AService) const { return ListePar(2, 1, &T::NumeroServiceNotation, AService); }

private:
  void DeclarerIndexTable();
};

}  // namespace qv
