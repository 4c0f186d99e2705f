// Make-up assessments: at most one per assessment, with its own date and the rule that
// decides which mark counts. A make-up is marked on the scale of the assessment it replaces.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Notation.h"
#include "model/domains/Calendrier.h"
#include "model/domains/Note.h"

namespace qv {

class TXiDevoir;

struct TypeDevoirDeRattrapage {
  uint32_t Ident = 0;
  uint32_t NumeroDevoirInitial = 0;
  std::string Commentaire;
  TDateTime DateDevoir = 0;
  TDateTime DatePublication = 0;
  TypeNote NoteSeuil = 0;
  TypeGenreRattrapage GenreRattrapage = GR_Devoir_Meilleure;
  friend bool operator==(const TypeDevoirDeRattrapage&, const TypeDevoirDeRattrapage&) = default;
};
QV_ENREGISTREMENT(TypeDevoirDeRattrapage, Ident, NumeroDevoirInitial, Commentaire, DateDevoir, DatePublication, NoteSeuil,
                  GenreRattrapage)
QV_TABLE_QV_EXTERNE(qv::TypeDevoirDeRattrapage)

class TXiDevoirDeRattrapage_Base : public TXiTableQV<TypeDevoirDeRattrapage> {
  QV_CLASSE(TXiDevoirDeRattrapage_Base, TXiClientServeur_)
  explicit TXiDevoirDeRattrapage_Base(TXiDevoir* ADevoirs);

  // The make-up of an assessment; 0 when it has none.
  uint32_t ChercherParDevoirInitial(uint32_t ADevoir) const;

protected:
  TXiDevoir* FDevoirs;  // not owned
};

class TXiDevoirDeRattrapage : public TXiDevoirDeRattrapage_Base {
  QV_CLASSE(TXiDevoirDeRattrapage, TXiDevoirDeRattrapage_Base)
  using TXiDevoirDeRattrapage_Base::TXiDevoirDeRattrapage_Base;

  void InitialiserArticle(TypeDevoirDeRattrapage& ARecord) const override;

  uint32_t DevoirInitialDuRattrapage(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDevoirDeRattrapage::NumeroDevoirInitial); }
  TDateTime DateDuRattrapage(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDevoirDeRattrapage::DateDevoir); }
  TypeNote NoteSeuilDuRattrapage(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDevoirDeRattrapage::NoteSeuil); }
  TypeGenreRattrapage GenreDuRattrapage(uint32_t ANumero) const { return ChampDe(ANumero, &TypeDevoirDeRattrapage::GenreRattrapage); }
  // The initial assessment's scale; the undefined mark when either article is missing.
  TypeNote BaremeDuRattrapage(uint32_t ANumero) const;
};

}  // namespace qv
