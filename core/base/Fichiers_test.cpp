#include "core/base/Fichiers.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>

#include "core/base/Exceptions.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/Formater.h"
#include "core/base/Flux.h"
#include "core/base/ObjetInterfacable.h"
#include "core/base/Progression.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class Fichiers : public ::testing::Test {
protected:
  std::string S(const std::string& ANom) const { return (FDossier / ANom).string(); }
  void Ecrire(const std::string& ANom, const std::string& AContenu) {
    fs::create_directories(fs::path(S(ANom)).parent_path());
    std::ofstream(S(ANom), std::ios::binary) << AContenu;
  }
  test::TDossierTemporaireEssai FTemporaire;
  const fs::path FDossier = FTemporaire.Chemin();
};

TEST(FichiersTextes, TaillesNomsEtGuids) {
  struct TCas {
    uint64_t Taille;
    const char* Attendu;
  };
  for (const TCas& C : {TCas{0, "0.00o."}, TCas{1023, "1023o."}, TCas{1024, "1.00Ko"}, TCas{1536, "1.50Ko"}, TCas{10240, "10.0Ko"},
                        TCas{102400, "100Ko"}, TCas{1048576, "1.00Mo"}, TCas{1099511627776ull, "1.00To"},
                        TCas{1125899906842624ull, "1024To"}})
  {
    // The separator is the format settings' own.
    std::string LAttendu = C.Attendu;
    std::replace(LAttendu.begin(), LAttendu.end(), '.', Formater("%.1f", {1.5})[1]);
    if (LAttendu.back() != '.' && LAttendu.ends_with("o,")) LAttendu.back() = '.';
    EXPECT_EQ(TFile::TailleEnChaine(C.Taille), LAttendu) << C.Taille;
  }
  EXPECT_EQ(TFile::ReplaceIllegalChars("a:b", '_'), "a_b");
  EXPECT_EQ(TFile::ReplaceIllegalChars("a:b", '\0'), "ab");
  EXPECT_EQ(TFile::ReplaceIllegalChars("a/b\\c*d?e\"f<g>h|i j", '-', " "), "a-b-c-d-e-f-g-h-i-j");
  EXPECT_TRUE(std::regex_match(TVXFactoryGUID::CreateGUID(), std::regex(R"(\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\})")));
  EXPECT_TRUE(std::regex_match(TVXFactoryGUID::CreateGUIDHexa(), std::regex("[0-9A-F]{32}")));
  EXPECT_NE(TVXFactoryGUID::CreateGUIDHexa(), TVXFactoryGUID::CreateGUIDHexa());
  EXPECT_TRUE(TFile::EstCheminUNC("//srv/partage"));
  EXPECT_FALSE(TFile::EstCheminUNC("/srv/partage"));
  EXPECT_EQ(TFile::ExpandName("/a/b"), "/a/b");
  EXPECT_EQ(TFile::ExpandName("b.qvb"), (fs::current_path() / "b.qvb").string());
}

TEST(FichiersTextes, DossierCompagnonDUneBase) {
  EXPECT_EQ(ConcatenerCheminEtNom("/d/Bases/ Lycee .qvb"), "/d/Bases/Lycee");
  EXPECT_EQ(NomBaseSansExtension("/d/Bases/Lycee.qvb"), "Lycee");
  EXPECT_EQ(MasqueFichiersUtilisateurs("/d/Bases/Lycee.qvb"), "/d/Bases/Lycee/UTILISATEURS/*.*");
  EXPECT_EQ(FichierExportAutoIcal("/d/Bases/Lycee.qvb", false), "/d/Bases/Lycee/ICAL/ExportAutoIcal.xml");
}

TEST_F(Fichiers, DatesTaillesEtDroits) {
  Ecrire("a.txt", "12345");
  const double LMaintenant = static_cast<double>(std::time(nullptr)) / 86400.0 + 25569.0;
  EXPECT_NEAR(TFile::LastWriteTime(S("a.txt")), LMaintenant, 1.0);  // local time: at most the zone's offset away
  EXPECT_NEAR(TFile::CreationTime(S("a.txt")), TFile::LastWriteTime(S("a.txt")), 1.0 / 1440);
  EXPECT_EQ(TFile::CreationTime(S("absent")), 0);
  EXPECT_EQ(TFile::GetSize(S("a.txt")), 5);
  EXPECT_EQ(TFile::GetSize(S("absent")), 0);
  EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(FDossier.string()));
  EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(S("absent")));
  EXPECT_EQ(TDirectory::FilesCount(FDossier.string()), 1);  // the test file left nothing behind
  std::string LErreur;
  EXPECT_TRUE(TFile::PossibiliteReelleDEcrireLeFichier(S("a.txt"), LErreur));
  EXPECT_FALSE(TFile::PossibiliteReelleDEcrireLeFichier(S("absent"), LErreur));
  EXPECT_FALSE(LErreur.empty());
  EXPECT_NO_THROW(TFile::VerifierExistenceFichierEx(S("a.txt"), false));
  try {
    TFile::VerifierExistenceFichierEx(S("absent"), true);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Le fichier " + S("absent") + " est inexistant ou inaccessible");
  }
  try {
    TFile::VerifierExistenceFichierEx("//srv/absent.qvb", true);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message().rfind("Le dossier réseau sur lequel la base est enregistrée", 0), 0u);
  }
}

