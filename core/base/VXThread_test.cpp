#include "core/base/VXThread.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <atomic>
#include <functional>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

QV_DECLARER_EXCEPTION(EEssaiThread, Exception);

class TThreadEssai : public TVXThread {
public:
  TThreadEssai(std::function<void(TThreadEssai&)> ACorps, bool AAvecInitialisation, IReveilThread* AReveil = nullptr)
      : TVXThread(AReveil, AAvecInitialisation), FCorps(std::move(ACorps)) {}
  ~TThreadEssai() override { ShutdownThread(); }
  void Signaler() { SignalerAuControleur(); }

protected:
  void Execute() override { FCorps(*this); }

private:
  std::function<void(TThreadEssai&)> FCorps;
};

using TThreadPtr = std::unique_ptr<TThreadEssai, TLibererObjet>;

TThreadPtr Demarrer(std::function<void(TThreadEssai&)> ACorps, bool AAvecInitialisation = true) {
  TThreadPtr T(Creer<TThreadEssai>(std::move(ACorps), AAvecInitialisation));
  T->Start();
  return T;
}

// What AttendreFinInitialisation raised: class and message.
std::pair<std::string, std::string> Levee(TThreadEssai& T) {
  try {
    T.AttendreFinInitialisation();
  } catch (const Exception& E) {
    return {E.ClassName(), E.Message()};
  }
  return {};
}

TEST(VXThread, LaFinDInitialisationRenvoieLExceptionDuCorpsOuAucunMessage) {
  struct TCas {
    const char* Nom;
    std::function<void(TThreadEssai&)> Corps;
    std::pair<std::string, std::string> Attendu;
  } Cas[] = {
      {"exception avant le signal", [](TThreadEssai&) { throw EEssaiThread("Ouverture impossible"); },
       {"EEssaiThread", "Ouverture impossible"}},
      {"retour sans signal", [](TThreadEssai&) {}, {"Exception", "Aucun message"}},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Nom);
    TThreadPtr T = Demarrer(C.Corps);
    EXPECT_EQ(Levee(*T), C.Attendu);
    // The creator took the exception: the thread no longer holds it.
    EXPECT_EQ(T->GetExceptionNonGeree(false, false), nullptr);
    EXPECT_TRUE(T->Finished());
  }
}

TEST(VXThread, UnSignalDonneAvantLaFinCompteEtResteDonne) {
  std::atomic<bool> LContinuer = false;
  TThreadPtr T = Demarrer([&](TThreadEssai& AThread) {
    AThread.SignalerFinInitialisation();
    while (!LContinuer) std::this_thread::yield();
    throw EEssaiThread("plus tard");
  });
  T->AttendreFinInitialisation();
  T->AttendreFinInitialisation();  // manual reset: a second wait returns at once
  // A running thread about to fail has no exception yet.
  EXPECT_EQ(T->GetExceptionNonGeree(false, false), nullptr);
  LContinuer = true;
  EXPECT_THROW(T->AttendreArret(), EEssaiThread);
  EXPECT_EQ(T->GetExceptionNonGeree(false, true) == nullptr, false);  // "Aucun message" made on demand
}

TEST(VXThread, LaFinDuCorpsRendLeDescripteurLisibleEtLaDestructionArreteLeThread) {
  TThreadPtr T = Demarrer(
      [](TThreadEssai& AThread) {
        while (!AThread.Terminated()) std::this_thread::yield();
      },
      false);
  pollfd P{T->DescripteurFin(), POLLIN, 0};
  EXPECT_EQ(::poll(&P, 1, 0), 0);
  EXPECT_FALSE(T->Finished());
  T->Terminate();
  T->WaitFor();
  EXPECT_EQ(::poll(&P, 1, 0), 1);
  EXPECT_TRUE(T->Finished());
  EXPECT_NO_THROW(T->AttendreArret());
  // Destroying a running thread terminates it and waits for it; one never started never runs.
  std::atomic<bool> LParti = false;
  Demarrer([&](TThreadEssai& AThread) {
    LParti = true;
    while (!AThread.Terminated()) std::this_thread::yield();
  }, false);
  EXPECT_TRUE(LParti);
  bool LExecute = false;
  TThreadPtr(Creer<TThreadEssai>([&](TThreadEssai&) { LExecute = true; }, false));
  EXPECT_FALSE(LExecute);
}

class TReveilEssai : public TAvecInterfaces<TObjetInterfacable, IReveilThread> {
public:
  TReveilEssai() : TAvecInterfaces(true) {}
  void Reveiller(TObjet* ASource) override { FSource = ASource; }
  std::atomic<TObjet*> FSource = nullptr;
};

TEST(VXThread, LeSignalAuControleurVaASonReveilOuAuReveilDuThreadPrincipal) {
  TRef<TReveilEssai> R(Creer<TReveilEssai>());
  {
    TThreadPtr T(Creer<TThreadEssai>([](TThreadEssai& AThread) { AThread.Signaler(); }, false, R.Get()));
    T->Start();
    T->WaitFor();
    EXPECT_EQ(R->FSource.load(), T.get());
  }
  std::atomic<int> LReveils = 0;
  int LProprietaire = 0;
  InstallerReveilThreadPrincipal(&LProprietaire, [&] { ++LReveils; });
  Demarrer([](TThreadEssai& AThread) { AThread.Signaler(); }, false)->WaitFor();
  EXPECT_EQ(LReveils, 2);  // the body's signal, then the end of the thread
  RetirerReveilThreadPrincipal(nullptr);  // not the owner: the hook stays
  EXPECT_TRUE(ReveillerThreadPrincipal());
  RetirerReveilThreadPrincipal(&LProprietaire);
  EXPECT_FALSE(ReveillerThreadPrincipal());
  Demarrer([](TThreadEssai& AThread) { AThread.Signaler(); }, false)->WaitFor();  // no hook: nothing
  EXPECT_EQ(LReveils, 3);
}

}  // namespace
}  // namespace qv
