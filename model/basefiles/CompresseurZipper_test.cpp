#include "model/basefiles/CompresseurZipper.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/base/FluxFichier.h"
#include "core/base/ObjetInterfacable.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class TProgressionEssai : public TAvecInterfaces<TObjetInterfacable, IProgression> {
public:
  TProgressionEssai() : TAvecInterfaces(true) {}
  void SetMaximum(int64_t A) override { Maximums.push_back(A); }
  void SetPosition(int64_t A) override { Position = A; }
  void Avancer() override { ++Position; }
  std::vector<int64_t> Maximums;
  int64_t Position = -1;
};

class TTransformateurEssai : public TAvecInterfaces<TObjetInterfacable, ITransformateurNomFichierAAjouter> {
public:
  TTransformateurEssai() : TAvecInterfaces(true) {}
  std::string NomDansArchive(const std::string& ANom, const std::string& ABase, bool AAvecBase) override {
    return "base/" + (AAvecBase ? ANom.substr(ABase.size() + 1) : fs::path(ANom).filename().string());
  }
};

using TCompresseurPossede = std::unique_ptr<TCompresseurZipper, TLibererObjet>;

class CompresseurZipperTest : public ::testing::Test {
protected:
  void SetUp() override {
    char LModele[] = "/tmp/qv_compresseur_XXXXXX";
    FDossier = mkdtemp(LModele);
    fs::create_directories(FDossier / "donnees");
  }
  void TearDown() override { fs::remove_all(FDossier); }

  std::string Chemin(const std::string& ANom) const { return (FDossier / ANom).string(); }
  std::string Donnees() const { return Chemin("donnees"); }
  void Ecrire(const std::string& ANom, const std::string& AContenu) const {
    fs::create_directories(fs::path(Chemin("donnees/" + ANom)).parent_path());
    std::ofstream(Chemin("donnees/" + ANom), std::ios::binary) << AContenu;
  }
  static TRef<IZipper> NouveauZipper() { return InterfaceDe<IZipper>(Creer<TVXZipper>()); }
  TCompresseurPossede Compresseur(const std::string& AZip, TRef<IZipper> AReference = nullptr) {
    TCompresseurPossede L(Creer<TCompresseurZipper>(Chemin(AZip), NouveauZipper(), AReference, true));
    L->SetBaseDirectory(Donnees());
    return L;
  }
  // One line per entry: name, CRC, method (0 stored, 8 deflated).
  static std::string Lister(const std::string& AZip) {
    return test::ExecuterCommande(
        "python3 -c '\n"
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "for i in sorted(z.infolist(), key=lambda i: i.filename):\n"
        "    print(i.filename, \"%08x\" % i.CRC, i.compress_type)\n"
        "' " + AZip);
  }

  fs::path FDossier;
};

TEST(CompresseurZipper, NomFichierZipAOuvrir) {
  const struct {
    const char* Nom;
    bool Forcer;
    const char* Ouvert;
  } KCas[] = {
      {"a", true, "a.zip"},          {"a.zip", true, "a.zip"},    {"a.ZIP", true, "a.ZIP"},
      {"a.Zip", true, "a.Zip"},      {"a.arch", true, "a.arch.zip"}, {"d.zip/a", true, "d.zip/a.zip"},
      {"a", false, "a.zip"},         {"a.arch", false, "a.arch"}, {"a.zip", false, "a.zip"},
      {"d.v2/a", false, "d.v2/a.zip"},
  };
  for (const auto& C : KCas) EXPECT_EQ(NomFichierZipAOuvrir(C.Nom, C.Forcer), C.Ouvert) << C.Nom << " " << C.Forcer;
}