TEST_F(Fichiers, ListesEtComptes) {
  Ecrire("b.txt", "1");
  Ecrire("a.doc", "22");
  Ecrire("sous/c.txt", "333");
  Ecrire(".cache/d.txt", "4");
  EXPECT_EQ(TDirectory::GetDirectories(FDossier.string()), (std::vector<std::string>{"sous"}));
  EXPECT_EQ(TDirectory::GetFiles(FDossier.string(), "*.*", false), (std::vector<std::string>{".cache", "a.doc", "b.txt", "sous"}));
  uint64_t LTaille = 0;
  EXPECT_EQ(TDirectory::GetFilesAvecTailleTotale(FDossier.string(), "*.*", true, LTaille), (std::vector<std::string>{"a.doc", "b.txt"}));
  EXPECT_EQ(LTaille, 3u);
  EXPECT_EQ(TDirectory::GetFiles(FDossier.string(), "*.TXT", true), (std::vector<std::string>{"b.txt"}));
  EXPECT_EQ(TDirectory::AllFilesCount(FDossier.string(), "*.txt", true), 2);
  EXPECT_EQ(TDirectory::AllFilesCount(FDossier.string(), "*.txt;*.doc", false), 2);
  EXPECT_TRUE(TDirectory::GetFiles(S("absent"), "*.*", false).empty());
}

struct TProgressionEssai : TAvecInterfaces<TObjetInterfacable, IProgression> {
  TProgressionEssai() : TAvecInterfaces(false) {}
  void SetMaximum(int64_t) override {}
  void SetPosition(int64_t) override {}
  void Avancer() override { ++Pas; }
  int Pas = 0;
};

TEST_F(Fichiers, CopieSansEcraserEtSuppressionRecursive) {
  Ecrire("src/a.txt", "nouveau");
  Ecrire("src/sous/b.txt", "b");
  Ecrire("src/.svn/c.txt", "c");
  fs::create_directories(S("src/vide"));
  Ecrire("dst/a.txt", "ancien");
  TProgressionEssai LProgression;
  TDirectory::CopyDirectory(S("src"), S("dst"), true, &LProgression);
  EXPECT_EQ(test::LireFichier(S("dst/a.txt")), "ancien");
  EXPECT_EQ(test::LireFichier(S("dst/sous/b.txt")), "b");
  EXPECT_FALSE(fs::exists(S("dst/.svn")));
  EXPECT_TRUE(fs::is_directory(S("dst/vide")));
  EXPECT_EQ(LProgression.Pas, 2);
  TDirectory::CopyDirectory(S("src"), S("dst2"), false, nullptr);
  EXPECT_FALSE(fs::exists(S("dst2/vide")));

  fs::permissions(S("src/sous/b.txt"), fs::perms::owner_read);
  EXPECT_TRUE(TDirectory::DeleteContent(S("src"), "*.txt"));
  EXPECT_FALSE(fs::exists(S("src/a.txt")));
  EXPECT_TRUE(fs::exists(S("src/sous/b.txt")));
  EXPECT_FALSE(TDirectory::Delete(S("src"), false));
  EXPECT_TRUE(TDirectory::Delete(S("src"), true));
  EXPECT_FALSE(fs::exists(S("src")));
  EXPECT_TRUE(TDirectory::DeleteContent(S("absent"), "*.*"));
  EXPECT_FALSE(TDirectory::CreateDirectory(""));
  EXPECT_TRUE(TDirectory::CreateDirectory(S("x/y/z")));
}

TEST_F(Fichiers, BaseEtDossierCompagnonRenommesEtSupprimes) {
  Ecrire("Lycee.qvb", "base");
  Ecrire("Lycee/UTILISATEURS/u.cfg", "u");
  RenommerBaseEtDossier(S("Lycee.qvb"), S("College.qvb"));
  EXPECT_EQ(test::LireFichier(S("College/UTILISATEURS/u.cfg")), "u");
  EXPECT_EQ(test::LireFichier(S("College.qvb")), "base");
  EXPECT_EQ(FichierExportAutoIcal(S("College.qvb"), true), S("College/ICAL/ExportAutoIcal.xml"));
  EXPECT_TRUE(fs::is_directory(S("College/ICAL")));
  Ecrire("Autre/x", "occupé");
  Ecrire("Autre.qvb", "b");
  Ecrire("Autre2", "pas un dossier");
  EXPECT_THROW(RenommerBaseEtDossier(S("Autre.qvb"), S("Autre2.qvb")), Exception);
  SupprimerBaseEtDossier(S("College.qvb"));
  EXPECT_FALSE(fs::exists(S("College.qvb")));
  EXPECT_FALSE(fs::exists(S("College")));
}

TEST(ListeFichiers, LibereLesFluxPossedes) {
  TFluxMemoire LEmprunte;
  TListeFichiers L;
  L.AjouterFichier("/a", Creer<TFluxMemoire>(), true);
  L.AjouterFichier("/b", &LEmprunte, false);
  L.AjouterFichier("/c");
  EXPECT_EQ(L.size(), 3u);
  EXPECT_EQ(L[1].Stream, &LEmprunte);
}  // the sanitizer reports the owned stream if it is not freed

}  // namespace
}  // namespace qv
