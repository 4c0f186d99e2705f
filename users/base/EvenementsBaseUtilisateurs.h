// Following the users base while the server runs: the notifications that arrive on it, the
// framework that attaches one subscriber object to every users base the manager builds, the
// subscriber that applies the run-time state of servers to the tables, and the subscribers
// that empty the sessions' caches when the users base or a planning base is (re)loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>

#include "core/base/vocabulary/Administration.h"
#include "core/serialisation/ServiceInvocable.h"
#include "model/basefiles/ListeZurUrizs.h"
#include "model/basefiles/ZurUriz.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/login/GestionSessionsUtilisateurs.h"

namespace qv {

class TBaseXiUTI;
class TZurUrizUTI;

QV_INTERFACE_INVOCABLE(INotifieurCSBesoinSynchroUTIBaseProduit, "{4C1E8A37-92D5-4F06-B8A3-6E0D71C25B94}",
                       (void, SurBesoinSynchroUtilisateurs), (void, SurBesoinSynchroGroupeUtilisateurs),
                       (void, SurBesoinSynchroAffectationUtilisateur), (void, SurBesoinSynchroFamille),
                       (void, SurBesoinSynchroSousFamille), (void, SurBesoinSynchroRelationFamille));

QV_INTERFACE_INVOCABLE(INotifieurCSGestionJetonsUTI, "{A8D3F105-6C2E-4B71-93E8-0F5B2D7C4A16}",
                       (void, SurChangementAttributionJetonsUTI),
                       (void, SurChangementEtatServeurDonnees, (const TGUID&, AIdInterlocuteurLocal),
                        (const TGUID&, AIdInterlocuteurDistant), (const std::string&, AGUIDServeurDonnees),
                        (TypeEtatServeur, AEtat)),
                       (void, SurChangementEtatServeurSecondaire, (const TGUID&, AIdInterlocuteurLocal),
                        (const TGUID&, AIdInterlocuteurDistant), (TypeEtatServeur, AEtat)));

QV_INTERFACE_INVOCABLE(INotifieurCSModificationDonneesRAMUTI, "{E6B04C92-1D7A-48F3-A5C0-39E8B21F7D45}",
                       (void, SurModificationEtatServeurDonnees, (uint32_t, ANumeroServeurDonnees), (TypeEtatServeur, AEtat),
                        (const TypeOctets&, AUtilisePar)),
                       (void, SurModificationEtatServeurSecondaire, (uint32_t, ANumeroServeurSecondaire),
                        (TypeEtatServeur, AEtat), (const TypeOctets&, AUtilisePar)));

QV_INTERFACE_INVOCABLE(INotifieurCSChangementEtatServeursUTI, "{2F97D6A0-B4E3-4C58-8172-D5A0E9C36B1F}",
                       (void, SurChangementEtatServeursUTI));

// ---- Subscribers attached to each users base

struct IInstanciateurAbonneEvenementsBaseUtilisateurs : IInterface {
  QV_INTERFACE("{B3C96E14-0A5F-4D27-9E81-74D2A6F0C358}");
  virtual void CreerAbonne(TBaseXiUTI* ABaseXi, TZurUrizUTI* AZurUriz) = 0;
  virtual void LibererAbonne(TBaseXiUTI* ABaseXi, TZurUrizUTI* AZurUriz) = 0;
};

// Makes the subscriber of one base and registers it in that base, which owns it.
class TCustomInstanciateurAbonneEvenementsBaseUtilisateurs
    : public TAvecInterfaces<TObjetInterfacable, IInstanciateurAbonneEvenementsBaseUtilisateurs> {
public:
  TCustomInstanciateurAbonneEvenementsBaseUtilisateurs() : TAvecInterfaces(true) {}
  void CreerAbonne(TBaseXiUTI* ABaseXi, TZurUrizUTI* AZurUriz) override;
  void LibererAbonne(TBaseXiUTI* ABaseXi, TZurUrizUTI* AZurUriz) override;

protected:
  virtual TObjet* InstancierAbonne(TBaseXiUTI* ABaseXi, TZurUrizUTI* AZurUriz) = 0;

private:
  std::unique_ptr<std::type_index> FClasse;
};

// Attaches a subscriber to the users base the manager holds now and to each one it builds.
class TGestionEvenementsBaseUtilisateurs : public TObjet {
public:
  TGestionEvenementsBaseUtilisateurs(TRef<IGestionZurUrizUtilisateurs> AGestion,
                                     TRef<IInstanciateurAbonneEvenementsBaseUtilisateurs> AInstanciateur);
  ~TGestionEvenementsBaseUtilisateurs() override;

private:
  void SurCreation(TBaseXiUTI* ABaseXi, TZurUrizUTI* AZurUriz);

  TRef<IGestionZurUrizUtilisateurs> FGestion;
  TRef<IInstanciateurAbonneEvenementsBaseUtilisateurs> FInstanciateur;
};

// Follows the store's events until it is destroyed; inert afterwards.
class TCustomAbonneEvenementsBaseUtilisateurs : public TObjetInterfacable {
  QV_CLASSE(TCustomAbonneEvenementsBaseUtilisateurs, TObjetInterfacable)
  TCustomAbonneEvenementsBaseUtilisateurs(TBaseXiUTI* ABaseXi, TZurUrizUTI* AZurUriz);
  ~TCustomAbonneEvenementsBaseUtilisateurs() override;

