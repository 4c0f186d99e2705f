#include "core/base/vocabulary/Http.h"

#include <gtest/gtest.h>

#include "core/serialisation/InfoType.h"

namespace qv {
namespace {

TEST(Http, ElementJSON) {
  const TypeElementJSON LInit = TypeElementJSON::Init();
  EXPECT_EQ(LInit.Genre, -1);
  EXPECT_EQ(LInit.Position, -1);
  TypeElementJSON L = TypeElementJSON::Create(12, txsMotifAnnulation);
  const TypeElementJSON LCopie = L.SetLibelle("Grève").SetGenre(3);
  EXPECT_EQ(L.Genre, -1);  // the first setter changed L itself, the second only its copy
  EXPECT_EQ(L.Libelle, "Grève");
  EXPECT_EQ(LCopie.Genre, 3);
  EXPECT_EQ(L.SetGenre(4).Genre, 4);
  EXPECT_EQ(L.Genre, 4);
  EXPECT_EQ(GenreTableElementJSON(L), txsMotifAnnulation);
  EXPECT_EQ(InfoType<TypeTableXiSerialisationHttp>().Noms.size(), 87u);
  EXPECT_EQ(InfoType<TypeTableXiSerialisationHttp>().Noms[86], "txsModeleDocument");
  EXPECT_EQ(static_cast<int>(txtSaisieEleveContact), 78);
}

TEST(Http, Textes) {
  EXPECT_EQ(HttpVariableEnChaine(TypeHttpEnsembleCardinal), "TypeHttpChampsDeBits");
  EXPECT_EQ(HttpVariableEnChaine(TypeHttpHtml), "TypeHttpHtml");
  EXPECT_EQ(HttpVariableEnChaine(TypeHttpIP), "");
  EXPECT_EQ(HttpVariableEnChaine(TypeHttpAlignment_Inutilise), "");
  EXPECT_EQ(GenreAffichePanneauEnChaine(gap_SalleNom), "gap_SalleLibelle");
  EXPECT_EQ(GenreAffichePanneauEnChaine(gap_Enseignant), "gap_Enseignant");
  EXPECT_EQ(JeuxCouleurPoliceEnChaine(jcp_TexteBlancFondNoir), "Texte blanc sur fond noir");
  EXPECT_EQ(AlignementLogoEnChaine(alDroit), "à droite");
  EXPECT_EQ(OrigineCreationAutorisationProfesseurEnChaine(OCAPr_Pre_Profil1), "Prédéfini");
}

TEST(Http, Themes) {
  using A = TypeThemeCouleurAvant2023;
  EXPECT_EQ(TTheme::ThemeCouleurDepuisAvant2023(A::Emeraude), TypeThemeCouleur::Bleu);
  EXPECT_EQ(TTheme::ThemeCouleurDepuisAvant2023(A::Feuille), TypeThemeCouleur::Vert);
  EXPECT_EQ(TTheme::ThemeCouleurDepuisAvant2023(A::Chocolat), TypeThemeCouleur::Jaune);
  EXPECT_EQ(TTheme::ThemeCouleurDepuisAvant2023(A::BleuCanard), TypeThemeCouleur::Turquoise);
  EXPECT_EQ(TTheme::NomTheme(TypeThemeCouleur::Vert), "");
  EXPECT_EQ(TTheme::NomThemeComplet(TypeThemeCouleur::Turquoise), "Turquoise");
  EXPECT_EQ(TTheme::NomThemeComplet(static_cast<TypeThemeCouleur>(9)), "");
  const TJeuxCouleurs LBordeaux = TTheme::ThemeToJeuxCouleurs(TypeThemeCouleur::Bordeaux);
  EXPECT_EQ(LBordeaux.CouleurMoyen, 0x5F33B9u);  // #B9335F, red in the low byte
  EXPECT_EQ(TTheme::ThemeToJeuxCouleurs(static_cast<TypeThemeCouleur>(6)).CouleurClaire,
            TTheme::ThemeToJeuxCouleurs(TypeThemeCouleur::Bleu).CouleurClaire);
}

}  // namespace
}  // namespace qv
