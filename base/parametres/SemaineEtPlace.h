// A moment of the planning year as (week, place of the week grid), an inclusive interval of
// such moments, and the factory that binds them to a base's grid. The values carry a
// pointer to a shared context of grid functions so that they stay small and know nothing of
// the base; they must not outlive the factory that made them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/base/vocabulary/Cours.h"
#include "model/domains/Domaine.h"
#include "model/domains/Jours.h"

namespace qv {

class TJoursOuvres;
class TParametresLibelleHeure;
class TParametresTemps;

struct TParametresSemaineEtPlace {
  // The weeks of the year, computed once: a later change of the week count is not seen.
  explicit TParametresSemaineEtPlace(const TParametresTemps& AParametresTemps);

  TypeDomaine FAnneeScolaire;
  std::function<int32_t()> PlacesParSemaine;
  std::function<TDateTime()> FuncPremiereDate;
  std::function<std::string(TypePositionPlage, int32_t)> LibelleHeures;
  std::function<int32_t()> PlacesParJour;
  std::function<TypeJourQV(int32_t)> FuncPlaceDansLaGrilleEnJourQV;
  const TJoursOuvres* FJoursOuvres = nullptr;  // not owned
};

struct TypeSemaineEtPlace {
  TParametresSemaineEtPlace* Parametres = nullptr;
  int32_t Place = 0;
  TypeNumeroCycle Semaine = 0;

  void Initialize(int32_t ASemaine, int32_t APlace, TParametresSemaineEtPlace* AParametres);
  // The first place of the day of ADate, or of the next working day when ADate carries a time.
  void Initialize(TDateTime ADate, TParametresSemaineEtPlace* AParametres);
  TypeSemaineEtPlace IncPlace(int32_t AValue) const;
  TypeSemaineEtPlace DecPlace(int32_t AValue) const;
  TDateTime ToDateTime(TypePositionPlage APositionPlace) const;
  // "le 05/09 à 8h30" with articles, else "05/09 8h30".
  std::string ToString(bool AAvecArticles_LeA) const;
  bool EstDernierePlaceAnnee() const;

  friend bool operator==(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) {
    return A.Semaine == B.Semaine && A.Place == B.Place;
  }
  friend bool operator<(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) {
    return A.Semaine < B.Semaine || (A.Semaine == B.Semaine && A.Place < B.Place);
  }
  friend bool operator>(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) { return B < A; }
  friend bool operator>=(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) {
    return A == B || (A.Semaine == B.Semaine && A.Place >= B.Place) || A.Semaine > B.Semaine;
  }
  friend bool operator<=(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) { return B >= A; }
};

struct TypeIntervalSemaineEtPlace {
  TParametresSemaineEtPlace* FParametres = nullptr;
  TypeSemaineEtPlace FDu, FAu;
  bool FEstSignificatif = false;

  void AffecterParametres(TParametresSemaineEtPlace* AParametres);
  TypeSemaineEtPlace GetDu() const { return FDu; }
  TypeSemaineEtPlace GetAu() const { return FAu; }
  // Not significant when ADu lies after AAu.
  void SetSemainesEtPlaces(const TypeSemaineEtPlace& ADu, const TypeSemaineEtPlace& AAu);
  void Initialize(int32_t ASemaineDu, int32_t APlaceDu, int32_t ASemaineAu, int32_t APlaceAu,
                  TParametresSemaineEtPlace* AParametres);
  // Both ends counted.
  int32_t DureeEnPlaces() const;
  bool FullyContains(const TypeIntervalSemaineEtPlace& AInterval) const { return AInterval.FDu >= FDu && AInterval.FAu <= FAu; }
  static bool Intersects(const TypeIntervalSemaineEtPlace& AInterval1, const TypeIntervalSemaineEtPlace& AInterval2) {
    return AInterval1.FDu <= AInterval2.FAu && AInterval1.FAu >= AInterval2.FDu;
  }
  static TypeIntervalSemaineEtPlace GetIntersection(const TypeIntervalSemaineEtPlace& AInterval1,
                                                    const TypeIntervalSemaineEtPlace& AInterval2);
  static bool AreContiguous(const TypeIntervalSemaineEtPlace& AInterval1, const TypeIntervalSemaineEtPlace& AInterval2);
  std::string ToString(bool AIgnorerDuAuSiMemeJour, bool AEnMinuscule, bool AAvecLibelleJour) const;

  friend bool operator==(const TypeIntervalSemaineEtPlace& A, const TypeIntervalSemaineEtPlace& B) {
    return A.FDu == B.FDu && A.FAu == B.FAu;
  }
};

class TFactoryTypeSemaineEtPlace {
public:
  TFactoryTypeSemaineEtPlace(TParametresTemps& AParametresTemps, TParametresLibelleHeure& AParametreLibelleHeure);
  ~TFactoryTypeSemaineEtPlace();

  TypeSemaineEtPlace GetSemaineEtPlace() const { return GetSemaineEtPlace(0, 0); }
  TypeSemaineEtPlace GetSemaineEtPlace(int32_t ASemaine, int32_t APlace) const;
  TypeSemaineEtPlace GetSemaineEtPlace(TDateTime ADateTime) const;
  TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace() const;
  TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace(int32_t ASemaineDu, int32_t APlaceDu, int32_t ASemaineAu,
                                                       int32_t APlaceAu) const;
  // From the first place of ADu's day to the last place of AAu's day.
  TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace(TDateTime ADu, TDateTime AAu) const;
  TypeIntervalSemaineEtPlace GetIntersectionIntervals(const TypeIntervalSemaineEtPlace& AInterval1,
                                                      const TypeIntervalSemaineEtPlace& AInterval2) const;
  TParametresSemaineEtPlace* Parametres() const { return FParametresSemaineEtPlace.get(); }

private:
  std::unique_ptr<TParametresSemaineEtPlace> FParametresSemaineEtPlace;
  TParametresTemps& FParametresTemps;
  TParametresLibelleHeure& FParametreLibelleHeure;
};

}  // namespace qv
