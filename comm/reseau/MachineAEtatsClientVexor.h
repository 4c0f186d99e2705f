// The connection states of a TCP client of the product and the machine that drives them:
// each state answers which requests it allows; a request asks the current state first and
// does nothing when refused. The machine advances one state per pass of the main loop, and
// none while the application waits in a nested loop for a remote call.
#pragma once

#include <cstdint>
#include <string>

#include "comm/reseau/ClientServeur.h"
#include "comm/reseau/InfosLoginClient.h"
#include "comm/tcp/MachineAEtatsClient.h"

namespace qv {

// What the client state machine reads before a connection and a login.
struct IInformationsMachineAEtats : IInterface {
  QV_INTERFACE("{4E2A91C7-B385-4D6F-A01E-8C7D35B2F914}");
  virtual std::string GetAdresseServeur() = 0;
  virtual uint16_t GetPortServeur() = 0;
  virtual int32_t GetValeurConnexion() = 0;
  virtual TRef<IInfosLoginVexor> GetInfosLogin() = 0;
  // Set to 1 before a login made from this information.
  virtual void SetLoginDepuisInformations(uint8_t AValeur) = 0;
  // The login proposed is copied into the login used before such a login.
  virtual void CopierLoginPropose() = 0;
  virtual uint8_t GetStatutDemandeLogin() = 0;
};

class TInformationsMachineAEtats : public TAvecInterfaces<TObjetInterfacable, IInformationsMachineAEtats> {
public:
  TInformationsMachineAEtats() : TAvecInterfaces(true) {}
  std::string GetAdresseServeur() override { return AdresseServeur; }
  uint16_t GetPortServeur() override { return PortServeur; }
  int32_t GetValeurConnexion() override { return ValeurConnexion; }
  TRef<IInfosLoginVexor> GetInfosLogin() override { return InfosLogin; }
  void SetLoginDepuisInformations(uint8_t AValeur) override { LoginDepuisInformations = AValeur; }
  void CopierLoginPropose() override { LoginUtilise = LoginPropose; }
  uint8_t GetStatutDemandeLogin() override { return StatutDemandeLogin; }

  std::string AdresseServeur;
  uint16_t PortServeur = 0;
  int32_t ValeurConnexion = 0;
  TRef<IInfosLoginVexor> InfosLogin;
  uint8_t LoginDepuisInformations = 0;
  std::string LoginPropose;
  std::string LoginUtilise;
  uint8_t StatutDemandeLogin = static_cast<uint8_t>(TypeStatutConnexion::DemandeModif);
};

// How the machine reaches the client object it drives.
struct IGestionClient : IInterface {
  QV_INTERFACE("{8B3F0D64-21E9-4C7A-9D58-F6A4C12E07B3}");
  virtual TVxClient* GetClient() = 0;
};

struct IMachineAEtatsClientVexor : IInterface {
  QV_INTERFACE("{C6EE436C-60A7-40F4-B23D-6EE9A31283A8}");
  virtual void Demarrer(TRef<IGestionClient> AGestionClient) = 0;
  virtual void Suspendre() = 0;
  virtual void Reprendre() = 0;
  virtual void Arreter() = 0;
  virtual TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() = 0;
  virtual void ConnecterSiNecessaire() = 0;
  virtual void TerminerDeconnexion() = 0;
  virtual void PasserADeconnecte() = 0;
  virtual void DemanderConnexion() = 0;
  virtual void PasserAConnecte() = 0;
  virtual void DemanderDeconnexion() = 0;
  virtual void PasserAEnCoursDeDeconnexion() = 0;
  virtual void DemanderLogin(TypeStatutConnexion AStatutDemande, TypeDemandeJeton ADemandeJeton) = 0;
  virtual void DemanderLoginDepuisInformations() = 0;
  virtual void PasserALogue() = 0;
  virtual void DemanderChargementBase() = 0;
  virtual void PasserADelogue() = 0;
  virtual void PasserABaseChargee() = 0;
  virtual bool EstBaseChargee() = 0;
  virtual bool EstDeconnecte() = 0;
  virtual bool EstActif() = 0;
  virtual void DemanderActivation() = 0;
  virtual void PasserAActive() = 0;
  virtual void DemanderDesactivation() = 0;
  virtual void PasserADesactive() = 0;
  virtual std::string GetDescription() = 0;
  virtual int32_t GetValeurConnexion() = 0;
};

// The questions a state answers: false unless the state allows the request.
class TEtatConnexionClientVexor : public TEtatConnexionClient {
public:
  virtual bool PeutPasserADeconnecte() { return false; }
  virtual bool PeutConnecter() { return false; }
  virtual bool PeutDeconnecter() { return false; }
  virtual bool PeutLoguer() { return false; }
  virtual bool PeutChargerBase() { return false; }
  virtual bool PeutActiver() { return false; }
  virtual bool PeutDesactiver() { return false; }
};

class TEtatDeconnecte : public TEtatConnexionClientVexor {
public:
  bool RemplaceFile() override { return true; }
  bool PeutConnecter() override { return true; }
};
class TEtatEnCoursDeConnexion : public TEtatConnexionClientVexor {};
class TEtatConnecte : public TEtatConnexionClientVexor {
public:
  bool PeutDeconnecter() override { return true; }
  bool PeutLoguer() override { return true; }
  // Journalled, then the machine is asked to disconnect.
  void SurErreurEntree(const std::exception& E) override;
};
class TEtatEnCoursDeDeconnexion : public TEtatConnexionClientVexor {
public:
  bool RemplaceFile() override { return true; }
  bool PeutPasserADeconnecte() override { return true; }
  bool PeutConnecter() override { return true; }
};
class TEtatLogue : public TEtatConnexionClientVexor {
public:
  bool PeutChargerBase() override { return true; }
};
class TEtatDelogue : public TEtatConnexionClientVexor {};
class TEtatBaseChargee : public TEtatConnexionClientVexor {
public:
  bool PeutChargerBase() override { return true; }
  bool PeutActiver() override { return true; }
};
class TEtatActive : public TEtatConnexionClientVexor {};
class TEtatDesactive : public TEtatConnexionClientVexor {};

// Abstract: a subclass registers the states (CreerEtats), one of each of the nine classes
// or of classes derived from them.
class TMachineAEtatsClientVexor : public TAvecInterfaces<TMachineAEtatsClient, IMachineAEtatsClientVexor> {
public:
  // AGestionnaireLogin may be nil; AInterface is kept for subclasses.
  TMachineAEtatsClientVexor(TRef<IGestionnaireLoginClient> AGestionnaireLogin, TRef<IInterface> AInterface);

