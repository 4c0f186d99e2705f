#include "base/parametres/JoursOuvres.h"

#include "model/records/PublisherBaseXi.h"

namespace qv {

TJoursOuvres::TJoursOuvres(TParametresBase* AParametresBase) : FParametresBase(AParametresBase) { SetValeur(KLundiAuSamedi); }

void TJoursOuvres::SetValeur(TypeEnsembleJoursQV AJours) {
  TPublisherParametresBase* const LPublisher = FParametresBase ? FParametresBase->Publisher() : nullptr;
  if (LPublisher) FParametresBase->NotifierModification();
  TJours::SetValeur(AJours);
  if (!LPublisher) return;
  TypeEnsembleJoursQV LValeur = Valeur();
  LPublisher->NotifierParametreBase(FParametresBase, KApresModification, "JOUROUVRES", &LValeur);
}

TDateTime TJoursOuvres::GetPrecedantJourOuvre(TDateTime ADate) const {
  if ((Valeur() & KTousLesJours) == 0) return ADate;
  do ADate -= 1; while (!EstUnJourOuvre(ADate));
  return ADate;
}

TDateTime TJoursOuvres::GetProchainJourOuvre(TDateTime ADate) const {
  if ((Valeur() & KTousLesJours) == 0) return ADate;
  do ADate += 1; while (!EstUnJourOuvre(ADate));
  return ADate;
}

TypeJourQV TJoursOuvres::IJourDansLaGrilleEnIJourQV(int32_t AJourDansLaGrille) const {
  const auto LRang = static_cast<uint8_t>(AJourDansLaGrille);
  uint8_t LVus = 0;
  for (int D = 1; D <= 7; ++D)
    if (Contient(D) && LVus++ == LRang) return static_cast<TypeJourQV>(D);
  return QV_Lundi;
}

int32_t TJoursOuvres::JoursOuvresAvant(int32_t AJourQV) const {
  int32_t N = 0;
  for (int D = RecupererLePremierJour(); D < AJourQV && D <= 7; ++D)
    if (Contient(D)) ++N;
  return N;
}

int8_t TJoursOuvres::IJourQVEnIJourDansLaGrille(int32_t AJourQV) const {
  const int32_t LPremier = RecupererLePremierJour();
  if (AJourQV < LPremier) return static_cast<int8_t>(AJourQV - LPremier);
  return static_cast<int8_t>(JoursOuvresAvant(AJourQV));
}

std::vector<int32_t> TJoursOuvres::JourQVEnPlace(int32_t AJourQV, int32_t APlacesParJour) const {
  std::vector<int32_t> L;
  if (APlacesParJour <= 0) return L;
  const int32_t LDebut = PremierePlaceDeJourQV(AJourQV, APlacesParJour);
  L.reserve(static_cast<size_t>(APlacesParJour));
  for (int32_t I = 0; I < APlacesParJour; ++I) L.push_back(static_cast<int32_t>(int64_t{LDebut} + I));
  return L;
}

int32_t TJoursOuvres::PremierePlaceDeJourQV(int32_t AJourQV, int32_t APlacesParJour) const {
  // Computed, not listed: a place count read from a command is not trusted to be small.
  return APlacesParJour <= 0 ? 0 : static_cast<int32_t>(int64_t{APlacesParJour} * JoursOuvresAvant(AJourQV));
}

}  // namespace qv
