// The written appreciations of a student in a marking service, by marking period and
// calendar (0 for an appreciation tied to neither): one per student, service, period and
// calendar.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"

namespace qv {

class TXiCalendrierNotation;
class TXiEleve;
class TXiPeriodeNotation;
class TXiServiceNotation;

struct TypeAppreciation {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroServiceNotation = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NumeroCalendrierNotation = 0;
  std::string Intitule;
  friend bool operator==(const TypeAppreciation&, const TypeAppreciation&) = default;
};
QV_ENREGISTREMENT(TypeAppreciation, Ident, NumeroEleve, NumeroServiceNotation, NumeroPeriodeNotation, NumeroCalendrierNotation, Intitule)
QV_TABLE_QV_EXTERNE(qv::TypeAppreciation)

class TXiAppreciation_Base : public TXiTableQV<TypeAppreciation> {
  QV_CLASSE(TXiAppreciation_Base, TXiClientServeur_)
  TXiAppreciation_Base(TXiCalendrierNotation* ACalendriers, TXiEleve* AEleves, TXiPeriodeNotation* APeriodes,
                       TXiServiceNotation* AServices);

  // 0 when none.
  uint32_t AppreciationDe(uint32_t ANumeroEleve, uint32_t ANumeroServiceNotation, uint32_t ANumeroPeriodeNotation,
                          uint32_t ANumeroCalendrierNotation) const;
  std::vector<uint32_t> AppreciationsDeLEleve(uint32_t ANumeroEleve) const;
  std::vector<uint32_t> AppreciationsDuService(uint32_t ANumeroServiceNotation) const;
  std::vector<uint32_t> AppreciationsDuCalendrier(uint32_t ANumeroCalendrierNotation) const;
  std::vector<uint32_t> AppreciationsDeLaPeriode(uint32_t ANumeroPeriodeNotation) const;
};

class TXiAppreciation : public TXiAppreciation_Base {
  QV_CLASSE(TXiAppreciation, TXiAppreciation_Base)
  using TXiAppreciation_Base::TXiAppreciation_Base;

  void InitialiserArticle(TypeAppreciation& ARecord) const override;

  // For each service in the order given (twice when given twice), its appreciations on the period.
  std::vector<uint32_t> AppreciationsDesServicesSurPeriode(std::span<const uint32_t> AServices, uint32_t ANumeroPeriodeNotation) const;
  // The text is the default article's, exactly.
  bool EstAppreciationVide(const TypeAppreciation& AArticle) const;
  bool ServiceAAppreciationSurPeriode(uint32_t AService, uint32_t APeriode) const {
    return NumeroPar(2, 2, &TypeAppreciation::NumeroServiceNotation, AService, &TypeAppreciation::NumeroPeriodeNotation, APeriode) != 0;
  }
};

}  // namespace qv
