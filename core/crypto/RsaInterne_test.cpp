#include "core/crypto/RsaInterne.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "core/crypto/OutilExterne_test.h"

namespace qv {
namespace {

using test::EnTexte;
using test::ExecuterOutil;
using test::Hexa;

std::vector<uint32_t> Nombre(const std::string& AHexa, size_t N) {
  TypeOctets LOctets(N * 4, 0);
  for (size_t I = 0; I < AHexa.size() / 2; ++I)
    LOctets[N * 4 - AHexa.size() / 2 + I] = static_cast<uint8_t>(std::stoi(AHexa.substr(2 * I, 2), nullptr, 16));
  std::vector<uint32_t> LMots(N);
  OctetsGrosBoutisteEnMots(LOctets.data(), N, LMots.data());
  return LMots;
}

std::string EnHexa(const std::vector<uint32_t>& AMots) {
  TypeOctets LOctets(AMots.size() * 4);
  MotsEnOctetsGrosBoutiste(AMots.data(), AMots.size(), LOctets.data());
  std::string L = Hexa(LOctets);
  L.erase(0, std::min(L.find_first_not_of('0'), L.size() - 1));
  return L;
}

TEST(RsaInterne, ModularExponentiationAgreesWithPython) {
  // Random operands drawn by Python, plus the edge exponents 0 and 1 and a base above
  // the modulus; each line: words, base, exponent, modulus, pow(base, exponent, modulus).
  const std::string LScript =
      "import random\n"
      "r=random.Random(7)\n"
      "cas=[(4,r.getrandbits(128),0,r.getrandbits(127)|1),(4,r.getrandbits(128),1,r.getrandbits(64)|1),"
      "(4,(1<<128)-1,65537,(1<<127)+5),(2,5,3,1)]\n"
      "cas+=[(64,r.getrandbits(2048),r.getrandbits(2048),r.getrandbits(2048)|(1<<2047)) for _ in range(2)]\n"
      "cas+=[(64,r.getrandbits(1500),r.getrandbits(40),r.getrandbits(700)|1)]\n"
      "for n,b,e,m in cas: print(n,\"%x\"%b,\"%x\"%e,\"%x\"%m,\"%x\"%pow(b,e,m))\n";
  std::istringstream LLignes(EnTexte(ExecuterOutil("python3 -c '" + LScript + "'")));
  size_t N;
  std::string B, E, M, LAttendu;
  int LCas = 0;
  while (LLignes >> N >> B >> E >> M >> LAttendu) {
    std::vector<uint32_t> LResultat(N);
    if (B.size() % 2) B = "0" + B;
    if (E.size() % 2) E = "0" + E;
    if (M.size() % 2) M = "0" + M;
    ExponentiationModulaire(Nombre(B, N).data(), Nombre(E, N).data(), Nombre(M, N).data(), LResultat.data(), N);
    EXPECT_EQ(EnHexa(LResultat), LAttendu) << "cas " << LCas;
    ++LCas;
  }
  EXPECT_EQ(LCas, 7);
  std::vector<uint32_t> LNul(4, 0), LSortie(4);
  EXPECT_THROW(ExponentiationModulaire(LNul.data(), LNul.data(), LNul.data(), LSortie.data(), 4), EArgumentInvalide);
}

TEST(RsaInterne, WordAndByteOrdersAgree) {
  const TypeEntierRsa2048 LMots = [] {
    TypeEntierRsa2048 L{};
    for (size_t I = 0; I < L.size(); ++I) L[I] = static_cast<uint32_t>(0x01020304u * (I + 1));
    return L;
  }();
  uint8_t LOctets[256];
  MotsEnOctetsGrosBoutiste(LMots.data(), 64, LOctets);
  EXPECT_EQ(LOctets[255], 0x04);  // least significant byte of word 0 last
  EXPECT_EQ(LOctets[252], 0x01);
  TypeEntierRsa2048 LRelu{};
  OctetsGrosBoutisteEnMots(LOctets, 64, LRelu.data());
  EXPECT_EQ(LRelu, LMots);
}

// The tool's key as the setting; the tool encrypts and decrypts with PKCS#1 v1.5.
class RsaInterneOutil : public ::testing::Test {
protected:
  void SetUp() override {
    FFichier = (std::filesystem::temp_directory_path() / ("qv_rsa_" + std::to_string(getpid()) + ".pem")).string();
    ExecuterOutil("openssl genrsa -out " + FFichier + " 2048 2>/dev/null");
    DefinirFichierCleRsaInterne(FFichier);
    FCle = CleRsaInterne();
  }
  void TearDown() override {
    DefinirFichierCleRsaInterne("");
    std::filesystem::remove(FFichier);
  }
  std::string FFichier;
  TypeCleRsaInterne FCle;
};

TEST_F(RsaInterneOutil, InteroperatesWithOpensslPkcs1) {
  const TypeOctets LMessage(48, 0xA5);
  TypeOctets LChiffre;
  ChiffrerRsaInterne(LMessage, LChiffre, FCle.ExposantPublic.data(), FCle.Modulo.data(), 64);
  ASSERT_EQ(LChiffre.size(), 256u);
  EXPECT_EQ(ExecuterOutil("openssl pkeyutl -decrypt -inkey " + FFichier + " -pkeyopt rsa_padding_mode:pkcs1", LChiffre),
            LMessage);
  // The padding block itself: 00 02, 205 non-zero bytes, 00, the message.
  TypeOctets LBloc = ExecuterOutil("openssl pkeyutl -decrypt -inkey " + FFichier + " -pkeyopt rsa_padding_mode:none", LChiffre);
  ASSERT_EQ(LBloc.size(), 256u);
  EXPECT_EQ(LBloc[1], 2);
  EXPECT_EQ(std::find(LBloc.begin() + 2, LBloc.end(), 0) - LBloc.begin(), 2 + 205);

  const TypeOctets LDeOutil =
      ExecuterOutil("openssl pkeyutl -encrypt -inkey " + FFichier + " -pkeyopt rsa_padding_mode:pkcs1", LMessage);
  TypeOctets LClair;
  ASSERT_TRUE(DechiffrerRsaInterne(LDeOutil, FCle.ExposantPrive.data(), FCle.Modulo.data(), 64, LClair));
  EXPECT_EQ(LClair, LMessage);
}

TEST_F(RsaInterneOutil, LengthsAndMalformedBlocks) {
  TypeOctets LChiffre, LClair;
  ChiffrerRsaInterne(TypeOctets(245, 1), LChiffre, FCle.ExposantPublic.data(), FCle.Modulo.data(), 64);
  ASSERT_TRUE(DechiffrerRsaInterne(LChiffre, FCle.ExposantPrive.data(), FCle.Modulo.data(), 64, LClair));
  EXPECT_EQ(LClair, TypeOctets(245, 1));
  try {
    ChiffrerRsaInterne(TypeOctets(246, 1), LChiffre, FCle.ExposantPublic.data(), FCle.Modulo.data(), 64);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "Donnée à chiffrer trop grande");
  }

