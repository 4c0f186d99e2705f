#include "base/serveur/TachesClotureAutomatique.h"

#include <gtest/gtest.h>

#include "base/serveur/BaseQVEssai_test.h"
#include "base/serveur/ServicesEssai_test.h"
#include "model/domains/Calendrier.h"

namespace qv {
namespace {

using essai_serveur::TBaseQVEssai;
using essai_serveur::TServicesClotureEssai;

constexpr double KMinute = 1.0 / 1440;

// A planning base with its stored base, its closing services on a proxy list, and a base
// file to read again (the end of the reading programs the tasks).
class TachesCloture : public ::testing::Test {
protected:
  void SetUp() override {
    FFichier = FDossier.Nom("Base");
    {
      TBaseQVEssai LModele;
      ASSERT_EQ(LModele.CreerBase(FFichier), nullptr);
    }
    FServices = essai_serveur::SuivreServicesCloture(FBase.B());
    // A year that starts on the Monday 2026-09-07 and covers the dates of the cases.
    FBase.T().FParametresTemps->SetPremierLundiDeLAnnee(EncoderDate(2026, 9, 7));
  }
  void TearDown() override {
    FBase.B().Desabonner(FServices.Get());
    FixerMaintenant(std::nullopt);
  }
  void Lire() { ASSERT_EQ(FBase.Lire(FFichier), nullptr); }
  // The base's clock at that moment, and a pass of every task of the base.
  void A(TDateTime AMoment) {
    FixerMaintenant(AMoment);
    for (TTachePlanifiee* T : FTaches) T->Declencher();
  }
  template <class T>
  T* Tache() {
    T* L = Creer<T>(FBase.T(), FBase.B(), nullptr);
    FTaches.push_back(L);
    return L;
  }

