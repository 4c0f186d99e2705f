#include "core/base/Formater.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/base/Exceptions.h"
#include "core/base/Utf16.h"

namespace qv {

TValeurFormat& TValeurFormat::operator=(const TValeurFormat& A) {
  FGenre = A.FGenre;
  FSigne = A.FSigne;
  FLarge = A.FLarge;
  FEntier = A.FEntier;
  FReel = A.FReel;
  FCaractere = A.FCaractere;
  // A one-character text views the copy's own character.
  FTexte = A.FTexte.data() == &A.FCaractere ? std::string_view(&FCaractere, 1) : A.FTexte;
  return *this;
}

uint64_t TValeurFormat::Naturel() const {
  if (FSigne && !FLarge) return static_cast<uint32_t>(static_cast<int32_t>(FEntier));
  return static_cast<uint64_t>(FEntier);
}

const TFormatSettings& FormatSettingsParDefaut() {
  static const TFormatSettings LSettings;
  return LSettings;
}

namespace {

constexpr int KPrecisionReelsParDefaut = 15;

// One directive being read: its text serves the error messages.
class TLecteurFormat {
public:
  TLecteurFormat(std::string_view AFormat, std::span<const TValeurFormat> AArguments, const TFormatSettings& ASettings)
      : FFormat(AFormat), FArguments(AArguments), FSettings(ASettings) {}

  std::string Executer() {
    std::string LResultat;
    LResultat.reserve(FFormat.size() + 16);
    size_t P = 0;
    while (P < FFormat.size()) {
      const size_t LPourcent = FFormat.find('%', P);
      LResultat.append(FFormat.substr(P, LPourcent - P));
      if (LPourcent == std::string_view::npos) break;
      P = LPourcent + 1;
      if (P < FFormat.size() && FFormat[P] == '%') {
        LResultat += '%';
        ++P;
        continue;
      }
      P = Directive(P, LResultat);
    }
    return LResultat;
  }

private:
  [[noreturn]] void Invalide() const {
    throw EConvertError(fmt::format("Le format '{}' est incorrect ou incompatible avec l'argument", FFormat));
  }

  const TValeurFormat& Argument() {
    if (FProchain >= FArguments.size())
      throw EConvertError(fmt::format("Aucun argument pour le format '{}'", FFormat));
    return FArguments[FProchain++];
  }

  // A number of the directive, or "*" read from the arguments; none when absent.
  std::optional<int64_t> Nombre(size_t& P) {
    if (P < FFormat.size() && FFormat[P] == '*') {
      ++P;
      const TValeurFormat& A = Argument();
      if (A.Genre() != TValeurFormat::vfEntier) Invalide();
      return A.Entier();
    }
    if (P >= FFormat.size() || FFormat[P] < '0' || FFormat[P] > '9') return std::nullopt;
    int64_t N = 0;
    for (; P < FFormat.size() && FFormat[P] >= '0' && FFormat[P] <= '9'; ++P)
      if ((N = N * 10 + (FFormat[P] - '0')) > 1'000'000) Invalide();
    return N;
  }

  size_t Directive(size_t P, std::string& AResultat) {
    std::optional<int64_t> LNombre = Nombre(P);
    if (LNombre && P < FFormat.size() && FFormat[P] == ':') {
      if (*LNombre < 0) Invalide();
      FProchain = static_cast<size_t>(*LNombre);
      ++P;
      LNombre.reset();
    }
    bool LAGauche = false;
    if (!LNombre && P < FFormat.size() && FFormat[P] == '-') {
      LAGauche = true;
      ++P;
    }
    const std::optional<int64_t> LLargeur = LNombre ? LNombre : Nombre(P);
    std::optional<int64_t> LPrecision;
    if (P < FFormat.size() && FFormat[P] == '.') {
      ++P;
      LPrecision = Nombre(P);
      if (!LPrecision) LPrecision = 0;
    }
    if (P >= FFormat.size()) Invalide();
    const char LType = static_cast<char>(FFormat[P] | 0x20);
    std::string LTexte = Convertir(LType, Argument(), LPrecision);
    Justifier(LTexte, LLargeur.value_or(0), LAGauche);
    AResultat += LTexte;
    return P + 1;
  }

