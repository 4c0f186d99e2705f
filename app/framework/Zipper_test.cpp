#include "app/framework/Zipper.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/FichiersEssai_test.h"
#include "core/base/FluxFichier.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class ZipperTest : public ::testing::Test {
protected:
  void SetUp() override {
    char LModele[] = "/tmp/qv_zipper_XXXXXX";
    FDossier = mkdtemp(LModele);
  }
  void TearDown() override { fs::remove_all(FDossier); }

  std::string Chemin(const std::string& ANom) const { return (FDossier / ANom).string(); }
  void EcrireFichier(const std::string& ANom, const std::string& AContenu) const {
    std::ofstream(Chemin(ANom), std::ios::binary) << AContenu;
  }
  // Python's zipfile reads what we wrote: one line per entry, name, CRC, sizes, date, content.
  static std::string ListerAvecPython(const std::string& AZip) {
    return test::ExecuterCommande(
        "python3 -c '\n"
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "for i in z.infolist():\n"
        "    print(i.filename, \"%08x\" % i.CRC, i.compress_type, i.file_size, i.compress_size, i.date_time[:3], z.read(i).decode())\n"
        "' " + AZip);
  }
  static TRef<IZipper> Zipper() { return InterfaceDe<IZipper>(Creer<TVXZipper>()); }

  fs::path FDossier;
};

TEST_F(ZipperTest, ArchiveLueParPythonEtUnzip) {
  EcrireFichier("disque.txt", std::string(500, 'a') + "fin");
  {
    TRef<IZipper> Z = Zipper();
    Z->Ouvrir(Chemin("a.zip"));
    TFluxMemoire LFlux("bonjour");
    LFlux.SetPosition(3);  // the whole stream is added, whatever its position
    Z->AjouterFlux("dossier/flux.txt", LFlux);
    Z->AjouterFichier(Chemin("disque.txt"), "");
    TFluxMemoire LVide;
    Z->AjouterFlux("vide.txt", LVide);
    Z->Fermer();
  }
  const std::string LListe = ListerAvecPython(Chemin("a.zip"));
  EXPECT_NE(LListe.find("dossier/flux.txt a5b6f0c8 8 7 9"), std::string::npos) << LListe;  // crc32(b"bonjour")
  EXPECT_NE(LListe.find("disque.txt"), std::string::npos) << LListe;
  EXPECT_NE(LListe.find("vide.txt 00000000 8 0"), std::string::npos) << LListe;
  EXPECT_NO_THROW(test::ExecuterCommande("unzip -tq " + Chemin("a.zip")));
}

TEST_F(ZipperTest, ArchiveCompleteApresChaqueFlux) {
  TRef<IZipper> Z = Zipper();
  Z->Ouvrir(Chemin("b.zip"));
  TFluxMemoire LFlux("un");
  Z->AjouterFlux("un.txt", LFlux);
  EXPECT_NE(ListerAvecPython(Chemin("b.zip")).find("un.txt"), std::string::npos);
  Z->Fermer();
}

TEST_F(ZipperTest, ReouvrirPourAjouterEtNomsSansCasse) {
  {
    TRef<IZipper> Z = Zipper();
    Z->Ouvrir(Chemin("c.zip"));
    TFluxMemoire LFlux("1");
    Z->AjouterFlux("Dossier/Un.txt", LFlux);
  }  // closed by its last reference
  TRef<IZipper> Z = Zipper();
  Z->Ouvrir(Chemin("c.zip"));
  ASSERT_EQ(Z->NombreFichiers(), 1);
  EXPECT_EQ(Z->NumeroDe("DOSSIER\\un.TXT"), 0);
  EXPECT_EQ(Z->NumeroDe("autre"), -1);
  EcrireFichier("deux.txt", "2");
  Z->AjouterFichier(Chemin("deux.txt"), "dossier/un.txt");  // name present: nothing added
  EXPECT_EQ(Z->NombreFichiers(), 1);
  TFluxMemoire LFlux("3");
  Z->AjouterFlux("dossier/un.txt", LFlux);  // a second entry of that name; the later is found
  EXPECT_EQ(Z->NumeroDe("Dossier/Un.txt"), 1);
  Z->Fermer();
  const std::string LListe = ListerAvecPython(Chemin("c.zip"));
  EXPECT_NE(LListe.find("Dossier/Un.txt"), std::string::npos);
  EXPECT_NE(LListe.find("dossier/un.txt"), std::string::npos);
}

