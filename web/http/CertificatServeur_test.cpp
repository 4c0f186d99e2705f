#include "web/http/CertificatServeur.h"

#include <gtest/gtest.h>

#include <openssl/pem.h>

#include <filesystem>
#include <fstream>

#include "core/base/Exceptions.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/Horodatage.h"
#include "core/crypto/Certificat.h"
#include "core/crypto/ContexteCertificat.h"
#include "core/crypto/OutilExterne_test.h"
#include "model/domains/Calendrier.h"

namespace qv {
namespace {

// A root, an intermediate signed by it and server certificates signed by the intermediate,
// made by the openssl tool; machine stores under the test's folder.
class CertificatServeur : public ::testing::Test {
protected:
  void SetUp() override {
    std::filesystem::create_directories(Dossier / "machine" / "MY");
    std::filesystem::create_directories(Dossier / "autorites");
    DefinirRacinesMagasins({(Dossier / "machine").string(), (Dossier / "utilisateur").string()});
    DefinirParametresVerificationCertificat({(Dossier / "autorites").string(), [this] { return Administrateur; }});
    Ecrire("ca.ext", "basicConstraints=critical,CA:TRUE\nkeyUsage=critical,keyCertSign,cRLSign\n");
    Ecrire("serveur.ext", "extendedKeyUsage=serverAuth\nsubjectAltName=DNS:essai.local\n");
    Ecrire("client.ext", "extendedKeyUsage=clientAuth\n");
    Outil("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 30 -subj /CN=Racine -keyout "
          "racine.key -out racine.crt -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign");
    Signer("intermediaire", "racine", "ca.ext");
    Signer("serveur", "intermediaire", "serveur.ext");
    Signer("client", "intermediaire", "client.ext");
    Outil("req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 30 -subj /CN=Seul -keyout seul.key "
          "-out seul.crt -addext extendedKeyUsage=serverAuth");
  }
  void TearDown() override {
    FixerMaintenant(std::nullopt);
    DefinirParametresVerificationCertificat({});
  }

  void Ecrire(const std::string& ANom, const std::string& AContenu) { std::ofstream(Dossier / ANom) << AContenu; }
  test::TypeOctets Outil(const std::string& AArguments) {
    return test::ExecuterOutil("cd " + Dossier.Chemin().string() + " && openssl " + AArguments + " 2>/dev/null");
  }
  void Signer(const std::string& ANom, const std::string& AEmetteur, const std::string& AExtensions) {
    Outil("req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=" + ANom + " -keyout " + ANom +
          ".key -out " + ANom + ".csr");
    Outil("x509 -req -in " + ANom + ".csr -CA " + AEmetteur + ".crt -CAkey " + AEmetteur + ".key -set_serial " +
          std::to_string(++Serie) + " -days 30 -extfile " + AExtensions + " -out " + ANom + ".crt");
  }
  TRef<ICertificat> Charger(const std::string& ANom) {
    const test::TypeOctets L = Outil("x509 -in " + ANom + ".crt -outform DER");
    return ChargerCertificat(TypeOctets(L.begin(), L.end()));
  }
  // The certificate with its key, installed in the machine's "MY" store as a binding's is.
  TRef<ICertificat> Installer(const std::string& ANom) {
    Outil("pkcs12 -export -inkey " + ANom + ".key -in " + ANom + ".crt -passout pass:x -out " + ANom + ".pfx");
    const std::string LPfx = test::LireFichier(Dossier / (ANom + ".pfx"));
    auto LImport = ImporterPfx(TypeOctets(LPfx.begin(), LPfx.end()), "x", false, true);
    return OuvrirMagasinCertificats("MY", true)->Ajouter(LImport->Certificats().at(0), "");
  }
  void Placer(const std::string& AMagasin, const std::string& ANom) {
    std::filesystem::create_directories(Dossier / "machine" / AMagasin);
    OuvrirMagasinCertificats(AMagasin, true)->Ajouter(Charger(ANom), "");
  }
  bool DansCa(const std::string& ANom) {
    return std::filesystem::exists(Dossier / "machine" / "CA") &&
           OuvrirMagasinCertificats("CA", true)->ChercherParEmpreinte(Charger(ANom)->GetEmpreinte());
  }
  static std::string Refus(const TRef<ICertificat>& C) {
    try {
      VerifierCertificatServeur(C);
    } catch (const Exception& E) {
      return E.Message();
    }
    return "";
  }

