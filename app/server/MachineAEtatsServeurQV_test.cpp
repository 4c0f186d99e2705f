#include "app/server/MachineAEtatsServeurQV.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/server/ServeurEssai_test.h"
#include "core/base/OutilExterne_test.h"
#include "platform/BouclePrincipale.h"
#include "platform/MagasinParametres.h"

namespace qv {
namespace {

using test::TEnvironnementServeurEssai;

// Records the states it is told and answers the listening-address question as asked.
class TAbonneEssai : public TAvecInterfaces<TObjetInterfacable, IAbonneChangementEtatMachineAEtatsServeurQV> {
public:
  TAbonneEssai() : TAvecInterfaces(true) {}
  void SurStopperMachineAEtat() override {}
  void SurChangementEtat(TypeEtatQvServeur AAncien, TypeEtatQvServeur ANouvel) override {
    Changements.push_back(NomEtatQvServeur(AAncien) + ">" + NomEtatQvServeur(ANouvel));
    if (SurChangement) SurChangement();
  }
  void SurQueryConfirmationNomPosteOuAdresseIPLocales(bool, const std::string&, const std::string&, bool, const std::string&,
                                                      const std::string&, TSortie<bool>&) override {}
  void SurQueryConfirmationReInitialisationAdresseIPEcoute(const std::string& AAdresse, bool, TSortie<bool>& AConfirmer) override {
    Questions.push_back(AAdresse);
    AConfirmer.Valeur = Confirmer;
  }
  std::vector<std::string> Changements;
  std::vector<std::string> Questions;
  bool Confirmer = false;
  std::function<void()> SurChangement;
};

class MachineAEtats : public ::testing::Test {
protected:
  MachineAEtats() {
    platform::TMagasinParametres(Reglages).EcrireValeur("Software\\Vexor Systemes\\Traces", "EtatsServeur", "1");
  }
  ~MachineAEtats() override {
    Machine.Reset();
    TServicesApplication::Finaliser();
  }

  void Creer_() {
    TypeCollaborateursMachineAEtats C;
    C.ServeurDonnees = E.Serveur.Get();
    C.Utilisateurs = TRef<IServeursDonneesUtilisateurs>(E.Utilisateurs.Get());
    C.InfosServeurDonneesEnCours = E.Infos;
    C.ListeZurUrizs = E.Liste;
    C.Contexte = InterfaceDe<IContexteExecution>(Creer<test::TContexteEssai>(test::KContexteEssai.EnChaine()));
    C.NotifieurMessages = InterfaceDe<INotifieurMessagesServeur>(Creer<TNotifieurMessagesServeur>());
    C.Journal = TRef<IAdminJournalEvenement>(E.Journal.Get());
    C.BaseAffichee = E.BaseAffichee;
    C.Poste = TRef<IPosteLocal>(E.Poste.Get());
    C.DossierDonnees = E.DossierDonnees;
    C.FichierReglages = Reglages;
    Machine = TRef<TMachineAEtatsServeurQV>(Creer<TMachineAEtatsServeurQV>(std::move(C)));
    Abonne = TRef<TAbonneEssai>(Creer<TAbonneEssai>());
    Machine->GetInvocateurAbonnes()->Abonner(TRef<IAbonneChangementEtatMachineAEtatsServeurQV>(Abonne.Get()));
    Machine->Demarrer();
  }
  // Steps until the machine rests (as idle passes would), at most a few.
  void Tourner() {
    for (int I = 0; I < 8 && !TServicesApplication::Invoquer(dsiIdle); ++I) {
    }
  }
  std::string Trace() { return test::LireFichier(E.Dossier / "Debug/Etats.traces"); }

