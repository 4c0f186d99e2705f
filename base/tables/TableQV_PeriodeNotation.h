// Grading periods ("Semestre 1", "Trimestre 2" ...): spans of dates of a marking calendar in
// which marks and report cards are given, with the periods of a calendar and of its
// counterpart in date order, the periods from a given one on, and default abbreviations.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "base/tables/TableQV_CalendrierNotation.h"
#include "core/base/Fichiers.h"
#include "core/base/vocabulary/Http.h"

namespace qv {

class TXiCopieUtilisateur;

struct TypePeriodeNotation {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t NumeroCalendrierNotation = 0;
  TypeGenreCalendrierNotation GenreCalendrierNotation = GC_CalendrierAnnuel;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  uint32_t Proprietaire = 0;
  TColor Couleur = 0;
  std::string Abrev;
  friend bool operator==(const TypePeriodeNotation&, const TypePeriodeNotation&) = default;
};
QV_ENREGISTREMENT(TypePeriodeNotation, Ident, Libelle, NumeroCalendrierNotation, GenreCalendrierNotation, DateDebut, DateFin,
                  Proprietaire, Couleur, Abrev)
QV_TABLE_QV_EXTERNE(qv::TypePeriodeNotation)

class TXiPeriodeNotation_Base : public TXiTableQV<TypePeriodeNotation> {
  QV_CLASSE(TXiPeriodeNotation_Base, TXiClientServeur_)
  TXiPeriodeNotation_Base(TXiCalendrierNotation* ACalendriers, TXiCopieUtilisateur* ACopiesUtilisateur);
  TXiCalendrierNotation* Calendriers() const { return FCalendriers; }
  TXiCopieUtilisateur* CopiesUtilisateur() const { return FCopiesUtilisateur; }

  uint32_t NumeroParCalendrierEtLibelle(uint32_t ANumeroCalendrier, const std::string& ALibelle) const;
  std::vector<uint32_t> ListeParCalendrier(uint32_t ANumeroCalendrier) const;
  std::vector<uint32_t> ListeParProprietaire(uint32_t AProprietaire) const;
  int32_t NombrePeriodesDuCalendrier(uint32_t ANumeroCalendrier) const {
    return static_cast<int32_t>(ListeParCalendrier(ANumeroCalendrier).size());
  }
  uint32_t CalendrierDePeriode(uint32_t ANumero) const {
    return ChampDe(ANumero, &TypePeriodeNotation::NumeroCalendrierNotation);
  }
  TypeGenreCalendrierNotation GenreCalendrierPeriode(uint32_t ANumero) const {
    return ChampDe(ANumero, &TypePeriodeNotation::GenreCalendrierNotation);
  }
  // Follows the calendar's own genre, not the copy the period keeps.
  bool EstPeriodeImportee(uint32_t ANumero) const;
  static bool EstImportee(const TypePeriodeNotation& APeriode) {
    return APeriode.GenreCalendrierNotation == GC_CalendrierImporte;
  }
  std::string LibellePeriode(uint32_t ANumero) const { return ChampDe(ANumero, &TypePeriodeNotation::Libelle); }
  std::string LibellesPeriodes(std::span<const uint32_t> ANumeros) const;
  TDateTime DateDebutPeriode(uint32_t ANumero) const { return ChampDe(ANumero, &TypePeriodeNotation::DateDebut); }
  TDateTime DateFinPeriode(uint32_t ANumero) const { return ChampDe(ANumero, &TypePeriodeNotation::DateFin); }
  // The matching period of highest number outside imported calendars (a scan).
  uint32_t NumeroParLibelleHorsImport(const std::string& ALibelle) const;
  std::vector<uint32_t> ListeParGenres(TypeGenresCalendrierNotation AGenres) const;
  // The periods of a calendar and of its counterpart, by start then end date.
  std::vector<uint32_t> PeriodesTrieesDuCalendrier(uint32_t ANumeroCalendrier, bool AOrdreInverse) const;
  // The period and those that follow it in its calendar.
  std::vector<uint32_t> PeriodesAPartirDe(uint32_t ANumeroPeriode) const;
  std::vector<uint32_t> PeriodesConcernees(uint32_t ANumeroPeriode, uint32_t ANumeroCalendrier) const;
  // Ties keep the earlier number given; missing periods never win.
  uint32_t PeriodeDebutantLePlusTard(std::span<const uint32_t> APeriodes) const;
  // "Semestre 1".."Semestre 8" give "S1".."S8", "Trimestre 1".."Trimestre 3" give "T1".."T3".
  static std::string AbreviationParDefaut(const std::string& ALibelle);

private:
  TXiCalendrierNotation* FCalendriers;
  TXiCopieUtilisateur* FCopiesUtilisateur;
};

class TXiPeriodeNotation : public TXiPeriodeNotation_Base {
  QV_CLASSE(TXiPeriodeNotation, TXiPeriodeNotation_Base)
  using TXiPeriodeNotation_Base::TXiPeriodeNotation_Base;
  void InitialiserArticle(TypePeriodeNotation& ARecord) const override;
};

}  // namespace qv
