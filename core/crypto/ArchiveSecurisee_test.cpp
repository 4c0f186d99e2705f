#include "core/crypto/ArchiveSecurisee.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/FichiersEssai_test.h"
#include "core/crypto/CertificatsEssai_test.h"
#include "core/crypto/LecteurSecurise_test.h"
#include "core/serialisation/BinaryFormatter.h"

namespace qv {
namespace {

using test::AttendreErreur;
using test::ExecuterOutil;
using test::TPersistanceEssai;
namespace fs = std::filesystem;

void Ecrire(const fs::path& ANom, const TypeOctets& A) {
  std::ofstream(ANom, std::ios::binary).write(reinterpret_cast<const char*>(A.data()), static_cast<std::streamsize>(A.size()));
}
TypeOctets Lire(const fs::path& ANom) {
  const std::string L = test::LireFichier(ANom);
  return TypeOctets(L.begin(), L.end());
}

// A certificate of the tool in the user store "MY", configured for enciphering.
class ArchiveSecurisee : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("qv_archive_" + std::to_string(getpid()));
    TypeEmpreinteSha1 LEmpreinte;
    FCertificat = test::PreparerMagasinUtilisateur(FDossier, LEmpreinte);
    FGestion = Creer<TGestionChiffrementRSACertificatServeur>(
        Creer<TPersistanceEssai>(EmpreinteSha1EnChaine(LEmpreinte)), true, false);
    FTous = TypeProduitsVexorSystemes::Tout();
  }
  void TearDown() override {
    DefinirRacinesMagasins({});
    fs::remove_all(FDossier);
  }

  std::string Chemin(const std::string& ANom) { return (FDossier / ANom).string(); }
  TypeOctets Archive(const std::string& AClair, int32_t ABloc = KTailleBlocArchive,
                     TypeProduitVexorSystemes AProduit = PVX_QV) {
    TChiffrementArchive(FGestion, nullptr, ABloc, AProduit, true).Chiffrer(AClair, "carte", Chemin("a.sfas"), false);
    return Lire(Chemin("a.sfas"));
  }

  fs::path FDossier;
  test::TCertificatEssai FCertificat;
  TRef<IGestionChiffrementRSACertificat> FGestion;
  TypeProduitsVexorSystemes FTous;
};

TEST_F(ArchiveSecurisee, PythonReadsOurArchiveAndTheZipIsSound) {
  ExecuterOutil("cd " + FDossier.string() + " && head -c 300000 /dev/urandom > b.bin && seq 1 50000 > a.txt && "
                "zip -q clair.zip a.txt b.bin");
  Archive(Chemin("clair.zip"), 65536);
  const std::string LSortie = test::EnTexte(test::ExecuterPythonSecurise(
      "l = Lecteur(open(sys.argv[2], 'rb').read())\n"
      "assert l.octets(4) == b'SFAS' and l.entier() == 1 and l.entier() == 1\n"
      "produit = l.entier(); carte = l.tableau().decode(); empreinte = l.tableau().decode()\n"
      "k, iv = deballer(sys.argv[1], l.tableau(), 'oaep')\n"
      "digest = l.tableau().decode()\n"
      "clair = b''; blocs = 0\n"
      "while l.d[l.p:l.p+8] == b'\\x04\\0\\0\\0BLOC':\n"
      "    l.p += 8; clair += dechiffrer(k, iv, l.tableau()); blocs += 1\n"
      "assert l.octets(4) == b'FGAS' and l.p == len(l.d)\n"
      "assert hashlib.sha256(clair).hexdigest().upper() == digest\n"
      "open(sys.argv[3], 'wb').write(clair)\n"
      "print(produit, carte, blocs)\n",
      FCertificat.Cle + " " + Chemin("a.sfas") + " " + Chemin("relu.zip"), {}));
  const size_t LTaille = fs::file_size(Chemin("clair.zip"));
  EXPECT_EQ(LSortie, "4 carte " + std::to_string((LTaille + 65535) / 65536) + "\n");
  ExecuterOutil("unzip -tq " + Chemin("relu.zip") + " > /dev/null");

  TDechiffrementArchive(FGestion, FTous).Dechiffrer(Chemin("a.sfas"), Chemin("nous.zip"));
  EXPECT_EQ(Lire(Chemin("nous.zip")), Lire(Chemin("clair.zip")));
  EXPECT_EQ(LireCarteIdentiteArchive(Chemin("a.sfas"), FTous), "carte");
  auto LTemporaire = DechiffrerArchiveDansRepertoire(Chemin("a.sfas"), FDossier.string(), FGestion, FTous);
  const std::string LNom = LTemporaire->GetNomFichier();
  EXPECT_TRUE(LNom.ends_with(".zip"));
  EXPECT_EQ(Lire(LNom), Lire(Chemin("clair.zip")));
  LTemporaire = nullptr;
  EXPECT_FALSE(fs::exists(LNom));
}

