#include "core/crypto/ChaineChiffree.h"

#include <gtest/gtest.h>

#include "core/base/Encodage.h"
#include "core/crypto/ChiffrementXor16.h"
#include "core/crypto/ParametresCles.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Enregistrement.h"
#include "core/serialisation/InfoChamp.h"
#include "core/serialisation/SerialisateurParametreTableau.h"

namespace qv {
namespace essai_chaine_chiffree {
struct TypeContact {
  uint32_t Ident = 0;
  TypeChaineChiffree Nom;
};
QV_ENREGISTREMENT(TypeContact, Ident, Nom)
}  // namespace essai_chaine_chiffree

namespace {

TypeOctets OctetsGuid(const TGUID& AGuid) {
  const auto* P = reinterpret_cast<const uint8_t*>(&AGuid);
  return TypeOctets(P, P + 16);
}

class ChaineChiffree : public ::testing::Test {
protected:
  TRef<IChiffreur> FChiffreur = TChiffreurAES128::Create("clé de la base", KModeCBC);
  TRef<IChiffreur> FAucun;
};

TEST_F(ChaineChiffree, BlankTextsGiveEmptyValuesWithoutTheCipher) {
  for (std::string_view LBlanc : {"", "  ", " \t\r\n "}) {
    const TypeChaineChiffree LVide = TypeChaineChiffree::Create(LBlanc, FChiffreur);
    EXPECT_TRUE(LVide.IsEmpty());
    EXPECT_EQ(LVide.Valeur(FAucun), "");
  }
  EXPECT_EQ(TypeChaineChiffree::Create("  Dupont\t", FChiffreur).Valeur(FChiffreur), "Dupont");
  EXPECT_EQ(TypeChaineChiffree::Create("Zoé 😀", FChiffreur).Valeur(FChiffreur), "Zoé 😀");
}

TEST_F(ChaineChiffree, EqualTextsDifferWhenStoredAndCompareByCase) {
  const TypeChaineChiffree A = TypeChaineChiffree::Create("Dupont", FChiffreur);
  const TypeChaineChiffree B = TypeChaineChiffree::Create("Dupont", FChiffreur);
  EXPECT_NE(A.ValeurChiffree(), B.ValeurChiffree());
  EXPECT_TRUE(A.MemeValeurQue(B, FChiffreur));
  EXPECT_TRUE(A.MemeValeurExacteQue(B, FChiffreur));

  const TypeChaineChiffree LMinuscules = TypeChaineChiffree::Create("dupont", FChiffreur);
  EXPECT_NE(TypeChaineChiffree::ComparerExactement(A, LMinuscules, FChiffreur), 0);
  EXPECT_EQ(TypeChaineChiffree::Comparer(A, LMinuscules, FChiffreur), 0);
  EXPECT_TRUE(A.MemeValeurQue("  DUPONT ", FChiffreur));
  EXPECT_FALSE(A.MemeValeurQue("Dupond", FChiffreur));
  EXPECT_EQ(TypeChaineChiffree::Comparer(A, TypeChaineChiffree::Create("Martin", FChiffreur), FChiffreur), -1);
}

TEST_F(ChaineChiffree, SharedBytesCompareWithoutDeciphering) {
  const TypeChaineChiffree A = TypeChaineChiffree::Create("Dupont", FChiffreur);
  const TypeChaineChiffree LCopie = A;
  // No cipher: any deciphering would raise.
  EXPECT_EQ(TypeChaineChiffree::ComparerExactement(A, LCopie, FAucun), 0);
  EXPECT_EQ(TypeChaineChiffree::Comparer(TypeChaineChiffree(), TypeChaineChiffree(), FAucun), 0);
  const TypeChaineChiffree LMemesOctets = TypeChaineChiffree::CreateValChiffree(A.ValeurChiffree());
  EXPECT_THROW(TypeChaineChiffree::ComparerExactement(A, LMemesOctets, FAucun), Exception);
  EXPECT_EQ(TypeChaineChiffree::ComparerExactement(A, LMemesOctets, FChiffreur), 0);
}

// CBC carries no integrity: a damaged block or a wrong key ends in valid padding about once
// in 256, and then deciphers to other bytes.
void AttendreEchecOuAutreTexte(const TypeChaineChiffree& AValeur, const TRef<IChiffreur>& AChiffreur) {
  try {
    EXPECT_NE(AValeur.Valeur(AChiffreur), "Dupont");
  } catch (const EExceptionChiffrement&) {
  }
}

TEST_F(ChaineChiffree, DamagedValuesRaiseTheCipherException) {
  TypeOctets LOctets = TypeChaineChiffree::Create("Dupont", FChiffreur).ValeurChiffree();
  LOctets.back() ^= 0x5A;
  AttendreEchecOuAutreTexte(TypeChaineChiffree::CreateValChiffree(LOctets), FChiffreur);
  EXPECT_THROW(TypeChaineChiffree::CreateValChiffree(TypeOctets(15, 1)).Valeur(FChiffreur), EExceptionChiffrement);
  // Deciphers, but to fewer bytes than the random prefix.
  EXPECT_THROW(TypeChaineChiffree::CreateValChiffree(FChiffreur->Chiffrer(TypeOctets{1, 2})).Valeur(FChiffreur),
               EExceptionChiffrement);
  AttendreEchecOuAutreTexte(TypeChaineChiffree::CreateValChiffree(LOctets), TChiffreurAES128::Create("x", KModeCBC));
}

// Clear bytes that are not UTF-8 (a damaged or foreign value) decipher to text in which each
// ill-formed sequence is one U+FFFD: the field stays a valid string for every reader.
TEST_F(ChaineChiffree, ClearBytesThatAreNotUtf8GiveReplacementCharacters) {
  const struct {
    std::string Clair;
    std::string Texte;
  } LCas[] = {
      {"Du\xFFpont", "Du\uFFFDpont"},
      {"Zo\xC3", "Zo\uFFFD"},                       // cut inside a character
      {"\xED\xA0\x80x", "\uFFFD\uFFFD\uFFFDx"},     // an encoded surrogate
      {"\xF0\x9F\x98", "\uFFFD"},                  // the start of an emoji
      {"\xC0\xAF", "\uFFFD\uFFFD"},                 // overlong "/"
      {"Zoé 😀", "Zoé 😀"},
  };
  for (const auto& C : LCas) {
    TypeOctets LClair{9, 8, 7, 6};
    LClair.insert(LClair.end(), C.Clair.begin(), C.Clair.end());
    const std::string LTexte = TypeChaineChiffree::CreateValChiffree(FChiffreur->Chiffrer(LClair)).Valeur(FChiffreur);
    EXPECT_EQ(LTexte, C.Texte) << C.Clair;
    EXPECT_TRUE(EstUtf8Valide(LTexte)) << C.Clair;
  }
}

class ChiffreurBase : public ::testing::Test {
protected:
  static TypeInfosChiffrementBase InfosLues(const TypeInfosChiffrementBase& ANouvelles) {
    return TypeInfosChiffrementBase::Create(ANouvelles.GetCleAESChiffreeAEcrire(),
                                            ANouvelles.GetVecteurInitialisationChiffreAEcrire(), false);
  }
  TRef<IChiffreurBase> FBase = Creer<TChiffreurBase>();
};

TEST_F(ChiffreurBase, NoCipherUntilTheKeyDescriptionIsGiven) {
  for (auto LAppel : {+[](IChiffreurBase& B) { B.Chiffrer({1}); }, +[](IChiffreurBase& B) { B.Dechiffrer({1}, 0); }}) {
    try {
      LAppel(*FBase);
      ADD_FAILURE();
    } catch (const Exception& E) {
      EXPECT_STREQ(E.what(), "Chiffreur non assigné");
    }
  }
  EXPECT_FALSE(FBase->GetChiffreur(0));
  EXPECT_FALSE(FBase->GetChiffreur(2));
}

TEST_F(ChiffreurBase, KeyMaterialIsScrambledAndBuildsTheCipher) {
  const TypeInfosChiffrementBase LNouvelles = TypeInfosChiffrementBase::Create({}, {}, true);
  ASSERT_EQ(LNouvelles.FCleAESChiffreeNouvelle.size(), 36u);
  ASSERT_EQ(LNouvelles.FVecteurInitialisationChiffreNouveau.size(), 36u);
  const TypeOctets LMateriel = DechiffrerOctetsXor16(LNouvelles.FCleAESChiffreeNouvelle);
  const TypeOctets LVecteur = DechiffrerOctetsXor16(LNouvelles.FVecteurInitialisationChiffreNouveau);
  ASSERT_EQ(LMateriel.size(), 16u);

  EXPECT_FALSE(FBase->SetInfosChiffrement(InfosLues(LNouvelles)));
  EXPECT_EQ(FBase->GetChiffreur(0), FBase->GetChiffreur(1));
  TRef<IChiffreur> LAttendu = TChiffreurAES128::CreateDepuisOctets(LMateriel, KModeCBC);
  LAttendu->SetIV(LVecteur);
  EXPECT_EQ(FBase->GetChiffreur(1)->GetCle(), LAttendu->GetCle());
  EXPECT_EQ(FBase->GetChiffreur(1)->GetIV(), LVecteur);
  const TypeOctets LClair{1, 2, 3};
  EXPECT_EQ(FBase->Chiffrer(LClair), LAttendu->Chiffrer(LClair));
  EXPECT_EQ(FBase->Dechiffrer(LAttendu->Chiffrer(LClair), 0), LClair);

  const TypeInfosChiffrementBase LAbimees = TypeInfosChiffrementBase::Create(TypeOctets(36, 0), TypeOctets(36, 0), false);
  try {
    FBase->SetInfosChiffrement(LAbimees);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "Erreur de déchiffrement.");
  }
}

TEST_F(ChiffreurBase, KeyChangeReEnciphersFieldsUntilItEnds) {
  const TypeInfosChiffrementBase LAnciennes = TypeInfosChiffrementBase::Create({}, {}, true);
  FBase->SetInfosChiffrement(InfosLues(LAnciennes));
  TRef<IChiffreur> LAncien = FBase->GetChiffreur(1);
  TypeZudChaineChiffree LZud;
  LZud.DepuisChaineChiffree(TypeChaineChiffree::Create("12 rue des Lilas", LAncien));

  const TypeInfosChiffrementBase LChangement = TypeInfosChiffrementBase::Create(
      LAnciennes.GetCleAESChiffreeAEcrire(), LAnciennes.GetVecteurInitialisationChiffreAEcrire(), true);
  EXPECT_EQ(LChangement.GetCleAESChiffreeAEcrire(), LChangement.FCleAESChiffreeNouvelle);
  EXPECT_TRUE(FBase->SetInfosChiffrement(LChangement));
  EXPECT_TRUE(FBase->GetChangementCle());
  TRef<IChiffreur> LNouveau = FBase->GetChiffreur(1);
  EXPECT_NE(LNouveau->GetCle(), LAncien->GetCle());

  const TypeChaineChiffree LConvertie = LZud.EnChaineChiffree(FBase);
  EXPECT_NE(LConvertie.ValeurChiffree(), LZud.FValeurChiffree);
  EXPECT_EQ(LConvertie.Valeur(LNouveau), "12 rue des Lilas");
  EXPECT_EQ(TypeZudChaineChiffree{}.EnChaineChiffree(FBase).IsEmpty(), true);

  FBase->TerminerChangementCle();
  EXPECT_FALSE(FBase->GetChangementCle());
  EXPECT_FALSE(FBase->GetChiffreur(0));
  EXPECT_EQ(FBase->Dechiffrer(LConvertie.ValeurChiffree(), 0), LNouveau->Dechiffrer(LConvertie.ValeurChiffree()));
  // Outside a key change the stored bytes are taken as they are.
  TypeZudChaineChiffree LEcrite;
  LEcrite.DepuisChaineChiffree(LConvertie);
  EXPECT_EQ(LEcrite.EnChaineChiffree(FBase).ValeurChiffree(), LConvertie.ValeurChiffree());
}

TEST_F(ChiffreurBase, LegacyKeyComesFromTheSettings) {
  const TypeInfosChiffrementBase LInfos = TypeInfosChiffrementBase::CreateDepuisGuids(false);
  EXPECT_TRUE(LInfos.FInstancierChiffreurDepuisGuid);
  EXPECT_FALSE(LInfos.FCleAESChiffreeNouvelle.empty());
  EXPECT_TRUE(FBase->SetInfosChiffrement(LInfos));
  EXPECT_FALSE(FBase->GetInfosChiffrement().FInstancierChiffreurDepuisGuid);
  TRef<IChiffreur> LHerite = FBase->GetChiffreur(0);
  EXPECT_EQ(LHerite->GetCle(), OctetsGuid(ParametresCles().CleBaseHeritee));
  EXPECT_EQ(LHerite->GetIV(), OctetsGuid(ParametresCles().VecteurBaseHerite));
}

TEST_F(ChiffreurBase, ReadCheckOptionRaisesOnBadFieldsAtOnce) {
  FBase->SetInfosChiffrement(InfosLues(TypeInfosChiffrementBase::Create({}, {}, true)));
  TypeZudChaineChiffree LAbimee;
  LAbimee.FValeurChiffree = TypeOctets(32, 7);
  EXPECT_NO_THROW(LAbimee.EnChaineChiffree(FBase));
  DefinirVerifierDechiffrementALaLecture(true);
  EXPECT_THROW(LAbimee.EnChaineChiffree(FBase), EExceptionChiffrement);
  DefinirVerifierDechiffrementALaLecture(false);
}

using TFormateur = std::unique_ptr<TBinaryFormatter, TLibererObjet>;

TypeOctets Octets(const std::string& A) { return TypeOctets(A.begin(), A.end()); }

TypeZudTelephoneChiffre LireTelephone(const TypeOctets& AOctets) {
  TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  TFormateur F{Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false)};
  return TypeZudTelephoneChiffre::Lire(*F);
}

