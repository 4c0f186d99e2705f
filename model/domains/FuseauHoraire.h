// Local times of a time zone to UTC. Zones are kept in the stored form of the Windows
// time-zone record (bias, names and change dates); the zone named by the record's
// standard name is taken from the system's zone database, else built from its rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/domains/Calendrier.h"

namespace qv {

// A date in the record's field layout (a yearless change date when wYear is 0:
// wDay-th wDayOfWeek of wMonth, 5 meaning the last).
struct TypeSystemTime {
  uint16_t wYear = 0, wMonth = 0, wDayOfWeek = 0, wDay = 0, wHour = 0, wMinute = 0, wSecond = 0, wMilliseconds = 0;
};

// Biases in minutes, UTC = local time + bias; names in UTF-16 units, zero-terminated.
struct TypeFuseauHoraire {
  int32_t Bias = 0;
  char16_t StandardName[32] = {};
  TypeSystemTime StandardDate;
  int32_t StandardBias = 0;
  char16_t DaylightName[32] = {};
  TypeSystemTime DaylightDate;
  int32_t DaylightBias = 0;

  std::string NomStandard() const;
  void SetNomStandard(std::string_view ANom);
};
static_assert(sizeof(TypeFuseauHoraire) == 172);

class TMethodesFuseauHoraire {
public:
  TMethodesFuseauHoraire() = delete;
  // False for a local time that does not exist (spring-forward gap) or exists twice
  // (fall-back overlap) in the zone.
  static bool TryTempsEnTempsUtc(TDateTime ATempsLocal, const TypeFuseauHoraire& AFuseau, TDateTime& ATempsUtc);
  static TDateTime TempsEnTempsUtc(TDateTime ATempsLocal, const TypeFuseauHoraire& AFuseau);
};

}  // namespace qv
