#include "comm/reseau/MachineAEtatsClientVexor.h"

#include <gtest/gtest.h>

#include "comm/reseau/ReseauEssai_test.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {
namespace {

int GExecutions = 0;

class TEtatConnecteEssai : public TEtatConnecte {
public:
  bool Executer() override {
    ++GExecutions;
    return true;
  }
};

class TMachineEssai : public TMachineAEtatsClientVexor {
public:
  TMachineEssai() : TMachineAEtatsClientVexor(nullptr, nullptr) {}
  using TMachineAEtatsClientVexor::Etat;

protected:
  void CreerEtats() override {
    AjouterEtat(Creer<TEtatDeconnecte>());
    AjouterEtat(Creer<TEtatEnCoursDeConnexion>());
    AjouterEtat(Creer<TEtatConnecteEssai>());
    AjouterEtat(Creer<TEtatEnCoursDeDeconnexion>());
    AjouterEtat(Creer<TEtatLogue>());
    AjouterEtat(Creer<TEtatDelogue>());
    AjouterEtat(Creer<TEtatBaseChargee>());
    AjouterEtat(Creer<TEtatActive>());
    AjouterEtat(Creer<TEtatDesactive>());
  }
};

class TAttenteEssai : public TAvecInterfaces<TObjetInterfacable, IAttente> {
public:
  TAttenteEssai() : TAvecInterfaces(true) {}
  void Reveiller(TObjet*) override {}
  void Attendre(IConditionFinDAttente*, int64_t) override {}
  bool EnAttente() override { return EnCours; }
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void*) override {}
  bool EnCours = false;
};

class TGestionClientEssai : public TAvecInterfaces<TObjetInterfacable, IGestionClient> {
public:
  explicit TGestionClientEssai(TVxClient* AClient) : TAvecInterfaces(true), FClient(AClient) {}
  TVxClient* GetClient() override { return FClient; }

private:
  TVxClient* FClient;
};

struct MachineAEtatsClientVexor : ::testing::Test {
  platform::TBouclePrincipale Boucle;
  TRef<TVxClientDonnees> Client{Creer<TVxClientDonnees>(Boucle, test::IdentiteEssai(), nullptr)};
  TAttenteEssai* Attente = Creer<TAttenteEssai>();
  TInformationsMachineAEtats* Infos = Creer<TInformationsMachineAEtats>();
  std::unique_ptr<TMachineEssai, TLibererObjet> M{Creer<TMachineEssai>()};

  void SetUp() override {
    GExecutions = 0;
    Infos->AdresseServeur = "127.0.0.1";
    Infos->PortServeur = 9;
    Infos->ValeurConnexion = 42;
    TSingletonDictionnaireExtensions::AjouterExtensions({IAttente::IID}, InterfaceDe<IAttente>(Attente));
    TSingletonDictionnaireExtensions::AjouterExtensions({IInformationsMachineAEtats::IID}, InterfaceDe<IInformationsMachineAEtats>(Infos));
    TSingletonDictionnaireExtensions::AjouterExtensions({IMachineAEtatsClientVexor::IID}, InterfaceDe<IMachineAEtatsClientVexor>(M.get()));
    M->Demarrer(InterfaceDe<IGestionClient>(Creer<TGestionClientEssai>(Client.Get())));
    M->Traiter();
  }
  void TearDown() override {
    M->Arreter();
    for (const TGUID& G : {IMachineAEtatsClientVexor::IID, IInformationsMachineAEtats::IID, IAttente::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(G);
    Client->Desactiver(TypeContexteDesactivation::Create(MDA_Aucun, false), true);
  }
  template <class... TEtats>
  TypeEtatsConnexionClient File() {
    return {M->Etat<TEtats>()...};
  }
};

TEST_F(MachineAEtatsClientVexor, FileDesEtats) {
  EXPECT_TRUE(M->EstDeconnecte());
  M->PasserAConnecte();
  M->PasserAConnecte();
  EXPECT_EQ(M->File(), File<TEtatConnecte>());
  M->PasserALogue();
  M->PasserAConnecte();
  EXPECT_EQ(M->File(), (File<TEtatConnecte, TEtatLogue, TEtatConnecte>()));
  M->PasserADeconnecte();
  EXPECT_EQ(M->File(), File<TEtatDeconnecte>());
  M->PasserAConnecte();
  M->PasserABaseChargee();
  M->PasserAEnCoursDeDeconnexion();
  EXPECT_EQ(M->File(), File<TEtatEnCoursDeDeconnexion>());
}

TEST_F(MachineAEtatsClientVexor, DemandesSelonLEtatCourant) {
  M->DemanderConnexion();
  EXPECT_EQ(M->File(), File<TEtatEnCoursDeConnexion>());
  EXPECT_EQ(M->GetValeurConnexion(), 42);
  EXPECT_EQ(Client->GetPort(), 9);
  M->Traiter();
  M->PasserAConnecte();
  M->Traiter();
  M->DemanderConnexion();  // refused while connected
  M->DemanderChargementBase();
  EXPECT_TRUE(M->File().empty());
  M->TerminerDeconnexion();
  EXPECT_TRUE(M->File().empty());
  // An active client is deactivated, and its events move the machine on; an inactive one
  // goes straight to the disconnecting state.
  ASSERT_TRUE(Client->GetActif());
  M->DemanderDeconnexion();
  EXPECT_FALSE(Client->GetActif());
  EXPECT_TRUE(M->File().empty());
  M->DemanderDeconnexion();
  EXPECT_EQ(M->File(), File<TEtatEnCoursDeDeconnexion>());
  M->Traiter();
  M->TerminerDeconnexion();
  EXPECT_EQ(M->File(), File<TEtatDeconnecte>());
}

TEST_F(MachineAEtatsClientVexor, PasDeTransitionPendantUneAttenteBloquante) {
  M->PasserAConnecte();
  M->Traiter();
  M->PasserALogue();
  Attente->EnCours = true;
  M->Traiter();
  M->Traiter();
  EXPECT_EQ(M->EtatCourant(), M->Etat<TEtatConnecte>());
  EXPECT_EQ(GExecutions, 2);
  EXPECT_EQ(M->File(), File<TEtatLogue>());
  Attente->EnCours = false;
  M->Traiter();
  EXPECT_EQ(M->EtatCourant(), M->Etat<TEtatLogue>());
}

TEST_F(MachineAEtatsClientVexor, Description) {
  M->PasserAConnecte();
  M->Traiter();
  EXPECT_EQ(M->GetDescription(), "Démarrée - TEtatConnecteEssai");
  M->Suspendre();
  EXPECT_EQ(M->GetDescription().rfind("Suspendue - TEtatConnecte", 0), 0u);
  EXPECT_THROW(M->Demarrer(nullptr), Exception);
  M->Arreter();
  EXPECT_EQ(M->GetDescription().rfind("Arrêtée - ", 0), 0u);
}

// A failure on arrival in the connected state is journalled and asks for the disconnection.
TEST_F(MachineAEtatsClientVexor, ErreurALArriveeDansEtatConnecte) {
  M->PasserAConnecte();
  M->Traiter();
  M->Etat<TEtatConnecte>()->SurErreurEntree(Exception("arrivée"));
  EXPECT_EQ(M->File(), File<TEtatEnCoursDeDeconnexion>());
}

}  // namespace
}  // namespace qv
