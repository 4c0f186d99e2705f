#include "core/crypto/Telephone.h"

#include "core/base/Chaines.h"

namespace qv {

namespace {

constexpr size_t KChiffresNumeroMax = 12;

// Tried in this order; none is the start of another, except 1, last.
constexpr std::string_view KIndicatifsPays[] = {"33",  "44",  "39",  "32",  "41",  "49",  "31",  "352", "34",  "351",
                                                "377", "45",  "594", "590", "262", "596", "689", "687", "681", "509",
                                                "241", "253", "225", "212", "269", "230", "213", "216", "221", "1"};

std::string Chiffres(std::string_view A) {
  std::string LChiffres(A);
  GarderChiffres(LChiffres);
  return LChiffres;
}

}  // namespace

TypeTelephone TypeTelephone::Create(std::string_view AInd, std::string_view ANum) {
  TypeTelephone LTelephone;
  LTelephone.SetIndicatif(AInd);
  LTelephone.SetNumero(ANum);
  return LTelephone;
}

void TypeTelephone::SetIndicatif(std::string_view A) { FIndicatif = Chiffres(A); }

void TypeTelephone::SetNumero(std::string_view A) {
  FNumero = Chiffres(A);
  if (FNumero.size() > KChiffresNumeroMax) FNumero.erase(0, FNumero.size() - KChiffresNumeroMax);
}

bool TypeTelephone::EstValidePourSMS() const {
  if (FNumero.empty() || FNumero.size() > 18) return false;
  return FNumero.find_first_not_of('0') != std::string::npos;
}

TypeTelephone TypeTelephone::DecoupeIndicatifEtNumero(std::string_view ATelephone,
                                                      std::string_view AIndicatifParDefaut) {
  std::string S;
  for (char C : Rogner(ATelephone))
    if (C != ' ' && C != '.' && C != '/' && C != '-') S.push_back(C);
  TypeTelephone LResultat;
  LResultat.SetNumero(S);

  if (S.size() > 2 && S[0] == '+') {
    S.erase(0, 1);
  } else if (S.size() > 3 && S.starts_with("00")) {
    S.erase(0, 2);
  } else {
    const size_t LFermante = S.find(')');
    if (S.size() > 4 && S[0] == '(' && LFermante != std::string::npos) {
      LResultat.SetIndicatif(S.substr(0, LFermante));
      LResultat.SetNumero(S.substr(LFermante));
    }
    return LResultat;
  }

  const std::string D = Chiffres(AIndicatifParDefaut);
  if (!D.empty() && D.size() < S.size() && S.starts_with(D)) {
    LResultat.SetIndicatif(D);
    LResultat.SetNumero(S.substr(D.size()));
    return LResultat;
  }
  for (std::string_view LCode : KIndicatifsPays)
    if (S.starts_with(LCode)) {
      LResultat.SetIndicatif(LCode);
      LResultat.SetNumero(S.substr(LCode.size()));
      break;
    }
  return LResultat;
}

std::string TypeTelephone::NumeroTelephoneFormatePourSMS(std::string_view ATelIndicatif, std::string_view ATelNumero) {
  if (ATelIndicatif.empty() || !Create(ATelIndicatif, ATelNumero).EstValidePourSMS()) return std::string(ATelNumero);
  std::string LResultat(ATelIndicatif);
  if (!ATelNumero.starts_with("0") || ATelIndicatif == "225")
    LResultat += Rogner(ATelNumero);
  else
    LResultat += ATelNumero.substr(1);
  if (!ATelIndicatif.starts_with("+") && !ATelIndicatif.starts_with("00")) LResultat = std::string("+").append(LResultat);
  return LResultat;
}

std::string TypeTelephone::ToITUE164(std::string_view AIndicatifParDefaut) const {
  TypeTelephone T = DecoupeIndicatifEtNumero(FNumero, AIndicatifParDefaut);
  if (T.FIndicatif.empty()) T = *this;
  if (T.FIndicatif.empty()) T.SetIndicatif(AIndicatifParDefaut);
  std::string LResultat = NumeroTelephoneFormatePourSMS(T.FIndicatif, T.FNumero);
  if (LResultat.starts_with("00")) LResultat = std::string("+").append(LResultat, 2);
  return LResultat;
}

}  // namespace qv
