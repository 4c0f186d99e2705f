#include "base/serveur/TachesClotureAutomatique.h"

#include <cmath>
#include <typeindex>

#include "base/planning/BaseXiQV.h"
#include "base/serveur/ServiceDeBase.h"
#include "core/serialisation/ExtensionsApplication.h"
#include "model/domains/Jours.h"
#include "services/ServiceAbsenceEleve.h"
#include "services/ServiceExecutionQCM.h"
#include "services/ServiceParametresTemps.h"
#include "services/ServicePeriodeNotation.h"

namespace qv {

namespace {
constexpr TDateTime KMinute = 1.0 / 1440;
constexpr char KCleClotureAutomatique[] = "CLOTUREAUTO";
}  // namespace

TTacheClotureBase::TTacheClotureBase(TBaseXiQV& ABaseXi, TZurUriz& AZurUriz, TRef<IConditionTacheCloture> ACondition)
    : TTachePlanifiee(false), FBaseXi(ABaseXi), FZurUriz(&AZurUriz), FCondition(std::move(ACondition)) {}

void TTacheClotureBase::AfterConstruction() {
  TTachePlanifiee::AfterConstruction();
  FBaseXi.EnregistrerObjet(std::type_index(typeid(*this)), this, true);
  FZurUriz->Abonner(this, [this](TZurUriz&, TypeEvenementZurUriz E) { SurEvenementZurUriz(E); });
  Inscrire();
}

void TTacheClotureBase::BeforeDestruction() {
  if (FZurUriz) FZurUriz->Desabonner(this);
  TTachePlanifiee::BeforeDestruction();
}

void TTacheClotureBase::SurEvenementZurUriz(TypeEvenementZurUriz AEvenement) {
  if (AEvenement == evt_FinLectureBase) {
    Programmer();
  } else if (AEvenement == evt_DestructionBase) {
    FZurUriz->Desabonner(this);
    FZurUriz = nullptr;
  }
}

void TTacheClotureBase::Executer() {
  try {
    if (FCondition && !FCondition->PeutExecuter()) return;
    Cloturer();
  } catch (const std::exception& E) {
    // The next run comes as planned; the failure is kept in the exception journal.
    JournaliserException(E, NomTache() + ".Executer");
  }
}

// Weekly closing of the elapsed weeks.

TTacheClotureAutomatique::TTacheClotureAutomatique(TBaseXiQV& ABaseXi, TZurUriz& AZurUriz, TRef<IConditionTacheCloture> ACondition)
    : TTacheClotureBase(ABaseXi, AZurUriz, std::move(ACondition)), FParametresTemps(*ABaseXi.FParametresTemps) {}

void TTacheClotureAutomatique::AfterConstruction() {
  TTacheClotureBase::AfterConstruction();
  BaseXi().Publisher().GestionAbonnementParametreBase(
      true, TypeCallbackNotification::De<&TTacheClotureAutomatique::SurParametre>(this), &FParametresTemps,
      KCleClotureAutomatique, KApresModification);
}

void TTacheClotureAutomatique::BeforeDestruction() {
  BaseXi().Publisher().GestionAbonnementParametreBase(
      false, TypeCallbackNotification::De<&TTacheClotureAutomatique::SurParametre>(this), &FParametresTemps,
      KCleClotureAutomatique, KApresModification);
  TTacheClotureBase::BeforeDestruction();
}

void TTacheClotureAutomatique::SurParametre(TPublisher&, TypeCheminEvenement, void* AArg) {
  Activer(AArg ? *static_cast<const bool*>(AArg) : FParametresTemps.GetClotureAutomatique());
}

void TTacheClotureAutomatique::Programmer() { Activer(FParametresTemps.GetClotureAutomatique()); }

// Switched on, the task runs on Mondays at the time of day it was switched on, from the
// Monday of the week after the current one in the base; a base whose year ended more than
// a month ago keeps its own Mondays.
void TTacheClotureAutomatique::Activer(bool AActif) {
  if (AActif) {
    const TDateTime LMaintenant = Maintenant();
    int32_t LSemaine = FParametresTemps.NumeroSemaineDeDate(std::floor(LMaintenant)) + 1;
    if (LSemaine <= 0) LSemaine = 1;
    const TDateTime LLundi = FParametresTemps.DateDuJourEtDeLaSemaine(1, LSemaine);
    if (LLundi < LMaintenant - 30)
      SetDateReference(LLundi);
    else
      SetDateReference(TJourQV::DateDuJourQVDeLaMemeSemaineQueDate(QV_Lundi, LMaintenant + 7));
    SetPeriode(7);
    Executer();
  }
  SetActive(AActif);
}

void TTacheClotureAutomatique::Cloturer() { ServiceDeBase<IServiceParametresTemps>(BaseXi())->CloturerLesSemainesEcoulees(); }

// The three periodic closings.

void TTacheClotureAutomatiqueCopieQCM::Programmer() {
  SetDateReference(Maintenant());
  SetPeriode(15 * KMinute);
  SetActive(true);
}

void TTacheClotureAutomatiqueCopieQCM::Cloturer() { ServiceDeBase<IServiceExecutionQCM>(BaseXi())->CloturerCopiesQCMTerminees(); }

void TTacheClotureAutomatiqueDeclarationAbsence::Programmer() {
  SetDateReference(Maintenant());
  SetPeriode(5 * KMinute);
  SetActive(true);
}

void TTacheClotureAutomatiqueDeclarationAbsence::Cloturer() {
  ServiceDeBase<IServiceAbsenceEleve>(BaseXi())->CloturerDeclarationsAbsence();
}

void TTacheClotureAutomatiquePeriodeNotation::Programmer() {
  SetDateReference(std::floor(Maintenant()) + 1);
  SetPeriode(1);
  Executer();
  SetActive(true);
}

void TTacheClotureAutomatiquePeriodeNotation::Cloturer() {
  ServiceDeBase<IServicePeriodeNotation>(BaseXi())->CloturerPeriodesEcoulees();
}

}  // namespace qv
