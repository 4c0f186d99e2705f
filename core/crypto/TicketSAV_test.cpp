#include "core/crypto/TicketSAV.h"

#include <gtest/gtest.h>

#include "core/base/FichiersEssai_test.h"
#include "core/crypto/Empreintes.h"
#include "core/crypto/LecteurSecurise_test.h"

namespace qv {
namespace {

class TicketSAV : public ::testing::Test {
protected:
  void TearDown() override { DefinirFichierCertificatTicketSAV(""); }
  test::TDossierTemporaireEssai FDossier;
};

void AttendreErreurCertificat(std::string_view ADetail) {
  try {
    ChiffrerTicketSAV(TFluxMemoire(std::string_view("ticket")));
    ADD_FAILURE() << "no exception";
  } catch (const Exception& E) {
    EXPECT_TRUE(std::string_view(E.what()).starts_with("Impossible de charger le certificat [0x")) << E.what();
    EXPECT_NE(std::string_view(E.what()).find(ADetail), std::string_view::npos) << E.what();
  }
}

TEST_F(TicketSAV, RefusedWithoutACertificate) {
  AttendreErreurCertificat("non configuré");
  DefinirFichierCertificatTicketSAV((FDossier / "absent.der").string());
  AttendreErreurCertificat("");
}

// The ticket is read back by Python and the openssl tool with the certificate's key.
TEST_F(TicketSAV, ReadByTheHolderOfTheKey) {
  const std::string LCle = (FDossier / "sav.key").string(), LDer = (FDossier / "sav.der").string();
  test::ExecuterOutil("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=support -keyout " + LCle +
                      " -outform DER -out " + LDer + " 2>/dev/null");
  DefinirFichierCertificatTicketSAV(LDer);
  std::string LTicket = "<ticket><base>Lycée Pasteur</base>";
  for (int I = 0; I < 200; ++I) LTicket += "<ligne>journal</ligne>";
  LTicket += "</ticket>";
  const TypeOctets LChiffre = ChiffrerTicketSAV(TFluxMemoire(std::string_view(LTicket)));
  EXPECT_LT(LChiffre.size(), LTicket.size());

  const std::string LResultat = test::EnTexte(test::ExecuterPythonSecurise(
      "l = Lecteur(sys.stdin.buffer.read())\n"
      "assert l.entier() == 1\n"
      "empreinte = l.tableau().decode()\n"
      "k, iv = deballer(sys.argv[1], l.tableau(), 'oaep')\n"
      "assert l.booleen()\n"
      "clair = zlib.decompress(dechiffrer(k, iv, l.tableau()))\n"
      "assert l.tableau().decode() == hashlib.sha256(clair).hexdigest().upper()\n"
      "assert l.p == len(l.d)\n"
      "sys.stdout.buffer.write(empreinte.encode() + b' ' + clair)\n",
      LCle, LChiffre));
  EXPECT_EQ(LResultat, EmpreinteSha1EnChaine(ChargerCertificatTicketSAV()->GetEmpreinte()) + " " + LTicket);
}

}  // namespace
}  // namespace qv
