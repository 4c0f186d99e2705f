#include "core/base/Zipper.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <zlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/FichiersEssai_test.h"
#include "core/base/FluxFichier.h"
#include "core/base/OutilExterne_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string ExecuterCommande(const std::string& ACommande) { return test::EnTexte(test::ExecuterOutil(ACommande)); }

// The message of what AAction raises (empty when it raises nothing).
template <class F>
std::string MessageDe(F&& AAction) {
  try {
    AAction();
  } catch (const Exception& E) {
    return E.Message();
  }
  return {};
}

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
    return ExecuterCommande(
        "python3 -c '\n"
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "for i in z.infolist():\n"
        "    print(i.filename, \"%08x\" % i.CRC, i.compress_type, i.file_size, i.compress_size, i.date_time[:3], \"%04x\" % i.flag_bits, i.extract_version, z.read(i).decode())\n"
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
  EXPECT_NE(LListe.find("dossier/flux.txt a5b6f0c8 8 7 9 "), std::string::npos) << LListe;  // crc32(b"bonjour")
  EXPECT_NE(LListe.find("disque.txt"), std::string::npos) << LListe;
  EXPECT_NE(LListe.find("vide.txt 00000000 8 0"), std::string::npos) << LListe;
  EXPECT_NE(LListe.find("0800 20 bonjour"), std::string::npos) << LListe;  // UTF-8 names, no ZIP64
  EXPECT_NO_THROW(ExecuterCommande("unzip -tq " + Chemin("a.zip")));
  const std::string LInfos = ExecuterCommande("zipinfo -v " + Chemin("a.zip"));
  EXPECT_NE(LInfos.find("minimum software version required to extract:   2.0"), std::string::npos) << LInfos;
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
  EXPECT_GT(Z->RecupererFluxCompresse(1)->Taille(), 42 + 14);  // an entry of this session reads back
  Z->Fermer();
  const std::string LListe = ListerAvecPython(Chemin("c.zip"));
  EXPECT_NE(LListe.find("Dossier/Un.txt"), std::string::npos);
  EXPECT_NE(LListe.find("dossier/un.txt"), std::string::npos);
}