TEST(ZudChaineChiffree, ByteFormsThroughTheFormatterAndTruncatedInput) {
  TypeZudTelephoneChiffre LTelephone;
  LTelephone.Indicatif.FValeurChiffree = {1, 2, 3};
  LTelephone.Numero.FValeurChiffree = TypeOctets(32, 9);
  TFormateur F{Creer<TBinaryFormatter>()};
  LTelephone.Ecrire(*F);
  const TypeOctets LOctets = Octets(static_cast<TFluxMemoire&>(F->GetStream()).EnChaine());
  // The same bytes as the formatter's own byte arrays: signed 32-bit length, then the bytes.
  TFormateur LReference{Creer<TBinaryFormatter>()};
  LReference->EcrireBytes(LTelephone.Indicatif.FValeurChiffree);
  LReference->EcrireBytes(LTelephone.Numero.FValeurChiffree);
  EXPECT_EQ(LOctets, Octets(static_cast<TFluxMemoire&>(LReference->GetStream()).EnChaine()));
  ASSERT_EQ(LOctets.size(), 4u + 3 + 4 + 32);
  EXPECT_EQ(TypeOctets(LOctets.begin(), LOctets.begin() + 7), (TypeOctets{3, 0, 0, 0, 1, 2, 3}));
  EXPECT_EQ(TypeOctets(LOctets.begin() + 7, LOctets.begin() + 11), (TypeOctets{32, 0, 0, 0}));

  const TypeZudTelephoneChiffre LLu = LireTelephone(LOctets);
  EXPECT_EQ(LLu.Indicatif.FValeurChiffree, LTelephone.Indicatif.FValeurChiffree);
  EXPECT_EQ(LLu.Numero.FValeurChiffree, LTelephone.Numero.FValeurChiffree);

  for (size_t LCoupe : {size_t{0}, size_t{3}, size_t{6}, LOctets.size() - 1})
    EXPECT_THROW(LireTelephone(TypeOctets(LOctets.begin(), LOctets.begin() + LCoupe)), EReadError) << LCoupe;
  EXPECT_THROW(LireTelephone(TypeOctets{0xFF, 0xFF, 0xFF, 0xFF, 1}), EReadError);
}