  TBaseXiUTI* BaseXi() const { return FBaseXi; }
  TZurUrizUTI* ZurUriz() const { return FZurUriz; }

  // Once the object is whole: follows the store and subscribes; before it goes: the reverse.
  void AfterConstruction() override;
  void LibererInstance() override;

protected:
  virtual void Abonner(bool AActif) = 0;
  virtual void SurFinLectureBase() {}

private:
  void SurEvenementZurUriz(TZurUriz& AZurUriz, TypeEvenementZurUriz AEvenement);
  void Arreter();

  TBaseXiUTI* FBaseXi;
  TZurUrizUTI* FZurUriz;
};

// Every notification of the users base with an empty handler; a subclass overrides the ones
// it needs. The server-state change of the servers is not subscribed.
class TAbonneTousEvenementsBaseUtilisateurs
    : public TAvecInterfaces<TCustomAbonneEvenementsBaseUtilisateurs, INotifieurCSChangementEtatServeursUTI,
                             INotifieurCSGestionJetonsUTI, INotifieurCSBesoinSynchroUTIBaseProduit> {
public:
  TAbonneTousEvenementsBaseUtilisateurs(TBaseXiUTI* ABaseXi, TZurUrizUTI* AZurUriz) : TAvecInterfaces(ABaseXi, AZurUriz) {}

  void SurBesoinSynchroUtilisateurs() override {}
  void SurBesoinSynchroGroupeUtilisateurs() override {}
  void SurBesoinSynchroAffectationUtilisateur() override {}
  void SurBesoinSynchroFamille() override {}
  void SurBesoinSynchroSousFamille() override {}
  void SurBesoinSynchroRelationFamille() override {}
  void SurChangementAttributionJetonsUTI() override {}
  void SurChangementEtatServeurDonnees(const TGUID&, const TGUID&, const std::string&, TypeEtatServeur) override {}
  void SurChangementEtatServeurSecondaire(const TGUID&, const TGUID&, TypeEtatServeur) override {}
  void SurChangementEtatServeursUTI() override {}

protected:
  void Abonner(bool AActif) override;
};

// Applies to the data servers and secondary servers the run-time state a peer announces.
class TAbonneModificationEtatServeursUTI
    : public TAvecInterfaces<TObjetInterfacable, INotifieurCSModificationDonneesRAMUTI> {
public:
  // Registers itself in the base's objects, owned by the base, and subscribes.
  explicit TAbonneModificationEtatServeursUTI(TBaseXiUTI* ABaseXi);
  ~TAbonneModificationEtatServeursUTI() override;

  // An unknown number changes nothing; an identifier of the user shorter than 16 bytes is
  // ignored with a trace line.
  void SurModificationEtatServeurDonnees(uint32_t ANumero, TypeEtatServeur AEtat, const TypeOctets& AUtilisePar) override;
  void SurModificationEtatServeurSecondaire(uint32_t ANumero, TypeEtatServeur AEtat, const TypeOctets& AUtilisePar) override;

private:
  TBaseXiUTI* FBaseXi;  // not owned
  // The base owns this object while the invoker holds the relay: the relay forgets it first.
  TRef<INotifieurCSModificationDonneesRAMUTI> FRelais;
  TGestionnaireInvocateursMultiplesCS* FInvocateurs = nullptr;  // not owned
};

// ---- Emptying the sessions' caches

class TAbonneGestionCachesSessions : public TAvecInterfaces<TObjetInterfacable, IAbonneGestionCachesSessions> {
public:
  TAbonneGestionCachesSessions() : TAvecInterfaces(true) {}
  ~TAbonneGestionCachesSessions() override = default;

  void DefinirGestionCaches(TRef<IGestionCachesSessionsUtilisateurs> AGestion) override { FGestion = std::move(AGestion); }

protected:
  void ViderCaches();
  // A derived destructor calls Activer(false) while its own state still exists.

private:
  TRef<IGestionCachesSessionsUtilisateurs> FGestion;
};

// Empties them when a users base is built (a replaced file, the start).
class TAbonneGestionCachesSessionsBaseUTI : public TAbonneGestionCachesSessions {
public:
  explicit TAbonneGestionCachesSessionsBaseUTI(TRef<IGestionZurUrizUtilisateurs> AGestion);
  ~TAbonneGestionCachesSessionsBaseUTI() override;
  void Activer(bool AActif) override;

private:
  void SurCreation(TBaseXiUTI*, TZurUrizUTI*) { ViderCaches(); }

  TRef<IGestionZurUrizUtilisateurs> FGestion;
  bool FActif = false;
};

// Empties them when a planning base starts reading its data.
class TAbonneGestionCachesSessionsBaseProduit : public TAbonneGestionCachesSessions {
public:
  explicit TAbonneGestionCachesSessionsBaseProduit(TRef<IListeZurUrizs> AListeZurUrizs);
  ~TAbonneGestionCachesSessionsBaseProduit() override;
  void Activer(bool AActif) override;

private:
  void SurEvenementZurUriz(TZurUriz& AZurUriz, TypeEvenementZurUriz AEvenement);

  TRef<IListeZurUrizs> FListeZurUrizs;
  std::unique_ptr<TAbonneurEvenementListeZurUriz, TLibererObjet> FAbonneur;
};

}  // namespace qv
