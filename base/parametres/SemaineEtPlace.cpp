#include "base/parametres/SemaineEtPlace.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresTemps.h"
#include "model/domains/Heures.h"

namespace qv {

namespace {

// A label "08h30" read as a time of day; 0 when it cannot be read.
TDateTime HeureDuLibelle(const std::string& ALibelle) {
  const char LSeparateur = ParametresHeures().SeparateurHeure;
  const size_t LPosition = ALibelle.find(LSeparateur);
  if (LPosition == std::string::npos || LPosition == 0 || LPosition > 2) return 0;
  const std::string LHeures = ALibelle.substr(0, LPosition), LMinutes = ALibelle.substr(LPosition + 1);
  const auto Chiffres = [](const std::string& S) {
    return !S.empty() && S.size() <= 2 && std::all_of(S.begin(), S.end(), [](char C) { return std::isdigit(static_cast<unsigned char>(C)); });
  };
  if (!Chiffres(LHeures) || (!LMinutes.empty() && !Chiffres(LMinutes))) return 0;
  const int H = std::stoi(LHeures), M = LMinutes.empty() ? 0 : std::stoi(LMinutes);
  if (H > 23 || M > 59) return 0;
  return (H * 60 + M) / 1440.0;
}

// Day and month ("05/09") and hour without leading zero ("8h30").
void DecomposerMinutes(TDateTime ADate, int& AJour, int& AMois, int& AHeure, int& AMinute) {
  int LAnnee;
  const double LJour = std::floor(ADate);
  int64_t LMinutes = std::llround((ADate - LJour) * 1440);
  DecoderDate(LJour + static_cast<double>(LMinutes / 1440), LAnnee, AMois, AJour);
  LMinutes %= 1440;
  AHeure = static_cast<int>(LMinutes / 60);
  AMinute = static_cast<int>(LMinutes % 60);
}
std::string JourMois(TDateTime ADate) {
  int J, M, H, N;
  DecomposerMinutes(ADate, J, M, H, N);
  return fmt::format("{:02d}/{:02d}", J, M);
}
std::string Heure(TDateTime ADate) {
  int J, M, H, N;
  DecomposerMinutes(ADate, J, M, H, N);
  return fmt::format("{}h{:02d}", H, N);
}

}  // namespace

TParametresSemaineEtPlace::TParametresSemaineEtPlace(const TParametresTemps& AParametresTemps)
    : FAnneeScolaire(AParametresTemps.DomaineAnnee()) {}

void TypeSemaineEtPlace::Initialize(int32_t ASemaine, int32_t APlace, TParametresSemaineEtPlace* AParametres) {
  Parametres = AParametres;
  Semaine = static_cast<TypeNumeroCycle>(ASemaine);
  Place = APlace;
}

void TypeSemaineEtPlace::Initialize(TDateTime ADate, TParametresSemaineEtPlace* AParametres) {
  Parametres = AParametres;
  const TDateTime P = Parametres->FuncPremiereDate();
  const int32_t LSemaine = TMethodesCalendrier::NumeroSemaine(ADate, P);
  Semaine = static_cast<TypeNumeroCycle>(LSemaine);
  // From the Monday of the date's own week: at most its seven days to walk.
  int64_t LPlace = 0;
  TDateTime D = P + 7.0 * (LSemaine - 1);
  for (int I = 0; I < 7 && D < ADate; ++I, D += 1)
    if (Parametres->FJoursOuvres->EstUnJourOuvre(D)) LPlace += Parametres->PlacesParJour();
  Place = static_cast<int32_t>(LPlace);
}

TypeSemaineEtPlace TypeSemaineEtPlace::IncPlace(int32_t AValue) const {
  TypeSemaineEtPlace L = *this;
  const int32_t LPlaces = Parametres->PlacesParSemaine();
  for (int32_t I = 0; I < AValue; ++I) {
    if (L.Place + 1 == LPlaces) {
      L.Place = 0;
      ++L.Semaine;
    } else {
      ++L.Place;
    }
  }
  return L;
}

TypeSemaineEtPlace TypeSemaineEtPlace::DecPlace(int32_t AValue) const {
  TypeSemaineEtPlace L = *this;
  const int32_t LPlaces = Parametres->PlacesParSemaine();
  for (int32_t I = 0; I < AValue; ++I) {
    if (L.Place > 0) {
      --L.Place;
    } else {
      L.Place = LPlaces - 1;
      --L.Semaine;
    }
  }
  return L;
}

TDateTime TypeSemaineEtPlace::ToDateTime(TypePositionPlage APositionPlace) const {
  const int32_t LPlacesParJour = Parametres->PlacesParJour();
  TDateTime L = Parametres->FuncPremiereDate() + 7.0 * (Semaine - 1) +
                static_cast<int>(Parametres->FuncPlaceDansLaGrilleEnJourQV(Place)) - 1;
  const int32_t LPlaceDuJour = LPlacesParJour > 0 ? Place % LPlacesParJour : 0;
  if (LPlaceDuJour >= 0 && static_cast<size_t>(LPlaceDuJour) < KNombreLibellesHeure)
    L += HeureDuLibelle(Parametres->LibelleHeures(APositionPlace, LPlaceDuJour));
  return L;
}

std::string TypeSemaineEtPlace::ToString(bool AAvecArticles_LeA) const {
  const TDateTime D = ToDateTime(H_Debut);
  return AAvecArticles_LeA ? "le " + JourMois(D) + " à " + Heure(D) : JourMois(D) + " " + Heure(D);
}

bool TypeSemaineEtPlace::EstDernierePlaceAnnee() const {
  return Semaine == Parametres->FAnneeScolaire.DernierCycle() && Place + 1 == Parametres->PlacesParSemaine();
}

void TypeIntervalSemaineEtPlace::AffecterParametres(TParametresSemaineEtPlace* AParametres) {
  FParametres = FDu.Parametres = FAu.Parametres = AParametres;
}

void TypeIntervalSemaineEtPlace::SetSemainesEtPlaces(const TypeSemaineEtPlace& ADu, const TypeSemaineEtPlace& AAu) {
  FEstSignificatif = true;
  FDu = ADu;
  FAu = AAu;
  if (ADu > AAu) FEstSignificatif = false;
}

void TypeIntervalSemaineEtPlace::Initialize(int32_t ASemaineDu, int32_t APlaceDu, int32_t ASemaineAu, int32_t APlaceAu,
                                            TParametresSemaineEtPlace* AParametres) {
  FParametres = AParametres;
  TypeSemaineEtPlace LDu, LAu;
  LDu.Initialize(ASemaineDu, APlaceDu, AParametres);
  LAu.Initialize(ASemaineAu, APlaceAu, AParametres);
  SetSemainesEtPlaces(LDu, LAu);
}

int32_t TypeIntervalSemaineEtPlace::DureeEnPlaces() const {
  return static_cast<int32_t>(int64_t{FParametres->PlacesParSemaine()} * (FAu.Semaine - FDu.Semaine) + FAu.Place - FDu.Place + 1);
}

TypeIntervalSemaineEtPlace TypeIntervalSemaineEtPlace::GetIntersection(const TypeIntervalSemaineEtPlace& AInterval1,
                                                                        const TypeIntervalSemaineEtPlace& AInterval2) {
  TypeIntervalSemaineEtPlace L;
  L.SetSemainesEtPlaces(AInterval1.FDu > AInterval2.FDu ? AInterval1.FDu : AInterval2.FDu,
                        AInterval1.FAu < AInterval2.FAu ? AInterval1.FAu : AInterval2.FAu);
  return L;
}

bool TypeIntervalSemaineEtPlace::AreContiguous(const TypeIntervalSemaineEtPlace& AInterval1,
                                               const TypeIntervalSemaineEtPlace& AInterval2) {
  if (!AInterval1.FAu.EstDernierePlaceAnnee() && AInterval1.FAu.IncPlace(1) == AInterval2.FDu) return true;
  return !AInterval2.FAu.EstDernierePlaceAnnee() && AInterval2.FAu.IncPlace(1) == AInterval1.FDu;
}

std::string TypeIntervalSemaineEtPlace::ToString(bool AIgnorerDuAuSiMemeJour, bool AEnMinuscule, bool AAvecLibelleJour) const {
  const TDateTime LDebut = FDu.ToDateTime(H_Debut), LFin = FAu.ToDateTime(H_Fin);
  const bool LMemeJourIgnore = AIgnorerDuAuSiMemeJour && std::trunc(LDebut) == std::trunc(LFin);
  const auto NomJour = [&](const TypeSemaineEtPlace& V) {
    return TJourQV::JourToStr(FParametres->FuncPlaceDansLaGrilleEnJourQV(V.Place), true, false, false);
  };
  std::string L;
  if (AAvecLibelleJour)
    L = LMemeJourIgnore ? fmt::format("{} {} de {} à {}", NomJour(FDu), JourMois(LDebut), Heure(LDebut), Heure(LFin))
                        : fmt::format("Du {} {} à {} au {} {} à {}", NomJour(FDu), JourMois(LDebut), Heure(LDebut),
                                      NomJour(FAu), JourMois(LFin), Heure(LFin));
  else
    L = LMemeJourIgnore ? fmt::format("Le {} de {} à {}", JourMois(LDebut), Heure(LDebut), Heure(LFin))
                        : fmt::format("Du {} à {} au {} à {}", JourMois(LDebut), Heure(LDebut), JourMois(LFin), Heure(LFin));
  if (AEnMinuscule)
    for (char& C : L) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return L;
}

TFactoryTypeSemaineEtPlace::TFactoryTypeSemaineEtPlace(TParametresTemps& AParametresTemps,
                                                       TParametresLibelleHeure& AParametreLibelleHeure)
    : FParametresSemaineEtPlace(std::make_unique<TParametresSemaineEtPlace>(AParametresTemps)),
      FParametresTemps(AParametresTemps),
      FParametreLibelleHeure(AParametreLibelleHeure) {
  TParametresSemaineEtPlace& P = *FParametresSemaineEtPlace;
  TParametresTemps* T = &FParametresTemps;
  TParametresLibelleHeure* H = &FParametreLibelleHeure;
  P.PlacesParSemaine = [T] { return T->NombrePlacesSemaine(); };
  P.FuncPremiereDate = [T] { return T->GetPremierLundiDeLAnnee(); };
  P.LibelleHeures = [H](TypePositionPlage APosition, int32_t APlace) {
    return H->GetHoraire(APosition, static_cast<TypePlaceLibelleHeure>(APlace));
  };
  P.PlacesParJour = [T] { return T->GetPlacesParJour(); };
  P.FuncPlaceDansLaGrilleEnJourQV = [T](int32_t APlace) { return T->JourQVDeLaPlace(APlace); };
  P.FJoursOuvres = &T->JoursOuvres();
}

TFactoryTypeSemaineEtPlace::~TFactoryTypeSemaineEtPlace() = default;

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace(int32_t ASemaine, int32_t APlace) const {
  TypeSemaineEtPlace L;
  L.Initialize(ASemaine, APlace, FParametresSemaineEtPlace.get());
  return L;
}

TypeSemaineEtPlace TFactoryTypeSemaineEtPlace::GetSemaineEtPlace(TDateTime ADateTime) const {
  TypeSemaineEtPlace L;
  L.Initialize(ADateTime, FParametresSemaineEtPlace.get());
  return L;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace() const {
  TypeIntervalSemaineEtPlace L;
  L.AffecterParametres(FParametresSemaineEtPlace.get());
  return L;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace(int32_t ASemaineDu, int32_t APlaceDu,
                                                                                  int32_t ASemaineAu, int32_t APlaceAu) const {
  TypeIntervalSemaineEtPlace L;
  L.Initialize(ASemaineDu, APlaceDu, ASemaineAu, APlaceAu, FParametresSemaineEtPlace.get());
  return L;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntervalSemaineEtPlace(TDateTime ADu, TDateTime AAu) const {
  TypeIntervalSemaineEtPlace L = GetIntervalSemaineEtPlace();
  TypeSemaineEtPlace LAu = GetSemaineEtPlace(AAu);
  LAu.Place += FParametresTemps.DernierePlaceJour();
  L.SetSemainesEtPlaces(GetSemaineEtPlace(ADu), LAu);
  return L;
}

TypeIntervalSemaineEtPlace TFactoryTypeSemaineEtPlace::GetIntersectionIntervals(const TypeIntervalSemaineEtPlace& AInterval1,
                                                                                const TypeIntervalSemaineEtPlace& AInterval2) const {
  TypeIntervalSemaineEtPlace L = TypeIntervalSemaineEtPlace::GetIntersection(AInterval1, AInterval2);
  L.AffecterParametres(FParametresSemaineEtPlace.get());
  return L;
}

}  // namespace qv
