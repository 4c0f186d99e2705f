#include "base/tables/RequetesVisu_Ponderation.h"

#include <cmath>

namespace qv {

namespace {

// Translatable texts; French is the development language and every translation's fallback.
constexpr const char* KFormatHeureMinuteSeconde = "%0:dh %1:2dmin %2:2ds";
constexpr const char* KFormatHeureMinute = "%0:dh %1:dmin";
constexpr const char* KFormatHeure = "%dh";

// Products by 60 and 3600 of an Integer leave 32 bits: the whole computation runs on 64.
struct TypeHeures {
  int64_t H = 0, M = 0, S = 0;
};
TypeHeures Heures(int64_t N, int64_t D) {
  TypeHeures L;
  L.H = N / D;
  L.M = ((N - D * L.H) * 60) / D;
  L.S = ((N - D * L.H) * 3600 - L.M * 60 * D) / D;
  return L;
}

std::string TexteHeures(int64_t N, int64_t D, bool AAvecSecondes) {
  const TypeHeures L = Heures(N, D);
  if (AAvecSecondes && L.S != 0) return Formater(KFormatHeureMinuteSeconde, {L.H, L.M, L.S});
  if (L.M != 0) return Formater(KFormatHeureMinute, {L.H, L.M});
  return Formater(KFormatHeure, {L.H});
}

}  // namespace

std::string TRequetesVisuPonderation::FormaterPonderation(const TypePonderation& APonderation,
                                                          TypeFormatPonderationStr AFormat, const TFormatSettings& ASettings) {
  // Denominator 0: the value 0, written as 0/1 would be.
  const bool LNulle = APonderation.Denominateur == 0;
  const int64_t N = LNulle ? 0 : APonderation.Numerateur;
  const int64_t D = LNulle ? 1 : APonderation.Denominateur;
  switch (AFormat) {
    case FPDefaut: return std::to_string(N * 60 / D);
    case FPHeureMinuteSeconde: return TexteHeures(N, D, true);
    case FPHeureMinute: return TexteHeures(N, D, false);
    case FPFraction:
      if (N == 0) return "0";
      if (D == 1) return std::to_string(N);
      return std::to_string(N) + "/" + std::to_string(D);
    case FPNumerateur: return std::to_string(APonderation.Numerateur);
    case FPDenominateur: return std::to_string(APonderation.Denominateur);
    case FPReelAvec3Decimales:
    case FPReelAvecIndicateurApprox: {
      const double LValeur = ValeurPonderation(APonderation);
      std::string L = Formater("%.3f", {LValeur}, ASettings);
      if (AFormat == FPReelAvecIndicateurApprox && std::round(LValeur * 1000.0) / 1000.0 != LValeur) L += "...";
      return L;
    }
  }
  return {};
}

std::string TRequetesVisuPonderation::TextePonderation(uint32_t ANumero, TypeFormatPonderationStr AFormat,
                                                       bool AVideSiReference) const {
  if (!FPonderations) return {};
  if (AVideSiReference && ANumero != 0 && ANumero == FPonderations->NumeroPonderationReference) return {};
  const TypePonderation* L = FPonderations->ArticleDeNumero(ANumero, mlNil);
  return L ? FormaterPonderation(*L, AFormat) : std::string();
}

}  // namespace qv
