// For the web-space input of unavailabilities: which parts of each working day (the
// morning, the lunch break, the afternoon) a resource has wholly or partly unavailable, and
// on which weeks, from its unavailability records, the time grid and the half-board break.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/domains/Domaine.h"

namespace qv {

class TParametresTemps;
class TParametresDemiPension;

// One unavailability of the resource: places of the week, inclusive, on some weeks.
struct TypeIndisponibilitePlaces {
  int32_t PlaceDebut = 0;
  int32_t PlaceFin = 0;
  TypeDomaine Domaine;
};

// The shape of the days the periods are cut from.
struct TypeGrillePeriodesJour {
  int32_t PlacesParJour = 0;
  std::vector<int32_t> JoursOuvres;  // weekdays 1 (Monday) to 7, in grid order
  int32_t NombreSemaines = 0;
  int32_t DebutDemiPension = 0;   // first place of the break within a day
  int32_t FinDemiPension = 0;     // first place after it
  // The break is a period of its own when this setting is set and odd; otherwise the
  // afternoon starts at the break.
  uint32_t IntervalleDemiPension = 0;

  // The half-board parameters hold no interval setting yet: without one the break belongs
  // to the afternoon.
  static TypeGrillePeriodesJour DepuisParametres(TParametresTemps& ATemps, TParametresDemiPension& ADemiPension);
};

using TypeDomainesParJour = std::array<TypeDomaine, 7>;  // Monday first

struct TypePeriodesIndisponibles {
  TypeDomainesParJour MatinComplet, DejeunerComplet, ApresMidiComplet;
  TypeDomainesParJour MatinPartiel, DejeunerPartiel, ApresMidiPartiel;
  friend bool operator==(const TypePeriodesIndisponibles&, const TypePeriodesIndisponibles&) = default;
};

// Adds to APeriodes (the caller starts them empty) the weeks of the year in which each
// period of each working day meets the resource's unavailabilities: wholly when one stretch
// of unavailable places covers it, partly otherwise. A record that ends before it starts is
// ignored; overlapping records, and records that follow one another within a day, count as
// one stretch.
void PeriodesIndisponiblesParJour(const TypeGrillePeriodesJour& AGrille,
                                  std::span<const TypeIndisponibilitePlaces> AIndisponibilites,
                                  TypePeriodesIndisponibles& APeriodes);

}  // namespace qv
