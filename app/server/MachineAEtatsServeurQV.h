// The server's state machine: it opens the planning its execution context names (the
// planning's data-server record in the users base, checked against this machine, then the
// base file the record names), follows the loading and closing of the base, and takes the
// data server between inactive and active. One step per idle pass of the main loop; every
// change of state is traced to "Debug/Etats.traces" and told to the subscribers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/server/GestionnaireZurUrizAffichee.h"
#include "app/server/PosteLocal.h"
#include "comm/reseau/ClientServeur.h"
#include "app/server/ServeursDonneesUtilisateurs.h"
#include "comm/invocation/AbonneurInterlocuteur.h"
#include "users/login/BaseXiAvecSession.h"
#include "admin/configuration/InfosServeurDonneesEnCours.h"
#include "core/base/AdminJournalEvenement.h"
#include "core/base/ContexteExecution.h"
#include "core/base/Enumeration.h"
#include "core/base/ServicesApplication.h"
#include "core/base/TraceSimple.h"
#include "core/serialisation/ExtensionsApplication.h"
#include "model/basefiles/ListeZurUrizs.h"

namespace qv {

QV_ENUMERATION(TypeEtatQvServeur, EHS_ServeurDonneesCharge, EHS_BaseAFermer, EHS_SansBase, EHS_EnCoursDeChargementBase,
               EHS_BaseChargee, EHS_ServeurInactif, EHS_EnCoursDActivation, EHS_ServeurActif)

// The name a state has in the trace ("ServeurDonnéesChargé", …).
std::string NomEtatQvServeur(TypeEtatQvServeur AEtat);
// 1 up to EHS_ServeurInactif, 2 for the activation and the active server.
uint8_t GroupeEtatQvServeur(TypeEtatQvServeur AEtat);

QV_INTERFACE_INVOCABLE(IAbonneChangementEtatMachineAEtatsServeurQV, "{D2A4F6C8-31B7-4E59-8A0C-6E1F3B9D5C27}",
                       (void, SurStopperMachineAEtat),
                       (void, SurChangementEtat, (TypeEtatQvServeur, AAncienEtat), (TypeEtatQvServeur, ANouvelEtat)),
                       (void, SurQueryConfirmationNomPosteOuAdresseIPLocales, (bool, AChangementPoste),
                        (const std::string&, AAncienNomMachine), (const std::string&, ANouveauNomMachine),
                        (bool, AChangementAdressesIP), (const std::string&, AListeAnciennesAdressesIP),
                        (const std::string&, AListeNouvellesAdressesIP), (TSortie<bool>&, AConfirmer)),
                       (void, SurQueryConfirmationReInitialisationAdresseIPEcoute,
                        (const std::string&, AAncienneAdresseIPEcoute), (bool, APlusieursAdressesIPEcoutePossibles),
                        (TSortie<bool>&, AConfirmer)));

struct IMachineAEtatsServeurQV : IInterface {
  QV_INTERFACE("{7ECA8895-3C9A-4331-BDF5-C1D2767ACA55}");
  virtual TRef<IInvocateurMultiple<IAbonneChangementEtatMachineAEtatsServeurQV>> GetInvocateurAbonnes() = 0;
  virtual TypeEtatQvServeur GetEtat() = 0;
  virtual void SetEtat(TypeEtatQvServeur AEtat) = 0;
  virtual uint8_t GetGroupeEtat() = 0;
  virtual void Demarrer() = 0;
  virtual void Arreter() = 0;
  // The previous flag.
  virtual bool ActiverEtapes(bool AActif) = 0;
  virtual bool GetEnregistrementAbsent() = 0;
};

// What the machine works with; all are held for its life (the data server is the
// application's and outlives it).
struct TypeCollaborateursMachineAEtats {
  TVxServeurDonnees* ServeurDonnees = nullptr;
  TRef<IServeursDonneesUtilisateurs> Utilisateurs;
  TRef<IInfosServeurDonneesEnCours> InfosServeurDonneesEnCours;
  TRef<IListeZurUrizs> ListeZurUrizs;
  TRef<IContexteExecution> Contexte;
  TRef<INotifieurMessagesServeur> NotifieurMessages;
  TRef<IAdminJournalEvenement> Journal;
  TRef<IJournalException> JournalException;
  TRef<IGestionnaireZurUrizAffichee> BaseAffichee;
  TRef<IPosteLocal> Poste;
  // The trace goes to "<DossierDonnees>Debug/Etats.traces".
  std::string DossierDonnees;
  // The settings store read for the trace level; empty: the machine's.
  std::string FichierReglages;
};

class TMachineAEtatsServeurQV : public TAvecInterfaces<TObjetInterfacable, IMachineAEtatsServeurQV> {
public:
  explicit TMachineAEtatsServeurQV(TypeCollaborateursMachineAEtats ACollaborateurs);
  ~TMachineAEtatsServeurQV() override;

  TRef<IInvocateurMultiple<IAbonneChangementEtatMachineAEtatsServeurQV>> GetInvocateurAbonnes() override { return FAbonnes; }
  TypeEtatQvServeur GetEtat() override { return FEtat; }
  void SetEtat(TypeEtatQvServeur AEtat) override;
  uint8_t GetGroupeEtat() override { return GroupeEtatQvServeur(FEtat); }
  void Demarrer() override;
  void Arreter() override;
  bool ActiverEtapes(bool AActif) override;
  bool GetEnregistrementAbsent() override { return FEnregistrementAbsent; }

  // One step: true when the state did not change (so the loop may rest), false otherwise.
  bool Etape();
  TChargementProxiesBases& ChargementProxies() { return *FChargementProxies; }
  TTraceSimple& Trace() { return *FTrace; }

private:
  void Signaler(const std::string& ATexte, const std::string& ATitre, bool AJournaliser);
  uint32_t NumeroServeurDonnees();
  bool LireServeurDonnees(TypeServeurDonnees& AServeur);
  void OuvrirPlanning();
  // False with the message and its title when the record does not fit this machine.
  bool VerifierServeurDonnees(uint32_t ANumero, std::string& AMessage, std::string& ATitre);
  void ChargerFichierBase(uint32_t ANumero, const std::string& AFichier);
  void FermerBase();
  void Decider();
  void SurChangementActivationTcp(bool AActive);
  void SurEvenementBase(TZurUriz& ABase, TypeEvenementZurUriz AEvenement);
  TZurUriz* BaseChargee();

  TypeCollaborateursMachineAEtats C;
  TypeEtatQvServeur FEtat = EHS_ServeurDonneesCharge;
  bool FDemarre = false;
  bool FEtapeEnCours = false;
  bool FEnregistrementAbsent = false;
  std::unique_ptr<TTraceSimple, TLibererObjet> FTrace;
  TRef<IInvocateurMultiple<IAbonneChangementEtatMachineAEtatsServeurQV>> FAbonnes;
  std::unique_ptr<TChargementProxiesBases, TLibererObjet> FChargementProxies;
  std::unique_ptr<TAbonneurEvenementListeZurUriz, TLibererObjet> FAbonneurBases;
  TRef<IServiceVexor> FServiceIdle;
};

}  // namespace qv
