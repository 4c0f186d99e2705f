// How a product base keeps its copies of the users base in step: the users base tells its
// "needs synchronisation" notifications on its event manager; each product base has one
// synchronisation object, owned by the base, that receives them and, when the running
// program allows it, runs the base's own synchronisation of what changed.
#pragma once

#include <typeindex>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "core/base/InformationApplication.h"
#include "core/serialisation/ServiceInvocable.h"
#include "model/basefiles/ZurUriz.h"
#include "model/records/BaseXi.h"

namespace qv {

QV_INTERFACE_INVOCABLE(INotifieurCSBesoinSynchroUTIBaseProduit, "{7C2E4A91-3B6D-4F58-9E07-A1D5C8B2F364}",
                       (void, SurBesoinSynchroUtilisateurs), (void, SurBesoinSynchroGroupeUtilisateurs),
                       (void, SurBesoinSynchroAffectationUtilisateur), (void, SurBesoinSynchroFamille),
                       (void, SurBesoinSynchroSousFamille), (void, SurBesoinSynchroRelationFamille));

class TGestionSynchronisationAdministreUtilisateur
    : public TAvecInterfaces<TObjetInterfacable, INotifieurCSBesoinSynchroUTIBaseProduit> {
public:
  // AEvenementsUtilisateurs: the users base's event manager (nil: nothing is received).
  // AGestionZurUrizUtilisateurs: the server's manager of the users base, kept for the subclasses.
  TGestionSynchronisationAdministreUtilisateur(TRef<IInformationApplication> AInformationApplication,
                                               TRef<IInterface> AGestionZurUrizUtilisateurs, TBaseXi& ABaseXi,
                                               TZurUriz& AZurUriz, TGestionnaireInvocateursMultiples* AEvenementsUtilisateurs)
      : TAvecInterfaces(false),
        FInformationApplication(std::move(AInformationApplication)),
        FGestionZurUrizUtilisateurs(std::move(AGestionZurUrizUtilisateurs)),
        FBaseXi(ABaseXi),
        FZurUriz(&AZurUriz),
        FEvenementsUtilisateurs(AEvenementsUtilisateurs) {}

  // Owned by the base, under its class; follows the users base and the stored base.
  void AfterConstruction() override {
    TAvecInterfaces::AfterConstruction();
    FBaseXi.EnregistrerObjet(std::type_index(typeid(*this)), this, true);
    FZurUriz->Abonner(this, [this](TZurUriz&, TypeEvenementZurUriz E) { SurEvenementZurUriz(E); });
    if (FEvenementsUtilisateurs)
      FEvenementsUtilisateurs->GetInvocateur<INotifieurCSBesoinSynchroUTIBaseProduit>()->Abonner(
          TRef<INotifieurCSBesoinSynchroUTIBaseProduit>(this));
  }
  void BeforeDestruction() override {
    if (FZurUriz) FZurUriz->Desabonner(this);
    TAvecInterfaces::BeforeDestruction();
  }

  // INotifieurCSBesoinSynchroUTIBaseProduit: each runs only when allowed.
  void SurBesoinSynchroUtilisateurs() override { Si(&TGestionSynchronisationAdministreUtilisateur::SynchroUtilisateurs); }
  void SurBesoinSynchroGroupeUtilisateurs() override {
    Si(&TGestionSynchronisationAdministreUtilisateur::SynchroGroupeUtilisateurs);
  }
  void SurBesoinSynchroAffectationUtilisateur() override {
    Si(&TGestionSynchronisationAdministreUtilisateur::SynchroAffectationUtilisateur);
  }
  void SurBesoinSynchroFamille() override { Si(&TGestionSynchronisationAdministreUtilisateur::SynchroFamille); }
  void SurBesoinSynchroSousFamille() override { Si(&TGestionSynchronisationAdministreUtilisateur::SynchroSousFamille); }
  void SurBesoinSynchroRelationFamille() override { Si(&TGestionSynchronisationAdministreUtilisateur::SynchroRelationFamille); }

protected:
  virtual bool SynchronisationPermise() = 0;
  virtual void SynchroUtilisateurs() = 0;
  virtual void SynchroGroupeUtilisateurs() = 0;
  virtual void SynchroAffectationUtilisateur() = 0;
  virtual void SynchroFamille() = 0;
  virtual void SynchroSousFamille() = 0;
  virtual void SynchroRelationFamille() = 0;
  virtual void SurFinLectureBase() {}

  // The users base's subscription goes before the owner frees the object.
  void LibererInstance() override {
    if (auto* L = std::exchange(FEvenementsUtilisateurs, nullptr))
      L->GetInvocateur<INotifieurCSBesoinSynchroUTIBaseProduit>()->Desabonner(TRef<INotifieurCSBesoinSynchroUTIBaseProduit>(this));
    TAvecInterfaces::LibererInstance();
  }

  const TRef<IInformationApplication>& InformationApplication() const { return FInformationApplication; }
  const TRef<IInterface>& GestionZurUrizUtilisateurs() const { return FGestionZurUrizUtilisateurs; }
  TBaseXi& BaseXi() const { return FBaseXi; }

private:
  void Si(void (TGestionSynchronisationAdministreUtilisateur::*ASynchro)()) {
    if (SynchronisationPermise()) (this->*ASynchro)();
  }
  void SurEvenementZurUriz(TypeEvenementZurUriz AEvenement) {
    if (AEvenement == evt_FinLectureBase) {
      SurFinLectureBase();
    } else if (AEvenement == evt_DestructionBase) {
      FZurUriz->Desabonner(this);
      FZurUriz = nullptr;
    }
  }

  TRef<IInformationApplication> FInformationApplication;
  TRef<IInterface> FGestionZurUrizUtilisateurs;
  TBaseXi& FBaseXi;
  TZurUriz* FZurUriz;  // nil once the stored base is gone
  TGestionnaireInvocateursMultiples* FEvenementsUtilisateurs;  // not owned
};

}  // namespace qv
