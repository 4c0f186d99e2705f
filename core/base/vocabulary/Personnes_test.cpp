#include "core/base/vocabulary/Personnes.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Personnes, Textes) {
  EXPECT_EQ(GenresContactEnChaine({}), "Responsable entreprise, Maitre / Tuteur, Chargé de contrat");
  EXPECT_EQ(GenresContactEnChaine({TGC_ChargeContrat}), "Chargé de contrat");
  EXPECT_EQ(GenresContactEnChaine({TGC_ChargeContrat, TGC_Responsable}), "Responsable entreprise, Chargé de contrat");
  struct Cas {
    const char* Texte;
    TypeGenreClassePrepa Attendu;
  };
  for (const Cas& C : {Cas{"", GCP_Sans}, Cas{"rien", GCP_Sans}, Cas{"Littéraire", GCP_Litteraire},
                       Cas{"Economique", GCP_Economique}, Cas{"littéraire", GCP_Sans}})
    EXPECT_EQ(ChaineEnGenreClassePrepa(C.Texte), C.Attendu) << C.Texte;
  for (auto V : {GCP_Scientifique, GCP_Economique, GCP_Litteraire})
    EXPECT_EQ(ChaineEnGenreClassePrepa(GenreClassePrepaEnChaine(V)), V);
  EXPECT_EQ(RangEtablissementEnChaine(0), "Principal");
  EXPECT_EQ(RangEtablissementEnChaine(1), "Secondaire");
  EXPECT_EQ(RangEtablissementEnChaine(2), "");
  EXPECT_EQ(RangEtablissementEnChaine(-1), "");
  EXPECT_EQ(GenreEchangeInternationalEnChaine(GEI_Sans), "-");
  EXPECT_EQ(AutorisationsIndividuEnChaine({AI_DiffusionPhotoAutorisee}), "Diffusion photo autorisée");
  EXPECT_EQ(AutorisationsIndividuEnChaine({}), "");
  EXPECT_EQ(TypeContratAlternanceEnChaine(TCA_Autre), "Autre contrat");
  EXPECT_EQ(GenreDiplomeBACEnChaine(GDB_EQUIVAL), "Équivalence");
}

TEST(Personnes, Enregistrements) {
  TypeParametrageGenererOral L;
  L.Assign(12, ro_aleatoire);
  EXPECT_TRUE(L.NumeroOralDetail == 12 && L.RepartitionOral == ro_aleatoire);
  EXPECT_EQ(static_cast<int>(MNP_Civ), 27);
  EXPECT_EQ(static_cast<int>(TypeSaisieEleveEnEntrepriseRefEtapeEcran::FormulaireValide), 7);
}

}  // namespace
}  // namespace qv