  test::TDossierTemporaireEssai Dossier;
  bool Administrateur = false;
  int Serie = 0;
};

const char* const KManquant =
    "Le certificat ne convient pas car le certificat racine ou un certificat intermédiaire est manquant. Veuillez "
    "retenter l'opération en exécutant l'application en tant qu'administrateur Windows.";

TEST_F(CertificatServeur, RefusAvantLaChaine) {
  EXPECT_EQ(Refus(nullptr), "Le certificat est introuvable.");
  EXPECT_EQ(Refus(Installer("client")),
            "Le certificat ne convient pas car il n'a pas pour rôle de garantir l'identité d'un serveur distant.");
  EXPECT_EQ(Refus(Charger("serveur")), "Le certificat ne convient pas car il n'y a pas de clé privée associée.");
  // A key that is not the certificate's is no key for it.
  TRef<ICertificat> LAutreCle = Charger("serveur");
  const TRef<ICertificat> LSeul = Installer("seul");
  auto LContexte = std::make_shared<TContexteCertificat>();
  LContexte->Certificat = X509_dup(LAutreCle->GetContexte()->Certificat);
  LContexte->Cle = LSeul->GetContexte()->Cle;
  EVP_PKEY_up_ref(LContexte->Cle);
  LAutreCle->SetContexte(LContexte);
  EXPECT_EQ(Refus(LAutreCle), "Le certificat ne convient pas car il n'y a pas de clé privée associée.");
}

TEST_F(CertificatServeur, JoursDeValidite) {
  Placer("ROOT", "racine");
  Placer("CA", "intermediaire");
  const TRef<ICertificat> C = Installer("serveur");
  const double LDebut = C->GetDateDebut(), LFin = C->GetDateFin();
  const std::string LMessage = "Le certificat n'est valide que du " + FormaterDate(LDebut, "dd/mm/yyyy") + " au " +
                               FormaterDate(LFin, "dd/mm/yyyy") + ".";
  struct Cas {
    double Maintenant;
    std::string Refus;
  };
  for (const Cas& K : {Cas{LDebut - 1 + 0.9, LMessage}, Cas{LDebut + 0.01, ""}, Cas{LFin + 0.99, ""},
                       Cas{LFin + 1 + 0.01, LMessage}}) {
    FixerMaintenant(K.Maintenant);
    EXPECT_EQ(Refus(C), K.Refus) << FormaterDate(K.Maintenant, "dd/mm/yyyy hh:nn");
  }
}

TEST_F(CertificatServeur, IntermediaireManquantAjouteAuMagasinCaParLAdministrateur) {
  Placer("ROOT", "racine");
  Placer("MY", "intermediaire");  // installed with the server's certificate, unknown to "CA"
  const TRef<ICertificat> C = Installer("serveur");
  EXPECT_EQ(Refus(C), KManquant);
  EXPECT_FALSE(DansCa("intermediaire"));
  Administrateur = true;
  EXPECT_EQ(Refus(C), "");
  EXPECT_TRUE(DansCa("intermediaire"));
  EXPECT_FALSE(DansCa("racine"));
  Administrateur = false;
  EXPECT_EQ(Refus(C), "");
}

TEST_F(CertificatServeur, RacineInconnueEtRacineDuSysteme) {
  Placer("CA", "intermediaire");
  const TRef<ICertificat> C = Installer("serveur");
  // The root is found nowhere: the chain stops at the intermediate, which "CA" holds.
  EXPECT_EQ(Refus(C), "");
  // Installed with the certificate, the root is missing from the machine's stores...
  Placer("MY", "racine");
  EXPECT_EQ(Refus(C), KManquant);
  // ...unless the system trusts it.
  std::filesystem::copy_file(Dossier / "racine.crt", Dossier / "autorites" / "racine.pem");
  test::ExecuterOutil("openssl rehash " + (Dossier / "autorites").string());
  EXPECT_EQ(Refus(C), "");
  EXPECT_FALSE(DansCa("racine"));
}

TEST_F(CertificatServeur, AutoSigneSansRecherche) {
  EXPECT_EQ(Refus(Installer("seul")), "");
  EXPECT_FALSE(DansCa("seul"));
}

}  // namespace
}  // namespace qv
