#include "core/base/Horodatage.h"

#include <ctime>

namespace qv {

namespace {

TypeHorodatage Decomposer(const std::tm& ATm, int64_t AMillisecondes) {
  TypeHorodatage H;
  H.Annee = static_cast<uint16_t>(ATm.tm_year + 1900);
  H.Mois = static_cast<uint16_t>(ATm.tm_mon + 1);
  H.JourSemaine = static_cast<uint16_t>(ATm.tm_wday);
  H.Jour = static_cast<uint16_t>(ATm.tm_mday);
  H.Heure = static_cast<uint16_t>(ATm.tm_hour);
  H.Minute = static_cast<uint16_t>(ATm.tm_min);
  H.Seconde = static_cast<uint16_t>(ATm.tm_sec);
  H.Millisecondes = static_cast<uint16_t>(AMillisecondes);
  return H;
}

int64_t MillisecondesUnix() {
  timespec T{};
  clock_gettime(CLOCK_REALTIME, &T);
  return static_cast<int64_t>(T.tv_sec) * 1000 + T.tv_nsec / 1000000;
}

int64_t ModuloPositif(int64_t A, int64_t B) { return ((A % B) + B) % B; }

}  // namespace

TypeHorodatage HorodatageUtc(int64_t AMillisecondesUnix) {
  const std::time_t LSecondes = static_cast<std::time_t>((AMillisecondesUnix - ModuloPositif(AMillisecondesUnix, 1000)) / 1000);
  std::tm LTm{};
  gmtime_r(&LSecondes, &LTm);
  return Decomposer(LTm, ModuloPositif(AMillisecondesUnix, 1000));
}

TypeHorodatage MaintenantUtc() { return HorodatageUtc(MillisecondesUnix()); }

namespace {
std::optional<TDateTime>& MaintenantFixe() {
  static std::optional<TDateTime> L;
  return L;
}
}  // namespace

void FixerMaintenant(std::optional<TDateTime> AMaintenant) { MaintenantFixe() = AMaintenant; }

TDateTime Maintenant() {
  if (MaintenantFixe()) return *MaintenantFixe();
  const int64_t LMs = MillisecondesUnix();
  const std::time_t LSecondes = static_cast<std::time_t>(LMs / 1000);
  std::tm LTm{};
  localtime_r(&LSecondes, &LTm);
  // The local wall time read as if it were UTC gives the day count of the local date.
  const int64_t LLocalUnix = static_cast<int64_t>(timegm(&LTm));
  constexpr double KJoursJusqua1970 = 25569.0;
  return KJoursJusqua1970 + (static_cast<double>(LLocalUnix) + static_cast<double>(LMs % 1000) / 1000.0) / 86400.0;
}

TypeHorodatage MaintenantLocal() {
  const int64_t LMs = MillisecondesUnix();
  const std::time_t LSecondes = static_cast<std::time_t>(LMs / 1000);
  std::tm LTm{};
  localtime_r(&LSecondes, &LTm);
  return Decomposer(LTm, LMs % 1000);
}

}  // namespace qv
