// The program's time base: milliseconds of a monotonic clock, which neither jumps with the
// wall clock nor wraps, for deadlines and durations; and the forms a deadline takes when it
// must outlive the process or travel: UTC milliseconds since 1601-01-01, date-times (days
// since 1899-12-30) and ISO 8601 text ("2024-05-01T12:00:00.000Z").
#pragma once

#include <ctime>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/Horodatage.h"

namespace qv {

// A plain read of the monotonic clock: no allocation, no lock.
inline uint64_t TickCountCourant() {
  timespec T{};
  ::clock_gettime(CLOCK_MONOTONIC, &T);
  return static_cast<uint64_t>(T.tv_sec) * 1000u + static_cast<uint64_t>(T.tv_nsec) / 1000000u;
}

// Milliseconds from 1601-01-01 to 1970-01-01.
inline constexpr int64_t KDecalageUtcMsUnix = 11644473600000;
// Days from 1601-01-01 to 1899-12-30.
inline constexpr int64_t KJours1601A1899 = 109205;
// The wait time-out that never ends.
inline constexpr uint32_t KAttenteInfinie = 0xFFFFFFFFu;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int64_t JoursDepuis1970(int64_t AAnnee, unsigned AMois, unsigned AJour);

int64_t HeureUtcEnMs();
int64_t TickVersUtcMs(int64_t ATick);
int64_t UtcMsVersTick(int64_t AUtcMs);
double UtcMsVersDateTime(int64_t AUtcMs, bool AEnUtc);
int64_t DateTimeVersUtcMs(double ADateTime, bool AEnUtc);
// Refused with the system-error template when the value has no calendar form (negative).
TypeHorodatage UtcMsVersSystemTime(int64_t AUtcMs);
// Refused with the system-error template when a field is out of its range.
int64_t SystemTimeVersUtcMs(const TypeHorodatage& AHorodatage);
std::string UtcMsVersIso8601(int64_t AUtcMs);
// Exactly "YYYY-MM-DDThh:mm:ss.mmmZ"; anything else is refused.
int64_t Iso8601VersUtcMs(std::string_view ATexte);
double TickVersDateTime(int64_t ATick, bool AEnUtc);
int64_t DateTimeVersTick(double ADateTime, bool AEnUtc);
std::string TickVersIso8601(int64_t ATick);
int64_t Iso8601VersTick(std::string_view ATexte);
// The delay as a wait time-out: itself when positive, else KAttenteInfinie.
uint32_t DelaiVersAttente(int64_t ADelai);

}  // namespace qv
