#include "app/server/JournauxServeur.h"

#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/Resultat.h"

namespace qv {

namespace {

struct TypeMoment {
  int64_t Annee;
  unsigned Mois, Jour, Heure, Minute, Seconde, Millisecondes;
};

// A TDateTime (days since 1899-12-30) broken down; the civil date from the day count.
TypeMoment Decomposer(TDateTime AMoment) {
  const double LJours = std::floor(AMoment);
  int64_t LMs = std::llround((AMoment - LJours) * 86400000.0);
  int64_t Z = static_cast<int64_t>(LJours) - 25569 + 719468;  // days since 0000-03-01
  if (LMs >= 86400000) {
    LMs -= 86400000;
    ++Z;
  }
  const int64_t LEre = (Z >= 0 ? Z : Z - 146096) / 146097;
  const int64_t LJourEre = Z - LEre * 146097;
  const int64_t LAnEre = (LJourEre - LJourEre / 1460 + LJourEre / 36524 - LJourEre / 146096) / 365;
  const int64_t LJourAn = LJourEre - (365 * LAnEre + LAnEre / 4 - LAnEre / 100);
  const int64_t LMp = (5 * LJourAn + 2) / 153;
  const unsigned LJour = static_cast<unsigned>(LJourAn - (153 * LMp + 2) / 5 + 1);
  const unsigned LMois = static_cast<unsigned>(LMp < 10 ? LMp + 3 : LMp - 9);
  return {LAnEre + LEre * 400 + (LMois <= 2 ? 1 : 0), LMois, LJour, static_cast<unsigned>(LMs / 3600000),
          static_cast<unsigned>(LMs / 60000 % 60), static_cast<unsigned>(LMs / 1000 % 60), static_cast<unsigned>(LMs % 1000)};
}

std::string Horodatage(TypeFormatLigneJournal AFormat) {
  const TypeMoment M = Decomposer(Maintenant());
  const std::string LDate = fmt::format("{:02d}/{:02d}/{:04d} {:02d}:{:02d}:{:02d}", M.Jour, M.Mois, M.Annee, M.Heure,
                                        M.Minute, M.Seconde);
  return AFormat == fljHorodate ? fmt::format("{}:{:03d}", LDate, M.Millisecondes) : LDate;
}

// "<folder>/*.log" and "<folder>/.log" both give the folder and ".log".
void DecouperPattern(const std::string& APattern, std::string& ADossier, std::string& AExtension) {
  const std::filesystem::path L(APattern);
  ADossier = L.parent_path().string();
  const std::string LNom = L.filename().string();
  const size_t LPoint = LNom.rfind('.');
  AExtension = LPoint == std::string::npos ? std::string() : LNom.substr(LPoint);
}

std::string PatternNormalise(const std::string& APattern) {
  std::string LDossier, LExtension;
  DecouperPattern(APattern, LDossier, LExtension);
  return (std::filesystem::path(LDossier) / ("*" + LExtension)).string();
}

}  // namespace

TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple(std::string ANom, const std::string& APattern,
                                                           TypeFormatLigneJournal AFormat, bool AQuotidien,
                                                           bool ASignalerActivation, uint32_t ATailleMaxMo,
                                                           bool ADrapeauAdministration, std::string ATexteActivation)
    : TCustomJournal(std::move(ANom), PatternNormalise(APattern), oljParNom, true, false, ATailleMaxMo, ADrapeauAdministration),
      FFormat(AFormat),
      FQuotidien(AQuotidien),
      FSignalerActivation(ASignalerActivation),
      FTexteActivation(std::move(ATexteActivation)) {
  DecouperPattern(APattern, FDossier, FExtension);
}

std::string TJournalHttpPeriodiqueSimple::NomFichierDe(TDateTime AMoment) const {
  const TypeMoment M = Decomposer(AMoment);
  const std::string LPeriode =
      FQuotidien ? fmt::format("{:04d}-{:02d}-{:02d}", M.Annee, M.Mois, M.Jour) : fmt::format("{:04d}-{:02d}", M.Annee, M.Mois);
  return (std::filesystem::path(FDossier) / (LPeriode + FExtension)).string();
}

void TJournalHttpPeriodiqueSimple::SetActif(bool AActif) {
  if (AActif == GetActif()) return;
  if (!AActif && FSignalerActivation) EcrireTrace("Trace désactivée" + FTexteActivation);
  TCustomJournal::SetActif(AActif);
  if (AActif && FSignalerActivation) EcrireTrace("Trace activée" + FTexteActivation);
}

void TJournalHttpPeriodiqueSimple::EcrireTrace(std::string_view ATexte) {
  try {
    const std::string LIndentation = ChaineIndentation();
    if (FFormat == fljSimple)
      EcrireDansFichier(LIndentation + std::string(ATexte));
    else
      EcrireDansFichier(Horodatage(FFormat) + " : " + LIndentation + std::string(ATexte));
  } catch (const std::exception&) {
    // A journal never stops its caller.
  }
}

TJournalHttpPeriodiqueSimpleStats::TJournalHttpPeriodiqueSimpleStats(
    std::string ANom, const std::string& APattern, TypeFormatLigneJournal AFormat, bool AQuotidien,
    bool ASignalerActivation, uint32_t ATailleMaxMo, bool ADrapeauAdministration, std::string ATexteActivation,
    std::string ANomStatistiques)
    : TJournalHttpPeriodiqueSimple(std::move(ANom), APattern, AFormat, AQuotidien, ASignalerActivation, ATailleMaxMo,
                                   ADrapeauAdministration, std::move(ATexteActivation)),
      FNomStatistiques(std::move(ANomStatistiques)) {}

std::string MessageExceptionJournal(const std::exception& AException) {
  auto* LAvecResultat = dynamic_cast<IExceptionAvecResultat*>(const_cast<std::exception*>(&AException));
  const TRef<IResultat> LResultat = LAvecResultat ? LAvecResultat->GetResultat() : nullptr;
  if (!LResultat || LResultat->GetMessage().empty()) return AException.what();
  std::string LDetail;
  for (const TRef<IResultat>& R : LResultat->GetResultats()) {
    if (!LDetail.empty()) LDetail += ' ';
    LDetail += R->GetMessage();
  }
  return LResultat->GetMessage() + " (Détail : " + LDetail + ")";
}

TJournalException::TJournalException(const std::string& ADossierJournaux)
    : TAvecInterfaces(true),
      FJournal(Creer<TJournalHttpPeriodiqueSimple>(
          "JournalExceptions", (std::filesystem::path(ADossierJournaux) / "JournalExceptions" / ".log").string(),
          fljHorodate, false, false, 5, false, std::string())) {
  FJournal->SetActif(true);
}

TJournalException::~TJournalException() = default;

void TJournalException::JournaliserException(const std::exception& AException, const std::string& AContexte) {
  try {
    FJournal->EcrireLigne(fmt::format("[{}][{}][] {}", AContexte, NomClasseException(AException),
                                      MessageExceptionJournal(AException)));
  } catch (const std::exception&) {
  }
}

void TJournalException::Journaliser(const std::string& AContexte, const std::string& AMessage) {
  try {
    FJournal->EcrireLigne(fmt::format("[{}] {}", AContexte, AMessage));
  } catch (const std::exception&) {
  }
}

}  // namespace qv