// An entry copied compressed keeps its CRC and compressed bytes; here from an archive that
// Python wrote, so that our reading does not only meet our own writing.
TEST_F(ZipperTest, CopieDUneEntreeCompresseeDepuisUneAutreArchive) {
  test::ExecuterCommande(
      "python3 -c '\n"
      "import sys, zipfile\n"
      "with zipfile.ZipFile(sys.argv[1], \"w\", zipfile.ZIP_DEFLATED) as z:\n"
      "    z.writestr(\"x/base.arch\", \"contenu de la base \" * 100)\n"
      "    z.writestr(\"autre.txt\", \"autre\")\n"
      "' " + Chemin("ref.zip"));
  TRef<IZipper> LReference = Zipper();
  LReference->Ouvrir(Chemin("ref.zip"));
  const int32_t N = LReference->NumeroDe("x/base.arch");
  ASSERT_EQ(N, 0);
  TRef<IZipper> Z = Zipper();
  Z->Ouvrir(Chemin("copie.zip"));
  Z->AjouterFluxCompresse("y/base.arch", *LReference->RecupererFluxCompresse(N));
  EXPECT_EQ(Z->Crc32(0), LReference->Crc32(N));
  Z->Fermer();
  const std::string LInfos = test::ExecuterCommande(
      "python3 -c '\n"
      "import sys, zipfile\n"
      "a = zipfile.ZipFile(sys.argv[1]).getinfo(\"y/base.arch\")\n"
      "b = zipfile.ZipFile(sys.argv[2]).getinfo(\"x/base.arch\")\n"
      "print(a.CRC == b.CRC, a.compress_size == b.compress_size, a.date_time == b.date_time)\n"
      "' " + Chemin("copie.zip") + " " + Chemin("ref.zip"));
  EXPECT_EQ(LInfos, "True True True\n");
  EXPECT_NO_THROW(test::ExecuterCommande("unzip -tq " + Chemin("copie.zip")));
}

TEST_F(ZipperTest, DateChangeeDansLeRepertoire) {
  std::tm LTemps {};
  LTemps.tm_year = 2024 - 1900;
  LTemps.tm_mon = 2;
  LTemps.tm_mday = 15;
  LTemps.tm_hour = 10;
  LTemps.tm_min = 20;
  LTemps.tm_sec = 31;
  LTemps.tm_isdst = -1;
  const uint32_t LDate = DateHeureDos(std::mktime(&LTemps));
  EXPECT_EQ(LDate, ((44u << 9 | 3u << 5 | 15u) << 16) | (10u << 11 | 20u << 5 | 15u));
  TRef<IZipper> Z = Zipper();
  Z->Ouvrir(Chemin("d.zip"));
  TFluxMemoire LFlux("x");
  Z->AjouterFlux("x", LFlux);
  Z->ChangerDateDerniereModification(0, LDate);
  Z->Fermer();
  EXPECT_NE(ListerAvecPython(Chemin("d.zip")).find("(2024, 3, 15)"), std::string::npos);

  LTemps.tm_year = 1979 - 1900;
  EXPECT_EQ(DateHeureDos(std::mktime(&LTemps)), 0u);
}

TEST_F(ZipperTest, ArchiveFermeeRefuseLEcriture) {
  TRef<IZipper> Z = Zipper();
  TFluxMemoire LFlux("y");
  EXPECT_THROW(Z->AjouterFlux("y", LFlux), EErreurZip);
  EXPECT_THROW(Z->ChangerDateDerniereModification(0, 0), EErreurZip);
  EXPECT_THROW(Z->RecupererFluxCompresse(0), EErreurZip);
  EXPECT_FALSE(Z->EstOuvert());
}

TEST(Zipper, NomsDEntree) {
  const struct {
    const char* Nom;
    bool Accepte;
  } KCas[] = {
      {"a.txt", true},  {"dossier/sous/b.arch", true}, {"..a", true},     {"a..b/c", true},
      {"", false},      {"../x", false},               {"a/../b", false}, {"a/..", false},
      {"/etc/x", false}, {"a\\b", false},               {"C:x", false},    {"./a", false},
  };
  for (const auto& C : KCas) {
    if (C.Accepte)
      EXPECT_NO_THROW(VerifierNomEntreeZip(C.Nom)) << C.Nom;
    else
      EXPECT_THROW(VerifierNomEntreeZip(C.Nom), EErreurZip) << C.Nom;
  }
}

