#include "core/crypto/ChiffrementXor16.h"

#include <gtest/gtest.h>

#include "core/crypto/OutilExterne_test.h"
#include "core/crypto/ParametresCles.h"

namespace qv {
namespace {

using test::EnTexte;
using test::ExecuterOutil;
using test::Hexa;

TypeOctets Octets(std::string_view ATexte) { return TypeOctets(ATexte.begin(), ATexte.end()); }

// The clear P bytes of a scrambled value, padding included.
TypeOctets Desembrouiller(const TypeOctets& AValeur) {
  TypeOctets LClair(AValeur.begin() + 4, AValeur.end());
  ChiffrerXor16(LClair.data(), LClair.data(), static_cast<int32_t>(LClair.size()), AValeur.data(), 4);
  return LClair;
}

// The generator written again in Python from its definition, with the settings' seeds.
std::string FlotDeReference() {
  const auto& G = ParametresCles().GrainesGenerateur16;
  const std::string LScript =
      "import sys\n"
      "w=[" + std::to_string(G[0]) + "," + std::to_string(G[1]) + ",0," + std::to_string(G[2]) + "," +
      std::to_string(G[3]) + ",1]\n"
      "def E(a,b,c):\n"
      " t=(w[a]+w[b]+w[c])&0xFFFF; w[c]=(w[c]+1)&0xFFFF; w[a]=w[b]; w[b]=((t<<8)|(t>>8))&0xFFFF; return w[b]\n"
      "for k in bytes([1,2,3,4]):\n"
      " w[0]=(k+E(0,1,2))&0xFFFF; w[3]=(k+E(0,4,2))&0xFFFF; w[1]=(k+E(3,1,2))&0xFFFF; w[4]=(k+E(3,4,2))&0xFFFF\n"
      "tab=[E(0,1,2) for j in range(146)]\n"
      "out=b''\n"
      "for n in range(40):\n"
      " i=E(3,4,5)%146; out+=tab[i].to_bytes(2,'little'); tab[i]=E(0,1,2)\n"
      "sys.stdout.write(out.hex())\n";
  return EnTexte(ExecuterOutil("python3 -c \"$(cat <<'FIN'\n" + LScript + "FIN\n)\""));
}

std::string FlotDuBrouilleur() {
  const TypeOctets LZeros(80, 0);
  TypeOctets LFlot(80);
  const uint8_t LCle[4] = {1, 2, 3, 4};
  ChiffrerXor16(LZeros.data(), LFlot.data(), 80, LCle, 4);
  return Hexa(LFlot);
}

TEST(ChiffrementXor16, KeystreamMatchesAReferenceTranscription) {
  EXPECT_EQ(ParametresCles().GrainesGenerateur16, KDepartGenerateur16);
  const std::string LParDefaut = FlotDuBrouilleur();
  EXPECT_EQ(LParDefaut, FlotDeReference());

  // A deployment that replaces the starting words gets its own keystream.
  const TypeParametresCles LAvant = ParametresCles();
  TypeParametresCles LAutres = LAvant;
  LAutres.GrainesGenerateur16 = {0x1234, 0x5678, 0x9ABC, 0xDEF0};
  DefinirParametresCles(LAutres);
  const std::string LRemplace = FlotDuBrouilleur();
  const std::string LAttendu = FlotDeReference();
  DefinirParametresCles(LAvant);
  EXPECT_NE(LRemplace, LParDefaut);
  EXPECT_EQ(LRemplace, LAttendu);
}

TEST(ChiffrementXor16, ScrambledValueLayout) {
  const TypeOctets LSeize(16, 0xAB);
  const TypeOctets LValeur = ChiffrerOctetsXor16(LSeize);
  ASSERT_EQ(LValeur.size(), 36u);
  const TypeOctets LClair = Desembrouiller(LValeur);
  EXPECT_EQ(TypeOctets(LClair.begin(), LClair.begin() + 16), LSeize);
  EXPECT_EQ(TypeOctets(LClair.begin() + 16, LClair.end()), TypeOctets(16, 16));
  EXPECT_EQ(ChiffrerOctetsXor16({}).size(), 20u);
  EXPECT_EQ(ChiffrerOctetsXor16(TypeOctets(17, 1)).size(), 36u);

  const TypeOctets LAutre = ChiffrerOctetsXor16(LSeize);
  EXPECT_NE(LAutre, LValeur);
  EXPECT_EQ(DechiffrerOctetsXor16(LAutre), LSeize);
  EXPECT_EQ(DechiffrerOctetsXor16(LValeur), LSeize);
  EXPECT_EQ(DechiffrerOctetsXor16(ChiffrerOctetsXor16({})), TypeOctets{});
}

TEST(ChiffrementXor16, DamagedOrMisSizedValuesAreRefused) {
  TypeOctets LResultat{1};
  for (size_t LTaille : {0, 4, 19, 21, 35}) {
    EXPECT_FALSE(EssayerDechiffrerOctetsXor16(TypeOctets(LTaille, 7), LResultat)) << LTaille;
    EXPECT_TRUE(LResultat.empty());
  }
  const TypeOctets LValeur = ChiffrerOctetsXor16(Octets("abc"));  // 13 bytes of padding
  for (size_t LPosition = 4 + 3; LPosition < LValeur.size(); ++LPosition) {
    TypeOctets LAbime = LValeur;
    LAbime[LPosition] ^= 0x20;
    EXPECT_FALSE(EssayerDechiffrerOctetsXor16(LAbime, LResultat)) << LPosition;
  }
  try {
    DechiffrerChaineXor16(TypeOctets(21, 0));
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "Erreur de déchiffrement.");
  }
  std::string LTexte = "x";
  EXPECT_FALSE(EssayerDechiffrerChaineXor16(TypeOctets(20, 0), LTexte));
  EXPECT_EQ(LTexte, "");
}

TEST(ChiffrementXor16, OddSizesRaiseAndEmptyDoesNothing) {
  uint8_t LTampon[4] = {1, 2, 3, 4};
  const uint8_t LCle[4] = {9, 9, 9, 9};
  try {
    ChiffrerXor16(LTampon, LTampon, 3, LCle, 4);
    ADD_FAILURE();
  } catch (const ERangeError& E) {
    EXPECT_STREQ(E.what(), "La mémoire tampon de chiffrement doit être de taille paire");
  }
  ChiffrerXor16(LTampon, LTampon, 0, LCle, 4);
  EXPECT_EQ(LTampon[0], 1);
}

TEST(ChiffrementXor16, TextsCompareUnderTheirOptions) {
  const TypeOctets LDupont = ChiffrerChaineXor16("Dupont");
  EXPECT_EQ(DechiffrerChaineXor16(LDupont), "Dupont");
  EXPECT_EQ(ComparerChainesXor16(LDupont, LDupont, 0), 0);
  const TypeOctets LMajuscules = ChiffrerChaineXor16("DUPONT");
  EXPECT_NE(ComparerChainesXor16(LDupont, LMajuscules, 0), 0);
  EXPECT_EQ(ComparerChainesXor16(LDupont, LMajuscules, coIgnoreCase), 0);
  const TypeOctets LEleve = ChiffrerChaineXor16("Élève");
  EXPECT_NE(ComparerChainesXor16(LEleve, ChiffrerChaineXor16("eleve"), coIgnoreCase), 0);
  EXPECT_EQ(ComparerChainesXor16(LEleve, ChiffrerChaineXor16("eleve"), coIgnoreCase | coIgnoreNonSpace), 0);
  EXPECT_EQ(ComparerChainesXor16(ChiffrerChaineXor16("a"), ChiffrerChaineXor16("b"), 0), -1);
  EXPECT_THROW(ComparerChainesXor16(LDupont, TypeOctets(20, 0), 0), Exception);
}

TEST(ChiffrementXor16, FixedSizeUtf16Buffers) {
  const std::u16string LTexte = u"Zoé 😀";
  uint8_t LTampon[28] = {0x10, 0x20, 0x30, 0x40};
  uint8_t LClair[24] = {};
  for (size_t I = 0; I < LTexte.size(); ++I) {
    LClair[2 * I] = static_cast<uint8_t>(LTexte[I]);
    LClair[2 * I + 1] = static_cast<uint8_t>(LTexte[I] >> 8);
  }
  ChiffrerXor16(LClair, LTampon + 4, 24, LTampon, 4);
  EXPECT_EQ(ChaineDepuisTamponUTF16(LTampon, 28), "Zoé 😀");
  uint8_t LDebut[3];
  DechiffrerTamponXor16(LTampon, 28, LDebut, 3);
  EXPECT_EQ(TypeOctets(LDebut, LDebut + 3), TypeOctets(LClair, LClair + 3));
  EXPECT_THROW(DechiffrerTamponXor16(LTampon, 28, LDebut, 25), ERangeError);
  EXPECT_THROW(ChaineDepuisTamponUTF16(LTampon, 3), ERangeError);
}

TEST(ChiffrementXor16, ComparisonOptionCodes) {
  const struct {
    uint16_t Options;
    uint8_t Code;
  } LCas[] = {{0, 0}, {coIgnoreCase, 1}, {coIgnoreNonSpace, 2}, {coIgnoreCase | coIgnoreNonSpace, 3}};
  for (const auto& C : LCas) {
    EXPECT_EQ(OptionsComparaisonEnCode(C.Options), C.Code);
    EXPECT_EQ(CodeEnOptionsComparaison(C.Code), C.Options);
  }
  EXPECT_EQ(CodeEnOptionsComparaison(3), 20);
  EXPECT_EQ(OptionsComparaisonEnCode(4 | 1), 1);
  EXPECT_EQ(ComparerOptionsComparaison(4, 4), 0);
  EXPECT_EQ(ComparerOptionsComparaison(4, 16), -1);
  EXPECT_EQ(ComparerOptionsComparaison(16, 4), 1);
  // Other bits make the words differ without changing the code.
  EXPECT_EQ(ComparerOptionsComparaison(4 | 1, 4), 1);
}

TEST(ChiffrementXor16, RandomAlphanumericText) {
  EXPECT_EQ(TCryptageInternet::GenererAleas(0), "");
  const std::string LTexte = TCryptageInternet::GenererAleas(16);
  EXPECT_EQ(LTexte.size(), 16u);
  EXPECT_EQ(LTexte.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
  EXPECT_NE(TCryptageInternet::GenererAleas(16), LTexte);
}

}  // namespace
}  // namespace qv
