// A marking service in a marking period, or in a whole marking calendar (period 0): whether
// the period counts for the service, how its average is formed and rounded, and the
// service's weights. The grade computations ask here which periods count and how.
#pragma once

#include <cstdint>
#include <vector>

#include "base/tables/ChampsTableQV.h"
#include "base/tables/DescriptionsNotation.h"
#include "base/tables/TableQV.h"
#include "base/tables/TableQV_CalendrierNotation.h"
#include "model/domains/Note.h"

namespace qv {

class TXiPeriodeNotation;
class TXiServiceNotation;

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

// Sets below are ascending without repeats; arrays keep the index order, repeats possible.
class TXiRelationPeriodeNotationServiceNotation_Base : public TXiTableQV<TypeRelationPeriodeNotationServiceNotation> {
  QV_CLASSE(TXiRelationPeriodeNotationServiceNotation_Base, TXiClientServeur_)
  TXiRelationPeriodeNotationServiceNotation_Base(TXiCalendrierNotation* ACalendriers, TXiPeriodeNotation* APeriodes,
                                                 TXiServiceNotation* AServices);

  // The relation of (period, calendar, service); 0 when none.
  uint32_t RelationDeCle(uint32_t APeriode, uint32_t ACalendrier, uint32_t AService) const;
  std::vector<uint32_t> RelationsDeLaPeriode(uint32_t APeriode) const;
  // The service's relations, by period number.
  std::vector<uint32_t> RelationsDuService(uint32_t AService) const;
  std::vector<uint32_t> RelationsDuCalendrier(uint32_t ACalendrier) const;
  // The service's relations with a calendar of one of the genres.
  std::vector<uint32_t> RelationsDuServiceParGenreCalendrier(uint32_t AService, TypeGenresCalendrierNotation AGenres) const;
  std::vector<uint32_t> CalendriersDuService(uint32_t AService) const;
  // Set: the service's periods, not 0, whose stored genre is one of AGenres.
  std::vector<uint32_t> PeriodesDuServiceParGenre(uint32_t AService, TypeGenresCalendrierNotation AGenres) const;
  // Sets: the service's periods whose period is, or is not, in a calendar.
  std::vector<uint32_t> PeriodesAvecCalendrierDuService(uint32_t AService) const;
  std::vector<uint32_t> PeriodesSansCalendrierDuService(uint32_t AService) const;
  // Set: the service's periods whose relation's calendar is multi-year.
  std::vector<uint32_t> PeriodesMultiAnneesDuService(uint32_t AService) const;

protected:
  TypeGenreCalendrierNotation GenrePeriode(uint32_t APeriode) const;
  TypeGenreCalendrierNotation GenreCalendrier(uint32_t ACalendrier) const;
  uint32_t CalendrierDePeriode(uint32_t APeriode) const;
  // The periods of the service's relations that pass the test, as a set.
  template <class F>
  std::vector<uint32_t> PeriodesDuServiceSelon(uint32_t AService, F ATest) const {
    std::vector<uint32_t> L;
    for (uint32_t R : RelationsDuService(AService))
      if (const auto* A = ArticleDeNumero(R, mlNil); A && ATest(*A)) L.push_back(A->NumeroPeriodeNotation);
    return EnsembleNumeros(std::move(L));
  }

  TXiCalendrierNotation* FCalendriers;  // not owned
  TXiPeriodeNotation* FPeriodes;        // not owned
};

class TXiRelationPeriodeNotationServiceNotation : public TXiRelationPeriodeNotationServiceNotation_Base {
  QV_CLASSE(TXiRelationPeriodeNotationServiceNotation, TXiRelationPeriodeNotationServiceNotation_Base)
  using TXiRelationPeriodeNotationServiceNotation_Base::TXiRelationPeriodeNotationServiceNotation_Base;

  void InitialiserArticle(TypeRelationPeriodeNotationServiceNotation& ARecord) const override;

  // The period-level relation, in the period's calendar as it is now.
  uint32_t ChercherRelation(uint32_t APeriode, uint32_t AService) const;
  // The calendar-level relation.
  uint32_t RelationDuCalendrier(uint32_t ACalendrier, uint32_t AService) const { return RelationDeCle(0, ACalendrier, AService); }

  // False without a period-level relation.
  bool EstPeriodeActive(uint32_t APeriode, uint32_t AService) const;
  bool SansMoyenneParSousMatiere(uint32_t APeriode, uint32_t AService) const;
  bool AvecBonus(uint32_t APeriode, uint32_t AService) const { return AvecBonusDeRelation(ChercherRelation(APeriode, AService)); }
  bool AvecBonusDeRelation(uint32_t ARelation) const { return ChampDe(ARelation, &TypeRelationPeriodeNotationServiceNotation::AvecBonus); }
  TypeArrondi Arrondi(uint32_t APeriode, uint32_t AService) const;
  TypeArrondi ArrondiMoyClasseGroupe(uint32_t APeriode, uint32_t AService) const;
  // 1 without a relation.
  TypeCoefficient CoefficientNoteBasse(uint32_t APeriode, uint32_t AService) const;
  TypeCoefficient CoefficientNoteHaute(uint32_t APeriode, uint32_t AService) const;
  TypeArrondi ArrondiDuCalendrier(uint32_t ACalendrier, uint32_t AService) const;
  TypeArrondi ArrondiMoyClasseGroupeParCalendrier(uint32_t ACalendrier, uint32_t AService) const;

  std::vector<uint32_t> ServicesDuCalendrier(uint32_t ACalendrier) const;
  std::vector<uint32_t> ServicesDeLaPeriode(uint32_t APeriode) const;
  std::vector<uint32_t> ServicesActifsDeLaPeriode(uint32_t APeriode) const;
  std::vector<uint32_t> ServicesParGenrePeriode(TypeGenresCalendrierNotation AGenres) const;
  // 0 for a calendar-level relation; multi-year periods left out.
  std::vector<uint32_t> PeriodesDuService(uint32_t AService) const;
  std::vector<uint32_t> PeriodesActivesDuService(uint32_t AService, TypeGenresCalendrierNotation AGenres) const;
  std::vector<uint32_t> PeriodesImporteesDuService(uint32_t AService) const;
  std::vector<uint32_t> PeriodesActivesAvecCalendrierDuService(uint32_t AService) const;
  std::vector<uint32_t> PeriodesActivesSansCalendrierDuService(uint32_t AService) const;
  bool EstServiceMultiAnnee(uint32_t AService) const;

private:
  template <class F>
  std::vector<uint32_t> Filtrer(const std::vector<uint32_t>& ANumeros, F ATest) const {
    std::vector<uint32_t> L;
    for (uint32_t N : ANumeros)
      if (ATest(N)) L.push_back(N);
    return L;
  }
};

}  // namespace qv
