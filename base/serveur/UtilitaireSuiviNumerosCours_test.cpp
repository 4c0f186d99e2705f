#include "base/serveur/UtilitaireSuiviNumerosCours.h"

#include <gtest/gtest.h>

#include "base/planning/BaseXiQVEssai_test.h"
#include "base/tables/CoursEssai_test.h"
#include "base/tables/TableQV_Cours.h"
#include "comm/invocation/GestionnaireInvocateursMultiplesCS.h"

namespace qv {
namespace {
using namespace essai_base_qv;

template <class T>
using TPropre = std::unique_ptr<T, TLibererObjet>;

// A planning base with 20 courses (numbers 1 to 20) and the client/server invoker manager
// on which the course services tell splits and compactions.
struct SuiviNumerosCours : ::testing::Test {
  TComposantsEssai FComposants;
  TBasePropre FBase = CreerBase(FComposants);
  TGestionnaireInvocateursMultiplesCS FGestionnaire;
  TXiCours& FCours = *FBase->Table<TXiCours>();
  essai_tables::TReferencesCoursEssai FReferences = essai_tables::TReferencesCoursEssai::Creer(*FBase, 1);

  SuiviNumerosCours() {
    TSetupBaseXi::AffecterInterlocuteur(*FBase, nullptr, &FGestionnaire);
    for (int I = 0; I < 20; ++I) NouveauCours();
  }
  ~SuiviNumerosCours() override { TSetupBaseXi::AffecterInterlocuteur(*FBase, nullptr, nullptr); }

  uint32_t NouveauCours() {
    TypeCours L = FReferences.Cours();
    return FCours.AjouterArticleAvecNouvelIdent(&L);
  }
  uint32_t Ident(uint32_t ANumero) { return FCours.IdentDeNumero(ANumero); }
  TRef<INotifCompactageFractionnementCS> Notifier() { return FGestionnaire.Invocateur<INotifCompactageFractionnementCS>(); }
  // The course service splits ANumero: a new course is the piece inside the split.
  uint32_t Fractionner(uint32_t ANumero) {
    const uint32_t LDans = NouveauCours();
    Notifier()->FractionnementCours(Ident(ANumero), {Ident(LDans), TypeDomaine::De({1, 2})}, {Ident(ANumero), TypeDomaine::De({3})});
    return LDans;
  }
  // The course service folds ADepart into ADest and deletes it.
  void Compacter(uint32_t ADepart, uint32_t ADest) {
    const uint32_t LIdent = Ident(ADepart);
    const uint32_t LNumeros[] = {ADepart};
    ASSERT_TRUE(FCours.Supprimer(LNumeros));
    Notifier()->CompactageCours(LIdent, Ident(ADest));
  }
};

TEST_F(SuiviNumerosCours, FractionnementCompactageEtEvenementEtranger) {
  TPropre<TSuiviNumerosCours> LSuivi(Creer<TSuiviNumerosCours>(FBase.get()));
  TPropre<TSuiviTransformationNumerosCours> LTransfo(Creer<TSuiviTransformationNumerosCours>(FBase.get()));
  const uint32_t LSuivis[] = {12, 15};
  LSuivi->Initialiser(LSuivis);
  LTransfo->Initialiser(LSuivis);

  // Splitting 12 while 15 is tracked: the inside piece carries 12 on.
  const uint32_t LPiece = Fractionner(12);
  EXPECT_EQ(LSuivi->Numeros(), (std::vector<uint32_t>{15, LPiece}));
  EXPECT_EQ(LTransfo->Transformations(), (std::vector<std::pair<uint32_t, uint32_t>>{{12, LPiece}, {15, 15}}));

  // Events about courses nobody tracks change nothing.
  Fractionner(3);
  Compacter(4, 5);
  EXPECT_EQ(LSuivi->Numeros(), (std::vector<uint32_t>{15, LPiece}));
  EXPECT_EQ(LTransfo->Transformations(), (std::vector<std::pair<uint32_t, uint32_t>>{{12, LPiece}, {15, 15}}));

  // Both tracked courses folded into 7: listed once, both initial numbers pair with it.
  Compacter(LPiece, 7);
  Compacter(15, 7);
  EXPECT_EQ(LSuivi->Numeros(), (std::vector<uint32_t>{7}));
  EXPECT_EQ(LTransfo->Transformations(), (std::vector<std::pair<uint32_t, uint32_t>>{{12, 7}, {15, 7}}));

  // A course that vanishes without event gives 0, listed once.
  const uint32_t LNumeros[] = {7};
  ASSERT_TRUE(FCours.Supprimer(LNumeros));
  EXPECT_EQ(LSuivi->Numeros(), (std::vector<uint32_t>{0}));
  EXPECT_EQ(LTransfo->Transformations(), (std::vector<std::pair<uint32_t, uint32_t>>{{12, 0}, {15, 0}}));
}

TEST_F(SuiviNumerosCours, AbonnementDeLaCreationALaDestruction) {
  const auto LInvocateur = FGestionnaire.GetInvocateur<INotifCompactageFractionnementCS>();
  {
    TPropre<TSuiviNumerosCours> LSuivi(Creer<TSuiviNumerosCours>(FBase.get()));
    TPropre<TSuiviTransformationNumerosCours> LTransfo(Creer<TSuiviTransformationNumerosCours>(FBase.get()));
    EXPECT_EQ(LInvocateur->NombreAbonnes(), 2);
    // A number that does not exist is tracked as ident 0 and answers 0.
    const uint32_t LSuivis[] = {2, 99};
    LSuivi->Initialiser(LSuivis);
    LTransfo->Initialiser(LSuivis);
    EXPECT_EQ(LSuivi->Numeros(), (std::vector<uint32_t>{0, 2}));
    EXPECT_EQ(LTransfo->Transformations(), (std::vector<std::pair<uint32_t, uint32_t>>{{2, 2}, {99, 0}}));
  }
  EXPECT_EQ(LInvocateur->NombreAbonnes(), 0);
  // Without manager the trackers listen to nothing and still answer.
  TSetupBaseXi::AffecterInterlocuteur(*FBase, nullptr, nullptr);
  TPropre<TSuiviNumerosCours> LSuivi(Creer<TSuiviNumerosCours>(FBase.get()));
  const uint32_t LSuivis[] = {5};
  LSuivi->Initialiser(LSuivis);
  EXPECT_EQ(LSuivi->Numeros(), (std::vector<uint32_t>{5}));
}

}  // namespace
}  // namespace qv
