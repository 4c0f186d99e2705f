#include "model/basefiles/InstanciateurBase.h"

#include "core/base/Exceptions.h"
#include "model/basefiles/ContexteSerialisationZurUriz.h"
#include "model/records/SessionDeTravail.h"

namespace qv {

TCustomInstanciateurBase::TCustomInstanciateurBase(TRef<IInterface> AMemorisationJetonLogin,
                                                   TypeApplicationZurUriz AApplication,
                                                   TRef<IAfficheurTrace> AAfficheurTrace)
    : TAvecInterfaces(true),
      FApplication(std::move(AApplication)),
      FMemorisationJetonLogin(std::move(AMemorisationJetonLogin)),
      FAfficheurTrace(std::move(AAfficheurTrace)) {}

void TCustomInstanciateurBase::PublierZurUriz(TZurUriz* AZurUriz, bool ALier) {
  if (AZurUriz == FZurUrizPubliee) return;
  if (FZurUrizPubliee && AZurUriz) throw Exception("Impossible de publier deux bases");
  if (ALier) {
    IInterlocuteurRoutable* LPublic = InterlocuteurPublic();
    if (FZurUrizPubliee) {
      if (IInterlocuteurRoutable* L = FZurUrizPubliee->Interlocuteur()) {
        L->AffecterContexteSerialisation(nullptr);
        DelierInterlocuteurs(LPublic, L);
      }
    }
    if (AZurUriz) {
      if (IInterlocuteurRoutable* L = AZurUriz->Interlocuteur()) {
        L->AffecterContexteSerialisation(AZurUriz->ContexteSerialisation());
        LierInterlocuteurs(LPublic, L);
      }
    }
  }
  if (FZurUrizPubliee) FZurUrizPubliee->SetPubliee(false);
  if (AZurUriz) AZurUriz->SetPubliee(true);
  FZurUrizPubliee = AZurUriz;
}

// The displayer's only nesting level is its suspension count.
void TCustomInstanciateurBase::AugmenterIndentationTrace() {
  if (FAfficheurTrace) FAfficheurTrace->Suspendre();
}

void TCustomInstanciateurBase::DiminuerIndentationTrace() {
  if (FAfficheurTrace) FAfficheurTrace->Reprendre();
}

TRef<IContexteSerialisation> TCustomInstanciateurBase::CreerContexteSerialisation(TZurUriz* AZurUriz) {
  return InterfaceDe<IContexteSerialisation>(Creer<TContexteSerialisationZurUriz>(FMemorisationJetonLogin, AZurUriz));
}

void TCustomInstanciateurBase::ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>& AModes,
                                                       TZurUriz* /*AZurUriz*/) {
  AModes = {GOF_LectureEcriture};
}

TRef<ISessionDeTravail> TCustomInstanciateurBase::CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs,
                                                                        TZurUriz* AZurUriz, IControleBase* AControle) {
  return InterfaceDe<ISessionDeTravail>(
      Creer<TZudSessionDeTravail>(AZurUriz->BaseXi(), AInvocateurs, TRef<IInterface>(AControle)));
}

void TCustomInstanciateurBase::ReactiverInterlocuteur(TZurUriz* AZurUriz) {
  if (IInterlocuteurRoutable* L = AZurUriz->Interlocuteur()) L->Activer(true);
}

IInterlocuteurRoutable* TCustomInstanciateurBase::InterlocuteurPublieDe(TZurUriz& AZurUriz) {
  IInterlocuteurRoutable* LPropre = AZurUriz.Interlocuteur();
  if (!LPropre) throw Exception("Interlocuteur non trouvé.");
  IInterlocuteurRoutable* L = InterlocuteurDeGenreObligatoire(InterlocuteurPublic(), LPropre->Genre());
  return L == LPropre ? nullptr : L;
}

void TCustomInstanciateurBase::ApresLectureBase(TZurUriz* AZurUriz) {
  if (AZurUriz->NumeroBase() != 0) return;
  IInterlocuteurRoutable* X = InterlocuteurPublieDe(*AZurUriz);
  if (!X) return;
  X->AffecterContexteSerialisation(AZurUriz->ContexteSerialisation());
  X->AttacherGestionnaireCS(AZurUriz->Interlocuteur()->GestionnaireInvocateursCS());
  AZurUriz->AffecterNotifieurSecondaire(TRef<IInterlocuteurRoutable>(X));
}

void TCustomInstanciateurBase::ApresVerrouillage(TZurUriz* AZurUriz) {
  if (AZurUriz->NumeroBase() != 0) return;
  if (IInterlocuteurRoutable* X = InterlocuteurPublieDe(*AZurUriz))
    X->AffecterContexteSerialisation(AZurUriz->ContexteSerialisation());
}

void TCustomInstanciateurBase::DetacherZurUriz(TZurUriz* AZurUriz) {
  if (AZurUriz == FZurUrizPubliee) PublierZurUriz(nullptr, true);
  IInterlocuteurRoutable* LPropre = AZurUriz->Interlocuteur();
  if (IInterlocuteurRoutable* S = AZurUriz->NotifieurSecondaire()) {
    if (LPropre) S->DetacherGestionnaireCS(LPropre->GestionnaireInvocateursCS());
    S->AffecterContexteSerialisation(nullptr);
    AZurUriz->AffecterNotifieurSecondaire(nullptr);
  }
  if (LPropre) LPropre->Activer(false);
}

}  // namespace qv
