// Dates of the planning year: TDateTime values (days since 30 December 1899, the time of
// day as the fraction), week numbers from the year's first day, day names, and the French
// texts of single dates and date ranges ("du lundi 5 au vendredi 9 septembre").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

using TDateTime = double;

// Calendar arithmetic on whole days (proleptic Gregorian calendar).
int32_t JourDeDate(TDateTime ADate);  // trunc(ADate)
TDateTime EncoderDate(int AAnnee, int AMois, int AJour);
// False when the date does not exist (month 13, 30 February…).
bool EssayerEncoderDate(int AAnnee, int AMois, int AJour, TDateTime& ADate);
void DecoderDate(TDateTime ADate, int& AAnnee, int& AMois, int& AJour);
// 1 = Sunday … 7 = Saturday.
int JourDeLaSemaine(TDateTime ADate);
// ISO 8601 week number (1..53) of the date, and the ISO year it belongs to.
int SemaineIso(TDateTime ADate, int* AAnneeIso = nullptr);
// The Monday of ISO week ASemaine of AAnneeIso; false when the year has no such week.
bool EssayerLundiSemaineIso(int AAnneeIso, int ASemaine, TDateTime& ALundi);

// Names and separators the date texts are written with (the process's French settings).
struct TParametresDates {
  char SeparateurDate = '/';
  const char* NomsJoursLongs[7] = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
  const char* NomsJoursCourts[7] = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
  const char* NomsMoisLongs[12] = {"janvier", "février", "mars", "avril", "mai", "juin",
                                   "juillet", "août", "septembre", "octobre", "novembre", "décembre"};
  const char* NomsMoisCourts[12] = {"janv.", "févr.", "mars", "avr.", "mai", "juin",
                                    "juil.", "août", "sept.", "oct.", "nov.", "déc."};
};
const TParametresDates& ParametresDates();

// Writes a date after a pattern: runs of d (day, 2 digits, short or long day name), m
// (month, 2 digits, short or long name), y (2 or 4 digits of the year), "/" the date
// separator, text between double quotes as is, any other character as is.
std::string FormaterDate(TDateTime ADate, std::string_view AMotif);

class TMethodesCalendrier {
public:
  TMethodesCalendrier() = delete;

  static int32_t NumeroSemaine(TDateTime ADate, TDateTime APremierJour);
  static int32_t NumeroSemaineEtJour(TDateTime ADate, TDateTime APremierJour, int32_t& AJourDansSemaine);
  static TDateTime LundiLePlusProche(TDateTime ADate);
  static TDateTime PremierJourAnneeScolaireParDefaut(TDateTime ADate);
  static std::string NumeroSemaineEnChaineInt(int32_t ANumeroSemaine, TDateTime APremierJour, int32_t ACalendaire);
  // ANumeroJour: 1 = Sunday … 7 = Saturday.
  static std::string JourToStr(int ANumeroJour, bool ANomLong);
  static TDateTime DecalerDeXSemaine(TDateTime AJour, int32_t ANbSemaine) { return AJour + ANbSemaine * 7.0; }
};

// ACalendaire value that asks for ISO calendar weeks instead of an offset.
inline constexpr int32_t KSemainesCalendaires = INT32_MIN;

class TUtilitaireDatesDomainesCustom {
public:
  TUtilitaireDatesDomainesCustom() = delete;
  static std::string ToStrDate(TDateTime ADateDebut, TDateTime ADateFin, TDateTime ADateMin, TDateTime ADateMax,
                               std::string_view AFormatDate);
};

}  // namespace qv
