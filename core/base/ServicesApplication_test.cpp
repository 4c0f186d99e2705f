#include "core/base/ServicesApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/Attente.h"
#include "core/base/Exceptions.h"

namespace qv {
namespace {

std::string GJournal;

class TServiceNomme : public TServiceVexorNonReentrant {
public:
  explicit TServiceNomme(std::string ANom, std::function<bool()> AAction = {})
      : FNom(std::move(ANom)), FAction(std::move(AAction)) {}
  bool Executer() override {
    GJournal += FNom;
    return FAction ? FAction() : true;
  }
  bool Entrer() override {
    const bool L = TServiceVexorNonReentrant::Entrer();
    if (L) ++FEntrees;
    return L;
  }
  void Sortir() override {
    ++FSorties;
    TServiceVexorNonReentrant::Sortir();
  }
  int FEntrees = 0;
  int FSorties = 0;

private:
  std::string FNom;
  std::function<bool()> FAction;
};

TRef<TServiceNomme> Service(std::string ANom, std::function<bool()> AAction = {}) {
  return TRef<TServiceNomme>(Creer<TServiceNomme>(std::move(ANom), std::move(AAction)));
}

class ServicesApplication : public ::testing::Test {
protected:
  void SetUp() override { GJournal.clear(); }
  void TearDown() override { TServicesApplication::Arreter(); }
};

TEST_F(ServicesApplication, LesGroupesTournentDansLeurOrdreEtAjouterDeplace) {
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));  // nothing registered yet
  auto A = Service("A"), B = Service("B"), C = Service("C"), P = Service("P");
  EXPECT_TRUE(TServicesApplication::Ajouter(A.Get(), dsiIdle, psiEnDernier, true));
  EXPECT_TRUE(TServicesApplication::Ajouter(B.Get(), dsiIdle, psiEnPremier, true));
  EXPECT_TRUE(TServicesApplication::Ajouter(C.Get(), dsiIdle, psiIndifferent, true));
  EXPECT_TRUE(TServicesApplication::Ajouter(P.Get(), dsiBouclePrincApp, psiIndifferent, true));
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_EQ(GJournal, "BCA");
  GJournal.clear();
  EXPECT_FALSE(TServicesApplication::Ajouter(A.Get(), dsiIdle, psiEnPremier, false));  // moved, not added
  C->SetActif(false);
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(GJournal, "BA");
  EXPECT_TRUE(TServicesApplication::Enlever(A.Get()));
  EXPECT_FALSE(TServicesApplication::Enlever(A.Get()));
}

TEST_F(ServicesApplication, UnServiceQuiEchoueSortQuandMemeSansFausserLeResultat) {
  auto LEchec = Service("E", []() -> bool { throw Exception("panne"); });
  auto LLibre = Service("L");
  TServicesApplication::Ajouter(LEchec.Get(), dsiIdle, psiEnPremier, true);
  TServicesApplication::Ajouter(LLibre.Get(), dsiIdle, psiEnPremier, true);
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiIdle));
  EXPECT_EQ(GJournal, "EL");
  EXPECT_EQ(LEchec->FEntrees, 1);
  EXPECT_EQ(LEchec->FSorties, 1);
  auto LOccupe = Service("O", [] { return false; });
  TServicesApplication::Ajouter(LOccupe.Get(), dsiIdle, psiEnDernier, true);
  EXPECT_FALSE(TServicesApplication::Invoquer(dsiIdle));
}

TEST_F(ServicesApplication, UnAjoutPendantLePassageTourneSelonSonGroupe) {
  auto LMemeGroupe = Service("M"), LGroupeSuivant = Service("S");
  auto LAjouteur = Service("A", [&] {
    TServicesApplication::Ajouter(LMemeGroupe.Get(), dsiIdle, psiEnPremier, true);
    TServicesApplication::Ajouter(LGroupeSuivant.Get(), dsiIdle, psiEnDernier, true);
    return true;
  });
  TServicesApplication::Ajouter(LAjouteur.Get(), dsiIdle, psiEnPremier, true);
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(GJournal, "AS");
  GJournal.clear();
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(GJournal, "AMS");
}

TEST_F(ServicesApplication, UnServiceDejaEnCoursNEstPasRelanceParUnPassageImbrique) {
  auto LImbrique = Service("I", [] {
    TServicesApplication::Invoquer(dsiIdle);  // as a wait inside the service would
    return true;
  });
  TServicesApplication::Ajouter(LImbrique.Get(), dsiIdle, psiIndifferent, true);
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(GJournal, "I");
  TServicesApplication::Arreter();
  EXPECT_FALSE(LImbrique->GetActif());
  GJournal.clear();
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(GJournal, "");
}

TEST(ConditionsDAttente, DelaiEtBouclePrincipale) {
  TRef<IConditionFinDAttente> LDelai = InterfaceDe<IConditionFinDAttente>(Creer<TConditionAttenteDelai>(60000));
  EXPECT_FALSE(LDelai->EstTerminee(false, true));
  EXPECT_TRUE(LDelai->EstTerminee(true, false));
  EXPECT_TRUE(LDelai->EstTerminee(false, false));  // once ended, stays ended
  TRef<IAttente> LAttente = InterfaceDe<IAttente>(Creer<TAttenteBloquante>(false));
  AttendreDelai(LAttente.Get(), 0);  // returns at once: nothing would wake this wait
  AttendreDelai(LAttente.Get(), 5);
  EXPECT_STREQ(CreerExceptionArretApplication().what(), "Arrêt de l'application en cours...");

  GJournal.clear();
  bool LOccupe = true;
  auto P = Service("P", [&] { return !LOccupe; });
  TServicesApplication::Ajouter(P.Get(), dsiBouclePrincApp, psiIndifferent, true);
  TRef<IConditionFinDAttente> LBoucle = InterfaceDe<IConditionFinDAttente>(Creer<TConditionAttenteBouclePrincipale>());
  EXPECT_FALSE(LBoucle->EstTerminee(false, false));  // not idle: the services are not asked
  EXPECT_EQ(GJournal, "");
  EXPECT_TRUE(LBoucle->EstTerminee(false, true));  // a busy service keeps the loop awake
  LOccupe = false;
  EXPECT_FALSE(LBoucle->EstTerminee(false, true));
  EXPECT_EQ(GJournal, "PP");
  TServicesApplication::Arreter();
}

}  // namespace
}  // namespace qv
