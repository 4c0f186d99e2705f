#include "core/base/BaseDeTemps.h"

#include <cerrno>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "core/base/ErreurSysteme.h"
#include "core/base/Exceptions.h"
#include "core/base/Formater.h"

namespace qv {

namespace {

constexpr int64_t KMsParJour = 86400000;
// Days from 1601-01-01 to 1970-01-01.
constexpr int64_t KJours1601A1970 = KDecalageUtcMsUnix / KMsParJour;

bool EstBissextile(unsigned AAnnee) { return (AAnnee % 4 == 0 && AAnnee % 100 != 0) || AAnnee % 400 == 0; }

unsigned JoursDuMois(unsigned AAnnee, unsigned AMois) {
  static constexpr unsigned KJours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return AMois == 2 && EstBissextile(AAnnee) ? 29 : KJours[AMois - 1];
}

// The offset of local time from UTC, in ms, at the given UTC instant (Unix ms).
int64_t DecalageLocalMs(int64_t AUnixMs) {
  const std::time_t LSecondes = static_cast<std::time_t>(std::floor(static_cast<double>(AUnixMs) / 1000.0));
  std::tm LTm{};
  if (!localtime_r(&LSecondes, &LTm)) return 0;
  return static_cast<int64_t>(LTm.tm_gmtoff) * 1000;
}

int LireEntier(std::string_view ATexte) {
  int LValeur = 0;
  for (const char C : ATexte) {
    if (C < '0' || C > '9') throw EConvertError(Formater("'%s' n'est pas une valeur entière correcte", {std::string(ATexte)}));
    LValeur = LValeur * 10 + (C - '0');
  }
  return LValeur;
}

}  // namespace

int64_t JoursDepuis1970(int64_t AAnnee, unsigned AMois, unsigned AJour) {
  AAnnee -= AMois <= 2;
  const int64_t LEre = (AAnnee >= 0 ? AAnnee : AAnnee - 399) / 400;
  const auto LAnneeEre = static_cast<unsigned>(AAnnee - LEre * 400);
  const unsigned LJourAnnee = (153 * (AMois > 2 ? AMois - 3 : AMois + 9) + 2) / 5 + AJour - 1;
  const unsigned LJourEre = LAnneeEre * 365 + LAnneeEre / 4 - LAnneeEre / 100 + LJourAnnee;
  return LEre * 146097 + static_cast<int64_t>(LJourEre) - 719468;
}

int64_t HeureUtcEnMs() {
  timespec T{};
  ::clock_gettime(CLOCK_REALTIME, &T);
  return static_cast<int64_t>(T.tv_sec) * 1000 + T.tv_nsec / 1000000 + KDecalageUtcMsUnix;
}

int64_t TickVersUtcMs(int64_t ATick) { return ATick + HeureUtcEnMs() - static_cast<int64_t>(TickCountCourant()); }

int64_t UtcMsVersTick(int64_t AUtcMs) { return AUtcMs + static_cast<int64_t>(TickCountCourant()) - HeureUtcEnMs(); }

double UtcMsVersDateTime(int64_t AUtcMs, bool AEnUtc) {
  const int64_t LMs = AEnUtc ? AUtcMs : AUtcMs + DecalageLocalMs(AUtcMs - KDecalageUtcMsUnix);
  return static_cast<double>(LMs) / static_cast<double>(KMsParJour) - static_cast<double>(KJours1601A1899);
}

int64_t DateTimeVersUtcMs(double ADateTime, bool AEnUtc) {
  const double LMs = (ADateTime + static_cast<double>(KJours1601A1899)) * static_cast<double>(KMsParJour);
  // Beyond the range of the file time, the value has no meaning (and llround none either).
  if (!std::isfinite(LMs) || std::fabs(LMs) > 9.2e14) throw ERangeError(fmt::format("Date et heure hors limites : {}", ADateTime));
  int64_t LUtcMs = std::llround(LMs);
  if (!AEnUtc) {
    // The offset is the one in force at the UTC instant found; a second pass settles the
    // instants near a change of offset.
    const int64_t LLocalUnix = LUtcMs - KDecalageUtcMsUnix;
    int64_t LUnix = LLocalUnix - DecalageLocalMs(LLocalUnix);
    LUnix = LLocalUnix - DecalageLocalMs(LUnix);
    LUtcMs = LUnix + KDecalageUtcMsUnix;
  }
  return LUtcMs;
}

TypeHorodatage UtcMsVersSystemTime(int64_t AUtcMs) {
  // A file time is a signed 64-bit count of 100 ns: negative ones have no calendar form.
  if (AUtcMs < 0 || AUtcMs > INT64_MAX / 10000) LeverErreurSysteme("FileTimeToSystemTime", EINVAL);
  return HorodatageUtc(AUtcMs - KDecalageUtcMsUnix);
}

int64_t SystemTimeVersUtcMs(const TypeHorodatage& H) {
  const bool LValide = H.Annee >= 1601 && H.Annee <= 30827 && H.Mois >= 1 && H.Mois <= 12 && H.Jour >= 1 &&
                       H.Jour <= JoursDuMois(H.Annee, H.Mois) && H.Heure < 24 && H.Minute < 60 && H.Seconde < 60 &&
                       H.Millisecondes < 1000;
  if (!LValide) LeverErreurSysteme("SystemTimeToFileTime", EINVAL);
  const int64_t LJours = JoursDepuis1970(H.Annee, H.Mois, H.Jour) + KJours1601A1970;
  return ((LJours * 24 + H.Heure) * 60 + H.Minute) * 60000 + H.Seconde * 1000 + H.Millisecondes;
}

std::string UtcMsVersIso8601(int64_t AUtcMs) {
  const TypeHorodatage H = UtcMsVersSystemTime(AUtcMs);
  return fmt::format("{:04d}-{:02d}-{:02d}T{:02d}:{:02d}:{:02d}.{:03d}Z", H.Annee, H.Mois, H.Jour, H.Heure, H.Minute,
                     H.Seconde, H.Millisecondes);
}

int64_t Iso8601VersUtcMs(std::string_view ATexte) {
  const bool LForme = ATexte.size() == 24 && ATexte[4] == '-' && ATexte[7] == '-' && ATexte[10] == 'T' &&
                      ATexte[13] == ':' && ATexte[16] == ':' && ATexte[19] == '.' && ATexte[23] == 'Z';
  if (!LForme)
    throw Exception(Formater("'%s' ne correspond pas à une date et une heure correctes", {std::string(ATexte)}));
  TypeHorodatage H;
  H.Annee = static_cast<uint16_t>(LireEntier(ATexte.substr(0, 4)));
  H.Mois = static_cast<uint16_t>(LireEntier(ATexte.substr(5, 2)));
  H.Jour = static_cast<uint16_t>(LireEntier(ATexte.substr(8, 2)));
  H.Heure = static_cast<uint16_t>(LireEntier(ATexte.substr(11, 2)));
  H.Minute = static_cast<uint16_t>(LireEntier(ATexte.substr(14, 2)));
  H.Seconde = static_cast<uint16_t>(LireEntier(ATexte.substr(17, 2)));
  H.Millisecondes = static_cast<uint16_t>(LireEntier(ATexte.substr(20, 3)));
  return SystemTimeVersUtcMs(H);
}

double TickVersDateTime(int64_t ATick, bool AEnUtc) { return UtcMsVersDateTime(TickVersUtcMs(ATick), AEnUtc); }

int64_t DateTimeVersTick(double ADateTime, bool AEnUtc) { return UtcMsVersTick(DateTimeVersUtcMs(ADateTime, AEnUtc)); }

std::string TickVersIso8601(int64_t ATick) { return UtcMsVersIso8601(TickVersUtcMs(ATick)); }

int64_t Iso8601VersTick(std::string_view ATexte) { return UtcMsVersTick(Iso8601VersUtcMs(ATexte)); }

uint32_t DelaiVersAttente(int64_t ADelai) {
  if (ADelai <= 0) return KAttenteInfinie;
  // A delay beyond 32 bits waits as long as it can rather than wrap to a short one.
  return ADelai >= KAttenteInfinie ? KAttenteInfinie - 1 : static_cast<uint32_t>(ADelai);
}

}  // namespace qv
