#include "core/crypto/FluxSecurise.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/base/FichiersEssai_test.h"
#include "core/crypto/Chiffreur.h"
#include "core/crypto/CertificatsEssai_test.h"
#include "core/crypto/LecteurSecurise_test.h"

namespace qv {
namespace {

using test::AttendreErreur;
using test::ExecuterOutil;
using test::TPersistanceEssai;
namespace fs = std::filesystem;

TFluxMemoire Flux(const TypeOctets& A) {
  return TFluxMemoire(std::string_view(reinterpret_cast<const char*>(A.data()), A.size()));
}

// Writers and reader over a key pair made by the tool, set as the program's own pair.
class FluxSecurise : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("qv_flux_securise_" + std::to_string(getpid()));
    fs::create_directories(FDossier);
    FCle = (FDossier / "cle.pem").string();
    ExecuterOutil("openssl genrsa -out " + FCle + " 2048 2>/dev/null");
    DefinirFichierCleRsaInterne(FCle);
    const TypeCleRsaInterne LCle = CleRsaInterne();
    FEcrivain = std::make_unique<TFluxSecuriseChiffrementInterne>(LCle.ExposantPublic, LCle.Modulo);
    FLecteur = std::make_unique<TFluxSecuriseDechiffrementRSAInterne>(LCle.ExposantPrive, LCle.Modulo);
    FDonnees.resize(100000);
    for (size_t I = 0; I < FDonnees.size(); ++I) FDonnees[I] = static_cast<uint8_t>((I * 7) % 251 / 3);
  }
  void TearDown() override {
    DefinirFichierCleRsaInterne("");
    fs::remove_all(FDossier);
  }

  TypeOctets Ecrire(const TypeOctets& AClair, bool ACompression) {
    TFluxMemoire LSortie;
    FEcrivain->ChiffrerDansStream(LSortie, Flux(AClair), ACompression);
    return LSortie.Octets();
  }
  TypeOctets Lire(const TypeOctets& AStream) { return FLecteur->DechiffrerDepuisContenu(AStream)->Octets(); }

  fs::path FDossier;
  std::string FCle;
  std::unique_ptr<TFluxSecuriseChiffrement> FEcrivain;
  std::unique_ptr<TFluxSecuriseDechiffrement> FLecteur;
  TypeOctets FDonnees;
};

TEST_F(FluxSecurise, PythonAndOpensslReadOurStreams) {
  for (const bool LCompression : {true, false}) {
    const TypeOctets LStream = Ecrire(FDonnees, LCompression);
    const TypeOctets LClair = test::ExecuterPythonSecurise(
            "l = Lecteur(sys.stdin.buffer.read())\n"
            "assert l.entier() == 1\n"
            "k, iv = deballer(sys.argv[1], l.tableau(), 'pkcs1')\n"
            "comprime = l.booleen()\n"
            "clair = dechiffrer(k, iv, l.tableau())\n"
            "if comprime: clair = zlib.decompress(clair)\n"
            "assert l.tableau().decode() == hashlib.sha256(clair).hexdigest().upper()\n"
            "assert l.p == len(l.d)\n"
            "sys.stdout.buffer.write(clair)\n",
        FCle,
        LStream);
    EXPECT_EQ(LClair, FDonnees) << LCompression;
    EXPECT_EQ(Lire(LStream), FDonnees);
  }
}

TEST_F(FluxSecurise, EmptyContentFreshKeysAndCache) {
  const TypeOctets LVide = Ecrire({}, false);
  // version, wrapped key (4 + 256), flag, one padding block (4 + 16), digest (4 + 64).
  EXPECT_EQ(LVide.size(), 4u + 260 + 1 + 20 + 68);
  EXPECT_TRUE(Lire(LVide).empty());

  const TypeOctets A = Ecrire(FDonnees, true), B = Ecrire(FDonnees, true);
  EXPECT_NE(TypeOctets(A.begin() + 8, A.begin() + 264), TypeOctets(B.begin() + 8, B.begin() + 264));
  EXPECT_EQ(Lire(A), Lire(B));
  EXPECT_EQ(Lire(A), FDonnees);  // the same block again: the cached key answers
}

