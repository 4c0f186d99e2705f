// Domains and dates, week by week.
#include "model/domains/DatesDomainesHebdomadaires.h"

#include <algorithm>
#include <cmath>

#include "core/base/Formater.h"
#include "core/base/Chaines.h"

namespace qv {

namespace {
constexpr int KJoursAnnee = KDernierCycle * 7;  // 434

// Runs of consecutive weeks 1..62 of a domain, lowest first.
std::vector<std::pair<int, int>> RunsDeSemaines(const TypeDomaine& ADomaine) {
  std::vector<std::pair<int, int>> LRuns;
  for (const TypeDomaine& R : TypeDomaine::DecouperEnIntervalles(ADomaine)) LRuns.emplace_back(R.PremierCycle(), R.DernierCycle());
  return LRuns;
}

void AjouterRun(std::vector<int32_t>& ANumeros, int ADebut, int AFin) {
  if (AFin >= ADebut) {
    for (int N = ADebut; N <= AFin; ++N) ANumeros.push_back(N);
    return;
  }
  // A range across the end of the numbering: up to 63, then from 1.
  for (int N = ADebut; N <= 63; ++N) ANumeros.push_back(N);
  for (int N = 1; N <= AFin; ++N) ANumeros.push_back(N);
}
}  // namespace

TypeDomaine TUtilitaireDatesDomainesHebdomadaires::CreerDepuisDates(TDateTime ADateDebut, TDateTime ADateFin, TDateTime APremiereDate) {
  int32_t S1 = std::clamp(TMethodesCalendrier::NumeroSemaine(ADateDebut, APremiereDate), KPremierCycle, KDernierCycle);
  int32_t S2 = std::clamp(TMethodesCalendrier::NumeroSemaine(ADateFin, APremiereDate), KPremierCycle, KDernierCycle);
  if (S1 > S2) std::swap(S1, S2);
  TypeDomaine LDomaine;
  LDomaine.AjouterIntervalle(static_cast<uint8_t>(S1), static_cast<uint8_t>(S2));
  return LDomaine;
}

std::vector<int32_t> TUtilitaireDatesDomainesHebdomadaires::NumerosSemaineCalendaireEnNumerosSemaine(
    std::span<const int32_t> ANumerosSemaineCalendaire, TDateTime APremiereDate) {
  std::vector<int32_t> LSemaines;
  int LAnnee, LMois, LJour;
  DecoderDate(APremiereDate, LAnnee, LMois, LJour);
  const int LSemaineIsoPremiere = SemaineIso(APremiereDate);
  int LAnneeSamedi;
  DecoderDate(APremiereDate + 7 - JourDeLaSemaine(APremiereDate), LAnneeSamedi, LMois, LJour);
  for (int32_t W : ANumerosSemaineCalendaire) {
    TDateTime LLundi;
    const int LAnneeIso = W < LSemaineIsoPremiere ? LAnnee + 1 : LAnneeSamedi;
    if (!EssayerLundiSemaineIso(LAnneeIso, W, LLundi)) continue;
    LSemaines.push_back(TMethodesCalendrier::NumeroSemaine(LLundi, APremiereDate));
  }
  return LSemaines;
}

bool TUtilitaireDatesDomainesHebdomadaires::NumerosDepuisTexteDomaine(std::string_view ATexte, std::vector<int32_t>& ANumeros,
                                                                      std::string& AErreur) {
  ANumeros.clear();
  AErreur.clear();
  const auto LIllisible = [&] {
    ANumeros.clear();
    AErreur = Formater("Texte de semaines illisible \"%0:s\".", {ATexte});
    return false;
  };
  const std::string LRogne = Rogner(ATexte);
  std::string_view T = LRogne;
  if (T.empty() || T.front() != '[' || T.find(']') != T.size() - 1) return LIllisible();
  T = T.substr(1, T.size() - 2);
  int LDebut = -1;
  while (!T.empty()) {
    const size_t LPoint = T.find('.'), LVirgule = T.find(',');
    const bool LOuvreIntervalle = LPoint != std::string_view::npos && (LVirgule == std::string_view::npos || LPoint < LVirgule);
    const size_t LFinJeton = LOuvreIntervalle ? LPoint : LVirgule;
    const std::string LJeton = Rogner(T.substr(0, LFinJeton));
    T = LFinJeton == std::string_view::npos ? std::string_view() : T.substr(LFinJeton + 1);
    if (LOuvreIntervalle && LJeton.empty()) continue;  // the second dot of ".."
    const auto LValeur = LireEntier(LJeton);
    if (!LValeur) return LIllisible();
    const int N = *LValeur & 0xFF;
    if (LOuvreIntervalle) {
      LDebut = N;
      continue;
    }
    if (LDebut < 0) {
      ANumeros.push_back(N);
      continue;
    }
    // A range across the end of the numbering must start and end within 1..63 to end at all.
    if (N < LDebut && (LDebut > 63 || N < 1)) {
      ANumeros.clear();
      AErreur = Formater("Intervalle de semaines incorrect \"%0:d..%1:d\" dans \"%2:s\".", {LDebut, N, ATexte});
      return false;
    }
    AjouterRun(ANumeros, LDebut, N);
    LDebut = -1;
  }
  return true;
}

bool TUtilitaireDatesDomainesHebdomadaires::EssayerCreerDepuisStrDomaine(std::string_view AValeur, int32_t ACalendaire,
                                                                         TDateTime APremiereDate, TypeDomaine& ADomaine,
                                                                         std::string& AErreur) {
  ADomaine.Vider();
  std::vector<int32_t> LNumeros;
  if (!NumerosDepuisTexteDomaine(AValeur, LNumeros, AErreur)) return false;
  if (ACalendaire == KSemainesCalendaires) {
    ADomaine.FromArray(NumerosSemaineCalendaireEnNumerosSemaine(LNumeros, APremiereDate));
    return true;
  }
  for (int32_t K : LNumeros) {
    const int64_t LSemaine = int64_t{K} - ACalendaire + 1;
    // Only weeks 1..62 make a valid domain; 0 and 63 (the wrap of "[60..2]") are no weeks.
    if (LSemaine >= KPremierCycle && LSemaine <= KDernierCycle) ADomaine.AjouterCycle(static_cast<uint8_t>(LSemaine));
  }
  return true;
}

TypeDomaine TUtilitaireDatesDomainesHebdomadaires::CreerDepuisStrDomaine(std::string_view AValeur, int32_t ACalendaire,
                                                                         TDateTime APremiereDate) {
  TypeDomaine LDomaine;
  std::string LErreur;
  EssayerCreerDepuisStrDomaine(AValeur, ACalendaire, APremiereDate, LDomaine, LErreur);
  return LDomaine;
}

std::string TUtilitaireDatesDomainesHebdomadaires::ToStrDomaineInt(const TypeDomaine& ADomaine, int32_t ACalendaire,
                                                                   TDateTime APremiereDate) {
  const auto LSemaine = [&](int N) { return TMethodesCalendrier::NumeroSemaineEnChaineInt(N, APremiereDate, ACalendaire); };
  std::string LTexte;
  for (const auto& [D, F] : RunsDeSemaines(ADomaine)) {
    if (!LTexte.empty()) LTexte += ',';
    if (F > D) LTexte += LSemaine(D) + "..";
    LTexte += LSemaine(F);
  }
  return "[" + LTexte + "]";
}

std::string TUtilitaireDatesDomainesHebdomadaires::ToStrSemaineDomaineInt(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                                                          bool AAvecSemainesCalendaires) {
  const int32_t LCalendaire = AAvecSemainesCalendaires ? KSemainesCalendaires : 1;
  const int LPremiere = ADomaine.PremierCycle(), LDerniere = ADomaine.DernierCycle();
  std::string LTexte = "semaine " + TMethodesCalendrier::NumeroSemaineEnChaineInt(LPremiere, APremiereDate, LCalendaire);
  if (LDerniere != LPremiere) LTexte += " - " + TMethodesCalendrier::NumeroSemaineEnChaineInt(LDerniere, APremiereDate, LCalendaire);
  return LTexte;
}

TypeDomaine TUtilitaireDatesDomainesHebdomadaires::IntervallesDeDatesEnDomaineCycleHebdomadaire(TDateTime APremiereDate,
                                                                                                TIntervalles AIntervallesDate) {
  TypeDomaine LDomaine;
  for (const auto& I : AIntervallesDate) LDomaine.AjouterDomaine(CreerDepuisDates(I.DateDebut, I.DateFin, APremiereDate));
  return LDomaine;
}

std::string TUtilitaireDatesDomainesHebdomadaires::ToStrDateDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                                                    TypeJourQV AJourQVDeb, TypeJourQV AJourQVFin,
                                                                    std::string_view AFormatDate) {
  if (ADomaine.PremierCycle() == 0) return "?";
  const double LBase = std::trunc(APremiereDate);
  const TDateTime LDebut = LBase + 7.0 * (ADomaine.PremierCycle() - 1) + TJourQV::IJourQVEnIJourOuvreDesLibrairies(AJourQVDeb);
  const TDateTime LFin = LBase + 7.0 * (ADomaine.DernierCycle() - 1) + TJourQV::IJourQVEnIJourOuvreDesLibrairies(AJourQVFin);
  return ToStrDate(LDebut, LFin, APremiereDate, APremiereDate + KJoursAnnee, AFormatDate);
}

