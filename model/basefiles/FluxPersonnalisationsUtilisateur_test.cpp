#include "model/basefiles/FluxPersonnalisationsUtilisateur.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/crypto/OutilExterne_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using TGestionnaire = TGestionnaireFluxPersonnalisationsUtilisateur;
using TypeOctets = TGestionnaire::TypeOctets;

class FluxPersonnalisations : public ::testing::Test {
protected:
  void SetUp() override {
    char LModele[] = "/tmp/qv_util_XXXXXX";
    FDossier = mkdtemp(LModele);
    FBase = FDossier + "/Planning.qvb";
  }
  void TearDown() override { fs::remove_all(FDossier); }
  std::string FDossier;
  std::string FBase;
  TGestionnaire FGestionnaire;
};

TEST_F(FluxPersonnalisations, NomsDesFichiers) {
  EXPECT_EQ(TGestionnaire::NomFichier("/bases/ Planning .qvb", 3, 1234, 1, "util"), "/bases/Planning/UTILISATEURS/03_000004D2_01.util");
  const auto LAttendu = test::EnTexte(test::ExecuterOutil("printf '%02X_%08X_%02X.util' 3 1234 1"));
  EXPECT_EQ(fs::path(TGestionnaire::NomFichier(FBase, 3, 1234, 1, "util")).filename().string(), LAttendu);
  EXPECT_EQ(fs::path(TGestionnaire::NomFichier(FBase, 255, 0xFFFFFFFEu, 10, "imp")).filename().string(), "FF_FFFFFFFE_0A.imp");
}

TEST_F(FluxPersonnalisations, SauverRecupererEffacer) {
  EXPECT_TRUE(FGestionnaire.RecupererFlux(FBase, 3, 1234, 1).empty());
  bool LInexistant = false;
  FGestionnaire.EffacerFlux(FBase, 3, 1234, 1, LInexistant);
  EXPECT_TRUE(LInexistant);

  const TypeOctets LCinq{1, 2, 3, 4, 5};
  FGestionnaire.SauverFlux(LCinq, FBase, 3, 1234, 1);
  std::ofstream(TGestionnaire::NomFichier(FBase, 3, 1234, 1, "imp"), std::ios::binary) << "abc";
  const TypeOctets LJoint{1, 2, 3, 4, 5, 'F', 'i', 'm', 'P', 3, 0, 0, 0, 'a', 'b', 'c'};
  EXPECT_EQ(FGestionnaire.RecupererFlux(FBase, 3, 1234, 1), LJoint);

  // Saving removes the companion: the saved bytes come back exactly.
  FGestionnaire.SauverFlux(LJoint, FBase, 3, 1234, 1);
  EXPECT_EQ(FGestionnaire.RecupererFlux(FBase, 3, 1234, 1), LJoint);
  EXPECT_FALSE(fs::exists(TGestionnaire::NomFichier(FBase, 3, 1234, 1, "imp")));

  FGestionnaire.EffacerFlux(FBase, 3, 1234, 1, LInexistant);
  EXPECT_FALSE(LInexistant);
  EXPECT_TRUE(FGestionnaire.RecupererFlux(FBase, 3, 1234, 1).empty());
}

}  // namespace
}  // namespace qv
