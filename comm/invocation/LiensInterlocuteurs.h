// The routing side of an interlocutor as the loaded bases use it: its kind, its client/server
// multicast manager, the serialisation context of its messages, whether it is switched on,
// the interlocutors it routes to, and the subscribers that follow its peers and may hold a
// message back from one of them. TInterlocuteurLocal is the in-process form.
#pragma once

#include <cstdint>
#include <vector>

#include "comm/invocation/AbonneInterlocuteur.h"
#include "comm/invocation/GestionnaireInvocateursMultiplesCS.h"
#include "comm/invocation/Interlocuteur.h"
#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/ContexteSerialisation.h"

namespace qv {

struct IInterlocuteurRoutable : IInterlocuteurDonnees {
  QV_INTERFACE("{0F2DAA08-307C-40D0-B946-B526A8CE0C1F}");
  virtual int32_t Genre() = 0;
  virtual TGestionnaireInvocateursMultiplesCS* GestionnaireInvocateursCS() = 0;
  // Nil clears it.
  virtual void AffecterContexteSerialisation(TRef<IContexteSerialisation> AContexte) = 0;
  virtual TRef<IContexteSerialisation> ContexteSerialisation() = 0;
  // Switched on, it is reachable through the routing tables.
  virtual void Activer(bool AActif) = 0;
  virtual bool EstActif() = 0;
  // The client/server notifications of AGestionnaire go out through this interlocutor.
  virtual void AttacherGestionnaireCS(TGestionnaireInvocateursMultiplesCS* AGestionnaire) = 0;
  // Empties the proxy list too.
  virtual void DetacherGestionnaireCS(TGestionnaireInvocateursMultiplesCS* AGestionnaire) = 0;
  virtual bool AccepteLien(IInterlocuteurRoutable* AAutre) = 0;
  virtual bool AccepteLiens() = 0;
  // Routes hold no count: an interlocutor leaves its peers' routes when it goes.
  virtual void AjouterRoute(IInterlocuteurRoutable* AAutre) = 0;
  virtual void RetirerRoute(IInterlocuteurRoutable* AAutre) = 0;
  virtual std::vector<IInterlocuteurRoutable*> Routes() = 0;
  // A subscriber is held until it unsubscribes; subscribing twice changes nothing.
  virtual void Abonner(TRef<IAbonneInterlocuteur> AAbonne) = 0;
  virtual void Desabonner(IAbonneInterlocuteur* AAbonne) = 0;
};

// Each gets a route to the other when A accepts B and B accepts links.
void LierInterlocuteurs(IInterlocuteurRoutable* A, IInterlocuteurRoutable* B);
void DelierInterlocuteurs(IInterlocuteurRoutable* A, IInterlocuteurRoutable* B);
// The first interlocutor routed from AInterlocuteur whose kind shares a bit with AGenre;
// raises "Interlocuteur non trouvé." when there is none.
IInterlocuteurRoutable* InterlocuteurDeGenreObligatoire(IInterlocuteurRoutable* AInterlocuteur, int32_t AGenre);

class TInterlocuteurLocal : public TAvecInterfaces<TObjetInterfacable, IInterlocuteurRoutable> {
public:
  explicit TInterlocuteurLocal(int32_t AGenre) : TAvecInterfaces(true), FGenre(AGenre), FGestionnaireCS(geiAbandonner) {}
  ~TInterlocuteurLocal() override;

  TListeProxiesServicesInvocables* ListeProxiesServices() override { return &FGestionnaireCS.ListeProxies(); }
  bool EstDistant() override { return false; }
  int32_t Genre() override { return FGenre; }
  TGestionnaireInvocateursMultiplesCS* GestionnaireInvocateursCS() override { return &FGestionnaireCS; }
  void AffecterContexteSerialisation(TRef<IContexteSerialisation> AContexte) override { FContexte = std::move(AContexte); }
  TRef<IContexteSerialisation> ContexteSerialisation() override { return FContexte; }
  void Activer(bool AActif) override { FActif = AActif; }
  bool EstActif() override { return FActif; }
  void AttacherGestionnaireCS(TGestionnaireInvocateursMultiplesCS* AGestionnaire) override;
  void DetacherGestionnaireCS(TGestionnaireInvocateursMultiplesCS* AGestionnaire) override;
  const std::vector<TGestionnaireInvocateursMultiplesCS*>& GestionnairesAttaches() const { return FAttaches; }
  bool AccepteLien(IInterlocuteurRoutable* AAutre) override { return AAutre && AAutre != this; }
  bool AccepteLiens() override { return true; }
  void AjouterRoute(IInterlocuteurRoutable* AAutre) override;
  void RetirerRoute(IInterlocuteurRoutable* AAutre) override;
  std::vector<IInterlocuteurRoutable*> Routes() override { return FRoutes; }
  void Abonner(TRef<IAbonneInterlocuteur> AAbonne) override;
  void Desabonner(IAbonneInterlocuteur* AAbonne) override;
  std::size_t NombreAbonnes() const { return FAbonnes.size(); }

  // The peers connected to this side (no duplicate, no null id). A peer that goes is told
  // to every subscriber.
  void Connecter(const TGUID& AId);
  void Deconnecter(const TGUID& AId);
  const TypeIdInterlocuteurs& Connectes() const { return FConnectes; }
  // The connected peers a notification with AFlags goes to: those every subscriber lets it reach.
  TypeIdInterlocuteurs Destinataires(uint32_t AFlags);

private:
  int32_t FGenre;
  TGestionnaireInvocateursMultiplesCS FGestionnaireCS;
  TRef<IContexteSerialisation> FContexte;
  bool FActif = false;
  std::vector<TGestionnaireInvocateursMultiplesCS*> FAttaches;
  std::vector<IInterlocuteurRoutable*> FRoutes;
  std::vector<TRef<IAbonneInterlocuteur>> FAbonnes;
  TypeIdInterlocuteurs FConnectes;
};

}  // namespace qv
