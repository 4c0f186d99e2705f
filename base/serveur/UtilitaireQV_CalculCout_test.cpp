#include "base/serveur/UtilitaireQV_CalculCout.h"

#include <gtest/gtest.h>

#include "base/serveur/UtilitairesEssai_test.h"

namespace qv {
namespace {
using namespace essai_utilitaires;

// A teacher with an own rate of 40 in a course of weeks 1 and 2, 3 places long (1.5 hours a
// week with 2 places an hour) with a class; a TD group with a rate of 55 for that teacher.
struct CalculCout : ::testing::Test, TBaseUtilitairesEssai {
  uint32_t F40 = Cout(40), F55 = Cout(55);
  uint32_t FProf = Ressource(Professeur, F40);
  uint32_t FClasse = Ressource(Classe), FTD = Ressource(TD), FSalle = Ressource(Salle);
  uint32_t FCours = Cours(TypeDomaine::De({1, 2}), 0, 3);
  TypeOptionsArrondiDuree FOptions;

  CalculCout() {
    Relation(FProf, FCours, TypeDomaine::De({1, 2}));
    Relation(FClasse, FCours, TypeDomaine::De({1, 2}));
    Relation(FSalle, FCours, TypeDomaine::De({1, 2}));
    CoutProfesseur(FProf, FTD, F55);
  }
  double CoutCours(uint32_t ACours, TypeDomaine ADomaine, bool& ASansCout, bool& AAvecArrondi) {
    return TUtilitaireQV_CalculCout::CoutDuProfesseurPourLeCours(B, ACours, ADomaine, FProf, ASansCout, FOptions, AAvecArrondi);
  }
};

TEST_F(CalculCout, HeuresRepartiesEtTarifLePlusCherDeChaqueSemaine) {
  bool LSansCout = false, LAvecArrondi = true;
  // Without engine, the teacher counts the course's whole length: 2 × 40 × 1.5.
  EXPECT_DOUBLE_EQ(CoutCours(FCours, TypeDomaine::De({1, 2, 3}), LSansCout, LAvecArrondi), 120);
  EXPECT_FALSE(LSansCout);
  EXPECT_FALSE(LAvecArrondi);
  // The TD group joins in week 2 at 55: the dearer rate counts that week.
  Relation(FTD, FCours, TypeDomaine::De({2}));
  EXPECT_DOUBLE_EQ(CoutCours(FCours, TypeDomaine::De({1, 2}), LSansCout, LAvecArrondi), 40 * 1.5 + 55 * 1.5);
  // Over week 2 alone.
  EXPECT_DOUBLE_EQ(CoutCours(FCours, TypeDomaine::De({2}), LSansCout, LAvecArrondi), 55 * 1.5);
  // Outside the course's weeks: nothing, without division.
  EXPECT_DOUBLE_EQ(CoutCours(FCours, TypeDomaine::De({5}), LSansCout, LAvecArrondi), 0);
  EXPECT_TRUE(LSansCout);
}

TEST_F(CalculCout, SansTarifEtSansRelationUnique) {
  bool LSansCout = false, LAvecArrondi = false;
  // A promotion without rate for a teacher without rate: nothing, and no rate found.
  const uint32_t LProf = Ressource(Professeur);
  const uint32_t LCours = Cours(TypeDomaine::De({1, 2}), 0, 3);
  Relation(LProf, LCours, TypeDomaine::De({1, 2}));
  Relation(FClasse, LCours, TypeDomaine::De({1}));
  EXPECT_DOUBLE_EQ(TUtilitaireQV_CalculCout::CoutDuProfesseurPourLeCours(B, LCours, TypeDomaine::De({1, 2}), LProf, LSansCout,
                                                                         FOptions, LAvecArrondi),
                   0);
  EXPECT_TRUE(LSansCout);
  // A promotion without rate does not lower the others: the TD's 55 holds in week 1.
  const uint32_t LCoursTD = Cours(TypeDomaine::De({1}), 0, 2);
  Relation(FProf, LCoursTD, TypeDomaine::De({1}));
  Relation(FTD, LCoursTD, TypeDomaine::De({1}));
  const uint32_t LClasseSansTarif = Ressource(Classe);
  CoutProfesseur(FProf, LClasseSansTarif, 0);
  Relation(LClasseSansTarif, LCoursTD, TypeDomaine::De({1}));
  EXPECT_DOUBLE_EQ(CoutCours(LCoursTD, TypeDomaine::De({1}), LSansCout, LAvecArrondi), 55);
  EXPECT_FALSE(LSansCout);
  // A teacher twice in a course (two relations): no single relation, no cost.
  Relation(FProf, FCours, TypeDomaine::De({2}), 2);
  EXPECT_DOUBLE_EQ(CoutCours(FCours, TypeDomaine::De({1, 2}), LSansCout, LAvecArrondi), 0);
  EXPECT_TRUE(LSansCout);
}

TEST_F(CalculCout, SurLeDomaineAvecLeMoteur) {
  TRef<TMoteurEssai> LMoteur = InstallerMoteur();
  std::vector<TypeDomaine> LDomainesDemandes;
  // The engine's duration: 2 hours a week, rounded for the course of weeks 3 and 4.
  const uint32_t LCoursArrondi = Cours(TypeDomaine::De({3, 4}), 10, 2);
  LMoteur->FDuree = [&](uint32_t, uint32_t ACours, const TypeDomaine& D, bool& AAvecArrondi) {
    LDomainesDemandes.push_back(D);
    AAvecArrondi = ACours == LCoursArrondi;
    return D.NombreCycles() * 2.0 / 24;
  };
  Relation(FProf, LCoursArrondi, TypeDomaine::De({3, 4}));
  // A course to place counts over its potential weeks; a parent course does not count.
  const uint32_t LAPoser = Cours(TypeDomaine::De({6}), 0, 2, TypeParenteCours::CoursSimple, TypeEtatCours::APoser);
  Relation(FProf, LAPoser, TypeDomaine::De({6}));
  const uint32_t LPere = Cours(TypeDomaine::De({1}), 0, 2, TypeParenteCours::CoursPere);
  Relation(FProf, LPere, TypeDomaine::De({1}));
  const uint32_t LCoursDejaFini = Cours(TypeDomaine::De({20}), 0, 2);
  Relation(FProf, LCoursDejaFini, TypeDomaine::De({20}));

  bool LSansCout = false, LAvecArrondi = false;
  const double L = TUtilitaireQV_CalculCout::CoutDeLEnseignantSurLeDomaine(B, FProf, TypeDomaine::De({1, 2, 3, 4, 5, 6}), FOptions,
                                                                           LAvecArrondi, LSansCout);
  // Weeks 1, 2, 3, 4 and 6 at the teacher's 40, 2 hours each.
  EXPECT_DOUBLE_EQ(L, 5 * 40 * 2);
  EXPECT_TRUE(LAvecArrondi);
  EXPECT_FALSE(LSansCout);
  EXPECT_EQ(LDomainesDemandes,
            (std::vector<TypeDomaine>{TypeDomaine::De({1, 2}), TypeDomaine::De({3, 4}), TypeDomaine::De({6})}));
  // A teacher without any rate: 0 and no rate.
  const uint32_t LProf = Ressource(Professeur);
  Relation(LProf, FCours, TypeDomaine::De({1}));
  EXPECT_DOUBLE_EQ(TUtilitaireQV_CalculCout::CoutDeLEnseignantSurLeDomaine(B, LProf, TypeDomaine::De({1, 2}), FOptions, LAvecArrondi,
                                                                           LSansCout),
                   0);
  EXPECT_TRUE(LSansCout);
  EXPECT_FALSE(LAvecArrondi);
}

}  // namespace
}  // namespace qv
