// Postal addresses between their stored form and their form in memory: enciphered lines kept
// as they are, place, country and province as idents in the file and numbers in memory, a
// missing article reported and read as 0.
#include <gtest/gtest.h>

#include "base/planning/BaseXiQVEssai_test.h"
#include "base/stored/ZudHelperQV_Adresse.h"
#include "base/tables/TableQV_Lieu.h"
#include "base/tables/TableQV_Pays.h"
#include "base/tables/TableQV_Province.h"

namespace qv::essai_base_qv {
namespace {

TEST(AdresseZudHelper, AllerEtRetourParIdents) {
  TComposantsEssai LComposants;
  TBasePropre B = CreerBase(LComposants);
  const TypeInfosChiffrementBase LCle = TypeInfosChiffrementBase::Create({}, {}, true);
  B->ChiffreurBase()->SetInfosChiffrement(
      TypeInfosChiffrementBase::Create(LCle.GetCleAESChiffreeAEcrire(), LCle.GetVecteurInitialisationChiffreAEcrire(), false));
  TXiPays& P = *B->Table<TXiPays>();
  TXiLieu& L = *B->Table<TXiLieu>();
  TXiProvince& R = *B->Table<TXiProvince>();
  // Numbers and idents apart: the first articles are deleted and their numbers reused.
  P.Supprimer(std::vector<uint32_t>{P.Ajouter(TypePays{0, "XX", "Ancien", ""})});
  const uint32_t LPays = P.Ajouter(TypePays{0, "FR", "France", "française"});
  const uint32_t LLieu = L.Ajouter(TypeLieu{0, "29019", LPays, "Brest"});
  const uint32_t LProvince = R.Ajouter(TypeProvince{0, "Finistère"});
  const TRef<IChiffreur> C = B->ChiffreurBase()->GetChiffreur(KGenreChiffreurEcriture);

  TypeAdresse A;
  A.Adresse1 = TypeChaineChiffree::Create("12 rue des Lilas", C);
  A.CodePostal = TypeChaineChiffree::Create("29200", C);
  A.Ville = LLieu;
  A.NumeroPays = LPays;
  A.NumeroProvince = LProvince;
  TypeZudAdresse Z;
  EXPECT_EQ(TAdresseZudHelper::AdresseToZudAdresse(*B, L, A, Z).Get(), nullptr);
  EXPECT_EQ(Z.IdentPays, P.IdentDeNumero(LPays));
  EXPECT_NE(Z.IdentPays, LPays);
  EXPECT_EQ(Z.IdentLieu, L.IdentDeNumero(LLieu));
  EXPECT_EQ(Z.Adresse1.FValeurChiffree, A.Adresse1.ValeurChiffree());

  TypeAdresse LRelue;
  EXPECT_EQ(TAdresseZudHelper::ZudAdresseToAdresse(*B, L, Z, LRelue).Get(), nullptr);
  EXPECT_EQ(LRelue, A);
  EXPECT_EQ(LRelue.Adresse1.Valeur(C), "12 rue des Lilas");

  // A province that is no longer there: 0, and said so; the rest is read.
  Z.IdentProvince = 999;
  TRef<IResultat> LErreur = TAdresseZudHelper::ZudAdresseToAdresse(*B, L, Z, LRelue);
  ASSERT_NE(LErreur.Get(), nullptr);
  EXPECT_NE(TexteCompletResultat(LErreur.Get(), false, " | ").find("IDENT = 999"), std::string::npos);
  EXPECT_EQ(LRelue.NumeroProvince, 0u);
  EXPECT_EQ(LRelue.Ville, LLieu);
}

}  // namespace
}  // namespace qv::essai_base_qv
