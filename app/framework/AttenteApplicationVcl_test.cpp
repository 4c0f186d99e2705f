#include "app/framework/AttenteApplicationVcl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "app/framework/ApplicationVexor.h"
#include "app/system/MessageSimple.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "core/base/ServicesApplication.h"

namespace qv {
namespace {

class TCondition : public TAvecInterfaces<TObjetInterfacable, IConditionFinDAttente> {
public:
  explicit TCondition(std::function<bool()> AFin) : TAvecInterfaces(true), FFin(std::move(AFin)) {}
  bool EstTerminee(bool, bool) override { return FFin(); }

private:
  std::function<bool()> FFin;
};

TRef<IConditionFinDAttente> Condition(std::function<bool()> AFin) {
  return InterfaceDe<IConditionFinDAttente>(Creer<TCondition>(std::move(AFin)));
}

// Nothing wakes the loop: a nested wait asks its condition again within its interval, and
// the depth counts the waits under way.
TEST(AttenteApplicationVcl, UneAttenteImbriqueeDemandeSaConditionDansSonIntervalle) {
  platform::TBouclePrincipale B;
  TRef<IAttente> A(InterfaceDe<IAttente>(Creer<TAttenteApplicationVcl>(B)));
  std::vector<int32_t> LProfondeurs;
  int LQuestions = 0;
  const auto LInterieure = Condition([&] {
    LProfondeurs.push_back(B.Profondeur());
    return ++LQuestions >= 3;
  });
  const auto LExterieure = Condition([&] {
    EXPECT_TRUE(A->EnAttente());
    A->Attendre(LInterieure.Get(), 20);
    return true;
  });
  A->Attendre(LExterieure.Get(), 1000);
  EXPECT_EQ(LQuestions, 3);
  ASSERT_FALSE(LProfondeurs.empty());
  EXPECT_EQ(LProfondeurs.front(), 2);
  EXPECT_EQ(B.Profondeur(), 0);
  EXPECT_EQ(B.IntervalleMinuterie(), 0);
  EXPECT_FALSE(A->EnAttente());
}

TEST(AttenteApplicationVcl, LeReveilDUnTravailleurTermineUneAttenteBloquee) {
  platform::TBouclePrincipale B;
  TRef<IAttente> A(InterfaceDe<IAttente>(Creer<TAttenteApplicationVcl>(B)));
  std::atomic<bool> LFini = false;
  const auto LCondition = Condition([&] { return LFini.load(); });
  std::thread LTravailleur([&] {
    while (B.NombreBlocages() == 0) std::this_thread::yield();
    LFini = true;
    A->Reveiller(nullptr);
  });
  A->Attendre(LCondition.Get(), 0);
  LTravailleur.join();
  EXPECT_TRUE(LFini);
}

class TServiceEssai : public TServiceVexorNonReentrant {
public:
  explicit TServiceEssai(int APassesOccupees) : FPassesOccupees(APassesOccupees) {}
  bool Executer() override { return ++FPassages > FPassesOccupees; }
  int FPassesOccupees;
  int FPassages = 0;
};

class TApplicationBoucle : public TApplicationVexorVcl {
public:
  using TApplicationVexorVcl::TApplicationVexorVcl;
  void Initialize() override {
    TApplicationVexorVcl::Initialize();
    AjouterExtension(IPileGestionMessageSimple::IID,
                     InterfaceDe<IInterface>(Creer<TPileGestionMessageSimple>(InterfaceDe<IGestionMessageSimple>(
                         Creer<TGestionMessageSimpleCallback>(
                             [this](int32_t, const std::string& AMessage, const std::string&, uint8_t AGenre, uint16_t,
                                    void*, bool, bool, bool, uint8_t) {
                               Messages.push_back((AGenre == 0 ? "erreur: " : "information: ") + AMessage);
                               return 1;
                             },
                             nullptr, 1)))));
  }
  void Finaliser() override {
    SupprimerExtension(IPileGestionMessageSimple::IID);
    TApplicationVexorVcl::Finaliser();
  }
  void Demarrer() override {
    Journal.push_back("Demarrer");
    if (!Echec.empty()) {
      if (Echec == "abandon") throw EAbort("");
      throw Exception(Echec);
    }
    Idle = TRef<TServiceEssai>(Creer<TServiceEssai>(2));
    Principal = TRef<TServiceEssai>(Creer<TServiceEssai>(1));
    TServicesApplication::Ajouter(Idle.Get(), dsiIdle, psiIndifferent, true);
    TServicesApplication::Ajouter(Principal.Get(), dsiBouclePrincApp, psiIndifferent, true);
    // Quit once the loop has blocked: that happens only when every service is idle.
    FTravailleur = std::thread([this] {
      while (Boucle().NombreBlocages() == 0) std::this_thread::yield();
      Boucle().Quitter();
    });
  }
  void Arreter() override {
    Journal.push_back("Arreter");
    if (FTravailleur.joinable()) FTravailleur.join();
    TApplicationVexorVcl::Arreter();
  }
  void SurQuitter() override { Journal.push_back("SurQuitter"); }

  std::string Echec;
  std::vector<std::string> Journal;
  std::vector<std::string> Messages;
  TRef<TServiceEssai> Idle, Principal;

private:
  std::thread FTravailleur;
};

TEST(ApplicationVexorVcl, LaBoucleNeBloqueQueQuandTousLesServicesSontInoccupes) {
  auto* A = Creer<TApplicationBoucle>(
      InterfaceDe<IInformationApplication>(Creer<test::TInformationApplicationEssai<>>()), nullptr, true);
  A->Execute();
  EXPECT_EQ(A->Journal, (std::vector<std::string>{"Demarrer", "SurQuitter", "Arreter"}));
  EXPECT_EQ(A->Boucle().NombreBlocages(), 1u);
  // Idle passes: two busy, then quiet ones; the main-loop service ran on each quiet pass
  // while the idle ones allowed it, and once more after the loop.
  EXPECT_EQ(A->Idle->FPassages, static_cast<int>(A->Boucle().NombrePassesInactives()));
  EXPECT_GE(A->Principal->FPassages, 3);
  EXPECT_FALSE(A->Idle->GetActif());  // stopped by Arreter
  EXPECT_TRUE(A->Messages.empty());
  TObjet::Liberer(A);
}

TEST(ApplicationVexorVcl, UnDemarrageEnEchecSauteLaBoucleMaisArrete) {
  const struct {
    const char* Echec;
    std::vector<std::string> Messages;
  } LCas[] = {{"abandon", {}}, {"Port occupé", {"information: Port occupé"}}};
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Echec);
    auto* A = Creer<TApplicationBoucle>(nullptr, nullptr, true);
    A->Echec = C.Echec;
    A->Execute();
    EXPECT_EQ(A->Journal, (std::vector<std::string>{"Demarrer", "Arreter"}));
    EXPECT_EQ(A->Messages, C.Messages);
    EXPECT_EQ(A->Boucle().NombrePassesInactives(), 0u);
    TObjet::Liberer(A);
  }
}

}  // namespace
}  // namespace qv
