#include "users/login/GestionnairePersistanceMaileva.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/base/FichiersEssai_test.h"
#include "core/base/Guid.h"
#include "core/crypto/LecteurSecurise_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class PersistanceMaileva : public ::testing::Test {
protected:
  void SetUp() override {
    DefinirParametresPersistanceMaileva({(FDossier / "config/cles/factures.pem").string(),
                                         (FDossier / "config/factures.phrase").string()});
  }
  void TearDown() override { DefinirParametresPersistanceMaileva({}); }

  std::string Factures() const { return (FDossier / "factures").string(); }
  std::vector<std::string> Fichiers() const {
    std::vector<std::string> L;
    if (fs::exists(Factures()))
      for (const auto& E : fs::directory_iterator(Factures())) L.push_back(E.path().filename().string());
    std::sort(L.begin(), L.end());
    return L;
  }
  static TypeOctets Octets(std::string_view A) { return TypeOctets(A.begin(), A.end()); }

  test::TDossierTemporaireEssai FDossier;
};

mode_t Mode(const fs::path& A) {
  struct stat L {};
  stat(A.c_str(), &L);
  return L.st_mode & 07777;
}

TEST_F(PersistanceMaileva, KeyAndPassPhraseOfTheirOwnAreMadeOnceWithPrivateModes) {
  TGestionnairePersistanceMaileva LMagasin(Factures());
  const fs::path LCle = FDossier / "config/cles/factures.pem", LPhrase = FDossier / "config/factures.phrase";
  EXPECT_EQ(Mode(LCle), 0600u);
  EXPECT_EQ(Mode(LPhrase), 0600u);
  EXPECT_EQ(Mode(LCle.parent_path()), 0700u);
  const std::string LTexte = test::LireFichier(LPhrase);
  EXPECT_EQ(LTexte.size(), 38u);
  EXPECT_TRUE(TGUID::Lire(LTexte));
  EXPECT_EQ(test::EnTexte(test::ExecuterOutil("openssl pkey -in " + LCle.string() + " -noout -text | head -1")),
            "Private-Key: (2048 bit, 2 primes)\n");
  EXPECT_FALSE(fs::exists(Factures()));

  const std::string LAvant = test::LireFichier(LCle);
  TGestionnairePersistanceMaileva LSecond(Factures());
  EXPECT_EQ(test::LireFichier(LCle), LAvant);
  EXPECT_EQ(LSecond.NomFichierFacture("FAC-1"), LMagasin.NomFichierFacture("FAC-1"));

  std::ofstream(LPhrase, std::ios::trunc) << "pas un guid";
  EXPECT_THROW(TGestionnairePersistanceMaileva{Factures()}, EReadError);
}

TEST_F(PersistanceMaileva, NamesHideTheIdentifier) {
  TGestionnairePersistanceMaileva LMagasin(Factures());
  EXPECT_EQ(LMagasin.NomFichierFacture(""), "");
  for (std::string_view LId : {"1", "FAC-2024-000123", "identifiant de facture bien plus long que seize octets"}) {
    const std::string LNom = LMagasin.NomFichierFacture(LId);
    ASSERT_TRUE(LNom.ends_with(".fme")) << LNom;
    const std::string LHexa = LNom.substr(0, LNom.size() - 4);
    EXPECT_EQ(LHexa.size() % 32, 0u) << LNom;
    EXPECT_EQ(LHexa.size(), (LId.size() / 16 + 1) * 32) << LNom;
    EXPECT_EQ(LHexa.find_first_not_of("0123456789ABCDEF"), std::string::npos) << LNom;
    EXPECT_EQ(LMagasin.NomFichierFacture(LId), LNom);
  }
  EXPECT_NE(LMagasin.NomFichierFacture("FAC-1"), LMagasin.NomFichierFacture("FAC-2"));
  // Another installation's pass phrase names the same invoice otherwise.
  DefinirParametresPersistanceMaileva({(FDossier / "config/cles/factures.pem").string(), (FDossier / "autre.phrase").string()});
  EXPECT_NE(TGestionnairePersistanceMaileva(Factures()).NomFichierFacture("FAC-1"), LMagasin.NomFichierFacture("FAC-1"));
}