std::string TUtilitaireDatesDomainesHebdomadaires::ToStrDatesDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate,
                                                                     TypeJourQV AJourQVDeb, TypeJourQV AJourQVFin,
                                                                     std::string_view AFormatDate) {
  std::string LTexte;
  for (const TypeDomaine& R : TypeDomaine::DecouperEnIntervalles(ADomaine)) {
    if (!LTexte.empty()) LTexte += " - ";
    LTexte = std::string(Rogner(LTexte + ToStrDateDomaine(R, APremiereDate, AJourQVDeb, AJourQVFin, AFormatDate)));
  }
  return LTexte;
}

TIntervalDatetimeDynArray TMethodesDomaineQV::DomaineEnIntervallesDeDates(TDateTime APremiereDate, const TypeDomaine& ADomaine) {
  TIntervalDatetimeDynArray LIntervalles;
  for (const auto& [D, F] : RunsDeSemaines(ADomaine))
    LIntervalles.push_back({TJourQV::DateDuJourQVEtDeLaSemaineNumero(APremiereDate, QV_Lundi, D),
                            TJourQV::DateDuJourQVEtDeLaSemaineNumero(APremiereDate, QV_Dimanche, F)});
  return LIntervalles;
}

TypeDomaine TMethodesDomaineQV::IntervallesDeDatesEnDomainePourJour(TDateTime APremiereDate, TIntervalles AIntervallesDate,
                                                                    TypeJourQV AJour) {
  TypeDomaine LDomaine;
  for (const auto& I : AIntervallesDate) {
    TDateTime LDebut = std::max(I.DateDebut, APremiereDate);
    TDateTime LFin = std::min(I.DateFin, APremiereDate + (KJoursAnnee - 1));
    if (AJour < TJourQV::JourQVDuJourDeDate(LDebut)) LDebut = TJourQV::DateDuJourQVDeLaMemeSemaineQueDate(QV_Lundi, LDebut) + 7;
    if (TJourQV::JourQVDuJourDeDate(LFin) < AJour) LFin = TJourQV::DateDuJourQVDeLaMemeSemaineQueDate(QV_Dimanche, LFin) - 7;
    if (LDebut <= LFin) LDomaine.AjouterDomaine(CreerDepuisDates(LDebut, LFin, APremiereDate));
  }
  return LDomaine;
}

