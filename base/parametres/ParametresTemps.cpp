#include "base/parametres/ParametresTemps.h"

#include <algorithm>
#include <cmath>

#include "base/parametres/EnvironnementParametres.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresDecritsImpl.h"
#include "model/domains/DatesDomainesHebdomadaires.h"
#include "model/domains/UtilitairesValeurs.h"

namespace qv {

template class TParametresDecrits<TypeValeursTemps>;

namespace {
constexpr int64_t KSecondesParJour = 86400;
}

void TypeParametresGrilleNouvelleBase::Init(TDateTime ADatePremierLundi, TypeEnsembleJoursQV AJoursOuvres,
                                            uint32_t APlacesParHeure, uint32_t AHeuresParJour, uint32_t ANombreSemaines,
                                            TypeDuree ADureeSequence) {
  FDatePremierLundi = ADatePremierLundi;
  FJoursOuvres = AJoursOuvres;
  FPlacesParHeure = APlacesParHeure;
  FHeuresParJour = AHeuresParJour;
  FNombreSemaines = ANombreSemaines;
  FDureeSequence = ADureeSequence;
}

void TypeParametresGrilleNouvelleBase::InitSelonPays() {
  Init(TMethodesCalendrier::LundiLePlusProche(Maintenant()), KLundiAuSamedi, 2, 10, 52, 1.0 / 24);
}

TParametresTemps::TParametresTemps(TParametresConfiguration* AParametresConfiguration)
    : FJoursOuvres(std::make_unique<TJoursOuvres>(this)), FParametresConfiguration(AParametresConfiguration) {}

void TParametresTemps::SerialiserRollback(IFormatter& AFormateur) {
  TAvecInterfacesParametres::SerialiserRollback(AFormateur);
  AFormateur.EcrireCardinal(TJourQV::EnsembleJoursQVEnCardinal(FJoursOuvres->Valeur()));
}

void TParametresTemps::DeserialiserRollback(IFormatter& AFormateur) {
  TAvecInterfacesParametres::DeserialiserRollback(AFormateur);
  // Restored as it was: a rollback neither snapshots nor publishes.
  FJoursOuvres->RestaurerValeur(TJourQV::CardinalEnEnsembleJoursQV(AFormateur.LireCardinal()));
}

void TParametresTemps::Reinitialiser(const TypeParametresGrilleNouvelleBase& AGrille) {
  TypeValeursTemps& V = FValeurs;
  V.PremierLundiDeLAnnee = AGrille.FDatePremierLundi;
  V.DomaineVerrouillage.Vider();
  V.ClotureAutomatique = false;
  V.DateMajSMS = Maintenant();
  V.PlacesParJour = static_cast<int32_t>(AGrille.FHeuresParJour * AGrille.FPlacesParHeure);
  V.HeuresParJour = static_cast<int32_t>(AGrille.FHeuresParJour);
  FJoursOuvres->SetValeur(AGrille.FJoursOuvres);
  V.NombreSemaines = static_cast<int32_t>(AGrille.FNombreSemaines);
  V.DureeSequence = AGrille.FDureeSequence;
}

TDateTime TParametresTemps::DatePremierJourOuvre() const {
  return DateDuJourEtDeLaSemaine(FJoursOuvres->RecupererLePremierJour(), 1);
}
TDateTime TParametresTemps::DateDernierJourAnnee() const { return DateDuJourEtDeLaSemaine(QV_Dimanche, FValeurs.NombreSemaines); }
TDateTime TParametresTemps::DateDernierJourOuvre() const {
  return DateDuJourEtDeLaSemaine(FJoursOuvres->RecupererLeDernierJour(), FValeurs.NombreSemaines);
}

TDateTime TParametresTemps::DateCouranteDansAnnee() const {
  const TDateTime LMaintenant = Maintenant();
  if (DatePremierJourOuvre() > LMaintenant) return DatePremierJourOuvre();
  if (DateDernierJourOuvre() < LMaintenant) return DateDernierJourOuvre();
  return LMaintenant;
}

TDateTime TParametresTemps::DateDuJourDansAnnee() const {
  const TDateTime LMaintenant = Maintenant();
  if (DatePremierJourOuvre() > LMaintenant) return DatePremierJourOuvre();
  if (DateDernierJourOuvre() < LMaintenant) return DateDernierJourOuvre();
  return std::trunc(LMaintenant);
}

TDateTime TParametresTemps::BornerDateDansAnnee(TDateTime ADate) const {
  if (ADate < DatePremierJourOuvre()) return DatePremierJourOuvre();
  if (ADate > DateDernierJourOuvre()) return DateDernierJourOuvre();
  return ADate;
}

TIntervalDatetimeDynArray TParametresTemps::IntervallesAnnee() const {
  return IntervallesDepuisIntervalle(DatePremierJourOuvre(), DateDernierJourOuvre());
}
TIntervalDatetimeDynArray TParametresTemps::IntervallesAnneeComplete() const {
  return IntervallesDepuisIntervalle(FValeurs.PremierLundiDeLAnnee, DateDernierJourAnnee());
}

bool TParametresTemps::IntervalleDansAnnee(const TypeIntervalDateTime& AIntervalle) const {
  return AIntervalle.EstValide() && AIntervalle.DateDebut >= FValeurs.PremierLundiDeLAnnee &&
         AIntervalle.DateFin <= DateDernierJourAnnee();
}

TypeDomaine TParametresTemps::DomaineAnnee() const {
  TypeDomaine L;
  if (FValeurs.NombreSemaines >= 1) L.AjouterIntervalle(1, static_cast<uint8_t>(std::min(FValeurs.NombreSemaines, KDernierCycle)));
  return L;
}

int32_t TParametresTemps::NombrePlacesSemaine() const {
  return static_cast<int32_t>(int64_t{FValeurs.PlacesParJour} * FJoursOuvres->Count());
}

int32_t TParametresTemps::PlacesParHeure() const {
  if (FValeurs.HeuresParJour == 0 || (FValeurs.HeuresParJour == -1 && FValeurs.PlacesParJour == INT32_MIN)) return 0;
  return FValeurs.PlacesParJour / FValeurs.HeuresParJour;
}

int32_t TParametresTemps::NombreSemainesDomaineParDefaut() const {
  const bool LCFA = FParametresConfiguration && FParametresConfiguration->GetCFAActive();
  return LCFA ? std::min(FValeurs.NombreSemaines, 41) : FValeurs.NombreSemaines;
}

int32_t TParametresTemps::DureeEnPlaces(TypeDuree ADuree) const {
  const int64_t LSequence = DureeEnUnites(FValeurs.DureeSequence, KSecondesParJour);
  if (LSequence == 0) return 0;
  return static_cast<int32_t>(std::trunc(static_cast<double>(DureeEnUnites(ADuree, KSecondesParJour)) * PlacesParHeure() /
                                         static_cast<double>(LSequence)));
}

TypeDuree TParametresTemps::PlacesEnDuree(int32_t ANombrePlaces) const {
  const int32_t LPlacesParHeure = PlacesParHeure();
  if (LPlacesParHeure == 0) return 0;
  TypeDuree L = 0;
  const double LSecondes = static_cast<double>(ANombrePlaces) *
                           static_cast<double>(DureeEnUnites(FValeurs.DureeSequence, KSecondesParJour)) / LPlacesParHeure;
  DureeDepuisUnites(L, KSecondesParJour, static_cast<int64_t>(std::clamp(std::trunc(LSecondes), -9.0e18, 9.0e18)));
  return L;
}

TypeDuree TParametresTemps::DureePlace() const {
  const int32_t LPlacesParHeure = PlacesParHeure();
  return LPlacesParHeure == 0 ? 0 : FValeurs.DureeSequence / LPlacesParHeure;
}

TypeJourQV TParametresTemps::JourQVDeLaPlace(int32_t APlace) const {
  if (FValeurs.PlacesParJour <= 0) return QV_Lundi;
  return FJoursOuvres->IJourDansLaGrilleEnIJourQV(APlace / FValeurs.PlacesParJour);
}

int32_t TParametresTemps::PlaceDansLeJour(int32_t APlace) const {
  return FValeurs.PlacesParJour <= 0 ? 0 : APlace % FValeurs.PlacesParJour;
}

int32_t TParametresTemps::PremierePlaceDuJourQV(int32_t AJour) const {
  return FJoursOuvres->PremierePlaceDeJourQV(AJour, FValeurs.PlacesParJour);
}

TDateTime TParametresTemps::DateDuJourEtDeLaSemaine(int32_t AJour, int32_t ASemaine) const {
  return TJourQV::DateDuJourQVEtDeLaSemaineNumero(FValeurs.PremierLundiDeLAnnee, static_cast<TypeJourQV>(AJour), ASemaine);
}

int32_t TParametresTemps::NumeroSemaineDeDate(TDateTime ADate) const {
  return TMethodesCalendrier::NumeroSemaine(ADate, FValeurs.PremierLundiDeLAnnee);
}

bool TParametresTemps::DateEnSemaineEtJour(TDateTime ADate, int32_t AAjustement, int32_t& ASemaine, int32_t& AJour) const {
  ASemaine = 0;
  AJour = 1;
  if (AAjustement != 0 && !FJoursOuvres->EstUnJourOuvre(ADate)) {
    if (AAjustement == 1) return false;
    if (AAjustement == 2 || AAjustement == 3) {
      const double LPas = AAjustement == 2 ? -1 : 1;
      // A week holds every working day: seven steps find one or none will.
      int LPasFaits = 0;
      do {
        ADate += LPas;
        const bool LHorsAnnee =
            AAjustement == 2 ? !(ADate >= FValeurs.PremierLundiDeLAnnee) : !(ADate <= DateDernierJourAnnee());
        if (LHorsAnnee || ++LPasFaits > 7) return false;
      } while (!FJoursOuvres->EstUnJourOuvre(ADate));
    }
  }
  AJour = TJourQV::JourQVDuJourDeDate(ADate);
  ASemaine = NumeroSemaineDeDate(ADate);
  return true;
}

TDateTime TParametresTemps::JourOuvreLePlusProche(TDateTime ADate, bool AVersLePasse) const {
  const TDateTime D = BornerDateDansAnnee(ADate);
  if (FJoursOuvres->EstUnJourOuvre(D)) return D;
  if (!AVersLePasse && D < DateDernierJourOuvre()) return FJoursOuvres->GetProchainJourOuvre(ADate);
  if (AVersLePasse && D > DatePremierJourOuvre()) return FJoursOuvres->GetPrecedantJourOuvre(ADate);
  return D;
}

TIntervalDatetimeDynArray TParametresTemps::DomaineEnIntervallesDeDates(const TypeDomaine& ADomaine) const {
  return TMethodesDomaineQV::DomaineEnIntervallesDeDates(FValeurs.PremierLundiDeLAnnee, ADomaine);
}

TypeDomaine TParametresTemps::IntervallesDeDatesEnDomaine(TIntervalles AIntervalles) const {
  return TUtilitaireDatesDomainesHebdomadaires::IntervallesDeDatesEnDomaineCycleHebdomadaire(FValeurs.PremierLundiDeLAnnee,
                                                                                            AIntervalles);
}

TypeDomaine TParametresTemps::IntervallesDeDatesEnDomainePourJour(TIntervalles AIntervalles, TypeJourQV AJour) const {
  return TMethodesDomaineQV::IntervallesDeDatesEnDomainePourJour(FValeurs.PremierLundiDeLAnnee, AIntervalles, AJour);
}

bool TParametresTemps::IntervalleDeDatesEnDomaineEtPlaces(const TypeIntervalDateTime& AIntervalle, TypeDomaine& ADomaine,
                                                          int32_t& APlaceDebut, int32_t& APlaceFin) const {
  ADomaine.Vider();
  APlaceDebut = APlaceFin = 0;
  const TDateTime LDebut = std::trunc(AIntervalle.DateDebut), LFin = std::trunc(AIntervalle.DateFin);
  const auto DansAnnee = [&](TDateTime D) { return D >= FValeurs.PremierLundiDeLAnnee && D <= DateDernierJourAnnee(); };
  if (!DansAnnee(LDebut) || !DansAnnee(LFin)) return false;
  int32_t LSemaineDebut, LJourDebut, LSemaineFin, LJourFin;
  if (!DateEnSemaineEtJour(LDebut, 3, LSemaineDebut, LJourDebut) || !DateEnSemaineEtJour(LFin, 2, LSemaineFin, LJourFin))
    return false;
  if (LSemaineDebut >= 0 && LSemaineFin >= LSemaineDebut)
    ADomaine.AjouterIntervalle(static_cast<uint8_t>(std::min(LSemaineDebut, 63)), static_cast<uint8_t>(std::min(LSemaineFin, 63)));
  APlaceDebut = PremierePlaceDuJourQV(LJourDebut);
  APlaceFin = PremierePlaceDuJourQV(LJourFin) + DernierePlaceJour();
  return true;
}

void TParametresTemps::IntervallesDeDatesEnDomaineEtJours(TIntervalles AIntervalles, TypeDomaine& ADomaine,
                                                          TypeJoursParSemaine& AJoursParSemaine) const {
  ADomaine.Vider();
  AJoursParSemaine.fill(0);
  for (const TypeIntervalDateTime& I : AIntervalles)
    for (const TDateTime D : I.Dates()) {
      int32_t LSemaine, LJour;
      DateEnSemaineEtJour(D, 0, LSemaine, LJour);
      if (LSemaine < 0 || LSemaine > 62) continue;
      ADomaine.AjouterCycle(static_cast<uint8_t>(LSemaine));
      AJoursParSemaine[static_cast<size_t>(LSemaine)] |= static_cast<TypeEnsembleJoursQV>(1u << LJour);
    }
}

TIntervalDatetimeDynArray TParametresTemps::DomaineEtJoursEnIntervallesDeDates(const TypeDomaine& ADomaine,
                                                                               const TypeJoursParSemaine& AJoursParSemaine) const {
  std::vector<TDateTime> LDates;
  for (int32_t S = 1; S <= KDernierCycle; ++S) {
    if (!ADomaine.Contient(static_cast<uint8_t>(S))) continue;
    for (int32_t J = 1; J <= 7; ++J)
      if (TJourQV::Contient(AJoursParSemaine[static_cast<size_t>(S)], J)) LDates.push_back(DateDuJourEtDeLaSemaine(J, S));
  }
  return IntervallesDepuisDates(LDates);
}

}  // namespace qv