// An entry copied compressed keeps its CRC and compressed bytes; here from an archive that
// Python wrote, so that our reading does not only meet our own writing.
TEST_F(ZipperTest, CopieDUneEntreeCompresseeDepuisUneAutreArchive) {
  ExecuterCommande(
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
  const std::string LInfos = ExecuterCommande(
      "python3 -c '\n"
      "import sys, zipfile\n"
      "a = zipfile.ZipFile(sys.argv[1]).getinfo(\"y/base.arch\")\n"
      "b = zipfile.ZipFile(sys.argv[2]).getinfo(\"x/base.arch\")\n"
      "print(a.CRC == b.CRC, a.compress_size == b.compress_size, a.date_time == b.date_time)\n"
      "' " + Chemin("copie.zip") + " " + Chemin("ref.zip"));
  EXPECT_EQ(LInfos, "True True True\n");
  EXPECT_NO_THROW(ExecuterCommande("unzip -tq " + Chemin("copie.zip")));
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
      {"marqueur zip64 sans localisateur", Modifier(LFin + 16, std::string("\xFF\xFF\xFF\xFF", 4))},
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


// Opening an archive and closing it without adding leaves it byte for byte as it was.
TEST_F(ZipperTest, OuvrirPuisFermerNeChangeRien) {
  ExecuterCommande(
      "python3 -c '\n"
      "import sys, zipfile\n"
      "with zipfile.ZipFile(sys.argv[1], \"w\", zipfile.ZIP_DEFLATED) as z:\n"
      "    z.comment = b\"commentaire\"\n"
      "    z.writestr(\"a.txt\", \"a\" * 1000)\n"
      "' " + Chemin("p.zip"));
  const std::string LAvant = test::LireFichier(Chemin("p.zip"));
  TRef<IZipper> Z = Zipper();
  Z->Ouvrir(Chemin("p.zip"));
  EXPECT_EQ(Z->NombreFichiers(), 1);
  Z->Fermer();
  EXPECT_EQ(test::LireFichier(Chemin("p.zip")), LAvant);
}

// A compressed-entry stream built by hand: its 42-byte header, name, extra, then data.
std::string FluxCompresse(const std::string& ANom, const std::string& AExtra, uint32_t ATailleCompressee,
                          uint32_t ATailleNonCompressee, const std::string& ADonnees) {
  std::string L(42, '\0');
  const auto E32 = [&](size_t P, uint32_t V) {
    for (int I = 0; I < 4; ++I) L[P + static_cast<size_t>(I)] = static_cast<char>(V >> (8 * I));
  };
  E32(0, 0x04034B50);
  L[6] = 20;
  L[10] = 8;
  E32(12, (44u << 25) | (3u << 21) | (15u << 16));
  E32(20, ATailleCompressee);
  E32(24, ATailleNonCompressee);
  L[28] = static_cast<char>(ANom.size());
  L[30] = static_cast<char>(AExtra.size());
  return L + ANom + AExtra + ADonnees;
}

// 65,535 entries need the ZIP64 end records (the classic record then holds only markers);
// 65,534 entries do not. Entries are copied compressed so that the test stays short.
TEST_F(ZipperTest, Zip64AuDelaDe65534Entrees) {
  TFluxMemoire LSource("x");
  TFluxMemoire LArchiveSource;
  {
    TRef<IZipper> Z = Zipper();
    Z->OuvrirSurFluxNomme(LArchiveSource, "");
    Z->AjouterFlux("x", LSource);
    Z->Fermer();
  }
  TRef<IUnZipper> LLecteur = InterfaceDe<IUnZipper>(Creer<TVXUnZipper>());
  LLecteur->OuvrirSurFlux(LArchiveSource);
  const TFluxMemoirePossede LEntree = LLecteur->RecupererFluxCompresse(0);
  for (const int32_t LNombre : {65534, 65535}) {
    const std::string LNom = Chemin("n" + std::to_string(LNombre) + ".zip");
    {
      TVXZipFile* LZip = Creer<TVXZipFile>();
      std::unique_ptr<TVXZipFile, TLibererObjet> LLibere(LZip);
      LZip->OuvrirFichier(LNom, TypeModeZip::Ecriture);
      for (int32_t I = 0; I < LNombre; ++I) LZip->AjouterFluxCompresse("e" + std::to_string(I), *LEntree);
      LZip->Fermer();
    }
    const std::string LInfos = ExecuterCommande(
        "python3 -c '\n"
        "import sys, struct, zipfile\n"
        "d = open(sys.argv[1], \"rb\").read()\n"
        "fin = d[-22:]\n"
        "n, taille, debut = struct.unpack(\"<HII\", fin[10:20])\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "i = z.infolist()\n"
        "print(len(i), hex(n), hex(debut), d[-42:-38] == b\"PK\\x06\\x07\", z.read(i[-1]), i[-1].filename)\n"
        "' " + LNom);
    if (LNombre == 65535)
      EXPECT_EQ(LInfos, "65535 0xffff 0xffffffff True b'x' e65534\n");
    else
      EXPECT_EQ(LInfos.substr(0, 13), "65534 0xfffe ") << LInfos;
    TRef<IUnZipper> U = InterfaceDe<IUnZipper>(Creer<TVXUnZipper>());
    U->Ouvrir(LNom);
    EXPECT_EQ(U->NombreFichiers(), LNombre);
    EXPECT_EQ(InterfaceDe<IZipper>(Creer<TVXZipper>())->NumeroDe("absent"), -1);
  }
}

// An entry of 4 GiB + 1 bytes travels with a ZIP64 field (version needed 45) and Python
// reads its sizes; the copy keeps them. Only the header claims the size: the data is small.
TEST_F(ZipperTest, ChampZip64DUneGrandeEntree) {
  std::string LZip64 = std::string("\x01\x00\x10\x00", 4);
  const uint64_t LGrand = (uint64_t{1} << 32) + 1;
  for (int I = 0; I < 8; ++I) LZip64.push_back(static_cast<char>(LGrand >> (8 * I)));
  for (int I = 0; I < 8; ++I) LZip64.push_back(static_cast<char>(I == 0 ? 5 : 0));
  TFluxMemoire LFlux(FluxCompresse("grand.bin", LZip64, 0xFFFFFFFF, 0xFFFFFFFF, "12345"));
  {
    TRef<IZipper> Z = Zipper();
    Z->Ouvrir(Chemin("g.zip"));
    Z->AjouterFluxCompresse("", LFlux);
    Z->Fermer();
  }
  EXPECT_EQ(ExecuterCommande(
                "python3 -c '\n"
                "import sys, zipfile\n"
                "i = zipfile.ZipFile(sys.argv[1]).infolist()[0]\n"
                "print(i.file_size, i.compress_size, i.extract_version)\n"
                "' " + Chemin("g.zip")),
            "4294967297 5 45\n");
  TRef<IZipper> Z = Zipper();
  Z->Ouvrir(Chemin("g.zip"));
  const TFluxMemoirePossede LCopie = Z->RecupererFluxCompresse(0);
  EXPECT_EQ(LCopie->Taille(), 42 + 9 + 20 + 5);
}

// A Unicode-path field that is not version 1 goes when the entry is added; a valid one stays.
TEST_F(ZipperTest, ChampCheminUnicodeNonValideRetire) {
  const auto LChamp = [](char AVersion, const std::string& ANom) {
    std::string L = std::string("\x75\x70", 2) + static_cast<char>(5 + ANom.size()) + '\0' + AVersion;
    const uint32_t LCrc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(ANom.data()), static_cast<uInt>(ANom.size())));
    for (int I = 0; I < 4; ++I) L.push_back(static_cast<char>(LCrc >> (8 * I)));
    return L + ANom;
  };
  TRef<IZipper> Z = Zipper();
  Z->Ouvrir(Chemin("u.zip"));
  TFluxMemoire LV2(FluxCompresse("a", LChamp(2, "é"), 0, 0, ""));
  TFluxMemoire LV1(FluxCompresse("b", LChamp(1, "è"), 0, 0, ""));
  Z->AjouterFluxCompresse("", LV2);
  Z->AjouterFluxCompresse("", LV1);
  EXPECT_EQ(Z->RecupererFluxCompresse(0)->Taille(), 43);
  EXPECT_EQ(Z->RecupererFluxCompresse(1)->Taille(), 43 + 4 + 5 + 2);
}

