// The averages query of the planning base: the weighted average bound to the base's
// grading settings, read at every call, with the per-student averages over several score
// arrays, the test of whether an optional homework's mark counts, and a percentage malus.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/requetes/RequetesCP_CalculMoyenne.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

class TParametresNotation;

class TRequetesCalculMoyenne : public TRequetesCPCalculMoyenne {
  QV_CLASSE(TRequetesCalculMoyenne, TRequetesCPCalculMoyenne)
  explicit TRequetesCalculMoyenne(TParametresNotation* AParametresNotation) : FParametresNotation(AParametresNotation) {}

  double BaremeNotation() const override;
  int32_t InvPrecisionNotation() const override;
  bool NotePlusActivee() const override;
  double SurplusBareme() const override;
  double BaremeMaximum() const override { return 999.0; }
  double SeuilNotation() const;

  bool NotePriseEnCompte(TypeNote ANote, TypeNote ABareme, TypeGenreDevoirFacultatif AGenre) const;
  static std::vector<uint32_t> NumerosEleves(const TypeTableauDeNotes& ATableau);
  TypeTableauDeNotes MoyennesParEleve(std::span<const TypeTableauDeNotes> AListe, TypeNote ABareme, TypeArrondi AArrondi,
                                      TypeCoefficient ACoefficient, bool ACommeBonus, TypeCoefficient ACoefNoteHaute,
                                      TypeCoefficient ACoefNoteBasse) const;
  static double CalculerMalus(double ADuree, double ADureeTotale, int32_t APas, double AMalusParPas);

private:
  TParametresNotation* FParametresNotation;  // not owned
};

}  // namespace qv