  // Raw blocks enciphered without padding by the tool.
  auto Bloc = [](uint8_t ADeuxieme, size_t ARembourrage, bool ASeparateur) {
    TypeOctets L(256, 0x33);
    L[0] = 0;
    L[1] = ADeuxieme;
    if (ASeparateur) L[2 + ARembourrage] = 0;
    return L;
  };
  const struct {
    TypeOctets Bloc;
    bool Attendu;
  } LCas[] = {{Bloc(2, 8, true), true}, {Bloc(1, 20, true), false}, {Bloc(2, 20, false), false},
              {Bloc(2, 7, true), false}, {Bloc(2, 253, true), true}};
  for (const auto& C : LCas) {
    const TypeOctets LBrut =
        ExecuterOutil("openssl pkeyutl -encrypt -inkey " + FFichier + " -pkeyopt rsa_padding_mode:none", C.Bloc);
    EXPECT_EQ(DechiffrerRsaInterne(LBrut, FCle.ExposantPrive.data(), FCle.Modulo.data(), 64, LClair), C.Attendu);
  }
  EXPECT_FALSE(DechiffrerRsaInterne(TypeOctets(255, 1), FCle.ExposantPrive.data(), FCle.Modulo.data(), 64, LClair));
  EXPECT_FALSE(DechiffrerRsaInterne(TypeOctets(256, 0xFF), FCle.ExposantPrive.data(), FCle.Modulo.data(), 64, LClair));
}

TEST(RsaInterne, BuiltInPairAndBadSetting) {
  DefinirFichierCleRsaInterne("");
  const TypeCleRsaInterne LCle = CleRsaInterne();
  TypeOctets LChiffre, LClair;
  ChiffrerRsaInterne(TypeOctets(48, 7), LChiffre, LCle.ExposantPublic.data(), LCle.Modulo.data(), 64);
  ASSERT_TRUE(DechiffrerRsaInterne(LChiffre, LCle.ExposantPrive.data(), LCle.Modulo.data(), 64, LClair));
  EXPECT_EQ(LClair, TypeOctets(48, 7));
  DefinirFichierCleRsaInterne("/nonexistent/cle.pem");
  EXPECT_THROW(CleRsaInterne(), Exception);
  DefinirFichierCleRsaInterne("");
}

}  // namespace
}  // namespace qv
