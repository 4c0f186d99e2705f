#include "core/base/vocabulary/Cours.h"

#include <gtest/gtest.h>

#include "core/serialisation/InfoType.h"

namespace qv {
namespace {

using E = TypeEtatCours;

TEST(Cours, EtatPrioritaire) {
  struct Cas {
    E A, B, Attendu;
  };
  for (const Cas& C : {Cas{E::Pose, E::APoser, E::APoser}, Cas{E::APoser, E::Pose, E::APoser},
                       Cas{E::EnEchec, E::APoser, E::EnEchec}, Cas{E::Impose, E::TjsPose, E::TjsPose}})
    EXPECT_EQ(EtatCoursPrioritaire(C.A, C.B), C.Attendu);
  // Equal priorities: the second argument, told apart here by an out-of-range twin.
  EXPECT_EQ(EtatCoursPrioritaire(static_cast<E>(7), static_cast<E>(9)), static_cast<E>(9));
}

TEST(Cours, Libelles) {
  EXPECT_EQ(EtatCoursEnLibelle(E::APoser, false), "Non placé");
  EXPECT_EQ(EtatCoursEnLibelle(E::APoser, true),
            "Non placé\r\n\r\nPour les cours mobiles/cumulables, QUORVANTELLIS considère que les séances non placées "
            "auront lieu sur les premières semaines du potentiel.");
  EXPECT_EQ(EtatCoursEnLibelle(E::Pose, true), "Placé");
  EXPECT_EQ(EtatCoursEnChaine(E::TjsPose), "Toujours posé");
  EXPECT_EQ(GenreProtectionAccesEnChaine(GPA_Personnalise), "Personnalise");
  EXPECT_EQ(NatureSuccessionCoursEnChaine(static_cast<TypeNatureSuccessionCours>(2)), "Indéfinie");
  EXPECT_EQ(RaisonEchecEnChaine(TypeRaisonEchec::DebordementDelaiSemaineSite), "DebordementDelaiSemaineSite");
  EXPECT_EQ(GenreActivationEnChaine(TypeGenreActivation::SurRecreations), "SurRecreations");
  EXPECT_EQ(EnsembleCompactabiliteEnChaine({TypeGenreCompactabilite::NonEvaluable, TypeGenreCompactabilite::NonIdentique}),
            "NonIdentique, NonEvaluable");
  EXPECT_EQ(GenrePlageHoraireEnChaine(PH_ApresMidi), "Après-midi");
}

TEST(Cours, OccupationFusionEtEnregistrements) {
  TypeOccupation L{{7}};
  InitialiserOccupation(L, 0, 3);
  EXPECT_EQ(L, (TypeOccupation{{0, 0, 0}}));
  InitialiserOccupation(L, 2, 0);
  EXPECT_EQ(L, (TypeOccupation{{}, {}, {}}));
  InitialiserOccupation(L, -1, 4);
  EXPECT_TRUE(L.empty());
  EXPECT_TRUE(FusionCoursPossible(0b11));
  EXPECT_FALSE(FusionCoursPossible(0b101));
  EXPECT_TRUE(FusionCoursPossible(1u << 13));
  EXPECT_FALSE(FusionCoursPossible(1u << 12));
  EXPECT_TRUE(TypeAffOperationBase::Init().OperationReussie);
  EXPECT_EQ(TypeModifiant::Create(dmParent, 8).Numero, 8u);
  EXPECT_EQ(TotalDecompteSeances({3, 4}), 7);
  EXPECT_EQ(TMethodesEnsembleNatureCours::EnsembleVersCardinal({nc_CoursAnnule}), 2u);
  EXPECT_EQ(InfoType<TypeOperationUtilisateur>().Noms.size(), 97u);
  EXPECT_EQ(InfoType<TypeOperationUtilisateur>().Noms[29], "To_CoursAjoutRessource");
  EXPECT_EQ(static_cast<int>(TO_CoursReferenceExterne), 96);
}

}  // namespace
}  // namespace qv
