#include "comm/tcp/MachineAEtatsClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

std::vector<std::string>* GJournal = nullptr;

class TEtatEssai : public TEtatConnexionClient {
public:
  TEtatEssai(std::string ANom, bool ARemplace = false) : FNom(std::move(ANom)), FRemplace(ARemplace) {}
  bool RemplaceFile() override { return FRemplace; }
  void Sortir(TEtatConnexionClient*) override {
    GJournal->push_back("sort " + FNom);
    if (EchecSortie) throw Exception("sortie");
  }
  void SurErreurSortie(const std::exception& E) override { GJournal->push_back("erreur " + FNom + " " + E.what()); }
  void Entrer(TEtatConnexionClient*) override {
    GJournal->push_back("entre " + FNom);
    if (EchecEntree) throw Exception("entrée");
  }
  void SurErreurEntree(const std::exception& E) override { GJournal->push_back("erreur " + FNom + " " + E.what()); }
  bool Executer() override {
    GJournal->push_back("exécute " + FNom);
    return true;
  }
  bool EchecSortie = false, EchecEntree = false;

private:
  std::string FNom;
  bool FRemplace;
};

class TMachineEssai : public TMachineAEtatsClient {
public:
  TEtatEssai *A = nullptr, *B = nullptr, *C = nullptr, *R = nullptr;
  size_t NombreAffectations = 0;

protected:
  void CreerEtats() override {
    AjouterEtat(A = Creer<TEtatEssai>("A"));
    AjouterEtat(B = Creer<TEtatEssai>("B"));
    AjouterEtat(C = Creer<TEtatEssai>("C"));
    AjouterEtat(R = Creer<TEtatEssai>("R", true));
  }
};

struct MachineAEtatsClient : ::testing::Test {
  std::vector<std::string> Journal;
  std::unique_ptr<TMachineEssai, TLibererObjet> M{Creer<TMachineEssai>()};
  size_t Affectations = 0;
  void SurAffectation(TEtatConnexionClient*, const TypeEtatsConnexionClient&) { ++Affectations; }
  void SetUp() override {
    GJournal = &Journal;
    M->GestionnaireEvenements().GetInvocateur<TEvenementAffectationEtat>()->Abonner(
        TEvenementAffectationEtat{TEvenementAffectationEtat::De<&MachineAEtatsClient::SurAffectation>(this)});
  }
  void TearDown() override { GJournal = nullptr; }
};

TEST_F(MachineAEtatsClient, FileDesEtats) {
  M->Demarrer(M->A);
  M->PasserA(M->A);  // already last: nothing, and no event
  EXPECT_EQ(M->File(), (TypeEtatsConnexionClient{M->A}));
  EXPECT_EQ(Affectations, 1u);
  M->PasserA(M->B);
  M->PasserA(M->A);
  EXPECT_EQ(M->File(), (TypeEtatsConnexionClient{M->A, M->B, M->A}));
  M->PasserA(M->R);
  EXPECT_EQ(M->File(), (TypeEtatsConnexionClient{M->R}));
}

TEST_F(MachineAEtatsClient, UneTransitionOuUnPasParTour) {
  M->Demarrer(M->A);
  M->PasserA(M->B);
  EXPECT_FALSE(M->Traiter());
  EXPECT_FALSE(M->Traiter());
  EXPECT_TRUE(M->Traiter());
  EXPECT_EQ(Journal, (std::vector<std::string>{"entre A", "sort A", "entre B", "exécute B"}));
  EXPECT_EQ(M->EtatCourant(), M->B);
}

TEST_F(MachineAEtatsClient, ErreursDesEtatsNArretentPasLaMachine) {
  M->A->EchecSortie = true;
  M->B->EchecEntree = true;
  M->Demarrer(M->A);
  M->Traiter();
  M->PasserA(M->B);
  M->Traiter();
  EXPECT_EQ(Journal, (std::vector<std::string>{"entre A", "sort A", "erreur A sortie", "entre B", "erreur B entrée"}));
  EXPECT_EQ(M->EtatCourant(), M->B);
}

TEST_F(MachineAEtatsClient, MarcheSuspensionArret) {
  EXPECT_THROW(
      {
        try {
          M->Suspendre();
        } catch (const Exception& E) {
          EXPECT_STREQ(E.what(), "Machine à états non démarrée !!");
          throw;
        }
      },
      Exception);
  EXPECT_THROW(M->Reprendre(), Exception);
  M->Demarrer(M->A);
  try {
    M->Demarrer(M->B);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "Machine à états déjà en marche !!");
  }
  M->Suspendre();
  EXPECT_TRUE(M->Traiter());
  EXPECT_TRUE(Journal.empty());
  M->Reprendre();
  M->Traiter();
  M->Arreter();
  M->Arreter();
  EXPECT_EQ(Journal, (std::vector<std::string>{"entre A", "sort A"}));
  EXPECT_EQ(M->EtatCourant(), M->A);
  M->Demarrer(M->B);  // again after a stop
  EXPECT_EQ(M->EtatCourant(), nullptr);
}

}  // namespace
}  // namespace qv
