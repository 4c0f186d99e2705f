#include "app/server/ModuleServeurDonneesQV.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/server/GestionEtatModeExclusif.h"
#include "app/server/ServeurEssai_test.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {
namespace {

struct TNotifDeconnexionEssai : TAvecInterfaces<TObjetInterfacable, INotifCSDeconnexion> {
  TNotifDeconnexionEssai() : TAvecInterfaces(true) {}
  void SurDeconnexionImminente(TypeModeDeconnexionApplicatif AMode) override { Journal += "imminente " + std::to_string(AMode) + ";"; }
  void SurDeconnecteClient(uint32_t AIdent, uint32_t AIdentServeur, TypeModeDeconnexionApplicatif, uint32_t ADelai) override {
    Journal += "client " + std::to_string(AIdent) + "/" + std::to_string(AIdentServeur) + " " + std::to_string(ADelai) + ";";
  }
  std::string Journal;
};

// Stands for the exclusive-mode state only as far as the deactivation asks it.
struct TEtatExclusifEssai : TAvecInterfaces<TObjetInterfacable, IConsultationEtatModeExclusif> {
  TEtatExclusifEssai() : TAvecInterfaces(true) {}
  bool GetModeExclusifServeur() override { return Exclusif; }
  bool GetModeExclusifClients(const TGUID&) override { return false; }
  bool GetModeExclusifClient() override { return false; }
  bool GetVerrouModeExclusifServeur() override { return false; }
  bool GetVerrouModeExclusifClients(const TGUID&) override { return false; }
  bool GetVerrouModeExclusifClient() override { return false; }
  TypeActionExclusive GetActionModeExclusif() override { return AE_ChangementManuelMode; }
  bool GetModificationsValidees() override { return false; }
  TGUID GetIdInterlocuteurDemandeur() override { return {}; }
  uint32_t GetIdentUtilisateurDemandeur() override { return 0; }
  void ViderAbonnes() override {}
  TypeTableauInfosAnciensVerrous GetAnciensVerrousEnCours(TDateTime) override { return {}; }
  bool DeverrouillerNotificationsApplicatif() override { return true; }
  bool Exclusif = false;
};

class ModuleServeurDonnees : public ::testing::Test {
protected:
  ModuleServeurDonnees() {
    TypeCollaborateursModuleServeurDonnees C;
    C.InfosServeurDonneesEnCours = E.Infos;
    C.ListeZurUrizs = E.Liste;
    C.Utilisateurs = TRef<IServeursDonneesUtilisateurs>(E.Utilisateurs.Get());
    C.ServeurDonnees = E.Serveur.Get();
    C.BaseAffichee = E.BaseAffichee;
    C.Poste = TRef<IPosteLocal>(E.Poste.Get());
    C.NotifDeconnexion = TRef<INotifCSDeconnexion>(Notif.Get());
    C.PortParDefaut = 0;
    Module.reset(Creer<TModuleServeurDonneesQV>(std::move(C)));
  }
  // The refusal's class and message, or "" when the activation went through.
  std::string Activer() {
    try {
      E.Serveur->Activer({}, false);
      return "";
    } catch (const EExceptionSerialisableAvecTitre& X) {
      return X.ClassName() + ": " + X.Message() + (X.Titre().empty() ? "" : " [" + X.Titre() + "]");
    }
  }

