// Assessments: the tests given inside a marking service, each with its date, weight, scale,
// optional kind, marking genre and publication day.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/tables/DescriptionsNotation.h"
#include "base/tables/TableQV.h"
#include "model/domains/Calendrier.h"
#include "model/domains/Note.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

struct TypeDevoir {
  uint32_t Ident = 0;
  uint32_t NumeroServiceNotation = 0;
  TDateTime DateDevoir = 0;
  TypeCoefficient Coefficient = 0;
  bool Verrouille = false;
  TypeGenreDevoirFacultatif GenreFacultatif = GDF_Obligatoire;
  std::string Commentaire;
  TypeNote Bareme = 0;
  bool RamenerSur20 = false;
  TDateTime DatePublication = 0;
  uint32_t NumeroGenreNotation = 0;
  bool EstDevoirSurveille = false;
  friend bool operator==(const TypeDevoir&, const TypeDevoir&) = default;
  bool EstFacultatifBonus() const { return GenreFacultatif == GDF_Bonus; }
  bool EstFacultatifNote() const { return GenreFacultatif == GDF_Note; }
  bool EstFacultatifSeuil() const { return GenreFacultatif == GDF_Seuil; }
};
QV_ENREGISTREMENT(TypeDevoir, Ident, NumeroServiceNotation, DateDevoir, Coefficient, Verrouille, GenreFacultatif, Commentaire, Bareme,
                  RamenerSur20, DatePublication, NumeroGenreNotation, EstDevoirSurveille)
QV_TABLE_QV_EXTERNE(qv::TypeDevoir)

class TXiGenreNotation;
class TXiServiceNotation;

class TXiDevoir_Base : public TXiTableQV<TypeDevoir> {
  QV_CLASSE(TXiDevoir_Base, TXiClientServeur_)
  TXiDevoir_Base(TXiGenreNotation* AGenresNotation, TXiServiceNotation* AServicesNotation);

  // The service's assessments in date order.
  std::vector<uint32_t> ListeParServiceNotation(uint32_t AService) const {
    return ListePar(1, 1, &TypeDevoir::NumeroServiceNotation, AService);
  }
  std::vector<uint32_t> ListeParGenreNotation(uint32_t AGenre) const {
    return ListePar(3, 1, &TypeDevoir::NumeroGenreNotation, AGenre);
  }
  // The service's assessments of that genre, ascending.
  std::vector<uint32_t> ListeParServiceEtGenreNotation(uint32_t AService, uint32_t AGenre) const;
  // The numbers in the table's sort order: by date, then by number.
  std::vector<uint32_t> TrierParDate(const std::vector<uint32_t>& ANumeros) const { return Index(2).NumerosTries(ANumeros, false); }
};

class TXiDevoir : public TXiDevoir_Base {
  QV_CLASSE(TXiDevoir, TXiDevoir_Base)
  using TXiDevoir_Base::TXiDevoir_Base;

  void InitialiserArticle(TypeDevoir& ARecord) const override;

  uint32_t ServiceNotationDuDevoir(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDevoir::NumeroServiceNotation); }
  TDateTime DateDuDevoir(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDevoir::DateDevoir); }
  TDateTime DatePublicationDuDevoir(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDevoir::DatePublication); }
  // The undefined mark, not 0, for a missing assessment.
  TypeNote BaremeDuDevoir(uint32_t ANumero) const {
    const TypeDevoir* L = ArticleDeNumero(ANumero, mlNil);
    return L ? L->Bareme : NoteDepuisBits(KNoteManquante);
  }
  // From the publication day on, whatever its time part, by the process's clock.
  bool EstPublie(uint32_t ANumero) const;
  bool EstVerrouille(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDevoir::Verrouille); }
};

}  // namespace qv
