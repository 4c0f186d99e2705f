#include "app/configuration/PersistanceParametresApplicatif.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/FichiersEssai_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class PersistanceParametres : public ::testing::Test {
protected:
  TRef<TPersistanceParametresApplicatif> Ouvrir(const std::string& AModele = {}) {
    TRef<TPersistanceParametresApplicatif> P(Creer<TPersistanceParametresApplicatif>(
        (FDossier / "conf" / "Reglages.xml").string(), NDS_Application, TypeVersion::Create({2024, 1}), AModele));
    P->LireFichier();
    return P;
  }
  void Ecrire(const std::string& ATexte) {
    fs::create_directories(FDossier / "conf");
    std::ofstream(FDossier / "conf" / "Reglages.xml", std::ios::binary) << ATexte;
  }
  std::string Contenu(const std::string& ANom) const { return test::LireFichier(FDossier / "conf" / ANom); }
  test::TDossierTemporaireEssai FDossier;
};

TEST_F(PersistanceParametres, LaRacineSeCompareEnMajusculesEtUnFichierIllisibleEstMisDeCote) {
  const struct {
    const char* Texte;
    const char* Erreur;  // nullptr: accepted
  } Cas[] = {
      {"<root VERSION='3.1'><A/></root>", nullptr},
      {"<CONFIG/>", "root invalide"},
      {"<ROOT><A></ROOT>", "Erreur lecture fichier XML"},
  };
  for (const auto& C : Cas) {
    SCOPED_TRACE(C.Texte);
    Ecrire(C.Texte);
    TRef<TPersistanceParametresApplicatif> P = Ouvrir();
    if (!C.Erreur) {
      EXPECT_FALSE(P->GetCorrompu());
      EXPECT_EQ(P->GetVersion(), TypeVersion::Create({3, 1}));
      continue;
    }
    EXPECT_TRUE(P->GetCorrompu());
    EXPECT_FALSE(fs::exists(FDossier / "conf" / "Reglages.xml"));
    EXPECT_EQ(Contenu("Reglages.corrompu.xml"), C.Texte);
    EXPECT_EQ(Contenu("Reglages.corrompu.xml.txt"), C.Erreur);
    EXPECT_EQ(P->GetNodeRoot().Nom(), "ROOT");
    EXPECT_TRUE(P->GetNodeRoot().Elements().empty());
    // The copy keeps the state until the administrator clears it.
    EXPECT_TRUE(Ouvrir()->GetCorrompu());
    P->EffacerCorruption();
    EXPECT_FALSE(P->GetCorrompu());
    EXPECT_FALSE(fs::exists(FDossier / "conf" / "Reglages.corrompu.xml"));
  }
}

TEST_F(PersistanceParametres, NoeudsDuFichierEtDuModeleEcritureEtRelecture) {
  TRef<TPersistanceParametresApplicatif> P = Ouvrir("<ROOT><Smtp VERSION='4'><Hote>h</Hote></Smtp><Web/></ROOT>");
  std::optional<TElementXml> N;
  bool LModele = true;
  int32_t LVersion = 0;
  EXPECT_FALSE(P->AtteindreNoeud("Absent", N, LModele, LVersion));
  ASSERT_TRUE(P->AtteindreNoeud("Smtp", N, LModele, LVersion));
  EXPECT_TRUE(LModele);
  EXPECT_EQ(LVersion, 4);
  ASSERT_TRUE(P->AtteindreNoeud("Web", N, LModele, LVersion));
  EXPECT_EQ(LVersion, 1);
  P->AjouterNoeud("Smtp", 5, false).AjouterElement("Port").SetTexte("25");
  P->AjouterNoeud("Smtp", 0, false);  // found again, version kept
  ASSERT_TRUE(P->AtteindreNoeud("Smtp", N, LModele, LVersion));
  EXPECT_FALSE(LModele);
  EXPECT_EQ(LVersion, 5);
  EXPECT_EQ(N->Elements().size(), 1u);
  EXPECT_TRUE(P->AjouterNoeud("Smtp", 6, true).Elements().empty());  // recreated
  ASSERT_TRUE(P->EcrireFichier());
  TRef<TPersistanceParametresApplicatif> Q = Ouvrir();
  EXPECT_EQ(Q->GetVersion(), TypeVersion::Create({2024, 1}));
  ASSERT_TRUE(Q->AtteindreNoeud("Smtp", N, LModele, LVersion));
  EXPECT_EQ(LVersion, 6);
  EXPECT_EQ(Contenu("Reglages.xml").rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
  // A folder that cannot be made: false, nothing raised.
  TRef<TPersistanceParametresApplicatif> R(Creer<TPersistanceParametresApplicatif>(
      (FDossier / "conf" / "Reglages.xml" / "x.xml").string(), NDS_Application, TypeVersion{}));
  EXPECT_FALSE(R->EcrireFichier());
}

TEST_F(PersistanceParametres, ReinitialiserGardeUneCopieDatee) {
  Ecrire("<ROOT><A/></ROOT>");
  TRef<TPersistanceParametresApplicatif> P = Ouvrir();
  P->ReInitialiserDocument(true);
  std::vector<std::string> LCopies;
  for (const auto& F : fs::directory_iterator(FDossier / "conf")) {
    const std::string LNom = F.path().filename().string();
    if (LNom.rfind("Reglages_", 0) == 0) LCopies.push_back(LNom);
  }
  ASSERT_EQ(LCopies.size(), 1u);
  EXPECT_EQ(LCopies[0].size(), std::string("Reglages_2024_01_31_12_00.xml").size());
  EXPECT_EQ(Contenu(LCopies[0]), "<ROOT><A/></ROOT>");
  TRef<TPersistanceParametresApplicatif> Q = Ouvrir();
  EXPECT_TRUE(Q->GetNodeRoot().Elements().empty());
  EXPECT_EQ(Q->GetNodeRoot().Nom(), "ROOT");
}

}  // namespace
}  // namespace qv