// Malformed archives are refused with an error, never read past their end.
TEST_F(ZipperTest, ArchivesMalformees) {
  {
    TRef<IZipper> Z = Zipper();
    Z->Ouvrir(Chemin("bonne.zip"));
    TFluxMemoire LFlux("contenu");
    Z->AjouterFlux("a.txt", LFlux);
  }
  const std::string LBonne = test::LireFichier(Chemin("bonne.zip"));
  const size_t LFin = LBonne.size() - 22;       // end record
  const size_t LCentral = LBonne.rfind("PK\x01\x02");
  const auto Modifier = [&](size_t APosition, std::string AOctets) {
    std::string L = LBonne;
    L.replace(APosition, AOctets.size(), AOctets);
    return L;
  };
  const struct {
    const char* Cas;
    std::string Octets;
  } KCas[] = {
      {"du texte", "ceci n'est pas une archive zip, ceci n'est pas une archive zip"},
      {"tronquée", LBonne.substr(0, LBonne.size() - 5)},
      {"répertoire au-delà du fichier", Modifier(LFin + 16, std::string("\xF0\xFF\x00\x00", 4))},
      {"taille du répertoire trop grande", Modifier(LFin + 12, std::string("\xFF\xFF\x00\x00", 4))},
      {"plus d'entrées que le répertoire", Modifier(LFin + 8, std::string("\x09\x00\x09\x00", 4))},
      {"marqueur zip64", Modifier(LFin + 8, std::string("\xFF\xFF\xFF\xFF", 4))},
      {"plusieurs volumes", Modifier(LFin + 4, std::string("\x01\x00", 2))},
      {"nom plus long que l'entrée", Modifier(LCentral + 28, std::string("\xFF\x00", 2))},
      {"en-tête local hors du fichier", Modifier(LCentral + 42, std::string("\x00\xFF\x00\x00", 4))},
      {"taille compressée hors du fichier", Modifier(LCentral + 20, std::string("\x00\x00\x01\x00", 4))},
  };
  for (const auto& C : KCas) {
    EcrireFichier("mauvaise.zip", C.Octets);
    TRef<IZipper> Z = Zipper();
    EXPECT_THROW(Z->Ouvrir(Chemin("mauvaise.zip")), EErreurZip) << C.Cas;
    EXPECT_FALSE(Z->EstOuvert()) << C.Cas;
  }
  // An empty file is a new archive, not a damaged one.
  EcrireFichier("vide.zip", "");
  TRef<IZipper> LVide = Zipper();
  LVide->Ouvrir(Chemin("vide.zip"));
  LVide->Fermer();
  EXPECT_EQ(test::LireFichier(Chemin("vide.zip")).size(), 22u);
  // A local header that announces a longer name than the directory pushes the data off the end.
  EcrireFichier("mauvaise.zip", Modifier(26, std::string("\xFF\xFF", 2)));
  TRef<IZipper> Z = Zipper();
  Z->Ouvrir(Chemin("mauvaise.zip"));
  EXPECT_THROW(Z->RecupererFluxCompresse(0), EErreurZip);
  EXPECT_THROW(Z->RecupererFluxCompresse(1), ERangeError);
}

TEST_F(ZipperTest, FluxCompresseTronqueRefuse) {
  TRef<IZipper> Z = Zipper();
  Z->Ouvrir(Chemin("f.zip"));
  TFluxMemoire LCourt(std::string(41, '\0'));
  EXPECT_THROW(Z->AjouterFluxCompresse("a", LCourt), EErreurZip);
  std::string LEntete(42, '\0');
  LEntete[20] = 100;  // 100 compressed bytes announced, none given
  LEntete[28] = 1;
  TFluxMemoire LSansDonnees(LEntete + "a");
  EXPECT_THROW(Z->AjouterFluxCompresse("", LSansDonnees), EErreurZip);
  EXPECT_EQ(Z->NombreFichiers(), 0);
}

// A compressed-entry stream that announces an entry of almost 4 GiB: its header, then as many
// zeros as asked, without holding them.
class TFluxGeant : public TFlux {
public:
  explicit TFluxGeant(uint32_t ATailleCompressee) {
    FEntete[20] = static_cast<uint8_t>(ATailleCompressee);
    FEntete[21] = static_cast<uint8_t>(ATailleCompressee >> 8);
    FEntete[22] = static_cast<uint8_t>(ATailleCompressee >> 16);
    FEntete[23] = static_cast<uint8_t>(ATailleCompressee >> 24);
    FEntete[28] = 1;  // name length
    FEntete[42] = 'g';
  }
  int64_t Lire(void* ATampon, int64_t ACompte) override {
    auto* P = static_cast<uint8_t*>(ATampon);
    for (int64_t I = 0; I < ACompte; ++I, ++FPosition) P[I] = FPosition < 43 ? FEntete[FPosition] : 0;
    return ACompte;
  }
  int64_t Ecrire(const void*, int64_t) override { return 0; }
  int64_t Position() const override { return FPosition; }
  void SetPosition(int64_t A) override { FPosition = A; }
  int64_t Taille() const override { return int64_t{5} << 30; }
  void SetTaille(int64_t) override {}

private:
  uint8_t FEntete[43] = {};
  int64_t FPosition = 0;
};

TEST_F(ZipperTest, EntreeAuDelaDe4GioRefusee) {
  TRef<IZipper> Z = Zipper();
  Z->Ouvrir(Chemin("g.zip"));
  TFluxGeant LFlux(0xFFFFFFF0u);
  try {
    Z->AjouterFluxCompresse("", LFlux);
    ADD_FAILURE() << "an entry past 4 GiB was accepted";
  } catch (const EErreurZip& E) {
    EXPECT_NE(E.Message().find("4 Gio"), std::string::npos) << E.Message();
  }
  EXPECT_EQ(Z->NombreFichiers(), 0);
  Z->Fermer();
  EXPECT_NO_THROW(test::ExecuterCommande("unzip -tq " + Chemin("g.zip") + " 2>&1 | grep -q 'zipfile is empty'"));
}

}  // namespace
}  // namespace qv
