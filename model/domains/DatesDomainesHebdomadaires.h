// Week-by-week conversions between domains and calendar time: the domain of a span of
// dates or of one weekday inside intervals, the intervals a domain covers, shifting a
// domain, and the texts of a domain as week numbers ("[36..38]") or as dates.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/domains/Calendrier.h"
#include "model/domains/Domaine.h"
#include "model/domains/IntervalDateTime.h"
#include "model/domains/Jours.h"

namespace qv {

class TUtilitaireDatesDomainesHebdomadaires : public TUtilitaireDatesDomainesCustom {
public:
  static TypeDomaine CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate);
  static std::vector<int32_t> NumerosSemaineCalendaireEnNumerosSemaine(std::span<const int32_t> ANumerosSemaineCalendaire,
                                                                       TDateTime APremiereDate);
  // An empty or unreadable text gives the empty domain.
  static TypeDomaine CreerDepuisStrDomaine(std::string_view AValeur, int32_t ACalendaire, TDateTime APremiereDate);
  // The same, telling why a text could not be read.
  static bool EssayerCreerDepuisStrDomaine(std::string_view AValeur, int32_t ACalendaire, TDateTime APremiereDate,
                                           TypeDomaine& ADomaine, std::string& AErreur);
  static std::string ToStrDomaineInt(const TypeDomaine& ADomaine, int32_t ACalendaire, TDateTime APremiereDate);
  static std::string ToStrSemaineDomaineInt(const TypeDomaine& ADomaine, TDateTime APremiereDate, bool AAvecSemainesCalendaires);
  static TypeDomaine IntervallesDeDatesEnDomaineCycleHebdomadaire(TDateTime APremiereDate, TIntervalles AIntervallesDate);

  // Week numbers of a text "[1..3,7]"; false with a message when it cannot be read.
  static bool NumerosDepuisTexteDomaine(std::string_view ATexte, std::vector<int32_t>& ANumeros, std::string& AErreur);

protected:
  static std::string ToStrDateDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate, TypeJourQV AJourQVDeb,
                                      TypeJourQV AJourQVFin, std::string_view AFormatDate);
  static std::string ToStrDatesDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate, TypeJourQV AJourQVDeb,
                                       TypeJourQV AJourQVFin, std::string_view AFormatDate);
};

class TMethodesDomaineQV : public TUtilitaireDatesDomainesHebdomadaires {
public:
  static std::string ToStrDateQV(const TypeDomaine& ADomaine, TDateTime APremiereDate, TypeJourQV AJourQVDeb,
                                 TypeJourQV AJourQVFin, std::string_view AFormatDate) {
    return ToStrDateDomaine(ADomaine, APremiereDate, AJourQVDeb, AJourQVFin, AFormatDate);
  }
  static std::string ToStrDatesQV(const TypeDomaine& ADomaine, TDateTime APremiereDate, TypeJourQV AJourQVDeb,
                                  TypeJourQV AJourQVFin, std::string_view AFormatDate) {
    return ToStrDatesDomaine(ADomaine, APremiereDate, AJourQVDeb, AJourQVFin, AFormatDate);
  }
  static TIntervalDatetimeDynArray DomaineEnIntervallesDeDates(TDateTime APremiereDate, const TypeDomaine& ADomaine);
  static TypeDomaine IntervallesDeDatesEnDomainePourJour(TDateTime APremiereDate, TIntervalles AIntervallesDate, TypeJourQV AJour);
  static TypeDomaine DecalerLeDomaine(const TypeDomaine& ADomaine, int32_t ANombreSemaineMax, int32_t ADecalage);
};

class TUtilitaireQV_DomaineJourParSemaine {
public:
  TUtilitaireQV_DomaineJourParSemaine() = delete;
  // AJourParSemaine is addressed by week number (position 0 unused); weeks beyond its
  // end are left alone.
  static void MiseEnConformiteJourParSemaine(const TypeDomaine& ADomaine, std::vector<TypeEnsembleJoursQV>& AJourParSemaine);
};

}  // namespace qv
