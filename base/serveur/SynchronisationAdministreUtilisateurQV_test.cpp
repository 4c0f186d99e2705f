#include "base/serveur/SynchronisationAdministreUtilisateurQV.h"

#include <gtest/gtest.h>

#include "base/serveur/BaseQVEssai_test.h"
#include "base/serveur/ServicesEssai_test.h"

namespace qv {
namespace {

using essai_serveur::TBaseQVEssai;

// The server's answer, set by the test.
class TSynchronisationEssai : public TGestionSynchronisationAdministreUtilisateurQV {
public:
  using TGestionSynchronisationAdministreUtilisateurQV::TGestionSynchronisationAdministreUtilisateurQV;
  bool FPermise = true;

protected:
  bool SynchronisationPermise() override { return FPermise; }
};

class SynchronisationUtilisateurs : public ::testing::Test {
protected:
  void SetUp() override {
    FServices = Creer<essai_serveur::TServicesClotureEssai>();
    essai_serveur::DeclarerServicesCloture(FBase.B(), *FServices);
    FSynchro = Creer<TSynchronisationEssai>(nullptr, nullptr, FBase.T(), FBase.B(), &FEvenements);
  }
  TRef<INotifieurCSBesoinSynchroUTIBaseProduit> UsersBase() {
    return FEvenements.Invocateur<INotifieurCSBesoinSynchroUTIBaseProduit>();
  }

  TGestionnaireInvocateursMultiples FEvenements{geiAbandonner};
  TBaseQVEssai FBase;
  TRef<essai_serveur::TServicesClotureEssai> FServices;
  TSynchronisationEssai* FSynchro = nullptr;  // owned by the base
};

TEST_F(SynchronisationUtilisateurs, EachNotificationRunsItsSynchronisation) {
  using N = INotifieurCSBesoinSynchroUTIBaseProduit;
  struct TCas {
    void (N::*Notification)();
    const char* Appel;
  };
  for (const TCas& C : {TCas{&N::SurBesoinSynchroUtilisateurs, "utilisateurs "},
                        {&N::SurBesoinSynchroGroupeUtilisateurs, "groupes "},
                        {&N::SurBesoinSynchroAffectationUtilisateur, "utilisateurs "},
                        {&N::SurBesoinSynchroFamille, "familles "},
                        {&N::SurBesoinSynchroSousFamille, "sousfamilles "},
                        {&N::SurBesoinSynchroRelationFamille, "relations "}}) {
    FServices->Vider();
    (UsersBase().Get()->*C.Notification)();
    EXPECT_EQ(FServices->Appels(), C.Appel);
  }
  // Not allowed: nothing is called.
  FServices->Vider();
  FSynchro->FPermise = false;
  UsersBase()->SurBesoinSynchroUtilisateurs();
  UsersBase()->SurBesoinSynchroFamille();
  EXPECT_EQ(FServices->Appels(), "");
}

TEST_F(SynchronisationUtilisateurs, AFailureIsJournalledAndTheNextStillRuns) {
  essai_serveur::TJournalExceptionsEssai LJournal;
  FServices->FEchec = true;
  EXPECT_NO_THROW(UsersBase()->SurBesoinSynchroGroupeUtilisateurs());
  EXPECT_EQ(LJournal.Lignes(),
            "TGestionSynchronisationAdministreUtilisateurQV.SurBesoinSynchroGroupeUtilisateurs: clôture refusée\n");
  FServices->FEchec = false;
  UsersBase()->SurBesoinSynchroFamille();
  EXPECT_EQ(FServices->Appels(), "familles ");
}

// Freed with its base, it leaves the users base's subscribers.
TEST_F(SynchronisationUtilisateurs, FreedWithItsBase) {
  const TRef<IInvocateurMultiple<INotifieurCSBesoinSynchroUTIBaseProduit>> L =
      FEvenements.GetInvocateur<INotifieurCSBesoinSynchroUTIBaseProduit>();
  EXPECT_EQ(L->NombreAbonnes(), 1);
  FBase.T().ObjetsParClasse().DeEnregistrerObjet(typeid(TSynchronisationEssai), true);
  EXPECT_EQ(L->NombreAbonnes(), 0);
}

}  // namespace
}  // namespace qv
