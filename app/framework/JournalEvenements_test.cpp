#include "app/framework/JournalEvenements.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "core/base/Exceptions.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "core/base/JournalEssai_test.h"

namespace qv {
namespace {

TEST(JournalEvenements, LeGenreChoisitLaGraviteEtLaSourceLIdentifiant) {
  test::TJournalDeTest J;
  TRef<test::TInformationApplicationEssai<>> LInformation(Creer<test::TInformationApplicationEssai<>>());
  TRef<IJournalEvenements> L(InterfaceDe<IJournalEvenements>(Creer<TJournalEvenementsWindows>(LInformation.Get(), J.Chemin)));
  // <priority> = facility * 8 + severity: daemon (3) for the program's events, authpriv (10) for security.
  const struct {
    const char* Source;
    const char* Genre;
    const char* Priorite;
    const char* Identifiant;
  } Cas[] = {
      {"Application", "Informations", "<30>", "[10/0]"}, {"Serveur", "Avertissement", "<28>", "[1/0]"},
      {"Serveur", "SuccesSecurite", "<85>", "[1/0]"},    {"Serveur", "EchecSecurite", "<84>", "[1/0]"},
      {"Serveur", "informations", "<27>", "[1/0]"},  // not one of the four texts: an error
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Genre);
    L->Ecrire(C.Source, C.Genre, "Titre", "Texte");
    const std::string M = J.Lire();
    EXPECT_EQ(M.rfind(C.Priorite, 0), 0u) << M;
    EXPECT_NE(M.find(std::string("]: ") + C.Identifiant + " " + C.Source + "\r\nTitre\r\nTexte\r\n"), std::string::npos) << M;
  }
  EXPECT_FALSE(L->OuvrirObservateur());
}

TEST(JournalEvenements, LancementSansShellEtEchecNomme) {
  pid_t LPid = 0;
  EXPECT_TRUE(LancerProgrammeShell("true", {"; false"}, {}, true, true, [&](pid_t P) { LPid = P; }));
  int LStatut = 0;
  ASSERT_EQ(::waitpid(LPid, &LStatut, 0), LPid);
  EXPECT_EQ(WEXITSTATUS(LStatut), 0);
  EXPECT_FALSE(LancerProgrammeShell("qv-absent", {}, {}, false, false));
  try {
    LancerProgrammeShell("qv-absent", {}, {}, false, true);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message().rfind("Impossible de lancer qv-absent (2 - ", 0), 0u) << E.Message();
  }
}

}  // namespace
}  // namespace qv
