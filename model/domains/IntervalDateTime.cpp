// Interval algebra at day and minute precision.
#include "model/domains/IntervalDateTime.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace qv {

namespace {
constexpr double KMinute = 1.0 / 1440.0;

bool SeChevauchent(const TypeIntervalDateTime& A, const TypeIntervalDateTime& B) {
  return PlagesSeChevauchent(A.DateDebut, A.DateFin, B.DateDebut, B.DateFin);
}

// Sorts a copy and absorbs every interval that starts within ATolerance after the end.
TIntervalDatetimeDynArray TrierEtFusionner(TIntervalles A, double ATolerance) {
  TIntervalDatetimeDynArray LTries(A.begin(), A.end());
  if (LTries.size() < 2) return LTries;
  std::sort(LTries.begin(), LTries.end());
  TIntervalDatetimeDynArray LResultat;
  size_t I = 0;
  while (I < LTries.size()) {
    TypeIntervalDateTime LCourant = LTries[I++];
    while (I < LTries.size() && LTries[I].DateDebut <= LCourant.DateFin + ATolerance) {
      LCourant.DateFin = std::max(LCourant.DateFin, LTries[I].DateFin);
      ++I;
    }
    LResultat.push_back(LCourant);
  }
  return LResultat;
}
}  // namespace

std::vector<TDateTime> TypeIntervalDateTime::Dates() const {
  std::vector<TDateTime> LDates;
  if (!EstValide()) return LDates;
  // An open end (2^63) would never be reached by days: such an interval lists no dates.
  if (!std::isfinite(DateFin - DateDebut) || DateFin - DateDebut > 1e7) return LDates;
  for (TDateTime D = DateDebut; D <= DateFin; D += 1.0) LDates.push_back(D);
  return LDates;
}

bool IntervallesContiennent(TIntervalles A, TDateTime ADate) {
  return std::any_of(A.begin(), A.end(), [ADate](const auto& I) { return I.Contient(ADate); });
}

bool UnIntervalleChevauche(TIntervalles A, const TypeIntervalDateTime& AIntervalle) {
  return std::any_of(A.begin(), A.end(), [&](const auto& I) { return SeChevauchent(I, AIntervalle); });
}

bool IntervallesSeChevauchent(TIntervalles A, TIntervalles B) {
  return std::any_of(A.begin(), A.end(), [B](const auto& I) { return UnIntervalleChevauche(B, I); });
}

bool IntervallesIdentiques(TIntervalles A, TIntervalles B) { return std::equal(A.begin(), A.end(), B.begin(), B.end()); }

void BornesIntervalles(TIntervalles A, TDateTime& ADebut, TDateTime& AFin) {
  ADebut = AFin = 0.0;
  for (const auto& I : A) {
    if (ADebut + AFin == 0.0) {
      ADebut = I.DateDebut;
      AFin = I.DateFin;
      continue;
    }
    ADebut = std::min(ADebut, I.DateDebut);
    AFin = std::max(AFin, I.DateFin);
  }
}

TIntervalDatetimeDynArray IntersectionsIntervalles(TIntervalles A, TIntervalles B) {
  TIntervalDatetimeDynArray LResultat;
  for (const auto& IA : A)
    for (const auto& IB : B)
      if (SeChevauchent(IA, IB)) LResultat.push_back({std::max(IA.DateDebut, IB.DateDebut), std::min(IA.DateFin, IB.DateFin)});
  return LResultat;
}

TIntervalDatetimeDynArray TrierEtCumuler(TIntervalles A) { return TrierEtFusionner(A, 1.0); }
TIntervalDatetimeDynArray FusionnerIntervalles(TIntervalles A) { return TrierEtFusionner(A, 1.0); }
TIntervalDatetimeDynArray FusionnerIntervallesALaMinute(TIntervalles A) { return TrierEtFusionner(A, KMinute); }

TIntervalDatetimeDynArray IntersectionEnsemblesIntervalles(TIntervalles A, TIntervalles B) {
  if (A.empty() || B.empty()) return {};
  const TIntervalDatetimeDynArray LA = TrierEtCumuler(A), LB = TrierEtCumuler(B);
  TIntervalDatetimeDynArray LResultat;
  size_t I = 0, J = 0;
  while (I < LA.size() && J < LB.size()) {
    if (LB[J].DateDebut > LA[I].DateFin) {
      ++I;
    } else if (LA[I].DateDebut > LB[J].DateFin) {
      ++J;
    } else {
      LResultat.push_back({std::max(LA[I].DateDebut, LB[J].DateDebut), std::min(LA[I].DateFin, LB[J].DateFin)});
      if (LB[J].DateFin < LA[I].DateFin) ++J;
      else ++I;
    }
  }
  return LResultat;
}

TIntervalDatetimeDynArray UnionIntervallesJointifs(TIntervalles A, TIntervalles B) {
  TIntervalDatetimeDynArray LResultat;
  const auto LAjouter = [&LResultat](TypeIntervalDateTime T) {
    const TIntervalDatetimeDynArray LInstantane = LResultat;
    for (const auto& E : LInstantane) {
      TypeIntervalDateTime LElargi = E;
      if (LElargi.DateDebut != 0.0) LElargi.DateDebut -= 1.0;
      if (LElargi.DateFin != KDateFinOuverte) LElargi.DateFin += 1.0;
      if (!SeChevauchent(LElargi, T)) continue;
      T.DateDebut = std::min(T.DateDebut, E.DateDebut);
      T.DateFin = std::max(T.DateFin, E.DateFin);
      LResultat.erase(std::find(LResultat.begin(), LResultat.end(), E));
    }
    LResultat.push_back(T);
  };
  for (const auto& T : A) LAjouter(T);
  for (const auto& T : B) LAjouter(T);
  return LResultat;
}