TEST_F(ChiffreurBase, EncipheredPhoneNumberInInternationalForm) {
  FBase->SetInfosChiffrement(InfosLues(TypeInfosChiffrementBase::Create({}, {}, true)));
  TypeZudTelephoneChiffre LTelephone;
  LTelephone.Indicatif.DepuisChaineChiffree(TypeChaineChiffree::Create("33", FBase->GetChiffreur(1)));
  LTelephone.Numero.DepuisChaineChiffree(TypeChaineChiffree::Create("06 12 34 56 78", FBase->GetChiffreur(1)));
  EXPECT_EQ(LTelephone.ToString(FBase), "+33612345678");
}

class TComparateurEssai : public TComparateurChaineChiffree_ {
public:
  explicit TComparateurEssai(TRef<IChiffreur> AChiffreur) : FChiffreur(std::move(AChiffreur)) {}
  TRef<IChiffreur> GetChiffreur() override { return FChiffreur; }

private:
  TRef<IChiffreur> FChiffreur;
};

TEST_F(ChaineChiffree, ComparerUsesTheSubclassCipher) {
  // Field descriptions hold it as an untyped comparer; the last reference frees it.
  const TRef<IComparateurNonType> LComparateur = InterfaceDe<IComparateurNonType>(Creer<TComparateurEssai>(FChiffreur));
  ASSERT_TRUE(LComparateur);
  const TypeChaineChiffree A = TypeChaineChiffree::Create("abc", FChiffreur);
  const TypeChaineChiffree B = TypeChaineChiffree::Create("ABD", FChiffreur);
  EXPECT_EQ(LComparateur->Comparer(&A, &B), -1);
  EXPECT_EQ(LComparateur->Comparer(&B, &A), 1);
}

// Its bytes hold a shared pointer, not the value: a record field of this type is known to
// the field descriptions (without comparer: the holder gives one), and parameter
// serialisers refuse it instead of copying or dropping it.
TEST(ChaineChiffreeDecrite, ChampReconnuSansComparateurNiSerialisateurDeParametre) {
  using essai_chaine_chiffree::TypeContact;
  const auto LInfos = TInfosChamps::CreerInfosChamps<TypeContact>();
  const TInfoChamp* LNom = LInfos->GetInfoChamp("Nom");
  ASSERT_TRUE(LNom);
  EXPECT_EQ(LNom->TypeInfo(), &InfoType<TypeChaineChiffree>());
  EXPECT_EQ(LNom->Offset(), static_cast<int32_t>(offsetof(TypeContact, Nom)));
  EXPECT_EQ(LNom->Size(), static_cast<int32_t>(sizeof(TypeChaineChiffree)));
  EXPECT_FALSE(LNom->Comparateur());
  EXPECT_FALSE(SerialisateurDepuisType(InfoType<TypeChaineChiffree>()));
  try {
    SerialisateurDepuisType(InfoType<TypeContact>());
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "Pas de sérialisateur pour le champ Nom");
  }
}

}  // namespace
}  // namespace qv