  TEnvironnementServeurEssai E;
  std::string Reglages = (E.Dossier / "parametres.xml").string();
  TRef<TMachineAEtatsServeurQV> Machine;
  TRef<TAbonneEssai> Abonne;
};

// Counts its loadings: the machine loads the bases' proxies once the data server is loaded.
class TChargementCompte : public TAvecInterfaces<TObjetInterfacable, IChargementProxiesBase> {
public:
  TChargementCompte() : TAvecInterfaces(true) {}
  void Charger(const TRef<IInvocateurMultiple<IAbonneChargementProxies>>&) override { ++Nombre; }
  int Nombre = 0;
};

TEST_F(MachineAEtats, UnDemarrageOrdinaireOuvreLaBaseEtMetLeServeurEnService) {
  Creer_();
  TRef<TChargementCompte> LChargement(Creer<TChargementCompte>());
  Machine->ChargementProxies().AjouterProxiesACharger(TRef<IChargementProxiesBase>(LChargement.Get()));
  Tourner();
  EXPECT_EQ(Machine->GetEtat(), EHS_ServeurActif);
  EXPECT_TRUE(E.Serveur->GetActif());
  EXPECT_TRUE(E.Liste->EstChargee(0));
  EXPECT_FALSE(Machine->GetEnregistrementAbsent());
  EXPECT_EQ(Machine->GetGroupeEtat(), 2);
  EXPECT_EQ(LChargement->Nombre, 1);
  const std::vector<std::string> LAttendus = {"ServeurDonnéesChargé>EnCoursDeChargementBase", "EnCoursDeChargementBase>BaseChargée",
                                              "BaseChargée>EnCoursDActivation", "EnCoursDActivation>ServeurActif"};
  EXPECT_EQ(Abonne->Changements, LAttendus);
  // The trace as another program reads it: UTF-8 names, one dated line per change.
  Machine.Reset();
  const std::string LScript =
      "import sys,re\n"
      "t=open(sys.argv[1],encoding='utf-8').read()\n"
      "print('|'.join(m.group(1)+'>'+m.group(2) for m in re.finditer(r'Passage de (\\S+) à (\\S+)',t)))\n";
  const std::string LSortie = test::EnTexte(test::ExecuterOutil(
      "python3 -c \"$(cat)\" " + (E.Dossier / "Debug/Etats.traces").string(), test::TypeOctets(LScript.begin(), LScript.end())));
  EXPECT_EQ(LSortie, "ServeurDonnéesChargé>EnCoursDeChargementBase|EnCoursDeChargementBase>BaseChargée|"
                     "BaseChargée>EnCoursDActivation|EnCoursDActivation>ServeurActif\n");
  EXPECT_NE(Trace().find("Traces des changements d'état :"), std::string::npos);
}

TEST_F(MachineAEtats, LesPassesInactivesDeLaBouclePrincipaleMenentLeServeurEnService) {
  Creer_();
  platform::TBouclePrincipale B;
  B.SetSurInactif([] { return TServicesApplication::Invoquer(dsiIdle); });
  Abonne->SurChangement = [&] {
    if (Machine->GetEtat() == EHS_ServeurActif) B.Quitter();
  };
  // Only a guard against a machine that would stall: the loop ends long before.
  std::thread LGarde([&] {
    for (int I = 0; I < 600 && !B.Terminee(); ++I) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    B.Quitter();
  });
  B.Executer({});
  LGarde.join();
  EXPECT_EQ(Machine->GetEtat(), EHS_ServeurActif);
  EXPECT_EQ(Abonne->Changements.size(), 4u);
}

struct CasRefus {
  const char* Nom;
  std::function<void(TEnvironnementServeurEssai&)> Preparer;
  TypeEtatQvServeur Etat;
  const char* Journal;  // the administration-journal line expected, nullptr for none
  bool EnregistrementAbsent;
};

TEST_F(MachineAEtats, LesPlanningsQuiNeConviennentPasAttendentSansBaseOuInactifs) {
  const std::vector<CasRefus> LCas = {
      {"aucun enregistrement", [](auto& E) { E.Enregistrement().GUID = TGUID::Nouveau(); }, EHS_SansBase,
       "HIST|2|Opération sur ce serveur impossible - ", true},
      {"planning utilisé", [](auto& E) { E.Enregistrement().Etat = 1; }, EHS_SansBase,
       "HIST|2|Erreur lancement - Ce planning est en cours d'utilisation", false},
      {"adresse d'écoute étrangère", [](auto& E) { E.Enregistrement().ParametresPublication.AdresseIPEcoute = "10.9.8.7"; },
       EHS_SansBase, "HIST|2|Echec adresse IP d'écoute invalide", false},
      {"sans nom publié", [](auto& E) { E.Enregistrement().NomPublie.clear(); }, EHS_ServeurInactif, nullptr, false},
      {"sans fichier de base", [](auto& E) { E.Enregistrement().FichierBase.clear(); }, EHS_SansBase, nullptr, false},
  };
  for (const CasRefus& C : LCas) {
    SCOPED_TRACE(C.Nom);
    C.Preparer(E);
    Creer_();
    Tourner();
    EXPECT_EQ(Machine->GetEtat(), C.Etat);
    EXPECT_FALSE(E.Serveur->GetActif());
    EXPECT_EQ(Machine->GetEnregistrementAbsent(), C.EnregistrementAbsent);
    if (C.Journal) {
      ASSERT_EQ(E.Journal->Lignes.size(), 1u);
      EXPECT_EQ(E.Journal->Lignes[0].rfind(C.Journal, 0), 0u) << E.Journal->Lignes[0];
    } else {
      EXPECT_TRUE(E.Journal->Lignes.empty());
    }
    // Back to a record that fits, for the next case.
    Machine.Reset();
    E.Journal->Lignes.clear();
    E.Liste->Vider();
    E.Enregistrement() = test::EnregistrementEssai(test::KContexteEssai, E.DossierDonnees);
    E.Enregistrement().Ident = E.Numero;
  }
}

TEST_F(MachineAEtats, UneAdresseDEcouteConfirmeeEstEffaceeEtLeDemarrageContinue) {
  E.Enregistrement().ParametresPublication.AdresseIPEcoute = "10.9.8.7";
  Creer_();
  Abonne->Confirmer = true;
  Tourner();
  EXPECT_EQ(Abonne->Questions, std::vector<std::string>{"10.9.8.7"});
  EXPECT_EQ(E.Enregistrement().ParametresPublication.AdresseIPEcoute, "");
  EXPECT_EQ(Machine->GetEtat(), EHS_ServeurActif);
}

TEST_F(MachineAEtats, LEtat15RetientLaMachineEnBaseChargee) {
  Creer_();
  Machine->ActiverEtapes(false);
  TZurUriz* B = E.OuvrirBase();
  EXPECT_EQ(Machine->GetEtat(), EHS_BaseChargee);
  B->AjouterEtat(KEtatEnregistrerSous);
  EXPECT_TRUE(Machine->ActiverEtapes(false) == false);
  Machine->ActiverEtapes(true);
  Tourner();
  Tourner();
  EXPECT_EQ(Machine->GetEtat(), EHS_BaseChargee);
  B->RetirerEtat(KEtatEnregistrerSous);
  Tourner();
  EXPECT_EQ(Machine->GetEtat(), EHS_ServeurActif);
}

TEST_F(MachineAEtats, UnPasImbriqueNeChangeRienEtUnMemeEtatEstTraceEtAnnonce) {
  Creer_();
  bool LImbrique = false;
  Abonne->SurChangement = [&] {
    if (LImbrique) return;
    LImbrique = true;
    const TypeEtatQvServeur LAvant = Machine->GetEtat();
    EXPECT_TRUE(Machine->Etape());
    EXPECT_EQ(Machine->GetEtat(), LAvant);
  };
  EXPECT_FALSE(Machine->Etape());
  EXPECT_TRUE(LImbrique);
  Abonne->SurChangement = nullptr;
  Abonne->Changements.clear();
  Machine->SetEtat(Machine->GetEtat());
  const std::string LNom = NomEtatQvServeur(Machine->GetEtat());
  EXPECT_EQ(Abonne->Changements, std::vector<std::string>{LNom + ">" + LNom});
  EXPECT_NE(Trace().find("Passage de " + LNom + " à " + LNom), std::string::npos);
}

TEST_F(MachineAEtats, FermerLaBaseDesactiveEnregistreEtOublieLeFichierAssocie) {
  Creer_();
  Tourner();
  ASSERT_EQ(Machine->GetEtat(), EHS_ServeurActif);
  Machine->SetEtat(EHS_BaseAFermer);
  Tourner();
  EXPECT_EQ(Machine->GetEtat(), EHS_SansBase);
  EXPECT_FALSE(E.Serveur->GetActif());
  EXPECT_FALSE(E.Liste->Existe(0));
  EXPECT_EQ(E.Enregistrement().FichierBase, "");
  // Arreter freezes the machine: no step runs any more.
  Machine->Arreter();
  Machine->SetEtat(EHS_ServeurDonneesCharge);
  Tourner();
  EXPECT_EQ(Machine->GetEtat(), EHS_ServeurDonneesCharge);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(PosteLocal, LesAdressesDuPosteEtLaBoucleLocale) {
  TRef<IPosteLocal> P(Creer<TPosteLocal>());
  EXPECT_FALSE(P->NomMachine().empty());
  for (const std::string& A : P->AdressesIP()) {
    EXPECT_NE(A.rfind("127.", 0), 0u) << A;
    EXPECT_TRUE(EstAdresseDuPoste(*P, A, false)) << A;
  }
  EXPECT_TRUE(EstAdresseDuPoste(*P, "127.0.0.1", true));
  EXPECT_FALSE(EstAdresseDuPoste(*P, "127.0.0.1", false));
  EXPECT_FALSE(EstAdresseDuPoste(*P, "pas une adresse", true));
  EXPECT_FALSE(EstAdresseDuPoste(*P, "203.0.113.77", true));
}

}  // namespace
}  // namespace qv
