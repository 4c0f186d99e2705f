// The current time broken down to the millisecond, local or UTC, as the traces and daily
// logs stamp their lines (the fields of the system's SYSTEMTIME).
#pragma once

#include <cstdint>
#include <optional>

namespace qv {

struct TypeHorodatage {
  uint16_t Annee = 0;
  uint16_t Mois = 0;
  uint16_t JourSemaine = 0;  // 0 = Sunday
  uint16_t Jour = 0;
  uint16_t Heure = 0;
  uint16_t Minute = 0;
  uint16_t Seconde = 0;
  uint16_t Millisecondes = 0;
};

TypeHorodatage MaintenantLocal();
TypeHorodatage MaintenantUtc();
// AMillisecondesUnix: milliseconds since 1970-01-01 UTC.
TypeHorodatage HorodatageUtc(int64_t AMillisecondesUnix);

using TDateTime = double;
// The current local time as a TDateTime (days since 1899-12-30): the process's one clock,
// which tests fix (nullopt gives the system's time back).
TDateTime Maintenant();
void FixerMaintenant(std::optional<TDateTime> AMaintenant);

}  // namespace qv