TIntervalDatetimeDynArray UnionJoursIntervalles(TIntervalles A, TIntervalles B) {
  // Runs are built from the intervals' whole-day bounds rather than day by day, so that an
  // open end (2^63) costs nothing.
  std::vector<std::pair<double, double>> LJours;
  for (TIntervalles L : {A, B})
    for (const auto& I : L) {
      const double LDebut = std::trunc(I.DateDebut), LFin = std::trunc(I.DateFin);
      if (LDebut <= LFin) LJours.emplace_back(LDebut, LFin);
    }
  std::sort(LJours.begin(), LJours.end());
  TIntervalDatetimeDynArray LResultat;
  for (const auto& [D, F] : LJours) {
    if (!LResultat.empty() && D <= LResultat.back().DateFin + 1.0) {
      LResultat.back().DateFin = std::max(LResultat.back().DateFin, F);
      continue;
    }
    LResultat.push_back({D, F});
  }
  return LResultat;
}

TIntervalDatetimeDynArray SoustraireIntervalle(TIntervalles A, const TypeIntervalDateTime& X) {
  TIntervalDatetimeDynArray LResultat;
  for (const auto& I : A) {
    if (I.DateDebut > X.DateFin || I.DateFin < X.DateDebut) {
      LResultat.push_back(I);
      continue;
    }
    if (I.DateDebut <= X.DateDebut - 1.0) LResultat.push_back({I.DateDebut, X.DateDebut - 1.0});
    if (X.DateFin + 1.0 <= I.DateFin) LResultat.push_back({X.DateFin + 1.0, I.DateFin});
  }
  return LResultat;
}

TIntervalDatetimeDynArray SoustraireIntervallesALaMinute(TIntervalles A, TIntervalles B) {
  if (A.empty() || B.empty()) return TIntervalDatetimeDynArray(A.begin(), A.end());
  const TIntervalDatetimeDynArray LA = FusionnerIntervallesALaMinute(A), LB = FusionnerIntervallesALaMinute(B);
  TIntervalDatetimeDynArray LMorceaux;
  size_t J = 0;
  for (const auto& IA : LA) {
    const TDateTime LFin = ArrondirALaMinute(IA.DateFin);
    TDateTime LReste = ArrondirALaMinute(IA.DateDebut);
    bool LTermine = false;
    for (size_t K = J; K < LB.size() && !LTermine; ++K) {
      const TDateTime BD = ArrondirALaMinute(LB[K].DateDebut), BF = ArrondirALaMinute(LB[K].DateFin);
      if (BD > LFin) {
        LMorceaux.push_back({LReste, LFin});
        LTermine = true;
        break;
      }
      if (BD > LReste) LMorceaux.push_back({LReste, ArrondirALaMinute(BD - KMinute)});
      if (BF >= LFin) {
        LTermine = true;
        break;
      }
      if (BF >= LReste) LReste = ArrondirALaMinute(BF + KMinute);
      J = K + 1;
    }
    if (!LTermine) LMorceaux.push_back({LReste, LFin});
  }
  return FusionnerIntervallesALaMinute(LMorceaux);
}

TIntervalDatetimeDynArray IntervallesDepuisDates(std::span<const TDateTime> ADates) {
  const std::set<TDateTime> LTriees(ADates.begin(), ADates.end());
  const std::vector<TDateTime> LDates(LTriees.begin(), LTriees.end());
  TIntervalDatetimeDynArray LResultat;
  size_t D = 0;
  while (D < LDates.size()) {
    size_t F = D;
    while (F + 1 < LDates.size() && LDates[F + 1] == LDates[D] + static_cast<double>(F + 1 - D)) ++F;
    LResultat.push_back({LDates[D], LDates[F]});
    D = F + 1;
  }
  return LResultat;
}

std::vector<TDateTime> DatesDesIntervalles(TIntervalles A) {
  std::vector<TDateTime> LDates;
  for (const auto& I : A) {
    const auto LJours = I.Dates();
    LDates.insert(LDates.end(), LJours.begin(), LJours.end());
  }
  return LDates;
}

TDateTime ArrondirALaMinute(TDateTime ADate) { return std::nearbyint(ADate * 1440.0) / 1440.0; }

std::string IntervalleDatesVersTexte(const TypeIntervalDateTime& AIntervalle, bool AAvecAnnee) {
  const std::string LFormat = AAvecAnnee ? "dd/mm/yy" : "dd/mm";
  if (AIntervalle.DateDebut != AIntervalle.DateFin)
    return "du " + FormaterDate(AIntervalle.DateDebut, LFormat) + " au " + FormaterDate(AIntervalle.DateFin, LFormat);
  return "le " + FormaterDate(AIntervalle.DateDebut, LFormat);
}

std::vector<uint32_t> NumerosDesIntervalles(std::span<const TypeCardinalArrayOfTInterval> A) {
  std::set<uint32_t> LNumeros;
  for (const auto& E : A) LNumeros.insert(E.Numero);
  return std::vector<uint32_t>(LNumeros.begin(), LNumeros.end());
}

}  // namespace qv