  std::string Convertir(char AType, const TValeurFormat& A, std::optional<int64_t> APrecision) {
    switch (AType) {
      case 'd':
        if (A.Genre() != TValeurFormat::vfEntier) Invalide();
        return AvecChiffresMin(A.Entier() < 0, fmt::format("{}", A.Entier() < 0 ? -static_cast<uint64_t>(A.Entier()) : static_cast<uint64_t>(A.Entier())), APrecision);
      case 'u':
        if (A.Genre() != TValeurFormat::vfEntier) Invalide();
        return AvecChiffresMin(false, fmt::format("{}", A.Naturel()), APrecision);
      case 'x':
        if (A.Genre() != TValeurFormat::vfEntier) Invalide();
        return AvecChiffresMin(false, fmt::format("{:X}", A.Naturel()), APrecision);
      case 'p':
        if (A.Genre() != TValeurFormat::vfPointeur) Invalide();
        return fmt::format("{:016X}", static_cast<uint64_t>(A.Entier()));
      case 's':
        if (A.Genre() != TValeurFormat::vfTexte) Invalide();
        return std::string(APrecision ? TronquerUtf16(A.Texte(), static_cast<size_t>(std::max<int64_t>(*APrecision, 0))) : A.Texte());
      case 'e': case 'f': case 'g': case 'n':
        if (A.Genre() != TValeurFormat::vfReel) Invalide();
        return Reel(AType, A.Reel(), APrecision);
      default:
        Invalide();
    }
  }

  static std::string AvecChiffresMin(bool ANegatif, std::string AChiffres, std::optional<int64_t> APrecision) {
    if (APrecision && static_cast<int64_t>(AChiffres.size()) < *APrecision)
      AChiffres.insert(0, static_cast<size_t>(*APrecision) - AChiffres.size(), '0');
    return ANegatif ? "-" + AChiffres : AChiffres;
  }

  std::string Reel(char AType, double AValeur, std::optional<int64_t> APrecision) const {
    if (std::isnan(AValeur)) return "NAN";
    if (std::isinf(AValeur)) return AValeur > 0 ? "INF" : "-INF";
    const bool LNegatif = std::signbit(AValeur);
    const double LAbsolu = std::fabs(AValeur);
    std::string LTexte;
    switch (AType) {
      case 'f':
        LTexte = Fixe(LAbsolu, static_cast<int>(std::clamp<int64_t>(APrecision.value_or(2), 0, 18)));
        break;
      case 'n':
        LTexte = Milliers(Fixe(LAbsolu, static_cast<int>(std::clamp<int64_t>(APrecision.value_or(2), 0, 18))));
        break;
      case 'e': {
        // One digit before the separator, APrecision digits in all, exponent of at least 3 digits.
        const int LChiffres = static_cast<int>(std::clamp<int64_t>(APrecision.value_or(KPrecisionReelsParDefaut), 1, 18));
        auto [LMantisse, LExposant] = Scientifique(LAbsolu, LChiffres);
        LTexte = fmt::format("{}E{}{:03}", LMantisse, LExposant < 0 ? '-' : '+', std::abs(LExposant));
        break;
      }
      default:
        LTexte = General(LAbsolu, static_cast<int>(std::clamp<int64_t>(APrecision.value_or(KPrecisionReelsParDefaut), 1, 18)));
    }
    if (LNegatif && LTexte.find_first_of("123456789") != std::string::npos) LTexte.insert(0, 1, '-');
    for (char& C : LTexte)
      if (C == '.') C = FSettings.DecimalSeparator;
    return LTexte;
  }

