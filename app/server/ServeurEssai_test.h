// What the server runtime tests share: a journal that keeps its entries, a machine with known
// names and addresses, the planning's record in a users base of one record, a list of bases
// over the record model's small test bases, and the data server, which listens on the loopback
// on a port the system chooses.
#pragma once

#include <string>
#include <vector>

#include "app/server/GestionnaireZurUrizAffichee.h"
#include "app/server/PosteLocal.h"
#include "app/server/ServeursDonneesUtilisateurs.h"
#include "admin/configuration/InfosServeurDonneesEnCours.h"
#include "comm/reseau/ClientServeur.h"
#include "core/base/AdminJournalEvenement.h"
#include "core/base/ContexteExecution.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "model/basefiles/InstanciateurEssai_test.h"
#include "model/basefiles/ListeZurUrizs.h"
#include "platform/BouclePrincipale.h"

namespace qv::test {

struct TJournalAdminEssai : TAvecInterfaces<TObjetInterfacable, IAdminJournalEvenement> {
  TJournalAdminEssai() : TAvecInterfaces(true) {}
  void AjouterEvenement(const std::vector<std::string>& ACategories, int32_t ANiveau, const std::string& ATexte) override {
    Lignes.push_back((ACategories.empty() ? std::string() : ACategories[0]) + "|" + std::to_string(ANiveau) + "|" + ATexte);
  }
  std::vector<std::string> Lignes;
};

struct TPosteEssai : TAvecInterfaces<TObjetInterfacable, IPosteLocal> {
  TPosteEssai() : TAvecInterfaces(true) {}
  std::string NomMachine() override { return "poste-essai"; }
  std::vector<std::string> AdressesIP() override { return Adresses; }
  std::vector<std::string> Adresses{"192.168.10.5"};
};

struct TContexteEssai : TAvecInterfaces<TObjetInterfacable, IContexteExecution> {
  explicit TContexteEssai(std::string AIdentifiant) : TAvecInterfaces(true), FIdentifiant(std::move(AIdentifiant)) {}
  std::string Identifiant() override { return FIdentifiant; }
  std::string Complement() override { return {}; }
  void SetComplement(const std::string&) override {}
  uint8_t Indicateur() override { return 1; }
  std::string FIdentifiant;
};

// The record's number is the one the users base gives the context's GUID.
struct TInfosServeurEssai : TAvecInterfaces<TObjetInterfacable, IInfosServeurDonneesEnCours> {
  TInfosServeurEssai(TRef<IServeursDonneesUtilisateurs> AUtilisateurs, TGUID AGuid)
      : TAvecInterfaces(true), FUtilisateurs(std::move(AUtilisateurs)), FGuid(AGuid) {}
  uint32_t NumeroServeurDonnees() override { return FUtilisateurs->NumeroServeurDonneesDeGUID(FGuid); }
  uint32_t IdentServeurDonnees() override { return 77; }
  TRef<IServeursDonneesUtilisateurs> FUtilisateurs;
  TGUID FGuid;
};

inline constexpr TGUID KContexteEssai = TGUID::De("{0B9E4C21-7F35-4A8D-9C60-2E1D5B7A3F84}");

// The planning's record, listening on the loopback on a port of the system's choice.
inline TypeServeurDonnees EnregistrementEssai(const TGUID& AContexte, const std::string& ADossierDonnees) {
  TypeServeurDonnees L = TServeursDonneesContexte::EnregistrementParDefaut(AContexte, ADossierDonnees);
  L.ParametresPublication.AdresseIPEcoute = "127.0.0.1";
  L.ParametresPublication.PortTcpEcoute = 0;
  return L;
}

struct TEnvironnementServeurEssai {
  TEnvironnementServeurEssai() { Serveur->SetAdresseLocale("127.0.0.1"); }
  TDossierTemporaireEssai Dossier;
  std::string DossierDonnees = Dossier.Chemin().string() + "/";
  TRef<TServeursDonneesContexte> Utilisateurs{Creer<TServeursDonneesContexte>()};
  uint32_t Numero = Utilisateurs->Ajouter(EnregistrementEssai(KContexteEssai, DossierDonnees));
  platform::TBouclePrincipale Boucle;
  TRef<TVxServeurDonnees> Serveur{
      Creer<TVxServeurDonnees>(Boucle, InterfaceDe<IInformationApplication>(Creer<TInformationApplicationEssai<>>()), 0,
                               TypeProduitsVexorSystemes{}, nullptr, nullptr)};
  TRef<TJournalAdminEssai> Journal{Creer<TJournalAdminEssai>()};
  TRef<TPosteEssai> Poste{Creer<TPosteEssai>()};
  TRef<TInstanciateurEssai> Instanciateur{Creer<TInstanciateurEssai>()};
  TRef<IListeZurUrizs> Liste{InterfaceDe<IListeZurUrizs>(Creer<TListeZurUrizs>(TRef<IInstanciateurBase>(Instanciateur.Get())))};
  TRef<IGestionnaireZurUrizAffichee> BaseAffichee{
      InterfaceDe<IGestionnaireZurUrizAffichee>(Creer<TGestionnaireZurUrizAfficheeServeur>(Liste))};
  TRef<IInfosServeurDonneesEnCours> Infos{InterfaceDe<IInfosServeurDonneesEnCours>(
      Creer<TInfosServeurEssai>(TRef<IServeursDonneesUtilisateurs>(Utilisateurs.Get()), KContexteEssai))};

  TypeServeurDonnees& Enregistrement() { return *Utilisateurs->Enregistrement(Numero); }
  // The planning's base, loaded.
  TZurUriz* OuvrirBase() {
    if (BaseAffichee->OuvrirBase(Enregistrement().FichierBase, {}, 1) != KOuvertureLue)
      throw std::runtime_error(BaseAffichee->DerniereErreur());
    return Liste->ZurUriz(0);
  }
  ~TEnvironnementServeurEssai() {
    if (Liste) Liste->Vider();
  }
};

}  // namespace qv::test