  essai_serveur::TDossierEssai FDossier{"taches_cloture"};
  std::string FFichier;
  TBaseQVEssai FBase;
  TRef<TServicesClotureEssai> FServices;
  std::vector<TTachePlanifiee*> FTaches;
};

TEST_F(TachesCloture, PeriodicClosingsStartAtTheEndOfTheReading) {
  const TDateTime L1007 = EncoderDate(2026, 10, 14) + 10 * 60 * KMinute + 7 * KMinute;
  FixerMaintenant(L1007);
  Tache<TTacheClotureAutomatiqueCopieQCM>();
  Tache<TTacheClotureAutomatiqueDeclarationAbsence>();
  Tache<TTacheClotureAutomatiquePeriodeNotation>();
  A(L1007 + 60 * KMinute);
  EXPECT_EQ(FServices->Appels(), "") << "inactive until the base is read";
  FixerMaintenant(L1007);
  Lire();
  EXPECT_EQ(FServices->Appels(), "periodes ") << "the grading periods close at the end of the reading";
  FServices->Vider();
  struct TCas {
    double Minutes;
    const char* Appels;
  };
  for (const TCas C : {TCas{4.9, ""}, {5, "absences "}, {10, "absences "}, {15, "qcm absences "}, {16, ""},
                       {30, "qcm absences "}}) {
    A(L1007 + C.Minutes * KMinute);
    EXPECT_EQ(FServices->Appels(), C.Appels) << C.Minutes;
    FServices->Vider();
  }
  // The grading periods: each day at midnight.
  A(EncoderDate(2026, 10, 14) + 1 - KMinute / 60);
  EXPECT_EQ(FServices->Appels().find("periodes"), std::string::npos);
  A(EncoderDate(2026, 10, 15));
  EXPECT_NE(FServices->Appels().find("periodes"), std::string::npos);
  FServices->Vider();
  A(EncoderDate(2026, 10, 16) + 0.5);
  EXPECT_NE(FServices->Appels().find("periodes"), std::string::npos);
}

// The weekly closing follows "CLOTUREAUTO": switched on, it closes at once and next on a Monday
// at the same time of day; switched off, it stops.
TEST_F(TachesCloture, WeeklyClosingFollowsItsParameter) {
  TTacheClotureAutomatique* T = Tache<TTacheClotureAutomatique>();
  Lire();
  EXPECT_FALSE(T->GetActive());
  EXPECT_EQ(FServices->Appels(), "");
  struct TCas {
    int Jour;  // of October 2026: the 14th is a Wednesday, the 12th a Monday
    int LundiSuivant;
  };
  for (const TCas C : {TCas{14, 19}, {12, 19}}) {
    FBase.T().FParametresTemps->SetClotureAutomatique(false);
    FServices->Vider();
    const TDateTime L = EncoderDate(2026, 10, C.Jour) + 10.0 / 24;
    FixerMaintenant(L);
    FBase.T().FParametresTemps->SetClotureAutomatique(true);
    EXPECT_EQ(FServices->Appels(), "semaines ") << C.Jour;
    EXPECT_TRUE(T->GetActive());
    EXPECT_NEAR(T->ProchaineExecution(), EncoderDate(2026, 10, C.LundiSuivant) + 10.0 / 24, 1e-7) << C.Jour;
  }
  FServices->Vider();
  A(EncoderDate(2026, 10, 19) + 10.0 / 24);
  A(EncoderDate(2026, 10, 26) + 10.0 / 24);
  EXPECT_EQ(FServices->Appels(), "semaines semaines ");
  FServices->Vider();
  FBase.T().FParametresTemps->SetClotureAutomatique(false);
  EXPECT_FALSE(T->GetActive());
  A(EncoderDate(2026, 11, 2) + 10.0 / 24);
  EXPECT_EQ(FServices->Appels(), "") << "switched off, it does not run";
}

// A base read with the closing on runs one closing at once.
TEST_F(TachesCloture, ReadingABaseWithTheClosingOnRunsIt) {
  {
    TBaseQVEssai LModele;
    ASSERT_EQ(LModele.CreerBase(FFichier), nullptr);
    LModele.T().FParametresTemps->SetClotureAutomatique(true);
    ASSERT_EQ(LModele.Enregistrer(), nullptr);
  }
  TTacheClotureAutomatique* T = Tache<TTacheClotureAutomatique>();
  FixerMaintenant(EncoderDate(2026, 10, 14) + 0.5);
  Lire();
  EXPECT_TRUE(T->GetActive());
  EXPECT_EQ(FServices->Appels(), "semaines ");
}

// A closing that raises is journalled with the task's name, and the next run still comes.
TEST_F(TachesCloture, ARaisingServiceKeepsTheNextRuns) {
  essai_serveur::TJournalExceptionsEssai LJournal;
  const TDateTime L = EncoderDate(2026, 10, 14) + 0.5;
  FixerMaintenant(L);
  Tache<TTacheClotureAutomatiqueCopieQCM>();
  Lire();
  FServices->FEchec = true;
  A(L + 15 * KMinute);
  EXPECT_EQ(LJournal.Lignes(), "TTacheClotureAutomatiqueCopieQCM.Executer: clôture refusée\n");
  FServices->FEchec = false;
  A(L + 30 * KMinute);
  EXPECT_EQ(FServices->Appels(), "qcm ");
}

// Without the service on the base, the task journals the missing service and goes on.
TEST_F(TachesCloture, AMissingServiceIsJournalled) {
  essai_serveur::TJournalExceptionsEssai LJournal;
  FBase.B().Desabonner(FServices.Get());
  FixerMaintenant(EncoderDate(2026, 10, 14));
  Tache<TTacheClotureAutomatiquePeriodeNotation>();
  Lire();
  EXPECT_NE(LJournal.Lignes().find("TTacheClotureAutomatiquePeriodeNotation.Executer: Service non recensé"),
            std::string::npos);
}

}  // namespace
}  // namespace qv
