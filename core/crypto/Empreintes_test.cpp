#include "core/crypto/Empreintes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/base/FichiersEssai_test.h"
#include "core/crypto/OutilExterne_test.h"

namespace qv {
namespace {

using test::EnTexte;
using test::ExecuterOutil;

TypeOctets Octets(std::string_view ATexte) { return TypeOctets(ATexte.begin(), ATexte.end()); }

std::string Majuscules(std::string ATexte) {
  for (char& C : ATexte) C = static_cast<char>(toupper(static_cast<unsigned char>(C)));
  return ATexte;
}

TEST(Empreintes, DigestsMatchPythonHashlib) {
  const std::string LTextes[] = {"", "abc", "é", std::string(20000, 'x') + "fin"};
  for (const std::string& LTexte : LTextes) {
    const std::string LAttendu = EnTexte(ExecuterOutil(
        "python3 -c \"import sys,hashlib;d=sys.stdin.buffer.read();"
        "print(' '.join(hashlib.new(a,d).hexdigest().upper() for a in ('md5','sha1','sha256')),end='')\"",
        Octets(LTexte)));
    const std::string LObtenu = EmpreinteMd5EnChaine(CalculerMd5Chaine(LTexte)) + " " +
                                EmpreinteSha1EnChaine(CalculerSha1Chaine(LTexte)) + " " +
                                EmpreinteSha256EnChaine(CalculerSha256Chaine(LTexte));
    EXPECT_EQ(LObtenu, LAttendu) << LTexte.size();
  }
}

TEST(Empreintes, EmptyMd5AndUtf8Sha256) {
  EXPECT_EQ(EmpreinteMd5EnChaine(CalculerMd5Chaine("")), "D41D8CD98F00B204E9800998ECF8427E");
  // The text's UTF-8 bytes are hashed: "é" is C3 A9.
  EXPECT_EQ(CalculerSha256Chaine("é"), CalculerSha256Octets({0xC3, 0xA9}));
  EXPECT_EQ(CalculerMd5Octets(Octets("abc")), CalculerMd5Chaine("abc"));
}

TEST(Empreintes, HexFormsRoundTripAndRejectMalformedText) {
  const TypeEmpreinteSha256 LSha256 = CalculerSha256Chaine("abc");
  EXPECT_EQ(ChaineEnEmpreinteSha256(EmpreinteSha256EnChaine(LSha256)), LSha256);
  const TypeEmpreinteSha1 LSha1 = CalculerSha1Chaine("abc");
  EXPECT_EQ(ChaineEnEmpreinteSha1(EmpreinteSha1EnChaine(LSha1)), LSha1);
  const std::string LMd5 = EmpreinteMd5EnChaine(CalculerMd5Chaine("abc"));
  EXPECT_EQ(ChaineEnEmpreinteMd5(LMd5), CalculerMd5Chaine("abc"));

  std::string LMinuscules = LMd5;
  for (char& C : LMinuscules) C = static_cast<char>(tolower(static_cast<unsigned char>(C)));
  for (const std::string& LMauvais : {LMinuscules, LMd5.substr(1), LMd5 + "0", std::string(31, '0') + "G"}) {
    try {
      ChaineEnEmpreinteMd5(LMauvais);
      ADD_FAILURE() << LMauvais;
    } catch (const EConvertError& E) {
      EXPECT_STREQ(E.what(), "Valeur héxadécimale incorrecte");
    }
  }
}

TEST(Empreintes, FileStreamHashedWholeAndPositionKept) {
  const test::TDossierTemporaireEssai LDossier;
  const std::string LChemin = (LDossier / "empreinte_flux.bin").string();
  std::string LContenu;
  for (int I = 0; I < 40000; ++I) LContenu.push_back(static_cast<char>(I * 7));
  std::ofstream(LChemin, std::ios::binary) << LContenu;

  std::ifstream LFlux(LChemin, std::ios::binary);
  LFlux.seekg(0, std::ios::end);
  const auto LFin = LFlux.tellg();
  EXPECT_EQ(CalculerSha256Flux(LFlux), CalculerSha256Chaine(LContenu));
  EXPECT_EQ(LFlux.tellg(), LFin);
  EXPECT_EQ(EmpreinteMD5DeFlux(LFlux), CalculerMd5Chaine(LContenu));
  EXPECT_EQ(EmpreinteSha256EnChaine(CalculerSha256Flux(LFlux)),
            Majuscules(EnTexte(ExecuterOutil("openssl dgst -sha256 -r '" + LChemin + "' | cut -c1-64 | tr -d '\\n'"))));
}

TEST(Empreintes, WrongExpectedSizeRaises) {
  uint8_t LSortie[32];
  EXPECT_THROW(CalculerEmpreinte(TypeAlgorithmeEmpreinte::Md5, "a", 1, LSortie, 20), Exception);
}

TEST(Base64, MatchesPythonBase64) {
  const TypeOctets LCas[] = {{}, {0xFB, 0xFF}, {0xFB, 0xEF, 0xBE}, {0, 1, 2, 3, 4, 250, 251, 252, 253, 254, 255}};
  for (const TypeOctets& LOctets : LCas) {
    const std::string LAttendu = EnTexte(ExecuterOutil(
        "python3 -c \"import sys,base64;print(base64.urlsafe_b64encode(sys.stdin.buffer.read()).decode().rstrip('='),"
        "end='')\"",
        LOctets));
    EXPECT_EQ(OctetsEnBase64Url(LOctets), LAttendu);
  }
  // Two bytes whose standard form is "+/8=".
  EXPECT_EQ(OctetsEnBase64Url({0xFB, 0xFF}), "-_8");

  const std::string LTexte = "Élève à l'école € œ 日本 \U0001F600";
  const std::string LAttendu = EnTexte(ExecuterOutil(
      "python3 -c \"import sys,base64;print(base64.b64encode(sys.stdin.buffer.read().decode('utf-8')"
      ".encode('cp1252','replace')).decode(),end='')\"",
      Octets(LTexte)));
  EXPECT_EQ(ChaineEnBase64(LTexte), LAttendu);
  EXPECT_EQ(ChaineEnBase64(""), "");
}

}  // namespace
}  // namespace qv