  test::TEnvironnementServeurEssai E;
  TRef<TNotifDeconnexionEssai> Notif{Creer<TNotifDeconnexionEssai>()};
  std::unique_ptr<TModuleServeurDonneesQV, TLibererObjet> Module;
};

struct CasActivation {
  const char* Nom;
  std::function<void(test::TEnvironnementServeurEssai&)> Preparer;
  const char* Refus;
};

TEST_F(ModuleServeurDonnees, LesRefusDeMiseEnService) {
  EXPECT_EQ(Activer(), "EErreurMiseEnServiceBaseNonChargee: Vous devez charger une base avant d'activer le planning.");
  // A modified base is saved as the activation begins, before the question is asked.
  const std::vector<CasActivation> LCas = {
      {"base modifiée", [](auto& E) { E.Liste->ZurUriz(0)->CommencerSession(); }, ""},
      {"fichier inaccessible",
       [](auto& E) {
         E.Liste->ZurUriz(0)->FermerFichiers();
         std::filesystem::remove(E.Enregistrement().FichierBase);
       },
       "EErreurMiseEnServiceFichierInaccessible: Impossible d'accéder au fichier de la base ouverte"},
      {"sans nom publié", [](auto& E) { E.Enregistrement().NomPublie.clear(); },
       "EErreurMiseEnServiceServeurDonneesSansNomPublie: Vous devez d'abord renseigner le nom de publication de la base associée. "
       "[Mise en service impossible !]"},
      // Last: the base written in the other version no longer opens here.
      {"base d'une autre version (trois premiers nombres)",
       [](auto& E) { E.Liste->ZurUriz(0)->PreparerConvertisseurs(TypeVersion{{2031, 2, 0, 0}}, false); },
       "EErreurMiseEnServiceBaseNonSauvee: Vous devez enregistrer la base avant de la mettre en service."},
  };
  for (const CasActivation& C : LCas) {
    SCOPED_TRACE(C.Nom);
    E.OuvrirBase();
    C.Preparer(E);
    EXPECT_EQ(Activer(), C.Refus);
    EXPECT_EQ(E.Serveur->GetActif(), *C.Refus == 0);
    if (E.Serveur->GetActif()) {
      EXPECT_FALSE(E.Liste->ZurUriz(0)->SessionModifiee());
      E.Serveur->Desactiver({}, false);
    }
    E.Enregistrement().NomPublie = "QvServer";
  }
}

// Refuses every activation once it has seen where the server would listen.
struct TRefusEssai {
  void Sur(const TypeContexteActivation&) {
    Port = Serveur->GetPort();
    Adresse = Serveur->GetAdresseLocale();
    throw Exception("refusé");
  }
  TVxServeurDonnees* Serveur;
  uint16_t Port = 0;
  std::string Adresse;
};

TEST_F(ModuleServeurDonnees, LePortEtLAdresseDEcouteViennentDeLEnregistrement) {
  TRefusEssai LRefus{E.Serveur.Get(), 0, {}};
  const TEvenementQueryActivation LAbonne{TEvenementQueryActivation::De<&TRefusEssai::Sur>(&LRefus)};
  auto& G = E.Serveur->GetGestionnaireEvenements();
  // Subscribed after the module: it sees what the module prepared.
  G.GetInvocateur<TEvenementQueryActivation>()->Abonner(LAbonne);
  struct Cas {
    uint16_t Port;
    std::string Adresse;
    uint16_t PortAttendu;
    std::string AdresseAttendue;
  };
  E.OuvrirBase();
  for (const Cas& C : {Cas{0, "192.168.10.5", 0, "192.168.10.5"}, Cas{4000, "10.1.2.3", 4000, ""},
                       Cas{4001, "127.0.0.1", 4001, "127.0.0.1"}, Cas{4002, "", 4002, ""}}) {
    SCOPED_TRACE(C.Port);
    E.Enregistrement().ParametresPublication.PortTcpEcoute = C.Port;
    E.Enregistrement().ParametresPublication.AdresseIPEcoute = C.Adresse;
    EXPECT_THROW(E.Serveur->Activer({}, false), Exception);
    EXPECT_EQ(LRefus.Port, C.PortAttendu);
    EXPECT_EQ(LRefus.Adresse, C.AdresseAttendue);
    EXPECT_FALSE(E.Serveur->GetActif());
  }
  // A record that does not exist leaves the port as it was.
  const TGUID LGuid = E.Enregistrement().GUID;
  E.Enregistrement().GUID = TGUID::Nouveau();
  E.Serveur->SetPort(5555);
  EXPECT_THROW(E.Serveur->Activer({}, false), Exception);
  EXPECT_EQ(LRefus.Port, 5555);
  G.GetInvocateur<TEvenementQueryActivation>()->Desabonner(LAbonne);
  // Port 0 in the record and as the default: the system's choice, on the loopback.
  E.Enregistrement().GUID = LGuid;
  E.Enregistrement().ParametresPublication.PortTcpEcoute = 0;
  E.Enregistrement().ParametresPublication.AdresseIPEcoute = "127.0.0.1";
  EXPECT_EQ(Activer(), "");
  EXPECT_TRUE(E.Serveur->GetActif());
  EXPECT_NE(E.Serveur->GetPort(), 0);
  EXPECT_EQ(E.Serveur->GetAdresseLocale(), "127.0.0.1");
  E.Serveur->Desactiver({}, false);
}

TEST_F(ModuleServeurDonnees, LArretEstRefuseEnModeExclusifEtLaBaseEstEnregistreeApres) {
  auto* LEtat = Creer<TEtatExclusifEssai>();
  TSingletonDictionnaireExtensions::AjouterExtensions({IConsultationEtatModeExclusif::IID}, EnInterface(LEtat));
  TZurUriz* B = E.OuvrirBase();
  ASSERT_EQ(Activer(), "");
  LEtat->Exclusif = true;
  try {
    E.Serveur->Desactiver({}, false);
    ADD_FAILURE() << "désactivation acceptée";
  } catch (const EErreurArretMiseEnServiceClientEnModeExclusif& X) {
    EXPECT_EQ(X.Message(), "Un utilisateur est en mode \"Usage exclusif\". Il est impossible d'arrêter la mise en service.");
  }
  EXPECT_TRUE(E.Serveur->GetActif());
  LEtat->Exclusif = false;
  B->CommencerSession();
  E.Serveur->Desactiver({MDA_ArretFonctionServeur, false}, false);
  EXPECT_FALSE(E.Serveur->GetActif());
  EXPECT_FALSE(B->SessionModifiee());
  EXPECT_EQ(E.Liste->BaseXi(0)->ModeBase(), 0);
  EXPECT_EQ(Notif->Journal, "imminente 4;");
  TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
}

TEST_F(ModuleServeurDonnees, LAnnonceDeLHoteEtLesDeconnexions) {
  E.OuvrirBase();
  TEnvoiHostServeur L;
  ASSERT_TRUE(E.Serveur->FOnCompleterInfosHostServeur);
  E.Serveur->FOnCompleterInfosHostServeur(1, L);
  EXPECT_EQ(L.FNomFichier, "Planning.qvb");
  EXPECT_EQ(L.FNomPlanning, "QvServer");
  EXPECT_EQ(L.FIdentifiantBase, E.Liste->ZurUriz(0)->GetIdentifiantBase());
  EXPECT_EQ(L.FIdentServeurDonnees, 77u);
  TypeClientIP LClient;
  LClient.IdentConnexion = 3;
  LClient.IdentConnexionServeur = 9;
  E.Serveur->GetGestionnaireEvenements().Invocateur<TEvenementDeconnecteClient>()(LClient, MDA_Aucun, 1500);
  EXPECT_EQ(Notif->Journal, "client 3/9 1500;");
  Module.reset();
  EXPECT_FALSE(E.Serveur->FOnCompleterInfosHostServeur);
  EXPECT_EQ(Activer(), "");  // nobody refuses any more
}

}  // namespace
}  // namespace qv