  // Adds one unit to the last digit of a decimal text, carrying over the separator.
  static void Incrementer(std::string& AChiffres) {
    for (size_t I = AChiffres.size(); I-- > 0;) {
      if (AChiffres[I] == '.') continue;
      if (AChiffres[I] != '9') {
        ++AChiffres[I];
        return;
      }
      AChiffres[I] = '0';
    }
    AChiffres.insert(0, 1, '1');
  }

  // |AValeur| with ADecimales decimals, rounded half away from zero on its exact binary
  // value (2.5 gives 3, 1.005, stored just below, gives 1.00).
  static std::string Fixe(double AValeur, int ADecimales) {
    std::string S = fmt::format("{:.{}f}", AValeur, ADecimales + 20);
    const size_t LCoupe = S.find('.') + 1 + static_cast<size_t>(ADecimales);
    const bool LHaut = S[LCoupe] >= '5';
    S.resize(ADecimales == 0 ? LCoupe - 1 : LCoupe);
    if (LHaut) Incrementer(S);
    return S;
  }

  // Mantissa "d.ddd" of AChiffres significant digits, rounded as Fixe, and its exponent.
  static std::pair<std::string, int> Scientifique(double AValeur, int AChiffres) {
    std::string S = fmt::format("{:.{}E}", AValeur, AChiffres - 1 + 20);
    const size_t E = S.find('E');
    int LExposant = std::stoi(S.substr(E + 1));
    std::string LMantisse = S.substr(0, E);
    const size_t LCoupe = AChiffres == 1 ? 1 : 1 + static_cast<size_t>(AChiffres);
    const bool LHaut = LMantisse[AChiffres == 1 ? 2 : LCoupe] >= '5';
    LMantisse.resize(LCoupe);
    if (LHaut) Incrementer(LMantisse);
    if (LMantisse.size() > LCoupe) {  // 9.99 became 10.00
      LMantisse = AChiffres == 1 ? "1" : "1." + std::string(static_cast<size_t>(AChiffres - 1), '0');
      ++LExposant;
    }
    return {LMantisse, LExposant};
  }

  // The shortest of fixed and scientific forms with ADigits significant digits, without
  // trailing zeros; scientific when the exponent reaches ADigits or the value is below 1E-5.
  static std::string General(double AValeur, int ADigits) {
    if (AValeur == 0) return "0";
    auto Elaguer = [](std::string S) {
      if (S.find('.') == std::string::npos) return S;
      while (S.back() == '0') S.pop_back();
      if (S.back() == '.') S.pop_back();
      return S;
    };
    auto [LMantisse, LExposant] = Scientifique(AValeur, ADigits);
    if (LExposant < ADigits && AValeur >= 0.00001) return Elaguer(Fixe(AValeur, std::max(0, ADigits - 1 - LExposant)));
    return Elaguer(LMantisse) + "E" + std::to_string(LExposant);
  }

  std::string Milliers(std::string ATexte) const {
    const size_t LDebut = ATexte[0] == '-' ? 1 : 0;
    size_t LFin = ATexte.find('.');
    if (LFin == std::string::npos) LFin = ATexte.size();
    for (size_t P = LFin; P > LDebut + 3; P -= 3) ATexte.insert(P - 3, FSettings.ThousandSeparator);
    return ATexte;
  }

  static void Justifier(std::string& ATexte, int64_t ALargeur, bool AAGauche) {
    const size_t LLongueur = LongueurUtf16(ATexte);
    if (ALargeur <= 0 || static_cast<size_t>(ALargeur) <= LLongueur) return;
    const size_t LBlancs = static_cast<size_t>(ALargeur) - LLongueur;
    if (AAGauche)
      ATexte.append(LBlancs, ' ');
    else
      ATexte.insert(0, LBlancs, ' ');
  }

  std::string_view FFormat;
  std::span<const TValeurFormat> FArguments;
  const TFormatSettings& FSettings;
  size_t FProchain = 0;
};

}  // namespace

std::string Formater(std::string_view AFormat, std::span<const TValeurFormat> AArguments, const TFormatSettings& ASettings) {
  return TLecteurFormat(AFormat, AArguments, ASettings).Executer();
}

}  // namespace qv
