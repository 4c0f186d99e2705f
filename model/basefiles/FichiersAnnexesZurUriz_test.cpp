#include "model/basefiles/FichiersAnnexesZurUriz.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/base/CompresseurZip.h"
#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using namespace FichiersAnnexesZurUriz;
using test::LireFichier;

void Ecrire(const fs::path& ANom, const std::string& ATexte) {
  fs::create_directories(ANom.parent_path());
  std::ofstream(ANom, std::ios::binary) << ATexte;
}

// Notes the names it is given.
class TZipEssai : public TCompresseurZip {
public:
  bool AjouterFichier(const std::string& ANom, bool, ITransformateurNomFichierAAjouter*) override {
    FNoms.push_back(ANom);
    return true;
  }
  std::vector<std::string> FNoms;

protected:
  void OuvrirZip(const std::string&, bool) override {}
};

class FichiersAnnexes : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("qv_annexes_" + std::to_string(::getpid()));
    fs::remove_all(FDossier);
    Ecrire(FDossier / "base.qvb", "base");
    Ecrire(FDossier / "base" / "UTILISATEURS" / "u1.cfg", "u1");
    Ecrire(FDossier / "base" / "UTILISATEURS" / "u2.cfg", "u2");
    fs::create_directories(FDossier / "base" / "UTILISATEURS" / "sous-dossier");
  }
  void TearDown() override { fs::remove_all(FDossier); }
  std::string Nom(const std::string& A) const { return (FDossier / A).string(); }

  fs::path FDossier;
};

TEST_F(FichiersAnnexes, ExtensionsEtListe) {
  EXPECT_EQ(ExtensionsFichiersAnnexes(), (std::vector<std::string>{".sem", ".bak", ".tmp", ".zip", ".sav", ".ivb", ".arch",
                                                                   ".cfg", ".sauv", ".~qvb", ".archs", ".sauvs"}));
  auto L = ListerFichiersAnnexes(Nom("base.qvb"), SelectionServeur(), nullptr);
  std::sort(L.begin() + 1, L.end());
  EXPECT_EQ(L, (std::vector<std::string>{Nom("base.qvb"), Nom("base/UTILISATEURS/u1.cfg"), Nom("base/UTILISATEURS/u2.cfg")}));
  EXPECT_EQ(ListerFichiersAnnexes(Nom("base.qvb"), {}, nullptr), (std::vector<std::string>{Nom("base.qvb")}));
  // The folder is named after the base's name trimmed of blanks.
  EXPECT_EQ(DossierUtilisateurs(Nom(" base .qvb")), Nom("base/UTILISATEURS"));
}

TEST_F(FichiersAnnexes, NomCible) {
  struct Cas {
    std::string Fichier, Ancien, Nouveau, Attendu;
  };
  for (const Cas& C : {Cas{"/a/base.qvb", "/a/base.qvb", "/b/neuf.qvb", "/b/neuf.qvb"},
                       Cas{"/a/base/UTILISATEURS/u.cfg", "/a/base.qvb", "/b/neuf.qvb", "/b/neuf/UTILISATEURS/u.cfg"},
                       Cas{"/a/base.qvb.bak", "/a/base.qvb", "/b/neuf.qvb", "/b/neuf.qvb.bak"},
                       Cas{"/a/Base.qvb", "/a/base.qvb", "/b/neuf.qvb", "/a/Base.qvb"},
                       Cas{"/autre/x.cfg", "/a/base.qvb", "/b/neuf.qvb", "/autre/x.cfg"}}) {
    SCOPED_TRACE(C.Fichier);
    EXPECT_EQ(NomCible(C.Fichier, C.Ancien, C.Nouveau), C.Attendu);
  }
}

TEST_F(FichiersAnnexes, CopierPuisDeplacer) {
  TypeSelectionAnnexes LAvec{{}, true, false};
  EXPECT_FALSE(RenommerFichiersBase(Nom("base.qvb"), Nom("copie/neuf.qvb"), false, LAvec));
  EXPECT_EQ(LireFichier(Nom("copie/neuf.qvb")), "base");
  EXPECT_EQ(LireFichier(Nom("copie/neuf/UTILISATEURS/u2.cfg")), "u2");
  EXPECT_TRUE(fs::exists(Nom("base.qvb")));

  // A move replaces what is there; the base file takes the new extension.
  Ecrire(FDossier / "deplace" / "neuf" / "UTILISATEURS" / "u1.cfg", "ancien");
  EXPECT_FALSE(RenommerFichiersBase(Nom("base.qvb"), Nom("deplace/neuf.qvx"), true, LAvec));
  EXPECT_EQ(LireFichier(Nom("deplace/neuf.qvx")), "base");
  EXPECT_EQ(LireFichier(Nom("deplace/neuf/UTILISATEURS/u1.cfg")), "u1");
  EXPECT_FALSE(fs::exists(Nom("base.qvb")));
  EXPECT_FALSE(fs::exists(Nom("base/UTILISATEURS/u1.cfg")));

  // Onto itself: nothing happens.
  EXPECT_FALSE(RenommerFichiersBase(Nom("deplace/neuf.qvx"), Nom("deplace/neuf.qvx"), true, LAvec));
  EXPECT_EQ(LireFichier(Nom("deplace/neuf.qvx")), "base");
}

TEST_F(FichiersAnnexes, EchecsEnResultat) {
  // A file where the target folder should be.
  Ecrire(FDossier / "bloque", "x");
  const TRef<IResultat> R = CopierFichiersBase(Nom("base.qvb"), Nom("bloque/neuf.qvb"), nullptr, {Nom("base.qvb")}, true);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), "Erreur de copie du fichier " + Nom("base.qvb") + " en " + Nom("bloque/neuf.qvb"));
  const TRef<IResultat> D = RenommerFichiersBase(Nom("base.qvb"), Nom("bloque/neuf.qvb"), true, {});
  ASSERT_TRUE(D);
  EXPECT_EQ(D->GetMessage(), "Erreur de renommage du fichier " + Nom("base.qvb") + " en " + Nom("bloque/neuf.qvb"));
  EXPECT_EQ(LireFichier(Nom("base.qvb")), "base");
}

TEST_F(FichiersAnnexes, Zip) {
  std::unique_ptr<TZipEssai, TLibererObjet> Z(Creer<TZipEssai>());
  EXPECT_TRUE(AjouterFichiersDansZip(Nom("base.qvb"), *Z, nullptr, {Nom("base.qvb"), Nom("base/UTILISATEURS/u1.cfg")}));
  EXPECT_EQ(Z->FNoms, (std::vector<std::string>{Nom("base.qvb"), Nom("base/UTILISATEURS/u1.cfg")}));
  try {
    AjouterFichiersDansZip("ma base", *Z, nullptr, {Nom("absent.cfg")});
    ADD_FAILURE();
  } catch (const EExceptionZud& E) {
    EXPECT_STREQ(E.what(), "La base ma base est en cours d'utilisation ou vos droits sur le fichier sont insuffisants.");
  }
}

}  // namespace
}  // namespace qv
