#include <gtest/gtest.h>

#include "core/base/vocabulary/Notation.h"
#include "core/base/vocabulary/Questionnaire.h"

namespace qv {
namespace {

TEST(Notation, TextesEtEnregistrements) {
  const auto LOptions = TypeOptionsAffichageService::Create(true);
  EXPECT_TRUE(LOptions.AfficherSousServices && LOptions.AfficherMatieresSousServices && LOptions.PublierNotes);
  EXPECT_FALSE(TypeOptionsAffichageService::Create(false).AfficherProfService);
  EXPECT_EQ(CategorieReferentielCompetencesEnChaine(CR_Autre), "Autre");
  EXPECT_EQ(CategorieReferentielCompetencesEnChaine(static_cast<TypeCategorieReferentielCompetences>(5)), "Autre");
  EXPECT_EQ(OptionsServiceEnseignementEnChaine({}), "");
  EXPECT_EQ(OptionsServiceEnseignementEnChaine({TOSE_PeuImporteEnseignant}), "Peu importe enseignant");
  EXPECT_EQ(NatureRelationServiceEnseignementRessourceEnChaine(NRSER_Occasionnel), "Occasionnelle");
  EXPECT_EQ(NatureRelationServiceEnseignementRessourceEnChaine(static_cast<TypeNatureRelationServiceEnseignementRessource>(2)),
            "Inconnue");
  EXPECT_EQ(OrigineCreationDecisionCompetenceEnChaine(OCDC_ArticleSupplementaire), "");
  EXPECT_EQ(GenreDocJointEnChaine(DocJointPedagogique), "Pedagogique");
  EXPECT_EQ(GenreApportEnChaine(ApportModule), "ApportModule");
  EXPECT_EQ(GenreMaquetteEnChaine(GM_ReleveDeCompetences), "Relevé périodique de compétences");
  const auto LVisio = TypeCreationContexteVisio::Create(GCV_Programme, 4, {CCV_FournisseurDocument});
  EXPECT_TRUE(LVisio.GenreContexte == GCV_Programme && LVisio.NumeroContexte == 4 &&
              LVisio.Caracteristiques.Contient(CCV_FournisseurDocument));
}

TEST(Questionnaire, GenreDesQuestions) {
  struct Cas {
    const char* Type;
    const char* Cloze;
    TypeGenreExerciceDeQuestionnaire Attendu;
  };
  for (const Cas& C : {Cas{"essay", "", GEQ_Essay}, Cas{"description", "", GEQ_Essay},
                       Cas{"multichoice", "", GEQ_SingleChoice}, Cas{"cloze", "variable", GEQ_ClozeVariable},
                       Cas{"cloze", "fixed", GEQ_ClozeFixed}, Cas{"cloze", "Fixed", GEQ_ClozeField},
                       Cas{"truefalse", "variable", GEQ_TrueFalse}, Cas{"Essay", "", GEQ_Inconnu},
                       Cas{"", "", GEQ_Inconnu}})
    EXPECT_EQ(ChaineEnGenreExerciceDeQuestionnaire(C.Type, C.Cloze), C.Attendu) << C.Type << "/" << C.Cloze;
}

TEST(Questionnaire, ParametresEtEtats) {
  const TypeParametresQCM L = ParametresQCMDepuisAvant2022({PQCM_MelangerLesChoix_old});
  EXPECT_EQ(L, TypeParametresQCM{PQCM_MelangerLesChoix});
  EXPECT_EQ(TMethodesEnsembleParametresQCM::EnsembleVersCardinal(L), 4u);
  const auto LTous = ParametresQCMDepuisAvant2022(TypeParametresQCMAvant2022TVL2023QV::Tout());
  EXPECT_EQ(TMethodesEnsembleParametresQCM::EnsembleVersCardinal(LTous), 0x7Fu);
  EXPECT_EQ(EtatsExecutionQCMAvecCopie(), TypeEtatsExecutionQCMPourRepondant::Tout() - TypeEtatsExecutionQCMPourRepondant{EQR_ARefaire});
  EXPECT_EQ(DebutPublicationSondageEnChaine(static_cast<TypeDebutPublicationSondage>(3)), "indéfinie");
  EXPECT_EQ(DureePublicationSondageEnChaine(DUS_DernierCours), "Jusqu'au dernier cours");
  EXPECT_EQ(ModaliteReponseQuestionSondageEnChaine(static_cast<TypeModaliteReponseQuestionSondage>(2)), "Inconnue");
  EXPECT_EQ(DiffusionQCMEnChaine(DQCM_Etablissement), "Bibliothèque");
}

}  // namespace
}  // namespace qv