TEST_F(ArchiveSecurisee, BlocksOfTheFullSize) {
  Ecrire(Chemin("grand"), TypeOctets(12000000, 0x41));
  const TypeOctets LArchive = Archive(Chemin("grand"));
  TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(LArchive.data()), LArchive.size()));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F{Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false)};
  F->LireCardinal();
  for (int I = 0; I < 3; ++I) F->LireInteger();
  for (int I = 0; I < 2; ++I) F->LireString();
  F->LireBytes();
  F->LireString();
  std::vector<size_t> LTailles;
  while (F->TesterString("BLOC")) LTailles.push_back(F->LireBytes().size());
  EXPECT_EQ(LTailles, (std::vector<size_t>{5242896, 5242896, 1514256}));
  EXPECT_EQ(F->LireCardinal(), KFinArchiveSecurisee);

  Ecrire(Chemin("vide"), {});
  Archive(Chemin("vide"));
  TDechiffrementArchive(FGestion, FTous).Dechiffrer(Chemin("a.sfas"), Chemin("vide.relu"));
  EXPECT_EQ(fs::file_size(Chemin("vide.relu")), 0u);
}

TEST_F(ArchiveSecurisee, VersionsProductsAndDamage) {
  Ecrire(Chemin("clair"), TypeOctets(1000, 7));
  const TypeOctets LArchive = Archive(Chemin("clair"), 300);
  auto Relire = [&](const TypeOctets& A, TypeProduitsVexorSystemes AProduits) {
    Ecrire(Chemin("b.sfas"), A);
    TDechiffrementArchive(FGestion, AProduits).Dechiffrer(Chemin("b.sfas"), Chemin("b.clair"));
    return Lire(Chemin("b.clair"));
  };
  // Version 1.0: no product field.
  TypeOctets LV10 = LArchive;
  LV10[8] = 0;
  LV10.erase(LV10.begin() + 12, LV10.begin() + 16);
  EXPECT_EQ(Relire(LV10, {}), TypeOctets(1000, 7));
  fs::remove(Chemin("b.clair"));
  for (const auto& [LMajeure, LMineure, LTexte] : {std::tuple{1, 2, "1.2"}, std::tuple{2, 0, "2.0"}}) {
    TypeOctets L = LArchive;
    L[4] = static_cast<uint8_t>(LMajeure);
    L[8] = static_cast<uint8_t>(LMineure);
    AttendreErreur([&] { Relire(L, FTous); }, std::string("Format archive sécurisée inconnu : ") + LTexte);
  }
  TypeOctets LInconnu = LArchive;
  LInconnu[12] = 200;
  AttendreErreur<ERangeError>([&] { Relire(LInconnu, FTous); }, "Erreur de lecture du flux");
  TypeProduitsVexorSystemes LSaufQv = FTous;
  LSaufQv.Exclure(PVX_QV);
  AttendreErreur([&] { Relire(LArchive, LSaufQv); },
                 "Ce produit ne prend pas en charge des archives sécurisées provenant du produit " +
                     NomProduitDeCode(PVX_QV));

  TypeOctets LMagique = LArchive;
  LMagique[0] = 'X';
  AttendreErreur([&] { Relire(LMagique, FTous); }, "Archive sécurisée invalide");
  TypeOctets LFin = LArchive;
  LFin.back() = 'X';
  AttendreErreur([&] { Relire(LFin, FTous); }, "Archive sécurisée invalide");
  EXPECT_FALSE(fs::exists(Chemin("b.clair")));
  TypeOctets LBloc = LArchive;
  LBloc[LBloc.size() - 10] ^= 1;
  EXPECT_ANY_THROW(Relire(LBloc, FTous));
  EXPECT_ANY_THROW(Relire(TypeOctets(LArchive.begin(), LArchive.end() - 4), FTous));
  EXPECT_FALSE(fs::exists(Chemin("b.clair")));

  Ecrire(Chemin("pas_une_archive"), {1, 2, 3, 4, 5, 6, 7, 8});
  EXPECT_EQ(LireCarteIdentiteArchive(Chemin("pas_une_archive"), FTous), "");
  EXPECT_EQ(LireCarteIdentiteArchive(Chemin("absente"), FTous), "");
}

}  // namespace
}  // namespace qv