class UnZipperTest : public ZipperTest {
protected:
  void SetUp() override {
    ZipperTest::SetUp();
    fs::create_directory(FDossier / "dest");
    FLecteur = InterfaceDe<IUnZipper>(Creer<TVXUnZipper>());
    FLecteur->SetRepertoireDestination(Chemin("dest"));
  }
  // An archive of our own writing with these entries (content: the name).
  void Ecrire(const std::string& AZip, std::initializer_list<std::string> ANoms) {
    TRef<IZipper> Z = Zipper();
    Z->Ouvrir(Chemin(AZip));
    for (const std::string& N : ANoms) {
      TFluxMemoire L(N);
      Z->AjouterFlux(N, L);
    }
    Z->Fermer();
  }
  std::vector<std::string> Fichiers() const {
    std::vector<std::string> L;
    for (const auto& E : fs::recursive_directory_iterator(FDossier))
      if (!E.is_directory()) L.push_back(fs::relative(E.path(), FDossier).string());
    std::sort(L.begin(), L.end());
    return L;
  }
  TRef<IUnZipper> FLecteur;
};

// Archives of the zip command and of Python (ZIP64 forced, 65,535-byte comment, stored and
// deflated entries) are read and extracted with their content.
TEST_F(UnZipperTest, ArchivesDAutresOutils) {
  ExecuterCommande(
      "cd " + FDossier.string() + " && mkdir -p src/sous && printf 'contenu un' > src/un.txt && "
      "printf 'contenu deux' > src/sous/deux.txt && cd src && zip -qr ../outil.zip . && cd .. && "
      "python3 -c '\n"
      "import zipfile\n"
      "with zipfile.ZipFile(\"py.zip\", \"w\") as z:\n"
      "    z.comment = b\"c\" * 65535\n"
      "    with z.open(zipfile.ZipInfo(\"grand/stocke.txt\"), \"w\", force_zip64=True) as f: f.write(b\"stocke\")\n"
      "    i = zipfile.ZipInfo(\"deflate.txt\"); i.compress_type = zipfile.ZIP_DEFLATED\n"
      "    with z.open(i, \"w\", force_zip64=True) as f: f.write(b\"deflate\" * 100)\n"
      "'");
  FLecteur->SetOptions(OUZ_CheminsComplets);
  FLecteur->Ouvrir(Chemin("outil.zip"));
  FLecteur->ExtraireTout();
  EXPECT_EQ(test::LireFichier(FDossier / "dest/sous/deux.txt"), "contenu deux");
  FLecteur->Ouvrir(Chemin("py.zip"));
  ASSERT_EQ(FLecteur->NombreFichiers(), 2);
  FLecteur->ExtraireTout();
  EXPECT_EQ(test::LireFichier(FDossier / "dest/grand/stocke.txt"), "stocke");
  TFluxMemoire LSortie;
  FLecteur->ExtraireFichierVersFlux("DEFLATE.TXT", LSortie);
  EXPECT_EQ(LSortie.EnChaine().size(), 700u);
  EXPECT_EQ(MessageDe([&] { FLecteur->ExtraireFichierVersFlux("absent", LSortie); }),
            "Impossible de trouver le fichier spécifié");
}

