#include "core/crypto/Certificat.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/crypto/CertificatsEssai_test.h"

namespace qv {
namespace {

using test::EnTexte;
using test::ExecuterOutil;
namespace fs = std::filesystem;

// A machine store "MY" holding one signing certificate and one that may only wrap keys.
class MagasinCertificats : public ::testing::Test {
protected:
  void SetUp() override {
    FRacine = fs::temp_directory_path() / ("qv_certificats_" + std::to_string(getpid()));
    fs::remove_all(FRacine);
    fs::create_directories(FRacine / "machine" / "MY");
    DefinirRacinesMagasins({(FRacine / "machine").string(), (FRacine / "utilisateur").string()});
    FSignature = test::CreerCertificatEssai(FRacine / "outils", "signature", "digitalSignature,keyEncipherment");
    FEnveloppe = test::CreerCertificatEssai(FRacine / "outils", "enveloppe", "keyEncipherment");
    FMagasin = OuvrirMagasinCertificats("MY", true);
    for (const auto* L : {&FSignature, &FEnveloppe}) {
      auto LImport = ImporterPfx(L->OctetsPfx, L->MotDePasse, false, false);
      FMagasin->Ajouter(LImport->Certificats().at(0), "0600");
    }
  }
  void TearDown() override {
    DefinirRacinesMagasins({});
    fs::remove_all(FRacine);
  }

  // "AB:CD:…" from the tool, as our 40-character form.
  std::string EmpreinteOutil(const test::TCertificatEssai& A) {
    std::string L = EnTexte(ExecuterOutil("openssl x509 -noout -fingerprint -sha1 -in " + A.Certificat));
    L = L.substr(L.find('=') + 1);
    std::erase_if(L, [](char C) { return C == ':' || C == '\n'; });
    return L;
  }

