#include "platform/ObjetsNommes.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <thread>

namespace qv::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A name of this test run, so that parallel runs never meet.
std::string Nom(const std::string& ASuffixe) { return "essai/" + std::to_string(getpid()) + "/" + ASuffixe; }
bool Existe(const std::string& ANom) { return fs::exists("/dev/shm" + NomObjetPartage(ANom)); }

// Runs AEnfant in a child process (this test process has no other thread yet) and returns
// its pid; the child ends with _exit(0) unless AEnfant ends it otherwise.
template <class F>
pid_t Enfant(F AEnfant) {
  const pid_t P = fork();
  if (P == 0) {
    AEnfant();
    _exit(0);
  }
  return P;
}

int Attendre(pid_t P) {
  int LStatut = 0;
  waitpid(P, &LStatut, 0);
  return LStatut;
}

TEST(ObjetsNommes, NomsValidesEtDistincts) {
  const std::set<std::string> LNoms = {NomObjetPartage("Global\\Vx/MFT//AB12/Mutex"), NomObjetPartage("Global_Vx/MFT//AB12/Mutex"),
                                       NomObjetPartage("Global\\Vx/MFT/_/AB12/Mutex"), NomObjetPartage("a b"),
                                       NomObjetPartage("a_20b"), NomObjetPartage("é")};
  EXPECT_EQ(LNoms.size(), 6u);
  for (const auto& N : LNoms) {
    EXPECT_EQ(N[0], '/');
    EXPECT_EQ(N.find('/', 1), std::string::npos) << N;
  }
  EXPECT_EQ(NomObjetPartage("a/B.c-1"), "/qv.a_2FB.c-1");
  EXPECT_THROW(NomObjetPartage(std::string(300, 'x')), EAppelSysteme);
}

TEST(ObjetsNommes, ZoneVueDesDeuxCotesEtRetireeParLeDernier) {
  const std::string N = Nom("zone");
  EXPECT_THROW(TZonePartagee::Nommee(N, 64, false), EAppelSysteme);
  auto Z = TZonePartagee::Nommee(N, 64, true);
  EXPECT_TRUE(Z->Neuve());
  static_cast<char*>(Z->Adresse())[10] = 42;
  const pid_t P = Enfant([&] {
    auto Z2 = TZonePartagee::Nommee(N, 64, false);
    _exit(!Z2->Neuve() && static_cast<char*>(Z2->Adresse())[10] == 42 ? 7 : 1);
  });
  const int LStatut = Attendre(P);
  EXPECT_EQ(WEXITSTATUS(LStatut), 7);
  EXPECT_TRUE(Existe(N)) << "the child, not the last user, must leave it";
  Z.reset();
  EXPECT_FALSE(Existe(N));
}

TEST(ObjetsNommes, MutexRecupereApresLaMortDeSonProprietaire) {
  const std::string N = Nom("mutex");
  auto M = TMutexPartage::Nomme(N, true);
  int LTube[2];
  ASSERT_EQ(pipe(LTube), 0);
  const pid_t P = Enfant([&] {
    auto M2 = TMutexPartage::Nomme(N, false);
    M2->lock();
    char C = 1;
    (void)!write(LTube[1], &C, 1);
    pause();
  });
  char C = 0;
  ASSERT_EQ(read(LTube[0], &C, 1), 1);
  kill(P, SIGKILL);
  Attendre(P);
  M->lock();
  EXPECT_TRUE(M->Recupere());
  M->unlock();
  M->lock();  // consistent again: an ordinary lock
  M->unlock();
  close(LTube[0]);
  close(LTube[1]);
}

TEST(ObjetsNommes, EvenementsAutomatiquesEtManuels) {
  for (const bool LNomme : {false, true}) {
    SCOPED_TRACE(LNomme);
    auto A = LNomme ? TEvenementPartage::Nomme(Nom("auto"), false, true) : TEvenementPartage::Anonyme(false);
    auto M = LNomme ? TEvenementPartage::Nomme(Nom("manuel"), true, true) : TEvenementPartage::Anonyme(true);
    TEvenementPartage* const LDeux[] = {A.get(), M.get()};
    EXPECT_EQ(TEvenementPartage::Attendre(LDeux, 20), -1);
    M->Signaler();
    EXPECT_EQ(TEvenementPartage::Attendre(LDeux, 0), 1);
    EXPECT_EQ(TEvenementPartage::Attendre(LDeux, 0), 1) << "a manual event stays signalled";
    M->Reinitialiser();
    A->Signaler();
    EXPECT_EQ(TEvenementPartage::Attendre(LDeux, 0), 0);
    EXPECT_EQ(TEvenementPartage::Attendre(LDeux, 0), -1) << "an automatic event lets one wait through";
  }
}

TEST(ObjetsNommes, EvenementSignaleParUnAutreProcessus) {
  const std::string N = Nom("evt");
  auto E = TEvenementPartage::Nomme(N, false, true);
  auto LAutre = TEvenementPartage::Anonyme(false);
  const pid_t P = Enfant([&] {
    std::this_thread::sleep_for(100ms);
    TEvenementPartage::Nomme(N, false, false)->Signaler();
  });
  TEvenementPartage* const LDeux[] = {LAutre.get(), E.get()};
  EXPECT_EQ(TEvenementPartage::Attendre(LDeux, 5000), 1);
  Attendre(P);
}

TEST(ObjetsNommes, ThreadsEnVie) {
  EXPECT_TRUE(ThreadSystemeEnVie(IdThreadSysteme()));
  EXPECT_FALSE(ThreadSystemeEnVie(0));
  uint32_t LAutre = 0;
  std::thread([&] { LAutre = IdThreadSysteme(); }).join();
  EXPECT_FALSE(ThreadSystemeEnVie(LAutre));
  const pid_t P = Enfant([] { pause(); });
  EXPECT_TRUE(ThreadSystemeEnVie(static_cast<uint32_t>(P)));
  kill(P, SIGKILL);
  // Dead but not reaped yet: a zombie counts as dead.
  for (int I = 0; I < 200 && ThreadSystemeEnVie(static_cast<uint32_t>(P)); ++I) std::this_thread::sleep_for(5ms);
  EXPECT_FALSE(ThreadSystemeEnVie(static_cast<uint32_t>(P)));
  Attendre(P);
}

}  // namespace
}  // namespace qv::platform