TEST_F(UnZipperTest, ArchivesRefusees) {
  EcrireFichier("vide.zip", "");
  EXPECT_EQ(MessageDe([&] { FLecteur->Ouvrir(Chemin("vide.zip")); }), "Erreur de lecture du flux");
  ExecuterCommande(
      "python3 -c '\n"
      "import sys, zipfile\n"
      "with zipfile.ZipFile(sys.argv[1], \"w\", zipfile.ZIP_BZIP2) as z: z.writestr(\"b.txt\", \"b\" * 100)\n"
      "' " + Chemin("bz.zip"));
  FLecteur->Ouvrir(Chemin("bz.zip"));
  EXPECT_EQ(MessageDe([&] { FLecteur->ExtraireTout(); }), "Support de la méthode de compression non recensé : BZIP2");
  // A flipped data byte fails the CRC check, not silently.
  Ecrire("crc.zip", {"donnees.txt"});
  std::string LOctets = test::LireFichier(Chemin("crc.zip"));
  LOctets[30 + 11 + 4] = static_cast<char>(LOctets[30 + 11 + 4] ^ 0x10);
  EcrireFichier("crc.zip", LOctets);
  FLecteur->Ouvrir(Chemin("crc.zip"));
  EXPECT_EQ(MessageDe([&] {
              TFluxMemoire L;
              FLecteur->ExtraireNumeroVersFlux(0, L);
            }),
            "Erreur de lecture du fichier zip");
  FLecteur->Fermer();
  EXPECT_EQ(MessageDe([&] { FLecteur->ExtraireTout(); }), "Le fichier doit être ouvert en lecture");
}

// Names that would leave the destination are refused before anything is written, with or
// without the folders of the entries.
TEST_F(UnZipperTest, ExtractionResteDansLaDestination) {
  fs::create_directory(FDossier / "dehors");
  fs::create_directory_symlink(FDossier / "dehors", FDossier / "dest/lien");
  fs::create_directory(FDossier / "dest/interne");
  fs::create_directory_symlink(FDossier / "dest/interne", FDossier / "dest/lieninterne");
  const struct {
    const char* Nom;
    bool Accepte;
  } KCas[] = {
      {"../x", false},      {"/etc/x", false},        {"a/../../x", false},  {"C:\\x", false},
      {"lien/x", false},    {"a\\..\\x", false},      {"..", false},         {"ok/y.txt", true},
      {"lieninterne/z", true}, {"..a/b", true},
  };
  for (const bool LDossiers : {true, false}) {
    FLecteur->SetOptions(LDossiers ? OUZ_CheminsComplets : 0);
    for (const auto& C : KCas) {
      fs::remove(Chemin("s.zip"));
      Ecrire("s.zip", {C.Nom});
      FLecteur->Ouvrir(Chemin("s.zip"));
      const std::string LMessage = MessageDe([&] { FLecteur->ExtraireTout(); });
      // Without folders only the last part counts: it is always a plain name here but "..".
      const bool LAccepte = C.Accepte || (!LDossiers && std::string(C.Nom) != ".." && std::string(C.Nom).find(':') == std::string::npos &&
                                         std::string(C.Nom).find("..") == std::string::npos && C.Nom[0] != '/');
      EXPECT_EQ(LMessage.empty(), LAccepte) << C.Nom << " " << LDossiers << " " << LMessage;
      FLecteur->Fermer();
    }
  }
  EXPECT_TRUE(fs::is_empty(FDossier / "dehors"));
  for (const std::string& F : Fichiers()) EXPECT_TRUE(F.starts_with("dest/") || F == "s.zip") << F;
  EXPECT_THROW(FLecteur->ExtraireNumeroSous(0, "../imposé"), EErreurZip);
  EXPECT_THROW(TSimulateurExtraction::SimulerExtractionFichier(Chemin("dest"), "../t"), EErreurZip);
}

