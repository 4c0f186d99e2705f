// Acquisition levels of competences, ranked from 1 (the best): each covers an interval of
// points, whose ends are the rounded midpoints with its neighbours, so that an average of
// points turns back into a level; a level's points may move only as far as keeps the levels
// apart.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/vocabulary/Http.h"
#include "model/domains/Note.h"

namespace qv {

struct TypeNiveauAcquisition {
  uint32_t Ident = 0;
  int32_t Ordre = 0;
  std::string Code;
  std::string Libelle;
  TColor Couleur = 0;
  // A number, or a non-numeric mark for a level outside the points scale.
  TypeNote NbPoints = 0;
  friend bool operator==(const TypeNiveauAcquisition&, const TypeNiveauAcquisition&) = default;
};
QV_ENREGISTREMENT(TypeNiveauAcquisition, Ident, Ordre, Code, Libelle, Couleur, NbPoints)
QV_TABLE_QV_EXTERNE(qv::TypeNiveauAcquisition)

class TXiNiveauAcquisition_Base : public TXiTableQV<TypeNiveauAcquisition> {
  QV_CLASSE(TXiNiveauAcquisition_Base, TXiClientServeur_)
  TXiNiveauAcquisition_Base();
};

class TXiNiveauAcquisition : public TXiNiveauAcquisition_Base {
  QV_CLASSE(TXiNiveauAcquisition, TXiNiveauAcquisition_Base)
  using TXiNiveauAcquisition_Base::TXiNiveauAcquisition_Base;

  uint32_t NumeroParOrdre(int32_t AOrdre) const { return NumeroPar(1, 0, &TypeNiveauAcquisition::Ordre, AOrdre); }
  bool NbPointsEstNumerique(uint32_t ANumero) const;
  // The empty mark for a level that does not exist.
  TypeNote NbPointsNiveau(uint32_t ANumero) const;
  // The ends of the level's interval; EExceptionArticleInexistant for a missing level. A
  // missing neighbour rank above gives the empty mark: no interval.
  double BorneSuperieureNiveau(uint32_t ANumero) const;
  double BorneInferieureNiveau(uint32_t ANumero) const;
  // The level whose interval holds AValeur; 0 when none.
  uint32_t NiveauDeNbPoints(double AValeur) const;
  // Where the level's points may go; both ends the empty mark for a level not in the table,
  // the last level and a level alone (they have no numeric range).
  void BornesNbPoints(uint32_t ANumero, double& AMin, double& AMax) const;
  bool NbPointsAutorise(uint32_t ANumero, double AValeur) const;
  // Scans, ignoring case by the user's locale.
  bool ExisteCode(const std::string& ACode) const;
  bool ExisteLibelle(const std::string& ALibelle) const;
};

}  // namespace qv
