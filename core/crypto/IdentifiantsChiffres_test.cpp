#include "core/crypto/IdentifiantsChiffres.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/base/Exceptions.h"
#include "core/base/Utf16.h"
#include "core/crypto/ChaineChiffree.h"
#include "core/crypto/Chiffreur.h"
#include "core/base/OutilExterne_test.h"
#include "core/crypto/SecretAuthentification.h"
#include "core/crypto/SecurisationCompte.h"
#include "core/serialisation/InfoType.h"

namespace qv {
namespace {

template <class F>
void AttendreDechiffrement(F AAppel) {
  try {
    AAppel();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "Erreur de déchiffrement.");
  }
}

TEST(IdentifiantsChiffres, LoginsAndPasswordsTrimCompareByModeAndScrambleAfresh) {
  const TypeLoginChiffre LLogin = TypeLoginChiffre::Create("  Dupont \t");
  EXPECT_EQ(LLogin.EnClair(), "Dupont");
  EXPECT_EQ(LLogin.FModeComparaison, coIgnoreCase);
  EXPECT_TRUE(LLogin.MemeValeurQue("dupont"));
  EXPECT_TRUE(LLogin.MemeValeurQue(TypeLoginChiffre::Create("DUPONT")));

  const TypeMotDePasseChiffre LMotDePasse = TypeMotDePasseChiffre::Create("  Dupont ");
  EXPECT_EQ(LMotDePasse.FModeComparaison, 0);
  EXPECT_FALSE(LMotDePasse.MemeValeurQue("dupont"));
  EXPECT_TRUE(LMotDePasse.MemeValeurQue(" Dupont"));
  EXPECT_FALSE(LMotDePasse.MemeValeurQue(TypeMotDePasseChiffre::Create("dupont")));

  const TypeLoginChiffre LAutre = TypeLoginChiffre::Create("Dupont");
  EXPECT_NE(LAutre.FValeurChiffree, LLogin.FValeurChiffree);
  EXPECT_NE(LAutre.EnHexa(), LLogin.EnHexa());
  EXPECT_TRUE(LAutre.MemeValeurQue(LLogin));
  // 4 seed bytes, then the text and its filler in whole blocks of 16.
  EXPECT_EQ(TypeMotDePasseChiffre::Create("").FValeurChiffree.size(), 20u);
  EXPECT_EQ(TypeMotDePasseChiffre::Create("0123456789abcdef").FValeurChiffree.size(), 36u);
  const TypeLoginChiffre LCopie = LLogin.Dupliquer();
  EXPECT_EQ(LCopie.FValeurChiffree, LLogin.FValeurChiffree);
}

TEST(IdentifiantsChiffres, HexadecimalFormBothWaysAndRefusals) {
  const TypeLoginChiffre LLogin = TypeLoginChiffre::Create("Jérôme");
  const std::string LHexa = LLogin.EnHexa();
  EXPECT_EQ(LHexa.size(), 2 * LLogin.FValeurChiffree.size() + 8);
  EXPECT_TRUE(LHexa.ends_with("01000000")) << LHexa;
  EXPECT_TRUE(TypeMotDePasseChiffre::Create("x").EnHexa().ends_with("00000000"));
  const TypeLoginChiffre LRelu = TypeLoginChiffre::CreateHexa(LHexa);
  EXPECT_EQ(LRelu.FValeurChiffree, LLogin.FValeurChiffree);
  EXPECT_EQ(LRelu.FModeComparaison, coIgnoreCase);
  // Lower-case digits read too; the mode keeps only its two bits.
  const TypeMotDePasseChiffre LIndex = TypeMotDePasseChiffre::CreateHexa("ff030000");
  EXPECT_EQ(LIndex.FModeComparaison, KModeLoginIndex);
  EXPECT_TRUE(LIndex.FValeurChiffree.empty());
  EXPECT_EQ(TypeMotDePasseChiffre().EnHexa(), "00000000");

  for (std::string_view LMauvais : {"", "0100000", "01000000A", "0G01000000", "zz01000000", "01 000000"}) {
    try {
      TypeLoginChiffre::CreateHexa(LMauvais);
      ADD_FAILURE() << LMauvais;
    } catch (const EConvertError& E) {
      EXPECT_STREQ(E.what(), "Valeur héxadécimale incorrecte");
    }
  }
}

TEST(IdentifiantsChiffres, IndexComparersAndUnassignedValues) {
  const TypeLoginChiffre LAccent = TypeLoginChiffre::Create("Élodie");
  const TypeLoginChiffre LSimple = TypeLoginChiffre::Create("elodie");
  EXPECT_EQ(ComparerLoginsPourIndex(&LAccent, &LSimple), 0);
  EXPECT_NE(TypeLoginChiffre::Comparer(LAccent, LSimple), 0);
  const TypeLoginChiffre LVide = TypeLoginChiffre::Create("");
  EXPECT_EQ(TypeLoginChiffre::Comparer(LVide, LSimple), -1);
  EXPECT_EQ(TypeLoginChiffre::Comparer(LSimple, LVide), 1);
  EXPECT_EQ(TypeLoginChiffre::Comparer(LVide, TypeLoginChiffre::Create(" ")), 0);

  // Modes order first, the text only for equal modes.
  TypeMotDePasseChiffre LJeton = TypeMotDePasseChiffre::Create("b");
  TypeMotDePasseChiffre LJetonCasse = TypeMotDePasseChiffre::Create("a");
  LJetonCasse.FModeComparaison = coIgnoreCase;
  EXPECT_EQ(ComparerMotsDePasseAvecMode(&LJeton, &LJetonCasse), -1);
  EXPECT_EQ(ComparerMotsDePasseAvecMode(&LJetonCasse, &LJeton), 1);
  const TypeLoginChiffre LA = TypeLoginChiffre::Create("a"), LB = TypeLoginChiffre::Create("B");
  EXPECT_EQ(ComparerLoginsAvecMode(&LA, &LB), -1);

  const TypeMotDePasseChiffre LJamais1, LJamais2;
  EXPECT_TRUE(LJamais1.MemeValeurQue(LJamais2));
  AttendreDechiffrement([&] { (void)LJamais1.EnClair(); });
  AttendreDechiffrement([&] { (void)LJamais1.MemeValeurQue(LJeton); });
  TypeMotDePasseChiffre LAbime = LJeton;
  LAbime.FValeurChiffree.back() ^= 0x5A;
  AttendreDechiffrement([&] { (void)LAbime.EnClair(); });
}

// The earlier fixed forms, written as the old program did: 4 seed bytes, then UTF-16 units
// scrambled without filler.
template <size_t N>
std::array<uint32_t, N> FormeV1(std::u16string_view ATexte) {
  std::array<uint32_t, N> L{};
  auto* LOctets = reinterpret_cast<uint8_t*>(L.data());
  const uint8_t LGraine[4] = {0x11, 0x22, 0x33, 0x44};
  std::memcpy(LOctets, LGraine, 4);
  for (size_t I = 0; I < ATexte.size() && 4 + 2 * I + 1 < N * 4; ++I) {
    LOctets[4 + 2 * I] = static_cast<uint8_t>(ATexte[I]);
    LOctets[4 + 2 * I + 1] = static_cast<uint8_t>(ATexte[I] >> 8);
  }
  ChiffrerXor16(LOctets + 4, LOctets + 4, static_cast<int32_t>(N * 4 - 4), LOctets, 4);
  return L;
}

TEST(IdentifiantsChiffres, EarlierStoredFormsConvert) {
  const auto LPlein = TypeMotDePasseChiffre::DepuisV1(FormeV1<7>(u"AbcdefGhijkl"));
  EXPECT_EQ(LPlein.EnClair(), "AbcdefGhijkl");
  EXPECT_EQ(LPlein.FModeComparaison, coIgnoreCase);
  EXPECT_TRUE(LPlein.MemeValeurQue("abcdefghijkl"));
  EXPECT_EQ(TypeMotDePasseChiffre::DepuisV1(FormeV1<7>(u" mot")).EnClair(), "mot");
  EXPECT_EQ(TypeLoginChiffre::DepuisV1(FormeV1<17>(u"Jérôme")).EnClair(), "Jérôme");

  TypeMotDePasseChiffreV2 LV2{TypeMotDePasseChiffre::Create("x").FValeurChiffree, 0xFFFFFFFEu};
  const auto LDepuisV2 = TypeMotDePasseChiffre::DepuisV2(LV2);
  EXPECT_EQ(LDepuisV2.FValeurChiffree, LV2.FValeurChiffree);
  EXPECT_EQ(LDepuisV2.FModeComparaison, coIgnoreNonSpace);
}

TEST(IdentifiantsChiffres, RecordsAreDescribedInTheirFieldOrder) {
  const TInfoType& LLogin = InfoType<TypeLoginChiffre>();
  ASSERT_EQ(LLogin.Champs.size(), 2u);
  EXPECT_EQ(LLogin.Nom, "TypeLoginChiffre");
  EXPECT_EQ(LLogin.Champs[0].Nom, "FValeurChiffree");
  EXPECT_EQ(LLogin.Champs[1].Nom, "FModeComparaison");
  const TInfoType& LSecret = InfoType<TypeSecretAuthentification>();
  ASSERT_EQ(LSecret.Champs.size(), 6u);
  EXPECT_EQ(LSecret.Champs[5].Nom, "Login");
  const TInfoType& LInfos = InfoType<TypeInfosSecurisationCompte>();
  ASSERT_EQ(LInfos.Champs.size(), 17u);
  EXPECT_EQ(LInfos.Champs[16].Nom, "FJetonReconnexionDoubleAuth");
}

// "h" and the hexadecimal of the UTF-8 bytes, so that any text, the empty one too, crosses
// to the tool as one word.
std::string HexaTexte(std::string_view ATexte) { return "h" + test::Hexa(TypeOctets(ATexte.begin(), ATexte.end())); }

// The fingerprints, the reproducible random, PIN fingerprints and the hexadecimal forms,
// recomputed by Python's standard library from the clear texts.
TEST(IdentifiantsChiffresOutil, FingerprintsAndFormsMatchAnIndependentComputation) {
  const std::vector<std::string> LMotsDePasse = {"", "Été à Noël", "ıİ istanbul İSTANBUL", "Straße",
                                                 "clé😀 ok", "  Mot De Passe  ", "ÀÉÎÕÜ ñ ç"};
  const TRef<IChiffreur> LChiffreur = TChiffreurAES128::Create("clé de la base", KModeCBC);
  std::string LLignes;
  for (const std::string& P : LMotsDePasse) {
    const TypeMotDePasseChiffre LMdp = TypeMotDePasseChiffre::Create(P);
    const TypeMotDePasseChiffre LAlea = NouvelAleaMotDePasse();
    TypeSecretAuthentification LConverti;
    TypeMotDePasseChiffre LProjete = LMdp;
    LProjete.FModeComparaison = coIgnoreCase;
    LConverti.Convertir(TypeLoginChiffre::Create("x"), LProjete, true, false, 0, 4000000000u);
    TypeGestionDoubleAuthentification LPin;
    const std::string LCodePin = P.empty() ? "0000" : P;
    LPin.AffecterCodePIN(TypeChaineChiffree::Create(LCodePin, LChiffreur), LChiffreur, false);
    const TypeLoginChiffre LLogin = TypeLoginChiffre::Create(P);
    LLignes += HexaTexte(P) + " " + HexaTexte(LAlea.EnClair()) + " " +
               CalculerEmpreinteMotDePasse(LMdp, LAlea, false).EnClair() + " " +
               CalculerEmpreinteMotDePasse(LMdp, LAlea, true).EnClair() + " " + LConverti.Alea_.EnClair() + " " +
               LConverti.EmpreinteNumerique_.EnClair() + " " + HexaTexte(LCodePin) + " " +
               HexaTexte(LPin.Alea_.Valeur(LChiffreur)) + " " + LPin.EmpreinteCodePIN.Valeur(LChiffreur) + " " +
               test::Hexa(LLogin.FValeurChiffree) + " " + LLogin.EnHexa() + " " + LMdp.EnHexa() + "\n";
    // The other way: the form the tool writes reads back to the same bytes.
    EXPECT_EQ(TypeLoginChiffre::CreateHexa(LLogin.EnHexa()).FValeurChiffree, LLogin.FValeurChiffree);
  }
  const std::string LScript = R"PY(
import sys, hashlib, unicodedata
def norm(p):
    p = p.replace('\u0131', 'i').replace('\u0130', 'I')
    p = unicodedata.normalize('NFD', p)
    p = ''.join(c for c in p if not '\u0300' <= c <= '\u036f')
    return unicodedata.normalize('NFC', p).lower()
texte = lambda h: bytes.fromhex(h[1:]).decode()
sha = lambda t: hashlib.sha256(t.encode()).hexdigest().upper()
for ligne in sys.stdin:
    c = ligne.split()
    p = texte(c[0]).strip(' '); alea = texte(c[1])
    assert len(alea) == 38 and alea[0] == '{' and alea[-1] == '}', alea
    assert c[2] == sha(alea + p), ('exacte', p)
    assert c[3] == sha(alea + norm(p)), ('normalisee', p)
    alea_conv = hashlib.md5(('4000000000-' + p).encode()).hexdigest().upper()
    assert c[4] == alea_conv, ('alea', p)
    assert c[5] == (sha(alea_conv + norm(p)) if p else sha(alea_conv)), ('convertie', p)
    pin = texte(c[6]).strip(' '); alea_pin = texte(c[7])
    assert len(alea_pin) == 20 and c[8] == sha(alea_pin + pin), ('pin', p)
    assert c[10] == c[9].upper() + (1).to_bytes(4, 'little').hex().upper(), ('login', p)
    assert c[11].endswith('00000000') and len(c[11]) == len(c[10])
print('ok')
)PY";
  const std::string LFichier = ::testing::TempDir() + "verif_empreintes_" + std::to_string(getpid()) + ".py";
  std::ofstream(LFichier) << LScript;
  const std::string LSortie = test::EnTexte(test::ExecuterOutil("python3 " + LFichier, TypeOctets(LLignes.begin(), LLignes.end())));
  std::remove(LFichier.c_str());
  EXPECT_EQ(LSortie, "ok\n");
}

}  // namespace
}  // namespace qv
