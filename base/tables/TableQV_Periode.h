// The periods of the calendars: each covers weeks (with, week by week, the days on which it
// applies), has an order and a label unique inside its calendar, a colour and a typology.
// A period that another article refers to may not be deleted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "model/domains/Domaine.h"
#include "model/domains/Jours.h"

namespace qv {

class TXiCalendrier;
class TXiTypologiePeriode;

struct TypePeriode {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t NumeroCalendrier = 0;
  TypeDomaine Domaine;
  // Element i: the days of week i (1 to 62); element 0 is unused. A stored or replayed
  // article may hold any number of elements.
  std::vector<TypeEnsembleJoursQV> JourParSemaine;
  uint32_t Ordre = 0;
  uint32_t Couleur = 0;
  uint32_t NumeroTypologiePeriode = 0;
  friend bool operator==(const TypePeriode&, const TypePeriode&) = default;
};
QV_ENREGISTREMENT(TypePeriode, Ident, Libelle, NumeroCalendrier, Domaine, JourParSemaine, Ordre, Couleur,
                  NumeroTypologiePeriode)
QV_TABLE_QV_EXTERNE(qv::TypePeriode)

class TXiPeriode_Base : public TXiTableQV<TypePeriode> {
  QV_CLASSE(TXiPeriode_Base, TXiClientServeur_)
  TXiPeriode_Base(TXiCalendrier* ACalendriers, TXiTypologiePeriode* ATypologies);

  // 0 when none.
  uint32_t PeriodeDeLibelle(uint32_t ANumeroCalendrier, const std::string& ALibelle) const {
    return NumeroPar(1, 0, &TypePeriode::NumeroCalendrier, ANumeroCalendrier, &TypePeriode::Libelle, ALibelle);
  }
  uint32_t PeriodeDOrdre(uint32_t ANumeroCalendrier, uint32_t AOrdre) const {
    return NumeroPar(2, 0, &TypePeriode::NumeroCalendrier, ANumeroCalendrier, &TypePeriode::Ordre, AOrdre);
  }
  // The calendar's periods by increasing order.
  std::vector<uint32_t> ListeParCalendrier(uint32_t ANumeroCalendrier) const {
    return ListePar(2, 1, &TypePeriode::NumeroCalendrier, ANumeroCalendrier);
  }
  TXiCalendrier* Calendriers() const { return FCalendriers; }

protected:
  TXiCalendrier* FCalendriers;          // not owned
  TXiTypologiePeriode* FTypologies;     // not owned
};

class TXiPeriode : public TXiPeriode_Base {
  QV_CLASSE(TXiPeriode, TXiPeriode_Base)
  TXiPeriode(TXiCalendrier* ACalendriers, TXiTypologiePeriode* ATypologies);

  // A light peach (red 0xF3, green 0xD0, blue 0xB4).
  static constexpr uint32_t KCouleurParDefaut = 0xB4D0F3;
  // Weeks 1 to 62 and the unused element 0.
  static constexpr size_t KNombreJoursParSemaine = 63;

  void InitialiserArticle(TypePeriode& ARecord) const override;

  // Empty for a missing period; with the calendar, "<calendar> > <period>" when the
  // calendar exists.
  std::string LibellePeriode(uint32_t ANumero, bool AAvecCalendrier) const;
  uint32_t CalendrierDePeriode(uint32_t ANumero) const { return ChampDe(ANumero, &TypePeriode::NumeroCalendrier); }
  uint32_t OrdreDePeriode(uint32_t ANumero) const { return ChampDe(ANumero, &TypePeriode::Ordre); }
  // The days of a week of the period; the empty set for a missing period, a week outside
  // 1 to 62 or one past the end of the period's list.
  TypeEnsembleJoursQV JoursDeLaSemaine(uint32_t ANumero, int ASemaine) const;
};

}  // namespace qv
