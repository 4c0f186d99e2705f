#include "core/base/ErreurSysteme.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/base/JournalEssai_test.h"

namespace qv {
namespace {

TEST(ErreurSysteme, LeModeleNommeLAppelLeCodeEtLeTexteSansPointFinal) {
  const std::string LTexte = TexteErreurSysteme(EACCES);
  EXPECT_FALSE(LTexte.empty());
  EXPECT_NE(LTexte.back(), '.');
  EXPECT_EQ(FormaterMessageErreurSysteme(KFormatErreurSysteme, EACCES, "open"),
            "Erreur interne (open, 0x0000000D) : " + LTexte);
}

TEST(ErreurSysteme, LaDerniereErreurEstCelleDuThread) {
  errno = ENOENT;
  EXPECT_EQ(DerniereErreurSysteme(), static_cast<uint32_t>(ENOENT));
  EXPECT_EQ(CodeDerniereErreurSiEchec(true), 0u);
  EXPECT_EQ(CodeDerniereErreurSiEchec(false), static_cast<uint32_t>(ENOENT));
  std::unique_ptr<Exception> E(CreerExceptionDerniereErreur(KFormatErreurSysteme, "stat"));
  EXPECT_EQ(E->Message(), FormaterMessageErreurSysteme(KFormatErreurSysteme, ENOENT, "stat"));
  try {
    LeverErreurSysteme("rename", EXDEV);
    FAIL();
  } catch (const Exception& X) {
    EXPECT_EQ(X.Message().rfind("Erreur interne (rename, 0x00000012) : ", 0), 0u);
  }
}

TEST(EventLogger, LaSourcePorteLeNomDuProgrammeEtSonMillesime) {
  test::TJournalDeTest J;
  TEventLogger L("/opt/qv/bin/Serveur.exe", "2023", J.Chemin);
  EXPECT_EQ(L.NomSource(), "Serveur 2023");
  L.EcrireMessageErreur("disque plein");
  L.EcrireMessageEchecSecurite("mot de passe refusé", 12, 3);
  const std::string M1 = J.Lire(), M2 = J.Lire();
  EXPECT_EQ(M1.rfind("<27>", 0), 0u) << M1;  // daemon.err
  EXPECT_NE(M1.find(" Serveur 2023[" + std::to_string(::getpid()) + "]: disque plein"), std::string::npos) << M1;
  EXPECT_EQ(M2.rfind("<84>", 0), 0u) << M2;  // authpriv.warning
  EXPECT_NE(M2.find("]: [12/3] mot de passe refusé"), std::string::npos) << M2;
}

TEST(EventLogger, UnJournalInjoignableNeLevePas) {
  const std::string LChemin = (std::filesystem::temp_directory_path() / "qv_journal_absent").string();
  TEventLogger L("QvServer", "2026", LChemin);
  EXPECT_NO_THROW(L.EcrireMessageInformation("perdu"));
}

}  // namespace
}  // namespace qv