  // IMachineAEtatsClientVexor
  void Demarrer(TRef<IGestionClient> AGestionClient) override;
  void Suspendre() override { TMachineAEtatsClient::Suspendre(); }
  void Reprendre() override { TMachineAEtatsClient::Reprendre(); }
  void Arreter() override;
  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override { return GestionnaireEvenements(); }
  void ConnecterSiNecessaire() override;
  void TerminerDeconnexion() override;
  void PasserADeconnecte() override;
  void DemanderConnexion() override;
  void PasserAConnecte() override { PasserA(Etat<TEtatConnecte>()); }
  void DemanderDeconnexion() override;
  void PasserAEnCoursDeDeconnexion() override { PasserA(Etat<TEtatEnCoursDeDeconnexion>()); }
  void DemanderLogin(TypeStatutConnexion AStatutDemande, TypeDemandeJeton ADemandeJeton) override;
  void DemanderLoginDepuisInformations() override;
  void PasserALogue() override { PasserA(Etat<TEtatLogue>()); }
  void DemanderChargementBase() override;
  void PasserADelogue() override { PasserA(Etat<TEtatDelogue>()); }
  void PasserABaseChargee() override { PasserA(Etat<TEtatBaseChargee>()); }
  bool EstBaseChargee() override { return dynamic_cast<TEtatBaseChargee*>(EtatCourant()) != nullptr; }
  bool EstDeconnecte() override { return dynamic_cast<TEtatDeconnecte*>(EtatCourant()) != nullptr; }
  bool EstActif() override { return false; }
  void DemanderActivation() override;
  void PasserAActive() override { PasserA(Etat<TEtatActive>()); }
  void DemanderDesactivation() override;
  void PasserADesactive() override { PasserA(Etat<TEtatDesactive>()); }
  // "Suspendue", "Démarrée" or "Arrêtée", " - ", the class of the current state (empty
  // before the first transition).
  std::string GetDescription() override;
  int32_t GetValeurConnexion() override { return FValeurConnexion; }

protected:
  // False while a blocking wait of the application is in progress.
  bool PeutAvancer() override;
  virtual bool DoitConnecter() { return false; }
  virtual void LancerConnexion();
  virtual void LancerDeconnexion();
  virtual void LancerLogin(TypeStatutConnexion AStatutDemande, TypeDemandeJeton ADemandeJeton);
  virtual void LancerChargementBase() {}
  virtual void LancerActivation() {}
  virtual void LancerDesactivation() {}

  // The registered state of that class; asking for one that was not registered is a fault.
  template <class TEtat>
  TEtat* Etat() const {
    TEtat* L = EtatDeClasse<TEtat>();
    if (!L) throw Exception("État de la machine non recensé !!!");
    return L;
  }
  TEtatConnexionClientVexor* Courant() const { return dynamic_cast<TEtatConnexionClientVexor*>(EtatCourant()); }
  const TRef<IGestionnaireLoginClient>& GestionnaireLogin() const { return FGestionnaireLogin; }
  const TRef<IInterface>& InterfaceSecondaire() const { return FInterface; }
  TVxClient* Client() const;

private:
  TRef<IGestionnaireLoginClient> FGestionnaireLogin;
  TRef<IInterface> FInterface;
  int32_t FValeurConnexion = -1;
  TRef<IGestionClient> FGestionClient;
};

}  // namespace qv
