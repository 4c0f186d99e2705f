#include "platform/DisqueInfos.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace qv {
namespace {

namespace fs = std::filesystem;

class DisqueInfos : public ::testing::Test {
protected:
  void SetUp() override {
    std::string LModele = (fs::temp_directory_path() / "qv_disque_XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(LModele.data()));
    FDossier = LModele;
  }
  void TearDown() override { fs::remove_all(FDossier); }
  fs::path FDossier;
};

// What each system error met on the way means for the disk, and whether it is ready.
TEST(DisqueInfosErreurs, TableDesErreurs) {
  struct TCas {
    int Erreur;
    EDiskStatus Statut;
  };
  for (const TCas& C : {TCas{ENOENT, DS_PathNotFound}, TCas{ENOTDIR, DS_PathNotFound}, TCas{ENOSPC, DS_DiskIsFull},
                        TCas{EROFS, DS_DiskIsWriteProtected}, TCas{ENOMEDIUM, DS_NoDiskInDrive}, TCas{EIO, DS_DiskIsCorrupted},
                        TCas{ENETUNREACH, DS_NetworkUnReachable}, TCas{ECONNABORTED, DS_NetworkUnReachable},
                        TCas{EMEDIUMTYPE, DS_DiskIsUnFormatted}, TCas{EACCES, DS_UnKnown}, TCas{EPERM, DS_UnKnown}})
    EXPECT_EQ(TDisqueInfos::StatutDepuisErreur(C.Erreur), C.Statut) << std::strerror(C.Erreur);
}

TEST_F(DisqueInfos, LeDossierLePlusProcheDecide) {
  std::string LMessage = "inchangé";
  EXPECT_EQ(TDisqueInfos::GetStatutDisque((FDossier / "base.qvb").string(), &LMessage), DS_DiskIsEmpty);
  EXPECT_EQ(LMessage, "inchangé");
  std::ofstream(FDossier / "autre.qvb") << "x";
  EXPECT_EQ(TDisqueInfos::GetStatutDisque((FDossier / "a/b/base.qvb").string(), &LMessage), DS_DiskHasFiles);
  EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret((FDossier / "a/b/base.qvb").string(), nullptr));
  EXPECT_EQ(TDisqueInfos::GetStatutDisque(FDossier.string(), nullptr, true), DS_DiskHasFiles);
}

TEST_F(DisqueInfos, UnLecteurAbsentOuQuiNEstPasUnDossierNEstPasPret) {
  std::string LMessage;
  EXPECT_EQ(TDisqueInfos::GetStatutDisque((FDossier / "absent").string(), &LMessage, true), DS_PathNotFound);
  EXPECT_EQ(LMessage, std::string(std::strerror(ENOENT)) + " (" + (FDossier / "absent").string() + "/)");
  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret((FDossier / "absent").string(), nullptr, true));
  std::ofstream(FDossier / "fichier") << "x";
  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret((FDossier / "fichier").string(), &LMessage, true));
  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret("", &LMessage));
  // A path under a file: the walk stops at the file, which no folder can be made in.
  EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret((FDossier / "fichier" / "base.qvb").string(), &LMessage));
}

}  // namespace
}  // namespace qv
