#include "core/base/vocabulary/AutorisationProfesseur.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qv {
namespace {

// The 23 switches of the current "Autre" section, in field order.
std::vector<bool> Interrupteurs(const TypeAutorisationProfesseurAutre& A) {
  static_assert(sizeof(TypeAutorisationProfesseurAutre) == 23);
  bool L[23];
  std::memcpy(L, &A, sizeof L);
  return std::vector<bool>(L, L + 23);
}

TEST(AutorisationProfesseur, ConversionAutre) {
  const auto L2021 = Interrupteurs(TypeAutorisationProfesseurAutre_Avant2021_0{}.Convert());
  for (size_t I = 0; I < 23; ++I) EXPECT_EQ(L2021[I], I >= 13) << I;
  TypeAutorisationProfesseurAutre_Avant2023_0 L2023;
  L2023.AccederLimiteProfesseurDePromotion = true;
  L2023.EDTSalles = true;
  const auto LConverti = L2023.Convert();
  EXPECT_TRUE(LConverti.AccederLimiteProfesseurDePromotion && LConverti.EDTSalles && LConverti.VoirInfosResponsables);
  EXPECT_FALSE(LConverti.EDTMatieres);
}

TEST(AutorisationProfesseur, ConversionRubriques) {
  TypeRubriqueAutorisationProfesseur_Avant2021_0_0 L2021;
  L2021.Absence.AutoriserSaisieSurAbsenceSecretaire = true;
  L2021.Cours.AutoriserSuppressionCours = true;
  L2021.Notation.SaisieNotes = true;
  const auto R2021 = L2021.Convert();
  EXPECT_TRUE(R2021.Acces);
  EXPECT_FALSE(R2021.Absence.AutoriserSaisie || R2021.Absence.AutoriserSaisieSurAbsenceSecretaire);
  EXPECT_TRUE(R2021.Cours.AutoriserSuppressionCours && !R2021.Cours.AutoriserSuppressionCoursUniquementCreateur);
  EXPECT_TRUE(R2021.Notation.SaisieNotes);
  EXPECT_TRUE(R2021.Communication.ConsulterInfosSondages && R2021.Communication.SaisirInfosSondages);
  EXPECT_FALSE(R2021.Stage.ListeStagiaires);

  TypeRubriqueAutorisationProfesseur_Avant2022_0_2 L2022;
  L2022.Absence.AutoriserSaisieSurAbsenceSecretaire = true;
  L2022.Communication.SaisirInfosSondages = true;
  const auto R2022 = L2022.Convert();
  EXPECT_FALSE(R2022.Acces || R2022.Absence.AutoriserSaisieSurAbsenceSecretaire || R2022.Stage.ListeStagiaires);
  EXPECT_TRUE(R2022.Communication.SaisirInfosSondages && !R2022.Communication.ConsulterInfosSondages);

  TypeRubriqueAutorisationProfesseur_Avant2023_0_0 L2023;
  L2023.Stage.ListeStagiaires = true;
  L2023.Absence.AutoriserSaisieSurAbsenceSecretaire = true;
  const auto R2023 = L2023.Convert();
  EXPECT_TRUE(R2023.Stage.ListeStagiaires && R2023.Absence.AutoriserSaisieSurAbsenceSecretaire);
  EXPECT_TRUE(R2023.Autre.EleveSexe);
}

}  // namespace
}  // namespace qv
