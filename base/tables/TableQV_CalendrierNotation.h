// Marking calendars: each groups the grading periods of a school year. An annual and an
// imported calendar of the same label are each other's counterpart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Notation.h"

namespace qv {

class TXiAnneeHistorique;
class TXiCopieUtilisateur;

struct TypeCalendrierNotation {
  uint32_t Ident = 0;
  std::string Libelle;
  TypeGenreCalendrierNotation GenreCalendrierNotation = GC_CalendrierAnnuel;
  uint32_t Proprietaire = 0;
  uint32_t NumeroAnnee = 0;
  bool EstImporte() const { return GenreCalendrierNotation == GC_CalendrierImporte; }
  friend bool operator==(const TypeCalendrierNotation&, const TypeCalendrierNotation&) = default;
};
QV_ENREGISTREMENT(TypeCalendrierNotation, Ident, Libelle, GenreCalendrierNotation, Proprietaire, NumeroAnnee)
QV_TABLE_QV_EXTERNE(qv::TypeCalendrierNotation)

using TypeGenresCalendrierNotation = TEnsembleDe<TypeGenreCalendrierNotation>;

class TXiCalendrierNotation_Base : public TXiTableQV<TypeCalendrierNotation> {
  QV_CLASSE(TXiCalendrierNotation_Base, TXiClientServeur_)
  TXiCalendrierNotation_Base(TXiAnneeHistorique* AAnnees, TXiCopieUtilisateur* ACopiesUtilisateur);
  TXiAnneeHistorique* Annees() const { return FAnnees; }
  TXiCopieUtilisateur* CopiesUtilisateur() const { return FCopiesUtilisateur; }

private:
  TXiAnneeHistorique* FAnnees;
  TXiCopieUtilisateur* FCopiesUtilisateur;
};

class TXiCalendrierNotation : public TXiCalendrierNotation_Base {
  QV_CLASSE(TXiCalendrierNotation, TXiCalendrierNotation_Base)
  using TXiCalendrierNotation_Base::TXiCalendrierNotation_Base;
  void InitialiserArticle(TypeCalendrierNotation& ARecord) const override;

  uint32_t NumeroParGenreAnneeLibelle(TypeGenreCalendrierNotation AGenre, uint32_t ANumeroAnnee,
                                      const std::string& ALibelle) const;
  uint32_t NumeroCalendrierAnnuelParLibelle(const std::string& ALibelle) const;
  uint32_t NumeroCalendrierImporteParLibelle(const std::string& ALibelle) const;
  std::vector<uint32_t> ListeParAnnee(uint32_t ANumeroAnnee) const;
  std::vector<uint32_t> ListeParProprietaire(uint32_t AProprietaire) const;
  std::string LibelleCalendrierNotation(uint32_t ANumero) const { return ChampDe(ANumero, &TypeCalendrierNotation::Libelle); }
  TypeGenreCalendrierNotation GenreCalendrier(uint32_t ANumero) const {
    return ChampDe(ANumero, &TypeCalendrierNotation::GenreCalendrierNotation);
  }
  uint32_t ProprietaireCalendrierNotation(uint32_t ANumero) const {
    return ChampDe(ANumero, &TypeCalendrierNotation::Proprietaire);
  }
  uint32_t NumeroAnneeCalendrier(uint32_t ANumero) const { return ChampDe(ANumero, &TypeCalendrierNotation::NumeroAnnee); }
  bool EstCalendrierImporte(uint32_t ANumero) const;
  // The imported calendar of an annual one's label, the annual calendar of year 0 of an
  // imported one's label; 0 for a multi-year calendar.
  uint32_t CalendrierCorrespondant(uint32_t ANumero) const;
  std::vector<uint32_t> NumerosParGenres(TypeGenresCalendrierNotation AGenres) const;
  // Annual calendars, and imported ones without an annual twin of year 0.
  int32_t NombreCalendriers() const;
};

}  // namespace qv
