// Sessions, place intervals and internship hours.
#include "model/domains/Seance.h"

#include <algorithm>

#include "core/base/Formater.h"
#include "model/domains/Heures.h"

namespace qv {

TypeIntervalPlaces operator*(const TypeIntervalPlaces& AGauche, const TypeIntervalPlaces& ADroite) {
  const auto LOrdonne = [](const TypeIntervalPlaces& I) {
    return std::make_pair(std::min(I.FPlaceDebut, I.FPlaceFin), std::max(I.FPlaceDebut, I.FPlaceFin));
  };
  const auto [D1, F1] = LOrdonne(AGauche);
  const auto [D2, F2] = LOrdonne(ADroite);
  TypeIntervalPlaces LResultat;
  if (F1 < D2 || F2 < D1) return LResultat;
  LResultat.SetPlaces(std::max(AGauche.FPlaceDebut, ADroite.FPlaceDebut), std::min(AGauche.FPlaceFin, ADroite.FPlaceFin));
  return LResultat;
}

void PlacesParSemaineInitialiser(TPlacesParSemaineDynArray& ATableau, int32_t ANombre) {
  ATableau.assign(static_cast<size_t>(std::max(0, ANombre) + 1), TypeEnsembleEntier());
}

void PlacesParSemaineAffecter(TPlacesParSemaineDynArray& ATableau, std::span<const TypePlace> APlaces) {
  const TypeEnsembleEntier LPlaces(APlaces);
  for (size_t S = 1; S < ATableau.size(); ++S) ATableau[S] = LPlaces;
}

void PlacesParSemaineEnlever(TPlacesParSemaineDynArray& ATableau, std::span<const TypePlace> APlaces) {
  for (size_t S = 1; S < ATableau.size(); ++S)
    for (TypePlace P : APlaces) ATableau[S].Remove(P);
}

TPlacesParSemaineDynArray TypePreferencesCalculOccupation::ZoneAIgnorerParSemaine(int32_t ANombreSemaine) const {
  TPlacesParSemaineDynArray LTableau;
  PlacesParSemaineInitialiser(LTableau, ANombreSemaine);
  PlacesParSemaineAffecter(LTableau, ZoneAIgnorer.Items());
  return LTableau;
}

void TypeResultDureeParSemaineAvecArrondi::Init() {
  AvecArrondi = false;
  DureeParSemaine.Vider();
  DureeParSemaineNonPlaceMobile.Vider();
  NombreSeanceParSemaineNonPlaceMobile.assign(KDernierCycle + 1, 0);
}

TypeFixedArrayOfDureeParCycle TypeResultDureeParSemaineAvecArrondi::DureeParSemaineTotal() const {
  TypeFixedArrayOfDureeParCycle LTotal;
  LTotal.Copier(DureeParSemaine);
  TypeDomaine LToutes;
  LToutes.AjouterIntervalle(KPremierCycle, KDernierCycle);
  LTotal.Ajouter(DureeParSemaineNonPlaceMobile, LToutes);
  return LTotal;
}

int32_t TypeResultDureeParSemaineAvecArrondi::NombreSeanceNonPlaceMobileSurDomaine(const TypeDomaine& ADomaine) const {
  int32_t N = 0;
  const int LDerniere = std::min<int>(KDernierCycle, static_cast<int>(NombreSeanceParSemaineNonPlaceMobile.size()) - 1);
  for (int W = KPremierCycle; W <= LDerniere; ++W)
    if (ADomaine.Contient(static_cast<uint8_t>(W))) N += NombreSeanceParSemaineNonPlaceMobile[W];
  return N;
}

namespace {
bool JourValide(int AJour) { return AJour >= QV_Lundi && AJour <= QV_Dimanche; }

constexpr double KDefauts[3][2] = {
    {0.3333333333333333, 0.5}, {0.5833333333333334, 0.7083333333333334}, {0.7916666666666666, 0.9583333333333334}};
}  // namespace

bool TypeHorairesDeStage::EstActive(int AJour, TypePeriodeJournee ADemiJournee) const {
  return JourValide(AJour) && ADemiJournee <= tpjSoir && FHoraires[AJour - 1][ADemiJournee].EstActive;
}

void TypeHorairesDeStage::SetActive(int AJour, TypePeriodeJournee ADemiJournee, bool AActive) {
  if (!JourValide(AJour) || ADemiJournee > tpjSoir) return;
  TypeHorairesDemiJournee& H = FHoraires[AJour - 1][ADemiJournee];
  H.EstActive = AActive;
  if (!AActive) return;
  if (H.FPlageHoraire.DateDebut == 0) H.FPlageHoraire.DateDebut = KDefauts[ADemiJournee][0];
  if (H.FPlageHoraire.DateFin == 0) H.FPlageHoraire.DateFin = KDefauts[ADemiJournee][1];
}

bool TypeHorairesDeStage::EstJourActif(int AJour) const {
  return EstActive(AJour, tpjMatin) || EstActive(AJour, tpjApresMidi) || EstActive(AJour, tpjSoir);
}

bool TypeHorairesDeStage::AucunJourActif() const {
  for (int J = QV_Lundi; J <= QV_Samedi; ++J)
    if (EstJourActif(J)) return false;
  return true;
}

int TypeHorairesDeStage::NombreDeJoursActifs() const {
  int N = 0;
  for (int J = QV_Lundi; J <= QV_Dimanche; ++J) N += EstJourActif(J);
  return N;
}

bool TypeHorairesDeStage::EstDemiJourneeActiveSurLaSemaine(TypePeriodeJournee ADemiJournee) const {
  for (int J = QV_Lundi; J <= QV_Dimanche; ++J)
    if (EstActive(J, ADemiJournee)) return true;
  return false;
}

TypeIntervalDateTime TypeHorairesDeStage::PlageHoraire(int AJour, TypePeriodeJournee ADemiJournee) const {
  if (!JourValide(AJour) || ADemiJournee > tpjSoir) return {};
  return FHoraires[AJour - 1][ADemiJournee].PlageHoraire();
}

void TypeHorairesDeStage::SetPlageHoraire(int AJour, TypePeriodeJournee ADemiJournee, const TypeIntervalDateTime& APlage) {
  if (JourValide(AJour) && ADemiJournee <= tpjSoir) FHoraires[AJour - 1][ADemiJournee].FPlageHoraire = APlage;
}

std::string TypeHorairesDeStage::StrHoraires(int AJour, TypePeriodeJournee ADemiJournee, const std::string& ASeparateur) const {
  if (!EstActive(AJour, ADemiJournee)) return {};
  const TypeIntervalDateTime P = PlageHoraire(AJour, ADemiJournee);
  return Formater("%s %s %s", {TCustomTime::FormatHeure(P.DateDebut), ASeparateur, TCustomTime::FormatHeure(P.DateFin)});
}

bool operator==(const TypeHorairesDeStage& A, const TypeHorairesDeStage& B) {
  for (int J = QV_Lundi; J <= QV_Samedi; ++J)
    for (int D = tpjMatin; D <= tpjSoir; ++D) {
      const auto P = static_cast<TypePeriodeJournee>(D);
      const bool LInactives = !A.EstActive(J, P) && !B.EstActive(J, P);
      if (!LInactives && !(A.PlageHoraire(J, P) == B.PlageHoraire(J, P))) return false;
    }
  return true;
}

}  // namespace qv