TEST_F(UnZipperTest, CheminsCompletsDossiersEtLectureSeule) {
  Ecrire("c.zip", {"a/b/c.txt", "vide/", "d.txt"});
  FLecteur->Ouvrir(Chemin("c.zip"));
  FLecteur->ExtraireTout();
  EXPECT_EQ(Fichiers(), (std::vector<std::string> {"c.zip", "dest/c.txt", "dest/d.txt"}));
  FLecteur->SetOptions(OUZ_CheminsComplets);
  FLecteur->ExtraireTout();
  EXPECT_EQ(test::LireFichier(FDossier / "dest/a/b/c.txt"), "a/b/c.txt");
  EXPECT_FALSE(fs::exists(FDossier / "dest/vide"));  // folder entries are skipped
  // Over a read-only file: replaced.
  fs::permissions(FDossier / "dest/d.txt", fs::perms::owner_read);
  EcrireFichier("dest/d.txt.tmp", "");
  FLecteur->ExtraireFichier("D.TXT");
  EXPECT_EQ(test::LireFichier(FDossier / "dest/d.txt"), "d.txt");
  // The date of the entry becomes the file's.
  struct stat LStat {};
  ASSERT_EQ(::stat((FDossier / "dest/d.txt").c_str(), &LStat), 0);
  EXPECT_LE(std::abs(static_cast<long>(LStat.st_mtime - std::time(nullptr))), 120L);
  FLecteur->ExtraireNumeroSous(0, "autre/nom.txt");
  EXPECT_EQ(test::LireFichier(FDossier / "dest/autre/nom.txt"), "a/b/c.txt");
}

TEST(Zipper, Masques) {
  const struct {
    const char* Nom;
    bool Dossier;
    const char* Masque;
    bool Correspond;
  } KCas[] = {
      {"Descriptif.xml", false, "*.XML", true},      {"dossier/a.txt", false, "Dossier\\*.txt", true},
      {"autre/a.txt", false, "Dossier\\*.txt", false}, {"dossier/a.txt", false, "C:\\Dossier\\*.txt", true},
      {"dossier/a.txt", false, "\\\\serveur\\partage\\dossier\\*.txt", true},
      {"sansextension", false, "*.*", true},          {"a.txt", false, "?.TXT", true},
      {"ab.txt", false, "?.txt", false},              {"a/b/c.txt", false, "*.txt", true},
      {"a/b/c.txt", false, "a\\*\\c.txt", true}, {"a/b/c.txt", false, "b\\c.txt", false},     {"a/b/c.txt", false, "a\\b\\c*", true},
      {"rep/", true, "rep", true},                    {"c.txt", false, "", false},
      {"x.dat", false, "*a*t", true},                 {"été.txt", false, "ÉTÉ.TXT", true},
  };
  for (const auto& C : KCas) EXPECT_EQ(CorrespondAuMasqueZip(C.Nom, C.Dossier, C.Masque), C.Correspond) << C.Nom << " " << C.Masque;
}