  fs::path FRacine;
  test::TCertificatEssai FSignature, FEnveloppe;
  TRef<IMagasinCertificats> FMagasin;
};

TEST_F(MagasinCertificats, ThumbprintsFilesAndLookUp) {
  const std::string LEmpreinte = EmpreinteOutil(FSignature);
  const fs::path LFichier = FRacine / "machine" / "MY" / (LEmpreinte + ".pem");
  ASSERT_TRUE(fs::exists(LFichier));
  struct stat LEtat {};
  ASSERT_EQ(stat(LFichier.c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mode & 0777, 0600u);

  std::string LMinuscules = LEmpreinte;
  for (char& C : LMinuscules) C = static_cast<char>(tolower(C));
  auto LTrouve = ChercherCertificatParEmpreinte("MY", &LMinuscules, KCleSignatureNumerique, true);
  ASSERT_TRUE(LTrouve);
  EXPECT_EQ(EmpreinteSha1EnChaine(LTrouve->GetEmpreinte()), LEmpreinte);
  EXPECT_EQ(LTrouve->GetNom(KNomX500), "CN=signature, O=Essais, C=FR");
  EXPECT_EQ(LTrouve->GetNom(KNomSimple), "signature, Essais, FR");
  EXPECT_EQ(LTrouve->GetNomConvivial(), "signature");
  EXPECT_EQ(LTrouve->GetUsagesCle(), KCleSignatureNumerique | KCleChiffrementCle);
  EXPECT_EQ(LTrouve->GetUsagesEtendus(), KUsageAuthentificationServeur);
  EXPECT_GT(LTrouve->GetDateFin(), LTrouve->GetDateDebut());
  bool LPresente = false;
  EXPECT_TRUE(LTrouve->AccesClePrivee(LPresente, 0));
  EXPECT_TRUE(LPresente);

  const std::string LSansSignature = EmpreinteOutil(FEnveloppe);
  EXPECT_FALSE(ChercherCertificatParEmpreinte("MY", &LSansSignature, KCleSignatureNumerique, true));
  EXPECT_TRUE(ChercherCertificatParEmpreinte("MY", &LSansSignature, KCleChiffrementCle, true));
  EXPECT_FALSE(ChercherCertificatParEmpreinte("MY", nullptr, 0, true));
  EXPECT_EQ(FMagasin->Certificats().size(), 2u);
  EXPECT_TRUE(FMagasin->ChercherParSujet("CN=enveloppe"));
  EXPECT_FALSE(FMagasin->ChercherParSujet("CN=absent"));

  for (const std::string& LFaux : {LEmpreinte.substr(1), " " + LEmpreinte, LEmpreinte + " "}) {
    try {
      ChercherCertificatParEmpreinte("MY", &LFaux, 0, true);
      ADD_FAILURE() << LFaux;
    } catch (const EConvertError& E) {
      EXPECT_STREQ(E.what(), "Valeur héxadécimale incorrecte");
    }
  }
}

TEST_F(MagasinCertificats, MissingStoreAndBadNames) {
  for (const std::string LNom : {"ABSENT", "../MY", ""}) {
    try {
      OuvrirMagasinCertificats(LNom, true);
      ADD_FAILURE() << LNom;
    } catch (const Exception& E) {
      EXPECT_NE(std::string(E.what()).find("Impossible d'ouvrir le magasin de certificats \"" + LNom + "\" [0x"),
                std::string::npos) << E.what();
    }
  }
  EXPECT_THROW(ImporterPfx(FSignature.OctetsPfx, "mauvais", false, false), Exception);
  EXPECT_THROW(ChargerCertificat({1, 2, 3}), Exception);
}

TEST_F(MagasinCertificats, SignaturesAgreeWithOpenssl) {
  auto LCertificat = FMagasin->ChercherParSujet("CN=signature");
  const TypeOctets LDonnees = {'d', 'o', 'n', 'n', 'e', 'e', 's'};
  const TypeOctets LSignature = LCertificat->Signer(LDonnees, TypeAlgorithmeEmpreinte::Sha256);
  EXPECT_TRUE(LCertificat->VerifierSignature(LDonnees, LSignature, TypeAlgorithmeEmpreinte::Sha256));
  const std::string LFichierSignature = (FRacine / "signature.bin").string();
  ExecuterOutil("cat > " + LFichierSignature, LSignature);
  ExecuterOutil("openssl x509 -pubkey -noout -in " + FSignature.Certificat + " > " + (FRacine / "pub.pem").string());
  EXPECT_EQ(EnTexte(ExecuterOutil("openssl dgst -sha256 -verify " + (FRacine / "pub.pem").string() + " -signature " +
                                  LFichierSignature, LDonnees)),
            "Verified OK\n");

  TypeOctets LAltere = LSignature;
  LAltere[10] ^= 1;
  try {
    LCertificat->VerifierSignature(LDonnees, LAltere, TypeAlgorithmeEmpreinte::Sha256);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(std::string(E.what()).rfind("La vérification de la signature a échoué [0x", 0), 0u);
  }
  // Without its key a certificate can verify but not sign.
  auto LPublic = ChargerCertificat([&] {
    const std::string L = EnTexte(ExecuterOutil("openssl x509 -outform DER -in " + FSignature.Certificat));
    return TypeOctets(L.begin(), L.end());
  }());
  EXPECT_TRUE(LPublic->VerifierSignature(LDonnees, LSignature, TypeAlgorithmeEmpreinte::Sha256));
  EXPECT_THROW(LPublic->Signer(LDonnees, TypeAlgorithmeEmpreinte::Sha256), Exception);
}

TEST_F(MagasinCertificats, OaepInteroperatesWithOpenssl) {
  auto LCertificat = FMagasin->ChercherParSujet("CN=enveloppe");
  const TypeOctets LClair(64, 0x5A);
  const TypeOctets LChiffre = LCertificat->Chiffrer(LClair.data(), 64, KChiffrementOaep);
  ASSERT_EQ(LChiffre.size(), 256u);
  EXPECT_EQ(ExecuterOutil("openssl pkeyutl -decrypt -inkey " + FEnveloppe.Cle + " -pkeyopt rsa_padding_mode:oaep",
                          LChiffre),
            LClair);
  const TypeOctets LDeOutil = ExecuterOutil(
      "openssl pkeyutl -encrypt -certin -inkey " + FEnveloppe.Certificat + " -pkeyopt rsa_padding_mode:oaep", LClair);
  EXPECT_EQ(LCertificat->Dechiffrer(LDeOutil.data(), static_cast<int32_t>(LDeOutil.size()), KChiffrementOaep), LClair);
  TypeOctets LAltere = LDeOutil;
  LAltere[0] ^= 0x80;
  EXPECT_THROW(LCertificat->Dechiffrer(LAltere.data(), 256, KChiffrementOaep), Exception);
}

TEST_F(MagasinCertificats, IssuerSerialSerialisationAndDeletion) {
  auto LCertificat = FMagasin->ChercherParSujet("CN=signature");
  const std::string LEmetteur = "CN=signature, O=Essais, C=FR";
  // Serial 0x0102030400, least significant byte first.
  const struct {
    TypeOctets Serie;
    std::string Emetteur;
    bool Attendu;
  } LCas[] = {{{0x00, 0x04, 0x03, 0x02, 0x01}, LEmetteur, true},
              {{0x00, 0x04, 0x03, 0x02, 0x01, 0x00}, LEmetteur, false},
              {{0x00, 0x04, 0x03, 0x02, 0x02}, LEmetteur, false},
              {{0x00, 0x04}, LEmetteur, false},
              {{0x00, 0x04, 0x03, 0x02, 0x01}, "CN=autre, O=Essais, C=FR", false}};
  for (const auto& C : LCas) EXPECT_EQ(LCertificat->EstEmisPar(C.Emetteur, C.Serie), C.Attendu);
  EXPECT_TRUE(FMagasin->ChercherParEmetteurEtSerie(LEmetteur, {0x00, 0x04, 0x03, 0x02, 0x01}));

  // The serialised form keeps the friendly name; adding it again replaces the same file.
  auto LCopie = FMagasin->AjouterSerialise(LCertificat->Serialiser(), "");
  EXPECT_EQ(LCopie->GetNomConvivial(), "signature");
  EXPECT_EQ(FMagasin->Certificats().size(), 2u);
  EXPECT_THROW(FMagasin->AjouterSerialise({0x30, 0x82, 0xFF}, ""), Exception);

  FMagasin->Supprimer(LCertificat);
  EXPECT_FALSE(LCertificat->GetContexte());
  EXPECT_EQ(FMagasin->Certificats().size(), 1u);
  EXPECT_THROW(LCertificat->GetEmpreinte(), Exception);
}

}  // namespace
}  // namespace qv
