// Binds the data server to the loaded planning: it decides whether an activation or a
// deactivation may happen, prepares the listening port and address from the planning's
// data-server record, saves the base around activation changes, tells the base whether it is
// in service, keeps the users base told of the base file, forwards disconnections to the
// clients and fills the data server's host announcement.
#pragma once

#include <memory>

#include "app/server/GestionnaireZurUrizAffichee.h"
#include "app/server/PosteLocal.h"
#include "app/server/ServeursDonneesUtilisateurs.h"
#include "admin/configuration/InfosServeurDonneesEnCours.h"
#include "comm/reseau/ClientServeur.h"
#include "comm/reseau/ServeurReseau.h"
#include "core/base/ContexteExecution.h"
#include "core/serialisation/PersistanceParametresApplicatif.h"
#include "model/basefiles/ListeZurUrizs.h"

namespace qv {

// Told of the imminent deactivation and of each client disconnected, for the clients.
struct INotifCSDeconnexion : IInterface {
  QV_INTERFACE("{B5E02D86-7A41-4C93-8F6E-1D3C9A7B2E48}");
  virtual void SurDeconnexionImminente(TypeModeDeconnexionApplicatif AMode) = 0;
  virtual void SurDeconnecteClient(uint32_t AIdentConnexion, uint32_t AIdentConnexionServeur, TypeModeDeconnexionApplicatif AMode,
                                   uint32_t ADelaiAvantReconnexionMs) = 0;
};

// The automatic tasks of a planning base run only while it is in service.
struct ITachesAutoBase : IInterface {
  QV_INTERFACE("{2F6A9C41-E83B-4D17-A5C0-7B9E4D2F1A68}");
  virtual void SetPlanningEnService(bool AEnService) = 0;
};

struct TypeCollaborateursModuleServeurDonnees {
  TRef<IPersistanceParametresApplicatif> Parametres;
  TRef<IInfosServeurDonneesEnCours> InfosServeurDonneesEnCours;
  TRef<IListeZurUrizs> ListeZurUrizs;
  TRef<IServeursDonneesUtilisateurs> Utilisateurs;
  TRef<IContexteExecution> Contexte;
  TVxServeurDonnees* ServeurDonnees = nullptr;
  TRef<IGestionnaireZurUrizAffichee> BaseAffichee;
  TRef<IPosteLocal> Poste;
  // The clients' disconnection notifications; nil while no public interlocutor exists.
  TRef<INotifCSDeconnexion> NotifDeconnexion;
  // The listening port when the record gives none (0: the system's choice).
  uint16_t PortParDefaut = KPortServeurDonneesParDefaut;
  // The planning base's client-copy flag for the host announcement, until the planning base
  // carries it.
  bool EstUneBaseClient = false;
};

class TModuleServeurDonneesQV : public TObjet {
public:
  explicit TModuleServeurDonneesQV(TypeCollaborateursModuleServeurDonnees ACollaborateurs);
  ~TModuleServeurDonneesQV() override;

  TZurUriz* BaseChargee() const { return FZurUriz; }

private:
  void SurQueryActivation(const TypeContexteActivation& AContexte);
  void SurQueryDesactivation(const TypeContexteDesactivation& AContexte);
  void SurChangementActivation(TypeGenreEvenementChangementActivation AGenre, bool AActifAvant, bool AActifApres);
  void SurDesactivationImminente(TypeModeDeconnexionApplicatif AMode);
  void SurDeconnecteClient(const TypeClientIP& AClient, TypeModeDeconnexionApplicatif AMode, int32_t ADelaiMs);
  void SurInfosHote(TEnvoiHostServeur& AHost);
  void SurEvenementBase(TZurUriz& ABase, TypeEvenementZurUriz AEvenement);
  void Enregistrer();
  bool LireServeurDonnees(TypeServeurDonnees& AServeur);
  template <class TEvenement, auto Methode>
  TEvenement Gestionnaire();

  TypeCollaborateursModuleServeurDonnees C;
  TZurUriz* FZurUriz = nullptr;
  TBaseXi* FBaseXi = nullptr;
  std::unique_ptr<TAbonneurEvenementListeZurUriz, TLibererObjet> FAbonneurBases;
};

}  // namespace qv