TEST_F(UnZipperTest, SelectionEtProgression) {
  Ecrire("m.zip", {"Descriptif.xml", "dossier/a.txt", "autre/a.txt", "vide.txt"});
  FLecteur->Ouvrir(Chemin("m.zip"));
  FLecteur->Selectionner("*.XML ; Dossier\\*.txt", false);
  FLecteur->Selectionner("*.xml", true);
  EXPECT_EQ(FLecteur->NumerosSelectionnes(), (std::vector<int32_t> {0, 1, 0}));
  EXPECT_TRUE(FLecteur->EstSelectionne(1));
  EXPECT_FALSE(FLecteur->EstSelectionne(2));
  std::vector<int32_t> LPourcents;
  FLecteur->SetSurProgression([&](TVXZipFile&, int32_t P) { LPourcents.push_back(P); });
  FLecteur->ExtraireSelonMasques("autre\\*");
  EXPECT_EQ(LPourcents, (std::vector<int32_t> {100}));
  EXPECT_EQ(test::LireFichier(FDossier / "dest/a.txt"), "autre/a.txt");
  EXPECT_EQ(TVXUnZipper::Pourcentage(0, 0), 0);
  EXPECT_EQ(TVXUnZipper::Pourcentage(5, 5), 100);
  EXPECT_EQ(TVXUnZipper::Pourcentage(1, 3), 33);
  FLecteur->ViderSelection();
  EXPECT_TRUE(FLecteur->NumerosSelectionnes().empty());
}

TEST_F(UnZipperTest, SimulationDExtraction) {
  TSimulateurExtraction::SimulerExtractionFichier(Chemin("dest"), "x/y/z.txt");
  EXPECT_TRUE(fs::is_directory(FDossier / "dest/x/y"));
  EXPECT_FALSE(fs::exists(FDossier / "dest/x/y/z.txt"));
  EcrireFichier("dest/garde.txt", "gardé");
  TSimulateurExtraction::SimulerExtractionFichier(Chemin("dest"), "garde.txt");
  EXPECT_EQ(test::LireFichier(FDossier / "dest/garde.txt"), "gardé");
  EcrireFichier("fichier", "");
  EXPECT_EQ(MessageDe([&] { TSimulateurExtraction::SimulerExtractionFichier(Chemin("fichier"), "a/b"); }),
            "Le répertoire d'extraction n'a pu être créé");
}


// Zeros streamed without being held: the size is known, the bytes are made on demand.
class TFluxZeros : public TFlux {
public:
  explicit TFluxZeros(int64_t ATaille) : FTaille(ATaille) {}
  int64_t Lire(void* ATampon, int64_t ACompte) override {
    const int64_t N = std::clamp<int64_t>(FTaille - FPosition, 0, ACompte);
    std::memset(ATampon, 0, static_cast<size_t>(N));
    FPosition += N;
    return N;
  }
  int64_t Ecrire(const void*, int64_t) override { return 0; }
  int64_t Position() const override { return FPosition; }
  void SetPosition(int64_t A) override { FPosition = A; }
  int64_t Taille() const override { return FTaille; }
  void SetTaille(int64_t) override {}

private:
  int64_t FTaille;
  int64_t FPosition = 0;
};

// A real entry of 4 GiB + 1 zero bytes, read back whole by Python: some tens of seconds, so
// only when QV_ZIP_GRANDES_ENTREES is set.
TEST_F(ZipperTest, EntreeReelleDe4GioPlus1) {
  if (!std::getenv("QV_ZIP_GRANDES_ENTREES")) GTEST_SKIP() << "set QV_ZIP_GRANDES_ENTREES to run";
  TRef<IZipper> Z = Zipper();
  Z->Ouvrir(Chemin("z.zip"));
  TFluxZeros LZeros((int64_t{1} << 32) + 1);
  Z->AjouterFlux("zeros.bin", LZeros);
  Z->Fermer();
  EXPECT_EQ(ExecuterCommande(
                "python3 -c '\n"
                "import sys, zipfile, zlib\n"
                "z = zipfile.ZipFile(sys.argv[1]); i = z.infolist()[0]; c = 0\n"
                "with z.open(i) as f:\n"
                "    for b in iter(lambda: f.read(1 << 24), b\"\"): c = zlib.crc32(b, c)\n"
                "print(i.file_size, i.extract_version, c == i.CRC)\n"
                "' " + Chemin("z.zip")),
            "4294967297 45 True\n");
}

}  // namespace
}  // namespace qv