TypeDomaine TMethodesDomaineQV::DecalerLeDomaine(const TypeDomaine& ADomaine, int32_t ANombreSemaineMax, int32_t ADecalage) {
  TypeDomaine LResultat;
  for (int W = 1; W <= 63; ++W) {
    if (!ADomaine.Contient(static_cast<uint8_t>(W))) continue;
    const int64_t LNouvelle = int64_t{W} + ADecalage;
    if (LNouvelle >= 1 && LNouvelle <= ANombreSemaineMax && LNouvelle < 64) LResultat.AjouterCycle(static_cast<uint8_t>(LNouvelle));
  }
  return LResultat;
}

void TUtilitaireQV_DomaineJourParSemaine::MiseEnConformiteJourParSemaine(const TypeDomaine& ADomaine,
                                                                         std::vector<TypeEnsembleJoursQV>& AJourParSemaine) {
  const int LDerniere = std::min<int>(KDernierCycle, static_cast<int>(AJourParSemaine.size()) - 1);
  for (int W = 1; W <= LDerniere; ++W) {
    if (!ADomaine.Contient(static_cast<uint8_t>(W)))
      AJourParSemaine[W] = 0;
    else if (AJourParSemaine[W] == 0)
      AJourParSemaine[W] = KTousLesJours;
  }
}

}  // namespace qv