TEST_F(PersistanceMaileva, StoredInvoicesReadBackAndByAnIndependentReader) {
  TGestionnairePersistanceMaileva LMagasin(Factures());
  EXPECT_TRUE(LMagasin.LirePersistanceFacture("jamais").empty());
  EXPECT_FALSE(fs::exists(Factures()));
  EXPECT_THROW(LMagasin.PersisterFacture("", Octets("x")), EArgumentInvalide);

  const TypeOctets LPdf = Octets("%PDF-1.4 facture de mars\n%%EOF");
  LMagasin.PersisterFacture("FAC-1", Octets("première version"));
  LMagasin.PersisterFacture("FAC-1", LPdf);
  EXPECT_EQ(Fichiers(), (std::vector<std::string>{LMagasin.NomFichierFacture("FAC-1")}));
  EXPECT_EQ(Mode(Factures()), 0700u);
  EXPECT_EQ(LMagasin.LirePersistanceFacture("FAC-1"), LPdf);
  EXPECT_EQ(TGestionnairePersistanceMaileva(Factures()).LirePersistanceFacture("FAC-1"), LPdf);

  const fs::path LFichier = fs::path(Factures()) / LMagasin.NomFichierFacture("FAC-1");
  const std::string LStocke = test::LireFichier(LFichier);
  const TypeOctets LClair = test::ExecuterPythonSecurise(
      "l = Lecteur(sys.stdin.buffer.read())\n"
      "assert l.entier() == 1\n"
      "k, iv = deballer(sys.argv[1], l.tableau(), 'pkcs1')\n"
      "assert not l.booleen()\n"
      "clair = dechiffrer(k, iv, l.tableau())\n"
      "assert l.tableau().decode() == hashlib.sha256(clair).hexdigest().upper()\n"
      "assert l.p == len(l.d)\n"
      "sys.stdout.buffer.write(clair)\n",
      (FDossier / "config/cles/factures.pem").string(), Octets(LStocke));
  EXPECT_EQ(LClair, LPdf);

  // A damaged file raises and stays.
  std::string LAbime = LStocke;
  LAbime[LAbime.size() - 70] ^= 0x20;
  std::ofstream(LFichier, std::ios::binary | std::ios::trunc) << LAbime;
  EXPECT_ANY_THROW(LMagasin.LirePersistanceFacture("FAC-1"));
  EXPECT_TRUE(fs::exists(LFichier));
}

TEST_F(PersistanceMaileva, CleaningTouchesOnlyTheStoresOwnFiles) {
  TGestionnairePersistanceMaileva LMagasin(Factures());
  LMagasin.NettoyerPersistance({});  // missing folder
  fs::create_directories(Factures());
  LMagasin.NettoyerPersistance({});  // empty folder
  EXPECT_TRUE(Fichiers().empty());

  for (const char* LId : {"A", "B", "C"}) LMagasin.PersisterFacture(LId, Octets(LId));
  const std::string LNomA = LMagasin.NomFichierFacture("A"), LNomB = LMagasin.NomFichierFacture("B");
  const std::string LAutres[] = {"notes.txt", "facture.fme", std::string(32, 'a') + ".fme", std::string(31, 'A') + ".fme",
                                 LNomA + ".bak"};
  for (const std::string& N : LAutres) std::ofstream(fs::path(Factures()) / N) << "x";
  // A link named like an invoice is not followed.
  const fs::path LCible = FDossier / "hors_du_magasin.txt";
  std::ofstream(LCible) << "garde";
  fs::create_symlink(LCible, fs::path(Factures()) / (std::string(32, 'F') + ".fme"));
  fs::create_directory(fs::path(Factures()) / (std::string(64, '0') + ".fme"));

  LMagasin.NettoyerPersistance({"B", "inconnue"});
  std::vector<std::string> LAttendus(std::begin(LAutres), std::end(LAutres));
  LAttendus.push_back(LNomB);
  LAttendus.push_back(std::string(32, 'F') + ".fme");
  LAttendus.push_back(std::string(64, '0') + ".fme");
  std::sort(LAttendus.begin(), LAttendus.end());
  EXPECT_EQ(Fichiers(), LAttendus);
  EXPECT_EQ(test::LireFichier(LCible), "garde");
  EXPECT_EQ(LMagasin.LirePersistanceFacture("B"), Octets("B"));

  LMagasin.NettoyerPersistance({});
  EXPECT_FALSE(fs::exists(fs::path(Factures()) / LNomB));
  EXPECT_TRUE(fs::exists(fs::path(Factures()) / "notes.txt"));
}

}  // namespace
}  // namespace qv
