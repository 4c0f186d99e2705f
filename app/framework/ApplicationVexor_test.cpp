#include "app/framework/ApplicationVexor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/files/DossierSpecial.h"
#include "app/framework/RegistreEssai_test.h"
#include "comm/invocation/GestionGlobaleEvenements.h"
#include "core/base/Attente.h"
#include "core/base/ClasseFinalisable.h"
#include "core/base/Exceptions.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "core/serialisation/PersistanceParametresApplicatif.h"

namespace qv {
namespace {

using test::Registre;

class TContexteEssai : public TAvecInterfaces<TObjetInterfacable, IContexteExecution> {
public:
  TContexteEssai() : TAvecInterfaces(true) {}
  std::string Identifiant() override { return "X"; }
  std::string Complement() override { return {}; }
  void SetComplement(const std::string&) override {}
  uint8_t Indicateur() override { return 1; }
};

TRef<IInformationApplication> Information() {
  return InterfaceDe<IInformationApplication>(Creer<test::TInformationApplicationEssai<>>());
}
TRef<IContexteExecution> Contexte() { return InterfaceDe<IContexteExecution>(Creer<TContexteEssai>()); }

std::string Presents() { return test::ExtensionsPresentes(); }

// A console application whose phases can be made to fail and that notes what ran.
class TApplicationEssai : public TApplicationVexorConsole {
public:
  using TApplicationVexorConsole::TApplicationVexorConsole;
  void Initialize() override {
    TApplicationVexorConsole::Initialize();
    Journal.push_back("Initialize");
    if (Echec == "Initialize") throw EConvertError("'x' n'est pas un entier correct");
  }
  void Executer() override {
    Journal.push_back("Executer");
    Pendant = Presents();
    if (Echec == "Executer") throw EConvertError("'x' n'est pas un entier correct");
  }
  void Finaliser() override {
    Journal.push_back("Finaliser");
    TApplicationVexorConsole::Finaliser();
    if (Echec == "Finaliser") throw EConvertError("'x' n'est pas un entier correct");
  }
  void ErreurInitialisation(const std::string& C, const std::string& M) override {
    Journal.push_back("ErreurInitialisation");
    TApplicationVexorConsole::ErreurInitialisation(C, M);
  }
  void ErreurExecution(const std::string& C, const std::string& M) override {
    Journal.push_back("ErreurExecution");
    TApplicationVexorConsole::ErreurExecution(C, M);
  }
  void ErreurFinalisation(const std::string& C, const std::string& M) override {
    Journal.push_back("ErreurFinalisation");
    TApplicationVexorConsole::ErreurFinalisation(C, M);
  }

  std::string Echec;
  std::string Pendant;
  std::vector<std::string> Journal;
};

class ApplicationVexor : public ::testing::Test {
protected:
  void SetUp() override { SetCodeSortieProcessus(0); }
  void TearDown() override {
    SetCodeSortieProcessus(0);
    EXPECT_TRUE(Registre().EstVide()) << Presents();
  }
};

TEST_F(ApplicationVexor, ChaquePhaseEchoueSansEmpecherLaFinalisation) {
  using V = std::vector<std::string>;
  const struct {
    const char* Echec;
    V Journal;
    const char* Ligne;
    int Code;
  } LCas[] = {
      {"", {"Initialize", "Executer", "Finaliser"}, "", 0},
      {"Initialize",
       {"Initialize", "ErreurInitialisation", "Finaliser"},
       "Échec à l'initialisation - [EConvertError] 'x' n'est pas un entier correct\n", 1},
      {"Executer",
       {"Initialize", "Executer", "ErreurExecution", "Finaliser"},
       "Échec - [EConvertError] 'x' n'est pas un entier correct\n", 2},
      {"Finaliser",
       {"Initialize", "Executer", "Finaliser", "ErreurFinalisation"},
       "Échec à la finalisation - [EConvertError] 'x' n'est pas un entier correct\n", 3},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Echec);
    SetCodeSortieProcessus(0);
    auto* A = Creer<TApplicationEssai>(Information(), Contexte(), true);
    A->Echec = C.Echec;
    ::testing::internal::CaptureStdout();
    A->Execute();  // returns normally whatever failed
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), C.Ligne);
    EXPECT_EQ(A->Journal, C.Journal);
    EXPECT_EQ(CodeSortieProcessus(), C.Code);
    TObjet::Liberer(A);
  }
}