// A file unchanged since the reference archive is copied compressed: the reference, written by
// Python without compression, shows which entries came from it (method 0 kept).
TEST_F(CompresseurZipperTest, FichierInchangeCopieDepuisLaReference) {
  Ecrire("a.txt", "inchangé");
  Ecrire("sous/b.txt", "ancienne version");
  test::ExecuterCommande(
      "python3 -c '\n"
      "import sys, zipfile\n"
      "with zipfile.ZipFile(sys.argv[1], \"w\", zipfile.ZIP_STORED) as z:\n"
      "    z.write(sys.argv[2] + \"/a.txt\", \"a.txt\")\n"
      "    z.write(sys.argv[2] + \"/sous/b.txt\", \"sous/b.txt\")\n"
      "' " + Chemin("ref.zip") + " " + Donnees());
  Ecrire("sous/b.txt", "nouvelle version");
  TRef<IZipper> LReference = NouveauZipper();
  LReference->Ouvrir(Chemin("ref.zip"));
  {
    TCompresseurPossede L = Compresseur("archive", LReference);
    EXPECT_EQ(L->AjouterFichiersAvecFiltre(Donnees(), "*.*", {}, true, nullptr), 2);
    EXPECT_EQ(L->NombreFichiersArchives(), 2);
  }
  const std::string LListe = Lister(Chemin("archive.zip"));
  EXPECT_NE(LListe.find("a.txt"), std::string::npos);
  EXPECT_NE(LListe.find(" 0\nsous/b.txt"), std::string::npos) << LListe;  // a.txt copied as stored
  EXPECT_TRUE(LListe.ends_with(" 8\n")) << LListe;                     // b.txt compressed again
  // zipinfo, another reader, sees the reference's CRC on the copied entry.
  const std::string LCrcReference = test::ExecuterCommande("zipinfo -v " + Chemin("ref.zip") + " a.txt | grep -i crc");
  EXPECT_EQ(test::ExecuterCommande("zipinfo -v " + Chemin("archive.zip") + " a.txt | grep -i crc"), LCrcReference);
  EXPECT_NO_THROW(test::ExecuterCommande("unzip -tq " + Chemin("archive.zip")));
}

// Names that are not UTF-8 (code page 437 in another archiver's entry, or a disk name in
// another code page) must not carry the UTF-8 flag, or readers cannot open the archive.
TEST_F(CompresseurZipperTest, NomsHorsUtf8SansLeDrapeauUtf8) {
  Ecrire("caf\x82.txt", "copié");
  Ecrire("b\xc3\xa9.txt", "b");
  Ecrire("\x82x.txt", "x");
  // The reference names its entry in code page 437, without the flag.
  test::ExecuterCommande(
      "python3 -c '\n"
      "import sys, zipfile\n"
      "with zipfile.ZipFile(sys.argv[1], \"w\", zipfile.ZIP_STORED) as z:\n"
      "    z.writestr(\"cafX.txt\", \"copié\".encode())\n"
      "d = open(sys.argv[1], \"rb\").read().replace(b\"cafX.txt\", b\"caf\\x82.txt\")\n"
      "open(sys.argv[1], \"wb\").write(d)\n"
      "' " + Chemin("ref.zip"));
  TRef<IZipper> LReference = NouveauZipper();
  LReference->Ouvrir(Chemin("ref.zip"));
  {
    TCompresseurPossede L = Compresseur("archive", LReference);
    EXPECT_EQ(L->AjouterFichiersAvecFiltre(Donnees(), "*.*", {}, true, nullptr), 3);
  }
  const std::string LListe = test::ExecuterCommande(
      "python3 -c '\n"
      "import sys, zipfile\n"
      "z = zipfile.ZipFile(sys.argv[1])\n"
      "assert z.testzip() is None\n"
      "for i in sorted(z.infolist(), key=lambda i: i.filename):\n"
      "    print(ascii(i.filename), i.compress_type, bool(i.flag_bits & 0x800))\n"
      "' " + Chemin("archive.zip"));
  // The copied entry (stored, as in the reference) keeps its name and its flag as read.
  EXPECT_EQ(LListe, "'b\\xe9.txt' 8 True\n'caf\\xe9.txt' 0 False\n'\\xe9x.txt' 8 False\n");
}

TEST_F(CompresseurZipperTest, SansReferenceToutEstCompresse) {
  Ecrire("a.txt", "a");
  Ecrire("b.txt", "b");
  {
    TCompresseurPossede L = Compresseur("archive.zip");
    EXPECT_EQ(L->AjouterFichiersAvecFiltre("", "*.txt", {}, true, nullptr), 2);
  }
  EXPECT_EQ(Lister(Chemin("archive.zip")), "a.txt e8b7be43 8\nb.txt 71beeff9 8\n");
}

