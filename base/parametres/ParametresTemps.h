// The weekly time grid of a planning base: the Monday that opens week 1, the number of
// weeks, the working days, places and sequences per day, the duration of a sequence, the
// locked weeks; and every conversion between dates, weeks, weekdays and places that the
// rest of the server asks of it. Week n starts on PremierLundiDeLAnnee + 7 × (n − 1).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/parametres/JoursOuvres.h"
#include "base/parametres/ParametresDecrits.h"
#include "model/domains/Duree.h"
#include "model/domains/IntervalDateTime.h"

namespace qv {

class TParametresConfiguration;

// The grid chosen for a base being created.
struct TypeParametresGrilleNouvelleBase {
  TDateTime FDatePremierLundi = 0;
  TypeEnsembleJoursQV FJoursOuvres = 0;
  uint32_t FPlacesParHeure = 0;
  uint32_t FHeuresParJour = 0;
  uint32_t FNombreSemaines = 0;
  TypeDuree FDureeSequence = 0;

  void Init(TDateTime ADatePremierLundi, TypeEnsembleJoursQV AJoursOuvres, uint32_t APlacesParHeure,
            uint32_t AHeuresParJour, uint32_t ANombreSemaines, TypeDuree ADureeSequence);
  // The Monday nearest today, Monday to Saturday, 10 sequences of one hour in 2 places, 52 weeks.
  void InitSelonPays();
};

#define QV_PROPRIETES_TEMPS(P)                                  \
  P(PremierLundiDeLAnnee, VDateTime, 0, "PREMDATE")             \
  P(DomaineVerrouillage, VDomaine, 1, "DOMAINEVERROU")          \
  P(ClotureAutomatique, VBooleen, 2, "CLOTUREAUTO")             \
  P(DateMajSMS, VDateTime, 3, "")                               \
  P(PlacesParJour, VInteger, 4, "PLACESPARJOUR")                \
  P(HeuresParJour, VInteger, 5, "HEURESPARJOUR")                \
  P(NombreSemaines, VInteger, 6, "NOMBRESEMAINES")              \
  P(DureeSequence, VDateTime, 7, "DUREESEQUENCE")

struct TypeValeursTemps {
  QV_CHAMPS_PARAMETRES(QV_PROPRIETES_TEMPS)
};
QV_DESCRIPTION_PARAMETRES(TypeValeursTemps, QV_PROPRIETES_TEMPS);

struct IParametresTemps : IInterface {
  QV_INTERFACE("{5E0C7B3A-2D41-4F8E-9A63-1B7D8C2E4F05}");
  QV_LECTURE_PARAMETRES(QV_PROPRIETES_TEMPS)
};
struct IParametresTempsRW : IParametresTemps {
  QV_INTERFACE("{A3F1D6C2-7B58-4E09-8C14-6D2E9F0B3A71}");
  QV_ECRITURE_PARAMETRES(QV_PROPRIETES_TEMPS)
};

extern template class TParametresDecrits<TypeValeursTemps>;

// The days of each week, addressed by week number 0..62.
using TypeJoursParSemaine = std::array<TypeEnsembleJoursQV, 63>;

// Every operation keeps to its arithmetic on a valid grid; on a grid with a zero count or
// duration (a new set, a replayed command) a division by it answers 0 or its fallback.
class TParametresTemps
    : public TAvecInterfacesParametres<TParametresDecrits<TypeValeursTemps>, IParametresTemps, IParametresTempsRW> {
  QV_CLASSE(TParametresTemps, TParametresBase)
  explicit TParametresTemps(TParametresConfiguration* AParametresConfiguration);

  QV_ACCESSEURS_PARAMETRES(QV_PROPRIETES_TEMPS)

  // The working days ride along with the rollback snapshot.
  void SerialiserRollback(IFormatter& AFormateur) override;
  void DeserialiserRollback(IFormatter& AFormateur) override;

  // Written directly, no notification; DateMajSMS becomes now.
  void Reinitialiser(const TypeParametresGrilleNouvelleBase& AGrille);

  TJoursOuvres& JoursOuvres() { return *FJoursOuvres; }
  const TJoursOuvres& JoursOuvres() const { return *FJoursOuvres; }
  TParametresConfiguration* ParametresConfiguration() const { return FParametresConfiguration; }

  TDateTime DatePremierJourOuvre() const;
  TDateTime DateDernierJourAnnee() const;
  TDateTime DateDernierJourOuvre() const;
  TDateTime DateCouranteDansAnnee() const;
  TDateTime DateDuJourDansAnnee() const;
  TDateTime BornerDateDansAnnee(TDateTime ADate) const;
  TIntervalDatetimeDynArray IntervallesAnnee() const;
  TIntervalDatetimeDynArray IntervallesAnneeComplete() const;
  bool IntervalleDansAnnee(const TypeIntervalDateTime& AIntervalle) const;
  TypeDomaine DomaineAnnee() const;

  int32_t NombrePlacesSemaine() const;
  int32_t NombrePlacesGrille() const { return NombrePlacesSemaine(); }
  int32_t DernierePlaceGrille() const { return NombrePlacesSemaine() - 1; }
  int32_t DernierePlaceJour() const { return FValeurs.PlacesParJour - 1; }
  static constexpr int32_t BorneInferieurePlaces() { return -1; }
  // The upper bound is inclusive: the place count itself stands for the end of the grid.
  bool EstPlaceGrilleValide(int32_t APlace) const { return APlace > -1 && APlace <= NombrePlacesGrille(); }
  int32_t PlacesParHeure() const;
  int32_t NombreSequencesJour() const { return FValeurs.HeuresParJour; }
  int32_t NombreSemainesDomaineParDefaut() const;
  int32_t NombreJoursAnnee() const { return static_cast<int32_t>(int64_t{FValeurs.NombreSemaines} * 7); }

  int32_t DureeEnPlaces(TypeDuree ADuree) const;
  TypeDuree PlacesEnDuree(int32_t ANombrePlaces) const;
  TypeDuree DureePlace() const;
  TypeJourQV JourQVDeLaPlace(int32_t APlace) const;
  int32_t PlaceDansLeJour(int32_t APlace) const;
  int32_t PremierePlaceDuJourQV(int32_t AJour) const;

  TDateTime DateDuJourEtDeLaSemaine(int32_t AJour, int32_t ASemaine) const;
  int32_t NumeroSemaineDeDate(TDateTime ADate) const;
  // AAjustement: 0 none; 1 refuse a day off; 2 back to a working day; 3 forward to one.
  bool DateEnSemaineEtJour(TDateTime ADate, int32_t AAjustement, int32_t& ASemaine, int32_t& AJour) const;
  TDateTime JourOuvreLePlusProche(TDateTime ADate, bool AVersLePasse) const;

  TIntervalDatetimeDynArray DomaineEnIntervallesDeDates(const TypeDomaine& ADomaine) const;
  TypeDomaine IntervallesDeDatesEnDomaine(TIntervalles AIntervalles) const;
  TypeDomaine IntervallesDeDatesEnDomainePourJour(TIntervalles AIntervalles, TypeJourQV AJour) const;
  bool IntervalleDeDatesEnDomaineEtPlaces(const TypeIntervalDateTime& AIntervalle, TypeDomaine& ADomaine,
                                          int32_t& APlaceDebut, int32_t& APlaceFin) const;
  void IntervallesDeDatesEnDomaineEtJours(TIntervalles AIntervalles, TypeDomaine& ADomaine,
                                          TypeJoursParSemaine& AJoursParSemaine) const;
  TIntervalDatetimeDynArray DomaineEtJoursEnIntervallesDeDates(const TypeDomaine& ADomaine,
                                                               const TypeJoursParSemaine& AJoursParSemaine) const;

private:
  std::unique_ptr<TJoursOuvres> FJoursOuvres;
  TParametresConfiguration* FParametresConfiguration;  // not owned
};

}  // namespace qv