TEST_F(ApplicationVexor, LesEnregistrementsSuiventLesPhases) {
  auto* A = Creer<TApplicationEssai>(Information(), Contexte(), true);
  EXPECT_EQ(Presents(), "information contexte surcharges");
  A->Execute();
  EXPECT_EQ(A->Pendant, "information contexte surcharges dossiers icu evenements parametres attente");
  EXPECT_EQ(Presents(), "information contexte surcharges");
  TObjet::Liberer(A);
  EXPECT_EQ(Presents(), "");

  // Without an information object the context is not registered, nor the special folders.
  auto* B = Creer<TApplicationEssai>(nullptr, Contexte(), true);
  B->Execute();
  EXPECT_EQ(B->Pendant, "surcharges icu evenements parametres attente");
  TObjet::Liberer(B);
}

TEST_F(ApplicationVexor, DesDossiersSpeciauxDejaRecensesSontGardes) {
  auto* A = Creer<TApplicationEssai>(Information(), nullptr, true);
  auto* LDossiers = Creer<TDossierSpecial>(Information());
  A->AjouterExtension(IDossierSpecial::IID, InterfaceDe<IInterface>(LDossiers));
  A->Initialize();
  EXPECT_EQ(A->DossierSpecial().Get(), static_cast<IDossierSpecial*>(LDossiers));
  A->Finaliser();
  TObjet::Liberer(A);
}

class TAbonneFermeture {
public:
  void SurFermeture() {
    ++Appels;
    // The global events are still there while the closing is told.
    EvenementsPresents = Registre().Connait(IGestionGlobaleEvenements::IID);
  }
  int Appels = 0;
  bool EvenementsPresents = false;
};

TEST_F(ApplicationVexor, LaFermetureEstAnnonceeUneFoisPendantLaFinalisation) {
  auto* A = Creer<TApplicationEssai>(Information(), nullptr, true);
  TAbonneFermeture LAbonne;
  A->Initialize();
  A->GestionnaireInvocateursMultiples().GetInvocateur<TNotifFermetureApplication>()->Abonner(
      {TypeMethode<void()>::De<&TAbonneFermeture::SurFermeture>(&LAbonne)});
  EXPECT_EQ(LAbonne.Appels, 0);
  A->Finaliser();
  EXPECT_EQ(LAbonne.Appels, 1);
  EXPECT_TRUE(LAbonne.EvenementsPresents);
  TObjet::Liberer(A);
}

struct TSingletonTemoin : TClasseFinalisable {
  static inline bool Cree = false;
  static void Creer() {
    Cree = true;
    EnregistrerClasseFinalisable<TSingletonTemoin>(cfFinalisationPrecoce);
  }
  static void Finaliser() { Cree = false; }
};

TEST_F(ApplicationVexor, LaDestructionFinaliseLesSingletonsPrecoces) {
  auto* A = Creer<TApplicationEssai>(Information(), nullptr, true);
  TSingletonTemoin::Creer();
  TObjet::Liberer(A);
  EXPECT_FALSE(TSingletonTemoin::Cree);
}

class TApplicationMinEssai : public TApplicationMinAffichageMessage {
public:
  using TApplicationMinAffichageMessage::TApplicationMinAffichageMessage;
  std::vector<std::string> Affiches;

protected:
  void Afficher(const std::string& ATexte) override { Affiches.push_back(Titre() + "|" + ATexte); }
};

TEST_F(ApplicationVexor, LApplicationMinimaleMontreSonMessageSansCodeDeSortie) {
  auto* A = Creer<TApplicationMinEssai>("Contexte absent", "");
  A->Execute();
  A->ErreurExecution("Exception", "ignoré");
  EXPECT_EQ(A->Affiches, std::vector<std::string>{"Lancement impossible|Contexte absent"});
  EXPECT_EQ(CodeSortieProcessus(), 0);
  TObjet::Liberer(A);
  auto* B = Creer<TApplicationMinEssai>("m", "Titre");
  EXPECT_EQ(B->Titre(), "Titre");
  TObjet::Liberer(B);
}

}  // namespace
}  // namespace qv