TEST_F(FluxSecurise, VersionsAndDamagedFields) {
  TypeOctets LStream = Ecrire({1, 2, 3}, false);
  LStream[0] = 0;
  EXPECT_EQ(Lire(LStream), (TypeOctets{1, 2, 3}));
  LStream[0] = 2;
  AttendreErreur<EExceptionFluxSecurise>([&] { Lire(LStream); }, "FluxSecurise en version 2 inconnu");
  LStream[0] = 1;

  TypeOctets LDigest = LStream;
  uint8_t& LCaractere = LDigest[LDigest.size() - 1];
  LCaractere = LCaractere == 'A' ? 'B' : 'A';
  AttendreErreur<EExceptionFluxSecurise>([&] { Lire(LDigest); }, "Déchiffrement contenu erroné");
  LCaractere = 'a';
  AttendreErreur<EConvertError>([&] { Lire(LDigest); }, "Valeur héxadécimale incorrecte");

  TypeOctets LCle = LStream;
  LCle[100] ^= 1;
  FLecteur = std::make_unique<TFluxSecuriseDechiffrementRSAInterne>(CleRsaInterne().ExposantPrive, CleRsaInterne().Modulo);
  AttendreErreur<EExceptionFluxSecurise>([&] { Lire(LCle); }, "Déchiffrement RSA interne en erreur");

  TypeOctets LContenu = LStream;
  LContenu[4 + 260 + 1 + 4 + 3] ^= 1;
  EXPECT_ANY_THROW(Lire(LContenu));
  for (size_t LTaille : {size_t{0}, size_t{3}, size_t{100}, LStream.size() - 1})
    EXPECT_THROW(Lire(TypeOctets(LStream.begin(), LStream.begin() + static_cast<ptrdiff_t>(LTaille))), Exception);
}

TEST_F(FluxSecurise, FilesAndCertificateVariant) {
  const std::string LFichier = (FDossier / "donnees.sec").string();
  FEcrivain->ChiffrerDansFichier(LFichier, Flux(FDonnees), true);
  EXPECT_EQ(FLecteur->DechiffrerDepuisFichier(LFichier)->Octets(), FDonnees);
  // A failed write leaves the earlier file whole and no temporary behind.
  TFluxSecuriseChiffrementCryptoAPI LSansCertificat(nullptr);
  AttendreErreur<EExceptionFluxSecurise>([&] { LSansCertificat.ChiffrerDansFichier(LFichier, Flux(FDonnees), true); },
                                         "Certificat manquant");
  EXPECT_EQ(FLecteur->DechiffrerDepuisFichier(LFichier)->Octets(), FDonnees);
  EXPECT_EQ(std::distance(fs::directory_iterator(FDossier), fs::directory_iterator()), 2);
  EXPECT_THROW(FLecteur->DechiffrerDepuisFichier((FDossier / "absent").string()), EReadError);

  // The certificate variant: thumbprint, then the OAEP-wrapped 64-byte payload.
  ExecuterOutil("openssl req -x509 -key " + FCle + " -subj /CN=flux -days 2 -outform DER -out " +
                (FDossier / "c.der").string());
  const std::string LDer = test::LireFichier(FDossier / "c.der");
  TRef<ICertificat> LCertificat = ChargerCertificat(TypeOctets(LDer.begin(), LDer.end()));
  TFluxSecuriseChiffrementCryptoAPI LAvecCertificat(LCertificat);
  TFluxMemoire LSortie;
  LAvecCertificat.ChiffrerDansStream(LSortie, Flux(FDonnees), false);
  const std::string LResultat = test::EnTexte(test::ExecuterPythonSecurise(
          "l = Lecteur(sys.stdin.buffer.read())\n"
          "assert l.entier() == 1\n"
          "empreinte = l.tableau().decode()\n"
          "k, iv = deballer(sys.argv[1], l.tableau(), 'oaep')\n"
          "assert not l.booleen()\n"
          "clair = dechiffrer(k, iv, l.tableau())\n"
          "assert l.tableau().decode() == hashlib.sha256(clair).hexdigest().upper()\n"
          "print(empreinte, len(clair))\n",
      FCle,
      LSortie.Octets()));
  EXPECT_EQ(LResultat, EmpreinteSha1EnChaine(LCertificat->GetEmpreinte()) + " 100000\n");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The seed of the fuzz target was written by Python and the openssl tool with the built-in pair.
TEST(FluxSecuriseOutil, ReadsAStreamWrittenByPython) {
  DefinirFichierCleRsaInterne("");
  const std::string LGraine =
      test::LireFichier(fs::path(std::getenv("QV_SOURCE_DIR")) / "fuzz/corpus/formats_securises/flux_valide");
  ASSERT_FALSE(LGraine.empty());
  const TypeCleRsaInterne LCle = CleRsaInterne();
  TFluxSecuriseDechiffrementRSAInterne LLecteur(LCle.ExposantPrive, LCle.Modulo);
  std::string LAttendu;
  for (int I = 0; I < 20; ++I) LAttendu += "donnees de graine ";
  EXPECT_EQ(LLecteur.DechiffrerDepuisContenu(TypeOctets(LGraine.begin() + 1, LGraine.end()))->EnChaine(), LAttendu);
}

}  // namespace
}  // namespace qv
