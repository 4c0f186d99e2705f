#include "core/crypto/Chiffreur.h"

#include <gtest/gtest.h>

#include "core/crypto/Empreintes.h"
#include "core/crypto/OutilExterne_test.h"
#include "core/crypto/ParametresCles.h"

namespace qv {
namespace {

using test::ExecuterOutil;
using test::Hexa;

TypeOctets Octets(std::string_view ATexte) { return TypeOctets(ATexte.begin(), ATexte.end()); }

TypeOctets OctetsGuid(const TGUID& AGuid) {
  const auto* P = reinterpret_cast<const uint8_t*>(&AGuid);
  return TypeOctets(P, P + 16);
}

TypeOctets Suite(size_t ATaille) {
  TypeOctets LOctets(ATaille);
  for (size_t I = 0; I < ATaille; ++I) LOctets[I] = static_cast<uint8_t>(I * 31 + 7);
  return LOctets;
}

const TypeOctets KCle = Suite(16);

TEST(ChiffreurAES, SizeAfterEncipheringRoundsUpWithAWholePaddingBlock) {
  const struct {
    int32_t Claire, Aes;
  } LCas[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {4096, 4112}};
  TRef<IChiffreur> LRc4 = TChiffreurRC4::Create();
  for (const auto& C : LCas) {
    EXPECT_EQ(TChiffreurAES::TailleApresChiffrementAES(C.Claire), C.Aes) << C.Claire;
    EXPECT_EQ(LRc4->TailleApresChiffrement(C.Claire), C.Claire);
  }
  EXPECT_THROW(TChiffreurAES::TailleApresChiffrementAES(-1), EExceptionChiffrement);
  EXPECT_THROW(TChiffreurAES::TailleApresChiffrementAES(INT32_MAX - 3), EExceptionChiffrement);
}

TEST(ChiffreurAES, InteroperatesWithOpensslEnc) {
  TRef<IChiffreur> LChiffreur = CreerChiffreurCanal(KCle);
  const TypeOctets LIV = Suite(16 + 3);
  LChiffreur->SetIV(TypeOctets(LIV.begin() + 3, LIV.end()));
  const std::string LParametres = " -aes-128-cbc -K " + Hexa(KCle) + " -iv " + Hexa(TypeOctets(LIV.begin() + 3, LIV.end()));
  for (size_t LTaille : {0, 1, 15, 16, 33, 1000}) {
    const TypeOctets LClair = Suite(LTaille);
    const TypeOctets LChiffre = LChiffreur->Chiffrer(LClair);
    EXPECT_EQ(ExecuterOutil("openssl enc -d" + LParametres, LChiffre), LClair) << LTaille;
    const TypeOctets LParOpenssl = ExecuterOutil("openssl enc -e" + LParametres, LClair);
    EXPECT_EQ(LParOpenssl, LChiffre) << LTaille;
    EXPECT_EQ(LChiffreur->Dechiffrer(LParOpenssl), LClair) << LTaille;
  }
}

TEST(ChiffreurAES, EveryCallRestartsFromTheVector) {
  TRef<IChiffreur> LChiffreur = TChiffreurAES128::Create("phrase", KModeCBC);
  EXPECT_EQ(LChiffreur->GetIV(), TypeOctets(16, 0));
  const TypeOctets LPremier = LChiffreur->Chiffrer(std::string_view("même texte"));
  EXPECT_EQ(LChiffreur->Chiffrer(std::string_view("même texte")), LPremier);
  LChiffreur->SetIV(Suite(16));
  EXPECT_NE(LChiffreur->Chiffrer(std::string_view("même texte")), LPremier);
  EXPECT_EQ(LChiffreur->GetIV(), Suite(16));
  EXPECT_THROW(LChiffreur->SetIV(Suite(15)), EExceptionChiffrement);

  const TypeOctets LVide = LChiffreur->Chiffrer(TypeOctets{});
  EXPECT_EQ(LVide.size(), 16u);
  TypeOctets LClair{1, 2, 3};
  EXPECT_TRUE(LChiffreur->TryDechiffrer(LVide, LClair));
  EXPECT_TRUE(LClair.empty());
}

TEST(ChiffreurAES, FailuresAreFalseOrTheCipherException) {
  TRef<IChiffreur> LChiffreur = TChiffreurAES128::Create("phrase", KModeCBC);
  TypeOctets LResultat{9};
  EXPECT_FALSE(LChiffreur->TryDechiffrer(TypeOctets{}, LResultat));
  EXPECT_TRUE(LResultat.empty());
  try {
    LChiffreur->Dechiffrer(TypeOctets{});
    ADD_FAILURE();
  } catch (const EExceptionChiffrement& E) {
    EXPECT_STREQ(E.what(), "Échec de l'opération de chiffrement");
    EXPECT_EQ(E.Code(), 0u);
  }

  const TypeOctets LClair = Suite(20);
  TypeOctets LDestination(33);
  for (int32_t LTaille : {31, 33})
    EXPECT_THROW(LChiffreur->ChiffrerBuffer(LClair.data(), 20, LDestination.data(), LTaille), EExceptionChiffrement);

  const TypeOctets LChiffre = LChiffreur->Chiffrer(LClair);
  EXPECT_FALSE(TChiffreurAES128::Create("autre phrase", KModeCBC)->TryDechiffrer(LChiffre, LResultat));
  EXPECT_FALSE(LChiffreur->TryDechiffrer(TypeOctets(LChiffre.begin(), LChiffre.end() - 1), LResultat));
  TypeOctets LAbime = LChiffre;
  LAbime.back() ^= 0x55;
  EXPECT_FALSE(LChiffreur->TryDechiffrer(LAbime, LResultat));
  // A refused text leaves the reused context fit for the next one.
  EXPECT_EQ(LChiffreur->Dechiffrer(LChiffre), LClair);
  EXPECT_THROW(TChiffreurAES128::CreateDepuisCle(TGUID{}, 2), EExceptionChiffrement);
}

TEST(ChiffreurAES, KeysFromTextGuidBytesAndChannelMaterial) {
  EXPECT_EQ(TChiffreurAES128::Create("clé", KModeCBC)->GetCle(), TChiffreurAES128::Create("clé", KModeCBC)->GetCle());
  EXPECT_EQ(TChiffreurAES128::Create("clé", KModeCBC)->GetCle(), OctetsGuid(CalculerMd5Chaine("clé")));
  EXPECT_NE(TChiffreurAES128::Create("clé ", KModeCBC)->GetCle(), TChiffreurAES128::Create("clé", KModeCBC)->GetCle());

  const TGUID LGuid = TGUID::De("{01020304-0506-0708-090A-0B0C0D0E0F10}");
  EXPECT_EQ(TChiffreurAES128::CreateDepuisCle(LGuid, KModeCBC)->GetCle(),
            (TypeOctets{4, 3, 2, 1, 6, 5, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16}));

  EXPECT_FALSE(CreerChiffreurCanal({}));
  EXPECT_EQ(CreerChiffreurCanal(KCle)->GetCle(), KCle);
  for (size_t LTaille : {15, 17}) {
    const TypeOctets LMateriel = Suite(LTaille);
    TRef<IChiffreur> LCanal = CreerChiffreurCanal(LMateriel);
    EXPECT_EQ(LCanal->GetCle(), OctetsGuid(CalculerMd5Octets(LMateriel)));
    EXPECT_EQ(LCanal->GetMode(), KModeCBC);
    EXPECT_EQ(LCanal->GetTailleIV(), 16);
  }
  EXPECT_NE(TChiffreurAES128::CreateCleAleatoire(KModeCBC)->GetCle(),
            TChiffreurAES128::CreateCleAleatoire(KModeCBC)->GetCle());
}

TEST(ChiffreurAES, DefaultChannelKeyIsASetting) {
  const TypeParametresCles LAvant = ParametresCles();
  EXPECT_EQ(CreerChiffreurCanalParDefaut()->GetCle(), OctetsGuid(LAvant.CleCanalParDefaut));
  TypeParametresCles LAutres = LAvant;
  LAutres.CleCanalParDefaut = TGUID::De("{11111111-2222-3333-4444-555555555555}");
  DefinirParametresCles(LAutres);
  EXPECT_EQ(CreerChiffreurCanalParDefaut()->GetCle(), OctetsGuid(LAutres.CleCanalParDefaut));
  DefinirParametresCles(LAvant);
}

TEST(ChiffreurRC4, PublishedVectors) {
  const struct {
    std::string_view Cle, Clair, Chiffre;
  } LCas[] = {{"Key", "Plaintext", "bbf316e8d940af0ad3"},
              {"Wiki", "pedia", "1021bf0420"},
              {"Secret", "Attack at dawn", "45a01f645fc35b383552544b9bf5"}};
  for (const auto& C : LCas) {
    TypeOctets LSortie(C.Clair.size());
    AppliquerRC4(reinterpret_cast<const uint8_t*>(C.Cle.data()), C.Cle.size(), C.Clair.data(), LSortie.data(),
                 LSortie.size());
    EXPECT_EQ(Hexa(LSortie), C.Chiffre) << C.Cle;
  }
  // 128-bit key 01 02 … 10, keystream from offset 0 (RFC 6229).
  TypeOctets LCle(16);
  for (size_t I = 0; I < 16; ++I) LCle[I] = static_cast<uint8_t>(I + 1);
  TRef<IChiffreur> LRc4 = TChiffreurRC4::CreateDepuisCle(LCle);
  EXPECT_EQ(Hexa(LRc4->Chiffrer(TypeOctets(16, 0))), "9ac7cc9a609d1ef7b2932899cde41b97");
}

TEST(ChiffreurRC4, WholeMessagesAndSizeChecks) {
  TRef<IChiffreur> LRc4 = TChiffreurRC4::CreateDepuisChaine("clé");
  EXPECT_EQ(LRc4->GetCle(), OctetsGuid(CalculerMd5Chaine("clé")));
  EXPECT_EQ(LRc4->GetMode(), 0u);
  EXPECT_EQ(LRc4->GetTailleIV(), 0);
  EXPECT_TRUE(LRc4->GetIV().empty());
  const TypeOctets LClair = Octets("texte à cacher");
  const TypeOctets LChiffre = LRc4->Chiffrer(LClair);
  EXPECT_EQ(LRc4->Chiffrer(LClair), LChiffre);
  EXPECT_EQ(LRc4->Dechiffrer(LChiffre), LClair);
  TypeOctets LDestination(LClair.size() + 1);
  EXPECT_THROW(LRc4->ChiffrerBuffer(LClair.data(), static_cast<int32_t>(LClair.size()), LDestination.data(),
                                    static_cast<int32_t>(LDestination.size())),
               EExceptionChiffrement);
  EXPECT_THROW(TChiffreurRC4::CreateDepuisCle(Suite(15)), EExceptionChiffrement);
}

}  // namespace
}  // namespace qv
