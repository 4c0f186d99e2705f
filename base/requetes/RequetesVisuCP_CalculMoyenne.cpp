// Display texts of marks and averages.
#include "base/requetes/RequetesVisuCP_CalculMoyenne.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cmath>

#include "core/base/Langues.h"
#include "model/domains/MethodesMathematique.h"

namespace qv {

namespace {

struct TypeTexteCode {
  uint64_t Code;
  const char* Long;
  const char* Court;
};
constexpr TypeTexteCode KTextesCodes[] = {
    {KNoteAbsent, "Abs", "AB"},         {KNoteDispense, "Disp", "DI"},        {KNoteNonNote, "N.Not", "NN"},
    {KNoteInapte, "Inap", "DI"},        {KNoteNonRendu, "N.Rdu", "NN"},       {KNoteAbsentZero, "Abs*", "AB"},
    {KNoteNonRenduZero, "N.Rdu*", "NN"},
};
constexpr const char* KTexteNonNoteNC = "NC";
constexpr const char* KSuffixeFelicitations = "+";
constexpr const char* KTexteNoteMasquee = "xx,xx";
// With no rounding step the marks are unrounded: they are shown to the hundredth.
constexpr int32_t KDecimalesSansPrecision = 2;

}  // namespace

std::string SeparateurDecimalPrefere() {
  const TypeLangues LLangues = GetLanguesUIPreferees();
  const uint16_t LLangue = LLangues.empty() ? LangueUtilisateurParDefaut() : LLangues.front();
  // Main thread only, and the language rarely changes: the last answer is kept.
  static uint16_t GLangue = 0;
  static std::string GSeparateur;
  if (LLangue == GLangue && !GSeparateur.empty()) return GSeparateur;
  char LNom[85] = {};
  UErrorCode S = U_ZERO_ERROR;
  uloc_getLocaleForLCID(LLangue, LNom, sizeof LNom, &S);
  if (U_FAILURE(S) || S == U_STRING_NOT_TERMINATED_WARNING) LNom[0] = 0;
  S = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols LSymboles(icu::Locale(LNom[0] ? LNom : "fr"), S);
  std::string LSeparateur;
  if (U_SUCCESS(S)) LSymboles.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(LSeparateur);
  if (LSeparateur.empty()) LSeparateur = ",";
  GLangue = LLangue;
  GSeparateur = LSeparateur;
  return LSeparateur;
}

std::string FormaterAvecMasque(double AValeur, const std::string& AMasque, const std::string& ASeparateur) {
  const size_t LPoint = AMasque.find('.');
  const std::string LEntier = AMasque.substr(0, LPoint);
  const std::string LDecimales = LPoint == std::string::npos ? std::string() : AMasque.substr(LPoint + 1);
  const int LChiffresEntiers = static_cast<int>(std::count(LEntier.begin(), LEntier.end(), '0'));
  const int LObligatoires = static_cast<int>(std::count(LDecimales.begin(), LDecimales.end(), '0'));
  const int LDecimalesMax = static_cast<int>(LDecimales.size());
  // The value to 15 significant digits, then rounded half away from zero on those digits,
  // as marks are read: 12.25 to one decimal is 12.3.
  const double LAbsolue = std::fabs(AValeur);
  const int LChiffres = LAbsolue >= 1 ? static_cast<int>(std::floor(std::log10(LAbsolue))) + 1 : 1;
  const std::string T = fmt::format("{:.{}f}", LAbsolue, std::max(0, 15 - LChiffres));
  std::string LPartieEntiere = T, LPartieDecimale;
  if (const size_t P = T.find('.'); P != std::string::npos) {
    LPartieEntiere = T.substr(0, P);
    LPartieDecimale = T.substr(P + 1);
  }
  if (static_cast<int>(LPartieDecimale.size()) > LDecimalesMax) {
    const bool LHausse = LPartieDecimale[static_cast<size_t>(LDecimalesMax)] >= '5';
    LPartieDecimale.resize(static_cast<size_t>(LDecimalesMax));
    std::string LChiffresSeuls = LPartieEntiere + LPartieDecimale;
    for (size_t I = LChiffresSeuls.size(); LHausse && I-- > 0;) {
      if (LChiffresSeuls[I] != '9') {
        ++LChiffresSeuls[I];
        break;
      }
      LChiffresSeuls[I] = '0';
      if (I == 0) LChiffresSeuls.insert(0, "1");
    }
    LPartieDecimale = LChiffresSeuls.substr(LChiffresSeuls.size() - LPartieDecimale.size());
    LPartieEntiere = LChiffresSeuls.substr(0, LChiffresSeuls.size() - LPartieDecimale.size());
  }
  while (static_cast<int>(LPartieDecimale.size()) > LObligatoires && LPartieDecimale.back() == '0') LPartieDecimale.pop_back();
  if (LPartieEntiere == "0" && LChiffresEntiers == 0) LPartieEntiere.clear();
  while (static_cast<int>(LPartieEntiere.size()) < LChiffresEntiers) LPartieEntiere.insert(0, "0");
  std::string R = LPartieEntiere;
  if (!LPartieDecimale.empty()) R += ASeparateur + LPartieDecimale;
  const bool LNul = std::none_of(R.begin(), R.end(), [](char C) { return C >= '1' && C <= '9'; });
  if (AValeur < 0 && !LNul) R.insert(0, "-");
  return R;
}

int32_t TRequetesVisuCPCalculMoyenne::NombreDecimales() {
  const int32_t N = FRequetesCalculMoyenne->InvPrecisionNotation();
  if (N != FInvPrecisionCache || FInvPrecisionCache == 0) {
    FInvPrecisionCache = N;
    FNombreDecimalesCache =
        N <= 0 ? KDecimalesSansPrecision
               : TMethodesMathematique::DoubleEnEntier(static_cast<double>(std::log10(static_cast<float>(N))), maSuperieur);
  }
  return FNombreDecimalesCache;
}

std::string TRequetesVisuCPCalculMoyenne::FormatMasque(bool AZeros, bool AZeroDevant) {
  std::string R = AZeroDevant ? "00." : "0.";
  R.append(static_cast<size_t>(NombreDecimales()), AZeros ? '0' : '#');
  return R;
}

std::string TRequetesVisuCPCalculMoyenne::FormaterNombre(double AValeur, bool AZeroDevant, bool AZeros) {
  return FormaterAvecMasque(AValeur, FormatMasque(AZeros, AZeroDevant), SeparateurDecimalPrefere());
}

std::string TRequetesVisuCPCalculMoyenne::TexteNote(TypeNote ANote, bool AZeroDevant, bool ACodesCourts, bool AZeros,
                                                    bool ANonNoteCommeNC) {
  const uint64_t B = BitsNote(ANote);
  for (const TypeTexteCode& C : KTextesCodes) {
    if (C.Code != B) continue;
    if (ACodesCourts) return C.Court;
    return B == KNoteNonNote && ANonNoteCommeNC ? KTexteNonNoteNC : C.Long;
  }
  if (B == KNoteFelicitations) {
    std::string R = FormaterNombre(FRequetesCalculMoyenne->BaremeNotation(), false, true);
    if (FRequetesCalculMoyenne->NotePlusActivee()) R += KSuffixeFelicitations;
    return R;
  }
  if (B == KNoteXX) return KTexteNoteMasquee;
  if (NoteEstNumerique(ANote)) return FormaterNombre(ANote, AZeroDevant, AZeros);
  return {};
}

std::string TRequetesVisuCPCalculMoyenne::TexteMoyenne(TypeNote AMoyenne, bool AZeros) {
  if (BitsNote(AMoyenne) == KNoteXX) return KTexteNoteMasquee;
  if (NoteEstNumerique(AMoyenne)) return FormaterNombre(AMoyenne, false, AZeros);
  return {};
}

}  // namespace qv
