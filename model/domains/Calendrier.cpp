// Calendar arithmetic, week numbers and the texts of dates.
#include "model/domains/Calendrier.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/base/Chaines.h"

namespace qv {

namespace {
// Days from 1 January 1970 of a civil date (H. Hinnant's algorithm).
int64_t JoursDepuisCivil(int64_t Y, int M, int D) {
  Y -= M <= 2;
  const int64_t LEre = (Y >= 0 ? Y : Y - 399) / 400;
  const int64_t LAnneeEre = Y - LEre * 400;
  const int64_t LJourAnnee = (153 * (M + (M > 2 ? -3 : 9)) + 2) / 5 + D - 1;
  const int64_t LJourEre = LAnneeEre * 365 + LAnneeEre / 4 - LAnneeEre / 100 + LJourAnnee;
  return LEre * 146097 + LJourEre - 719468;
}

void CivilDepuisJours(int64_t Z, int& AAnnee, int& AMois, int& AJour) {
  Z += 719468;
  const int64_t LEre = (Z >= 0 ? Z : Z - 146096) / 146097;
  const int64_t LJourEre = Z - LEre * 146097;
  const int64_t LAnneeEre = (LJourEre - LJourEre / 1460 + LJourEre / 36524 - LJourEre / 146096) / 365;
  const int64_t LJourAnnee = LJourEre - (365 * LAnneeEre + LAnneeEre / 4 - LAnneeEre / 100);
  const int64_t MP = (5 * LJourAnnee + 2) / 153;
  AJour = static_cast<int>(LJourAnnee - (153 * MP + 2) / 5 + 1);
  AMois = static_cast<int>(MP < 10 ? MP + 3 : MP - 9);
  AAnnee = static_cast<int>(LAnneeEre + LEre * 400 + (AMois <= 2));
}

constexpr int64_t KDecalageUnix = 25569;  // 1 January 1970 in TDateTime days

bool EstBissextile(int Y) { return (Y % 4 == 0 && Y % 100 != 0) || Y % 400 == 0; }
int JoursDuMois(int Y, int M) {
  static constexpr int KJours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return M == 2 && EstBissextile(Y) ? 29 : KJours[M - 1];
}

size_t CompterCaracteresEnTete(std::string_view ATexte, char ALettre) {
  size_t N = 0;
  while (N < ATexte.size() && ATexte[N] == ALettre) ++N;
  return N;
}

std::string DeuxChiffres(int V) { return (V < 10 ? "0" : "") + std::to_string(V); }
}  // namespace

int32_t JourDeDate(TDateTime ADate) {
  // Open ends (2^63) and undefined dates stay within the day numbers instead of overflowing.
  if (std::isnan(ADate)) return 0;
  return static_cast<int32_t>(std::clamp(std::trunc(ADate), double{INT32_MIN}, double{INT32_MAX}));
}

bool EssayerEncoderDate(int AAnnee, int AMois, int AJour, TDateTime& ADate) {
  if (AAnnee < 1 || AAnnee > 9999 || AMois < 1 || AMois > 12 || AJour < 1 || AJour > JoursDuMois(AAnnee, AMois))
    return false;
  ADate = static_cast<double>(JoursDepuisCivil(AAnnee, AMois, AJour) + KDecalageUnix);
  return true;
}

TDateTime EncoderDate(int AAnnee, int AMois, int AJour) {
  TDateTime D = 0;
  EssayerEncoderDate(AAnnee, AMois, AJour, D);
  return D;
}

void DecoderDate(TDateTime ADate, int& AAnnee, int& AMois, int& AJour) {
  CivilDepuisJours(JourDeDate(ADate) - KDecalageUnix, AAnnee, AMois, AJour);
}

int JourDeLaSemaine(TDateTime ADate) {
  // Day 0 (30 December 1899) was a Saturday.
  return static_cast<int>(((int64_t{JourDeDate(ADate)} - 1) % 7 + 7) % 7) + 1;
}

int SemaineIso(TDateTime ADate, int* AAnneeIso) {
  const int64_t LJour = JourDeDate(ADate);
  const int LJourIso = (JourDeLaSemaine(ADate) + 5) % 7 + 1;  // Monday 1 … Sunday 7
  const TDateTime LJeudi = static_cast<double>(LJour - LJourIso + 4);
  int Y, M, D;
  DecoderDate(LJeudi, Y, M, D);
  if (AAnneeIso) *AAnneeIso = Y;
  return static_cast<int>((JourDeDate(LJeudi) - JourDeDate(EncoderDate(Y, 1, 1))) / 7 + 1);
}

bool EssayerLundiSemaineIso(int AAnneeIso, int ASemaine, TDateTime& ALundi) {
  if (ASemaine < 1 || ASemaine > 53 || AAnneeIso < 1 || AAnneeIso > 9999) return false;
  const TDateTime L4Janvier = EncoderDate(AAnneeIso, 1, 4);
  const int LJourIso = (JourDeLaSemaine(L4Janvier) + 5) % 7 + 1;
  ALundi = L4Janvier - (LJourIso - 1) + (ASemaine - 1) * 7.0;
  int LAnnee = 0;
  return ASemaine < 53 || (SemaineIso(ALundi, &LAnnee) == 53 && LAnnee == AAnneeIso);
}

const TParametresDates& ParametresDates() {
  static const TParametresDates KParametres;
  return KParametres;
}

std::string FormaterDate(TDateTime ADate, std::string_view AMotif) {
  const TParametresDates& P = ParametresDates();
  int Y, M, D;
  DecoderDate(ADate, Y, M, D);
  const int LJour = JourDeLaSemaine(ADate);
  std::string LTexte;
  size_t I = 0;
  while (I < AMotif.size()) {
    const char C = static_cast<char>(std::tolower(static_cast<unsigned char>(AMotif[I])));
    if (AMotif[I] == '"') {
      const size_t LFin = AMotif.find('"', I + 1);
      const size_t LBout = LFin == std::string_view::npos ? AMotif.size() : LFin;
      LTexte += AMotif.substr(I + 1, LBout - I - 1);
      I = LBout + 1;
      continue;
    }
    if (C != 'd' && C != 'm' && C != 'y') {
      LTexte += AMotif[I] == '/' ? P.SeparateurDate : AMotif[I];
      ++I;
      continue;
    }
    size_t N = 1;
    while (I + N < AMotif.size() && std::tolower(static_cast<unsigned char>(AMotif[I + N])) == C) ++N;
    I += N;
    if (C == 'd') {
      LTexte += N == 1 ? std::to_string(D) : N == 2 ? DeuxChiffres(D) : N == 3 ? P.NomsJoursCourts[LJour - 1] : P.NomsJoursLongs[LJour - 1];
    } else if (C == 'm') {
      LTexte += N == 1 ? std::to_string(M) : N == 2 ? DeuxChiffres(M) : N == 3 ? P.NomsMoisCourts[M - 1] : P.NomsMoisLongs[M - 1];
    } else {
      LTexte += N <= 2 ? DeuxChiffres(Y % 100) : std::to_string(Y);
    }
  }
  return LTexte;
}

int32_t TMethodesCalendrier::NumeroSemaineEtJour(TDateTime ADate, TDateTime APremierJour, int32_t& AJourDansSemaine) {
  const int64_t D = int64_t{JourDeDate(ADate)} - JourDeDate(APremierJour);
  const int64_t Q = D / 7, R = D % 7;
  AJourDansSemaine = static_cast<int32_t>(R >= 0 ? R : R + 7);
  return static_cast<int32_t>(std::clamp<int64_t>(R >= 0 ? Q + 1 : Q, INT32_MIN, INT32_MAX));
}

int32_t TMethodesCalendrier::NumeroSemaine(TDateTime ADate, TDateTime APremierJour) {
  int32_t LJour;
  return NumeroSemaineEtJour(ADate, APremierJour, LJour);
}

TDateTime TMethodesCalendrier::LundiLePlusProche(TDateTime ADate) {
  return JourDeDate(ADate) - ((JourDeLaSemaine(ADate) + 1) % 7) + 3;
}

TDateTime TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(TDateTime ADate) {
  int Y, M, D;
  DecoderDate(ADate, Y, M, D);
  const TDateTime L1erSeptembre = EncoderDate(M >= 8 ? Y : Y - 1, 9, 1);
  const int LJour = JourDeLaSemaine(L1erSeptembre);
  if (LJour == 2) return L1erSeptembre;
  // Days looked at going back to the Monday, the starting day included.
  const int LVus = (LJour + 5) % 7 + 1;
  const TDateTime LLundi = L1erSeptembre - (LVus - 1);
  return LVus <= 3 ? LLundi : LLundi + 7;
}

std::string TMethodesCalendrier::NumeroSemaineEnChaineInt(int32_t ANumeroSemaine, TDateTime APremierJour, int32_t ACalendaire) {
  if (ACalendaire == KSemainesCalendaires) return std::to_string(SemaineIso(APremierJour + (ANumeroSemaine - 1) * 7.0));
  return std::to_string(int64_t{ANumeroSemaine} + ACalendaire - 1);
}

std::string TMethodesCalendrier::JourToStr(int ANumeroJour, bool ANomLong) {
  if (ANumeroJour < 1 || ANumeroJour > 7) return {};
  const TParametresDates& P = ParametresDates();
  return ANomLong ? P.NomsJoursLongs[ANumeroJour - 1] : P.NomsJoursCourts[ANumeroJour - 1];
}

namespace {
struct TypeCompteurs {
  size_t J = 0, D = 0, M = 0, Y = 0;
  bool Fyy = false;
};

TypeCompteurs AnalyserFormatDate(std::string_view AFormat) {
  TypeCompteurs C;
  std::string LCode = Rogner(AFormat);
  const auto LPrendre = [&LCode](char ALettre) {
    const size_t N = CompterCaracteresEnTete(LCode, ALettre);
    LCode = Rogner(std::string_view(LCode).substr(N));
    return N;
  };
  if (LCode.find('j') != std::string_view::npos) C.J = LPrendre('j');
  C.D = LPrendre('d');
  C.M = LPrendre('m');
  if (LCode.starts_with("fyy")) {
    C.Fyy = true;
    C.Y = 0;
  } else if (LCode.find('y') != std::string_view::npos) {
    C.Y = CompterCaracteresEnTete(LCode, 'y');
  }
  return C;
}

std::string FormaterDateSelonFormat(TDateTime ADate, const TypeCompteurs& C) {
  const std::string S = C.M == 2 ? "/" : " ";
  std::string LMotif = std::string(C.J, 'd') + " " + std::string(C.D, 'd') + S + std::string(C.M, 'm') + S + std::string(C.Y, 'y');
  if (LMotif.ends_with('/')) LMotif.pop_back();
  // The blanks around empty parts of the pattern are not part of the date: without them
  // the words and the dates are joined by single blanks ("du lundi 5 au vendredi 9 …").
  return std::string(Rogner(FormaterDate(ADate, LMotif)));
}
}  // namespace

std::string TUtilitaireDatesDomainesCustom::ToStrDate(TDateTime ADateDebut, TDateTime ADateFin, TDateTime ADateMin,
                                                      TDateTime ADateMax, std::string_view AFormatDate) {
  std::string LCode(Rogner(AFormatDate));
  std::transform(LCode.begin(), LCode.end(), LCode.begin(), [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
  const bool LDifferentes = ADateDebut != ADateFin;
  std::string LDebut, LMilieu;
  bool LTiret = false;
  size_t LRetrait = 0;
  if (LCode.find("aucun") != std::string::npos) {
    LRetrait = 5;
  } else if (LCode.find("au") != std::string::npos) {
    if (LDifferentes) LMilieu = "au";
    if (LCode.find("du") != std::string::npos) {
      LDebut = LDifferentes ? "du" : "le";
      LRetrait = 4;
    } else {
      LRetrait = 2;
    }
  } else if (LCode.find("entrele") != std::string::npos) {
    if (LDifferentes) {
      LDebut = "entre le";
      LMilieu = "et le";
    } else {
      LDebut = "le";
    }
    LRetrait = 7;
  } else if (LCode.find("tiret") != std::string::npos) {
    if (LDifferentes) LMilieu = "-";
    LRetrait = 5;
    LTiret = true;
  }
  if (!LDebut.empty()) LDebut += ' ';
  if (!LMilieu.empty()) LMilieu = " " + LMilieu + " ";
  TypeCompteurs C = AnalyserFormatDate(std::string_view(LCode).substr(std::min(LRetrait, LCode.size())));

  if (ADateDebut < ADateMin) ADateDebut = std::trunc(ADateMin);
  if (ADateFin > ADateMax) ADateFin = std::trunc(ADateMax);
  int Y1, M1, D1, Y2, M2, D2;
  DecoderDate(ADateDebut, Y1, M1, D1);
  DecoderDate(ADateFin, Y2, M2, D2);
  std::string LTexteFin;
  if (ADateDebut != ADateFin) {
    if (C.Fyy && C.Y == 0 && Y1 != Y2) C.Y = 2;
    LTexteFin = FormaterDateSelonFormat(ADateFin, C);
    if (!LTiret) {
      if (C.Y > 0 && C.M > 2 && Y1 == Y2) C.Y = 0;
      if (C.M > 2 && Y1 == Y2 && M1 == M2) C.M = 0;
    }
  }
  const std::string LTexteDebut = FormaterDateSelonFormat(ADateDebut, C);
  return std::string(Rogner(LDebut + LTexteDebut + LMilieu + LTexteFin));
}

}  // namespace qv