TEST_F(CompresseurZipperTest, DossiersFiltresAToutesProfondeursEtProgression) {
  for (const char* N : {"a.txt", "Cache/x.txt", "sous/b.txt", "sous/cache/y.txt", "sous/c.dat", "sous/d/e.txt"}) Ecrire(N, N);
  auto LProgression = InterfaceDe<IProgression>(Creer<TProgressionEssai>());
  auto* LSuivi = static_cast<TProgressionEssai*>(LProgression.Get());
  {
    TCompresseurPossede L = Compresseur("archive");
    L->SetProgression(LProgression);
    EXPECT_EQ(LSuivi->Position, 0);
    EXPECT_EQ(L->AjouterFichiersAvecFiltre(Donnees(), "*.txt", {"cache"}, true, nullptr), 3);
    EXPECT_EQ(L->NombreFichiersArchives(), 3);
    EXPECT_FALSE(L->AjouterFichier(Chemin("donnees/absent.txt"), true, nullptr));
    EXPECT_EQ(L->NombreFichiersArchives(), 3);
  }
  EXPECT_EQ(LSuivi->Position, 3);
  // Each walk sets its own maximum: the files matching in its folder and below, skipped ones too.
  EXPECT_EQ(LSuivi->Maximums, (std::vector<int64_t>{5, 3, 1}));
  const std::string LListe = Lister(Chemin("archive.zip"));
  EXPECT_NE(LListe.find("a.txt "), std::string::npos);
  EXPECT_NE(LListe.find("sous/b.txt "), std::string::npos);
  EXPECT_NE(LListe.find("sous/d/e.txt "), std::string::npos);
  EXPECT_EQ(LListe.find("x.txt"), std::string::npos);
  EXPECT_EQ(LListe.find("y.txt"), std::string::npos);
  EXPECT_EQ(LListe.find("c.dat"), std::string::npos);
}

TEST_F(CompresseurZipperTest, NomsParTransformateurEtSansDossierDeBase) {
  Ecrire("a.txt", "a");
  auto LTransformateur = InterfaceDe<ITransformateurNomFichierAAjouter>(Creer<TTransformateurEssai>());
  {
    TCompresseurPossede L = Compresseur("archive");
    EXPECT_TRUE(L->AjouterFichier(Chemin("donnees/a.txt"), true, LTransformateur.Get()));
    // Without the base folder the disk name is kept, relative: no entry is ever absolute.
    EXPECT_TRUE(L->AjouterFichier(Chemin("donnees/a.txt"), false, nullptr));
  }
  const std::string LListe = Lister(Chemin("archive.zip"));
  EXPECT_NE(LListe.find("base/a.txt "), std::string::npos);
  EXPECT_NE(LListe.find(Chemin("donnees/a.txt").substr(1) + " "), std::string::npos) << LListe;
}

TEST_F(CompresseurZipperTest, FluxDeFichierGardeSaDate) {
  Ecrire("a.txt", "a");
  const utimbuf LDates{978350400, 978350400};  // 2001-01-01 12:00 UTC
  ::utime(Chemin("donnees/a.txt").c_str(), &LDates);
  {
    TCompresseurPossede L = Compresseur("archive");
    TFluxFichier LFlux(Chemin("donnees/a.txt"), TypeModeFluxFichier::Lecture);
    EXPECT_TRUE(L->AjouterFichierDepuisStream(Chemin("donnees/a.txt"), LFlux, true));
    TFluxMemoire LMemoire("m");
    EXPECT_TRUE(L->AjouterFichierDepuisStream(Chemin("donnees/m.txt"), LMemoire, true));
    EXPECT_EQ(L->NombreFichiersArchives(), 2);
  }
  const std::string LAnnees = test::ExecuterCommande(
      "python3 -c '\n"
      "import sys, zipfile\n"
      "for i in zipfile.ZipFile(sys.argv[1]).infolist(): print(i.filename, i.date_time[0])\n"
      "' " + Chemin("archive.zip"));
  EXPECT_NE(LAnnees.find("a.txt 2001"), std::string::npos) << LAnnees;
  EXPECT_EQ(LAnnees.find("m.txt 2001"), std::string::npos) << LAnnees;
}

}  // namespace
}  // namespace qv
