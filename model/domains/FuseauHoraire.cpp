// Time zones through ICU.
#include "model/domains/FuseauHoraire.h"

#include <unicode/basictz.h>
#include <unicode/simpletz.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"

namespace qv {

namespace {
constexpr double KMsParJour = 86400000.0;
constexpr int64_t KDecalageUnix = 25569;

icu::UnicodeString NomIcu(const char16_t (&ANom)[32]) {
  int32_t N = 0;
  while (N < 32 && ANom[N] != 0) ++N;
  return icu::UnicodeString(ANom, N);
}

// ICU rule of a yearless change date of the record.
struct TypeRegle {
  int8_t Mois, SemaineDuMois, JourDeSemaine;
  int32_t Heure;
};
TypeRegle Regle(const TypeSystemTime& D) {
  return {static_cast<int8_t>(D.wMonth - 1), static_cast<int8_t>(D.wDay >= 5 ? -1 : D.wDay), static_cast<int8_t>(D.wDayOfWeek + 1),
          ((D.wHour * 60 + D.wMinute) * 60 + D.wSecond) * 1000 + D.wMilliseconds};
}

std::unique_ptr<icu::BasicTimeZone> CreerZone(const TypeFuseauHoraire& F) {
  UErrorCode LStatut = U_ZERO_ERROR;
  icu::UnicodeString LIana;
  icu::TimeZone::getIDForWindowsID(NomIcu(F.StandardName), nullptr, LIana, LStatut);
  if (U_SUCCESS(LStatut) && !LIana.isEmpty()) {
    std::unique_ptr<icu::TimeZone> LZone(icu::TimeZone::createTimeZone(LIana));
    if (auto* LBasique = dynamic_cast<icu::BasicTimeZone*>(LZone.get())) {
      LZone.release();
      return std::unique_ptr<icu::BasicTimeZone>(LBasique);
    }
  }
  const int32_t LBrut = -(F.Bias + F.StandardBias) * 60000;
  if (F.DaylightDate.wMonth == 0 || F.StandardDate.wMonth == 0 || F.DaylightDate.wYear != 0)
    return std::make_unique<icu::SimpleTimeZone>(LBrut, NomIcu(F.StandardName));
  const TypeRegle D = Regle(F.DaylightDate), S = Regle(F.StandardDate);
  LStatut = U_ZERO_ERROR;
  auto LZone = std::make_unique<icu::SimpleTimeZone>(LBrut, NomIcu(F.StandardName), D.Mois, D.SemaineDuMois, D.JourDeSemaine, D.Heure,
                                                     S.Mois, S.SemaineDuMois, S.JourDeSemaine, S.Heure,
                                                     (F.StandardBias - F.DaylightBias) * 60000, LStatut);
  if (U_FAILURE(LStatut)) return nullptr;
  return LZone;
}
}  // namespace

std::string TypeFuseauHoraire::NomStandard() const {
  std::string LNom;
  NomIcu(StandardName).toUTF8String(LNom);
  return LNom;
}

void TypeFuseauHoraire::SetNomStandard(std::string_view ANom) {
  const icu::UnicodeString LNom = icu::UnicodeString::fromUTF8(icu::StringPiece(ANom.data(), static_cast<int32_t>(ANom.size())));
  for (int32_t I = 0; I < 32; ++I) StandardName[I] = I < 31 && I < LNom.length() ? LNom.charAt(I) : u'\0';
}

bool TMethodesFuseauHoraire::TryTempsEnTempsUtc(TDateTime ATempsLocal, const TypeFuseauHoraire& AFuseau, TDateTime& ATempsUtc) {
  const std::unique_ptr<icu::BasicTimeZone> LZone = CreerZone(AFuseau);
  if (!LZone || !std::isfinite(ATempsLocal)) return false;
  const UDate LLocal = std::round((ATempsLocal - KDecalageUnix) * KMsParJour);
  UErrorCode LStatut = U_ZERO_ERROR;
  int32_t LBrut1, LEte1, LBrut2, LEte2;
  LZone->getOffsetFromLocal(LLocal, UCAL_TZ_LOCAL_FORMER, UCAL_TZ_LOCAL_FORMER, LBrut1, LEte1, LStatut);
  LZone->getOffsetFromLocal(LLocal, UCAL_TZ_LOCAL_LATTER, UCAL_TZ_LOCAL_LATTER, LBrut2, LEte2, LStatut);
  // In a gap or an overlap the two readings of the wall time differ.
  if (U_FAILURE(LStatut) || LBrut1 + LEte1 != LBrut2 + LEte2) return false;
  const UDate LUtc = LLocal - (LBrut1 + LEte1);
  int32_t LBrut, LEte;
  LZone->getOffset(LUtc, false, LBrut, LEte, LStatut);
  if (U_FAILURE(LStatut) || LUtc + LBrut + LEte != LLocal) return false;
  ATempsUtc = LUtc / KMsParJour + KDecalageUnix;
  return true;
}

TDateTime TMethodesFuseauHoraire::TempsEnTempsUtc(TDateTime ATempsLocal, const TypeFuseauHoraire& AFuseau) {
  TDateTime LUtc;
  if (TryTempsEnTempsUtc(ATempsLocal, AFuseau, LUtc)) return LUtc;
  if (!std::isfinite(ATempsLocal)) ATempsLocal = 0;
  const double LMs = std::round((ATempsLocal - std::floor(ATempsLocal)) * KMsParJour);
  const auto LSecondes = static_cast<int64_t>(LMs / 1000);
  const std::string LHeure = FormaterDate(ATempsLocal, "dd/mm/yyyy") +
                             Formater(" %.2d:%.2d:%.2d", {LSecondes / 3600, LSecondes / 60 % 60, LSecondes % 60});
  throw Exception(Formater("L'heure %s n'est pas valide ou est ambigüe dans le fuseau horaire \"%s\".", {LHeure, AFuseau.NomStandard()}));
}

}  // namespace qv
