#include "core/crypto/ChiffreurDefiLogin.h"

#include <gtest/gtest.h>

#include "core/crypto/OutilExterne_test.h"

namespace qv {
namespace {

using test::EnTexte;
using test::ExecuterOutil;
using test::Hexa;

TypeOctets Octets(std::string_view A) { return TypeOctets(A.begin(), A.end()); }
const TypeMotDePasseChiffre KEmpreinte =
    TypeMotDePasseChiffre::Create("0F1E2D3C4B5A69788796A5B4C3D2E1F00F1E2D3C4B5A69788796A5B4C3D2E1F0");

TEST(ChiffreurDefiLogin, CleDeLoginIgnoreCasseEtAccents) {
  const TGUID L = TChiffreurDefiLoginVexor::GetCleAESAvecLogin(TypeLoginChiffre::Create("Élodie.Martin"));
  EXPECT_EQ(L, TChiffreurDefiLoginVexor::GetCleAESAvecLogin(TypeLoginChiffre::Create("elodie.MARTIN")));
  EXPECT_NE(L, TChiffreurDefiLoginVexor::GetCleAESAvecLogin(TypeLoginChiffre::Create("elodie.martine")));
}

TEST(ChiffreurDefiLogin, CleAvecEmpreinteSuitLeModeDuLogin) {
  // The default login mode ignores case only: accents keep two logins apart.
  const auto Cle = [](std::string_view ALogin) {
    const TypeLoginChiffre L = TypeLoginChiffre::Create(ALogin);
    return TChiffreurDefiLoginVexor::GetCleAESAvecLoginEtEmpreinte(L, L.FModeComparaison, KEmpreinte);
  };
  EXPECT_EQ(Cle("Hélène"), Cle("HÉLÈNE"));
  EXPECT_NE(Cle("Hélène"), Cle("Helene"));
  // The same login under the empty mode keeps case.
  const TypeLoginChiffre L = TypeLoginChiffre::Create("Hélène");
  EXPECT_NE(TChiffreurDefiLoginVexor::GetCleAESAvecLoginEtEmpreinte(L, 0, KEmpreinte), Cle("hélène"));
  EXPECT_NE(Cle("Hélène"), TChiffreurDefiLoginVexor::GetCleAESAvecLogin(L));
}

// The keys are the MD5 digests of the pass phrases, and the cipher is plain AES-128-CBC with a
// zero vector: Python's hashlib and openssl give the same bytes.
TEST(ChiffreurDefiLogin, ClesEtChiffrementSelonOutilsIndependants) {
  const TypeLoginChiffre LLogin = TypeLoginChiffre::Create("Jérôme.Dupré");
  const std::string LEmpreinte = KEmpreinte.EnClair();
  const TGUID LCleLogin = TChiffreurDefiLoginVexor::GetCleAESAvecLogin(LLogin);
  const TGUID LCleEmpreinte = TChiffreurDefiLoginVexor::GetCleAESAvecLoginEtEmpreinte(LLogin, LLogin.FModeComparaison, KEmpreinte);
  const auto Octets16 = [](const TGUID& G) { return TypeOctets(reinterpret_cast<const uint8_t*>(&G), reinterpret_cast<const uint8_t*>(&G) + 16); };
  const std::string LPython =
      "python3 -c \"import hashlib,sys; d=sys.stdin.buffer.read().decode('utf-8'); "
      "print(hashlib.md5(('|'+d.split(chr(10))[0]+'|').encode('utf-8')).hexdigest()); "
      "print(hashlib.md5(('|'+d.split(chr(10))[1]+'#'+d.split(chr(10))[2]+'|').encode('utf-8')).hexdigest())\"";
  const std::string LSortie = EnTexte(ExecuterOutil(LPython, Octets("jerome.dupre\njérôme.dupré\n" + LEmpreinte)));
  EXPECT_EQ(LSortie, Hexa(Octets16(LCleLogin)) + "\n" + Hexa(Octets16(LCleEmpreinte)) + "\n");

  const TypeOctets LDefi = Octets("défi de connexion, 33 octets !!");
  const TypeOctets LChiffre = TChiffreurDefiLoginVexor::CreateAvecLoginEtEmpreinte(LLogin, KEmpreinte)->Chiffrer(LDefi);
  const std::string LParametres = " -aes-128-cbc -K " + Hexa(Octets16(LCleEmpreinte)) + " -iv 00000000000000000000000000000000";
  EXPECT_EQ(ExecuterOutil("openssl enc -d" + LParametres, LChiffre), LDefi);
  TypeOctets LClair;
  EXPECT_TRUE(TChiffreurDefiLoginVexor::CreateAvecLoginEtEmpreinte(LLogin, KEmpreinte)
                  ->TryDechiffrer(ExecuterOutil("openssl enc -e" + LParametres, LDefi), LClair));
  EXPECT_EQ(LClair, LDefi);
}

TEST(ChiffreurDefiLogin, ReponseAuDefi) {
  const TypeLoginChiffre LLogin = TypeLoginChiffre::Create("paul");
  auto LChiffreur = TChiffreurDefiLoginVexor::CreateAvecLogin(LLogin);
  const TypeOctets LDefi = Octets("0123456789abcdef0123");
  TypeOctets LPrefixe(LDefi.begin(), LDefi.end() - 1), LPlus = LDefi;
  LPlus.push_back('!');
  EXPECT_TRUE(LChiffreur->TryDechiffrementDefi(LDefi, LChiffreur->Chiffrer(LDefi)));
  EXPECT_FALSE(LChiffreur->TryDechiffrementDefi(LDefi, LChiffreur->Chiffrer(LPrefixe)));
  EXPECT_FALSE(LChiffreur->TryDechiffrementDefi(LDefi, LChiffreur->Chiffrer(LPlus)));
  EXPECT_FALSE(LChiffreur->TryDechiffrementDefi(LDefi, {}));
  // Another user's key: refused without an exception, as are damaged bytes.
  const TypeOctets LAutre = TChiffreurDefiLoginVexor::CreateAvecLogin(TypeLoginChiffre::Create("pierre"))->Chiffrer(LDefi);
  EXPECT_FALSE(LChiffreur->TryDechiffrementDefi(LDefi, LAutre));
  TypeOctets LClair{1, 2};
  EXPECT_FALSE(LChiffreur->TryDechiffrer(TypeOctets(17, 3), LClair));
  EXPECT_TRUE(LClair.empty());
}

TEST(ChiffreurDefiLogin, LoginIlisibleRefuse) {
  EXPECT_THROW(TChiffreurDefiLoginVexor::CreateAvecLogin(TypeLoginChiffre{}), std::exception);
  EXPECT_THROW(TChiffreurDefiLoginVexor::CreateAvecLoginEtEmpreinte(TypeLoginChiffre::Create("a"), TypeMotDePasseChiffre{}),
               std::exception);
}

}  // namespace
}  // namespace qv
