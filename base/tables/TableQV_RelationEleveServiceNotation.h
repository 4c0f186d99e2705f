// What a student has in a marking service on a marking period: the bonus and the trend of the
// average. The student is named by a number and the genre of its table.
#pragma once

#include <cstdint>

#include "base/tables/DescriptionsNotation.h"
#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Personnes.h"
#include "model/domains/Note.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

class TXiEleve;
class TXiEleveHistorique;
class TXiRelationPeriodeNotationServiceNotation;

struct TypeRelationEleveServiceNotation {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TypeGenreTableHistorique GenreEleveHistorique = TH_Eleve;
  uint32_t NumeroRelationPeriodeService = 0;
  TypeNote Bonus = 0;
  TypeEvolutionMoyenne EvolutionMoyenne = EM_NonRenseigne;
  friend bool operator==(const TypeRelationEleveServiceNotation& A, const TypeRelationEleveServiceNotation& B) {
    return A.Ident == B.Ident && A.NumeroEleve == B.NumeroEleve && A.GenreEleveHistorique == B.GenreEleveHistorique &&
           A.NumeroRelationPeriodeService == B.NumeroRelationPeriodeService && BitsNote(A.Bonus) == BitsNote(B.Bonus) &&
           A.EvolutionMoyenne == B.EvolutionMoyenne;
  }
};
QV_ENREGISTREMENT(TypeRelationEleveServiceNotation, Ident, NumeroEleve, GenreEleveHistorique, NumeroRelationPeriodeService, Bonus,
                  EvolutionMoyenne)
QV_TABLE_QV_EXTERNE(qv::TypeRelationEleveServiceNotation)

class TXiRelationEleveServiceNotation_Base : public TXiTableQV<TypeRelationEleveServiceNotation> {
  QV_CLASSE(TXiRelationEleveServiceNotation_Base, TXiClientServeur_)
  TXiRelationEleveServiceNotation_Base(TXiEleve* AEleves, TXiEleveHistorique* AElevesHistoriques,
                                       TXiRelationPeriodeNotationServiceNotation* ARelationsPeriodeService);
};

class TXiRelationEleveServiceNotation : public TXiRelationEleveServiceNotation_Base {
  QV_CLASSE(TXiRelationEleveServiceNotation, TXiRelationEleveServiceNotation_Base)
  using TXiRelationEleveServiceNotation_Base::TXiRelationEleveServiceNotation_Base;
  void InitialiserArticle(TypeRelationEleveServiceNotation& ARecord) const override;
};

}  // namespace qv
