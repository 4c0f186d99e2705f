#include "platform/RemplacementFichier.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

class RemplacementFichier : public testing::Test {
protected:
  void SetUp() override {
    Dossier = fs::temp_directory_path() / ("qv_remplacement_" + std::to_string(::getpid()));
    fs::create_directories(Dossier);
    Cible = (Dossier / "cible.txt").string();
    std::ofstream(Cible) << "ancien";
  }
  void TearDown() override { fs::remove_all(Dossier); }
  std::string Lire() {
    std::stringstream L;
    L << std::ifstream(Cible).rdbuf();
    return L.str();
  }
  size_t NbFichiers() { return static_cast<size_t>(std::distance(fs::directory_iterator(Dossier), fs::directory_iterator())); }
  fs::path Dossier;
  std::string Cible;
};

TEST_F(RemplacementFichier, UnRemplacementAbandonneLaisseLAncienFichierEtRienDAutre) {
  {
    TRemplacementFichier L(Cible);
    ASSERT_TRUE(L.EstOuvert());
    ASSERT_TRUE(L.Ecrire("nouveau", 7));
  }
  EXPECT_EQ(Lire(), "ancien");
  EXPECT_EQ(NbFichiers(), 1u);
}

TEST_F(RemplacementFichier, ValiderRemplaceOuRefuseSelonLaDemande) {
  {
    TRemplacementFichier L(Cible);
    ASSERT_TRUE(L.Ecrire("sans écraser", 13));
    EXPECT_FALSE(L.Valider(0640, false));
  }
  EXPECT_EQ(Lire(), "ancien");
  EXPECT_EQ(NbFichiers(), 1u);

  RemplacerFichierSurement(Cible, "nouveau");
  EXPECT_EQ(Lire(), "nouveau");
  struct stat E {};
  ASSERT_EQ(::stat(Cible.c_str(), &E), 0);
  EXPECT_EQ(E.st_mode & 0777, 0600u);
  EXPECT_EQ(NbFichiers(), 1u);
  EXPECT_THROW(RemplacerFichierSurement((Dossier / "absent" / "x").string(), "x"), std::runtime_error);
}

}  // namespace
}  // namespace qv::platform
