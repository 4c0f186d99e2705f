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
    IInterlocuteur* LPublic = InterlocuteurPublic();
    if (FZurUrizPubliee) {
      if (IInterlocuteur* L = FZurUrizPubliee->Interlocuteur()) {
        L->SetContexteSerialisationParent(nullptr);
        DeconnecterInterlocuteurs(LPublic, L);
      }
    }
    if (AZurUriz) {
      if (IInterlocuteur* L = AZurUriz->Interlocuteur()) {
        L->SetContexteSerialisationParent(AZurUriz->ContexteSerialisation());
        ConnecterInterlocuteurs(LPublic, L);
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
  if (IInterlocuteur* L = AZurUriz->Interlocuteur()) L->SetConnecte(true);
}

TRef<IInterlocuteur> TCustomInstanciateurBase::InterlocuteurPublieDe(TZurUriz& AZurUriz) {
  IInterlocuteur* LPropre = AZurUriz.Interlocuteur();
  if (!LPropre) throw Exception(KMessageInterlocuteurNonTrouve);
  TRef<IInterlocuteur> L = TrouverInterlocuteurConnecteObligatoire(InterlocuteurPublic(), LPropre->GetFonctions());
  return L.Get() == LPropre ? nullptr : L;
}

void TCustomInstanciateurBase::ApresLectureBase(TZurUriz* AZurUriz) {
  if (AZurUriz->NumeroBase() != 0) return;
  TRef<IInterlocuteur> X = InterlocuteurPublieDe(*AZurUriz);
  if (!X) return;
  X->SetContexteSerialisationParent(AZurUriz->ContexteSerialisation());
  // The peer's notifications reach the base's subscribers through X: its proxies are loaded
  // (which replays what it queued meanwhile) or, already loaded, tied to the base's manager.
  TGestionnaireInvocateursMultiplesCS& LGestionnaire = AZurUriz->Interlocuteur()->GetGestionnaireInvocateursMultiplesCS();
  if (X->ProxiesCharges())
    LGestionnaire.AbonnerProxies(X->GetGestionnaireInvocateursMultiplesCS(), apiProxyDelencheInvocateur);
  else
    X->ChargerProxies(&LGestionnaire);
  AZurUriz->AffecterNotifieurSecondaire(X);
}

void TCustomInstanciateurBase::ApresVerrouillage(TZurUriz* AZurUriz) {
  if (AZurUriz->NumeroBase() != 0) return;
  if (TRef<IInterlocuteur> X = InterlocuteurPublieDe(*AZurUriz)) X->SetContexteSerialisationParent(AZurUriz->ContexteSerialisation());
}

void TCustomInstanciateurBase::DetacherZurUriz(TZurUriz* AZurUriz) {
  if (AZurUriz == FZurUrizPubliee) PublierZurUriz(nullptr, true);
  IInterlocuteur* LPropre = AZurUriz->Interlocuteur();
  if (const TRef<IInterlocuteur> S = TRef<IInterlocuteur>(AZurUriz->NotifieurSecondaire())) {
    if (LPropre) {
      TGestionnaireInvocateursMultiplesCS& LGestionnaire = LPropre->GetGestionnaireInvocateursMultiplesCS();
      // An image forgets the peer's proxies with the tie; a local interlocutor keeps its own.
      if (S->EstImage())
        S->DechargerProxies(&LGestionnaire);
      else
        LGestionnaire.DesabonnerProxies(S->GetGestionnaireInvocateursMultiplesCS());
    }
    S->SetContexteSerialisationParent(nullptr);
    AZurUriz->AffecterNotifieurSecondaire(nullptr);
  }
  if (LPropre) LPropre->SetConnecte(false);
}

}  // namespace qv
