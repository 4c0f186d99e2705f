// The working days of a planning base's week grid: a one-byte day set owned by the time
// parameters, whose changes snapshot and publish through them ("JOUROUVRES"), and the
// conversions between weekdays and their rank and places in the grid.
#pragma once

#include <cstdint>
#include <vector>

#include "model/domains/Jours.h"

namespace qv {

class TParametresBase;

class TJoursOuvres : public TJours {
public:
  // Monday to Saturday.
  explicit TJoursOuvres(TParametresBase* AParametresBase);

  // With a publisher on the owner: snapshot first, then the value, then "JOUROUVRES" is
  // published, even when the value did not change. Never a command.
  void SetValeur(TypeEnsembleJoursQV AJours) override;
  // The value alone, for reads and rollbacks.
  void RestaurerValeur(TypeEnsembleJoursQV AJours) { TJours::SetValeur(AJours); }

  bool EstUnJourOuvre(TDateTime ADate) const { return Contient(ADate); }
  bool EstUnJourOuvre(int32_t AJourQV) const { return AJourQV <= 7 && Contient(AJourQV); }
  // The nearest working day strictly before / after; ADate when no day works.
  TDateTime GetPrecedantJourOuvre(TDateTime ADate) const;
  TDateTime GetProchainJourOuvre(TDateTime ADate) const;
  // The weekday of the working day of that rank (0-based); Monday when there is none.
  TypeJourQV IJourDansLaGrilleEnIJourQV(int32_t AJourDansLaGrille) const;
  // The rank of the day among the working days; negative before the first working day.
  int8_t IJourQVEnIJourDansLaGrille(int32_t AJourQV) const;
  // The places of that day in the week grid.
  std::vector<int32_t> JourQVEnPlace(int32_t AJourQV, int32_t APlacesParJour) const;
  int32_t PremierePlaceDeJourQV(int32_t AJourQV, int32_t APlacesParJour) const;

private:
  // Working days from the first working day up to the day before AJourQV.
  int32_t JoursOuvresAvant(int32_t AJourQV) const;

  TParametresBase* FParametresBase;  // not owned: the owner
};

}  // namespace qv
