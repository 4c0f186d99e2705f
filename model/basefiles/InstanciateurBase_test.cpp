#include "model/basefiles/InstanciateurBase.h"

#include <gtest/gtest.h>

#include "model/basefiles/ContexteSerialisationZurUriz.h"
#include "model/basefiles/InstanciateurEssai_test.h"

namespace qv {
namespace {

using test::KGenreBase;
using test::TInstanciateurEssai;

using TBaseCree = std::unique_ptr<TZurUriz, TLibererObjet>;
using TTablesCreees = std::unique_ptr<TBaseXi, TLibererObjet>;

class TAfficheurCompteur : public TAfficheurTrace {
public:
  int FNiveau() const { return FSuspensions - FReprises; }
  void AfficherTrace(const std::string&, const std::string&, const std::string&, uint8_t) override {}
  void Suspendre() override { ++FSuspensions; }
  void Reprendre() override { ++FReprises; }
  int FSuspensions = 0, FReprises = 0;
};

class InstanciateurBase : public ::testing::Test {
protected:
  InstanciateurBase() : FInst(Creer<TInstanciateurEssai>()), FInstRef(FInst) {}
  ~InstanciateurBase() override {
    for (auto& B : FBases) B.first.reset();
    for (const TRef<IInterlocuteur>& L : FClients) L->SetConnecte(false);
  }

  TZurUriz* Nouvelle(int32_t ANumero) {
    TBaseXi* LTables = nullptr;
    TZurUriz* LBase = nullptr;
    FInst->CreerBase(ANumero, LTables, LBase);
    FBases.emplace_back(TBaseCree(LBase), TTablesCreees(LTables));
    return LBase;
  }
  // Another interlocutor of the bases' kind that the public one reaches: a client's.
  TRef<IInterlocuteur> ClientLie() {
    TRef<IInterlocuteur> L = test::NouvelInterlocuteur(KGenreBase);
    ConnecterInterlocuteurs(FInst->InterlocuteurPublic(), L.Get());
    FClients.push_back(L);
    return L;
  }
  static std::string Message(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (const Exception& E) {
      return E.Message();
    }
    return "";
  }
  IInterlocuteur* Public() { return FInst->InterlocuteurPublic(); }
  static bool Contient(const TypeInterlocuteurs& AListe, IInterlocuteur* A) {
    return std::any_of(AListe.begin(), AListe.end(), [A](const TRef<IInterlocuteur>& L) { return L.Get() == A; });
  }

  TInstanciateurEssai* FInst;
  TRef<IInstanciateurBase> FInstRef;
  std::vector<std::pair<TBaseCree, TTablesCreees>> FBases;
  std::vector<TRef<IInterlocuteur>> FClients;
};

TEST_F(InstanciateurBase, CompagnonsParDefaut) {
  TZurUriz* B = Nouvelle(0);
  TRef<IContexteSerialisation> C = FInst->CreerContexteSerialisation(B);
  auto* LContexte = dynamic_cast<TContexteSerialisationZurUriz*>(C.Get());
  ASSERT_NE(LContexte, nullptr);
  EXPECT_EQ(LContexte->ZurUriz(), static_cast<IBaseFichierZud*>(B));

  std::vector<TypeModeOuvertureFichier> LModes{GOF_LectureSeule, GOF_LectureEcritureExclusive};
  FInst->ModesOuvertureParDefaut(LModes, B);
  EXPECT_EQ(LModes, std::vector<TypeModeOuvertureFichier>{GOF_LectureEcriture});

  TGestionnaireInvocateursMultiples LInvocateurs(geiAbandonner);
  TRef<ISessionDeTravail> S = FInst->CreerSessionDeTravail(&LInvocateurs, B, nullptr);
  ASSERT_TRUE(S);
  EXPECT_FALSE(S->EstCommencee());

  EXPECT_FALSE(FInst->CreerListePatcheurs(B));
  EXPECT_FALSE(FInst->CreerListeZudFormatterClass());
  EXPECT_FALSE(FInst->CreerControleurLecture(B->BaseXi()));
  EXPECT_FALSE(FInst->CreerVerificateurFlux());
  EXPECT_TRUE(FInst->NouvelIdentifiantSurEnregistrerSous());
}

TEST_F(InstanciateurBase, PublicationLieEtDelieLesInterlocuteurs) {
  TZurUriz* A = Nouvelle(0);
  TZurUriz* B = Nouvelle(1);
  FInst->PublierZurUriz(A, true);
  EXPECT_EQ(FInst->ZurUrizPubliee(), A);
  EXPECT_TRUE(A->EstPubliee());
  EXPECT_TRUE(Contient(Public()->GetInterlocuteursAccessibles(), A->Interlocuteur()));
  EXPECT_EQ(A->Interlocuteur()->GetContexteSerialisationParent().Get(), A->ContexteSerialisation().Get());

  // Again: nothing; another one: refused, the first stays.
  FInst->PublierZurUriz(A, true);
  EXPECT_EQ(Public()->GetInterlocuteursAccessibles().size(), 1u);
  EXPECT_EQ(Message([&] { FInst->PublierZurUriz(B, true); }), "Impossible de publier deux bases");
  EXPECT_EQ(FInst->ZurUrizPubliee(), A);
  EXPECT_FALSE(B->EstPubliee());

  FInst->PublierZurUriz(nullptr, true);
  EXPECT_EQ(FInst->ZurUrizPubliee(), nullptr);
  EXPECT_FALSE(A->EstPubliee());
  EXPECT_TRUE(Public()->GetInterlocuteursAccessibles().empty());
  EXPECT_FALSE(A->Interlocuteur()->GetContexteSerialisationParent());

  // Without binding, the interlocutors are left as they are.
  FInst->PublierZurUriz(B, true);
  FInst->PublierZurUriz(nullptr, false);
  EXPECT_FALSE(B->EstPubliee());
  EXPECT_EQ(FInst->ZurUrizPubliee(), nullptr);
  EXPECT_TRUE(Contient(Public()->GetInterlocuteursAccessibles(), B->Interlocuteur()));
  EXPECT_TRUE(B->Interlocuteur()->GetContexteSerialisationParent());
}

TEST_F(InstanciateurBase, ApresLectureRelieLaBaseZeroAuClient) {
  TZurUriz* B1 = Nouvelle(1);
  FInst->ApresLectureBase(B1);  // not base 0: no lookup at all
  EXPECT_FALSE(B1->NotifieurSecondaire());

  TZurUriz* B = Nouvelle(0);
  EXPECT_EQ(Message([&] { FInst->ApresLectureBase(B); }), "Interlocuteur non trouvé.");
  EXPECT_EQ(Message([&] { FInst->ApresVerrouillage(B); }), "Interlocuteur non trouvé.");

  // Published alone, the interlocutor found is the base's own: nothing to bind.
  FInst->PublierZurUriz(B, true);
  FInst->ApresLectureBase(B);
  EXPECT_FALSE(B->NotifieurSecondaire());
  FInst->PublierZurUriz(nullptr, true);

  TRef<IInterlocuteur> X = ClientLie();
  FInst->ApresLectureBase(B);
  EXPECT_EQ(B->NotifieurSecondaire(), X.Get());
  EXPECT_EQ(X->GetContexteSerialisationParent().Get(), B->ContexteSerialisation().Get());

  X->SetContexteSerialisationParent(nullptr);
  FInst->ApresVerrouillage(B);
  EXPECT_EQ(X->GetContexteSerialisationParent().Get(), B->ContexteSerialisation().Get());

  FInst->DetacherZurUriz(B);
  EXPECT_FALSE(B->NotifieurSecondaire());
  EXPECT_FALSE(X->GetContexteSerialisationParent());
  EXPECT_FALSE(B->Interlocuteur()->EstConnecte());
  FInst->ReactiverInterlocuteur(B);
  EXPECT_TRUE(B->Interlocuteur()->EstConnecte());
}

TEST_F(InstanciateurBase, DetacherLaBasePublieeLaDepublie) {
  TZurUriz* A = Nouvelle(0);
  TZurUriz* B = Nouvelle(1);
  FInst->PublierZurUriz(A, true);
  FInst->DetacherZurUriz(B);
  EXPECT_EQ(FInst->ZurUrizPubliee(), A);
  FInst->DetacherZurUriz(A);
  EXPECT_EQ(FInst->ZurUrizPubliee(), nullptr);
  EXPECT_FALSE(A->EstPubliee());
  EXPECT_TRUE(Public()->GetInterlocuteursAccessibles().empty());
  FInst->PublierZurUriz(B, true);
  EXPECT_EQ(FInst->ZurUrizPubliee(), B);
}

TEST_F(InstanciateurBase, IndentationDeLaTrace) {
  FInst->AugmenterIndentationTrace();  // no displayer: nothing
  FInst->DiminuerIndentationTrace();
  auto* LAfficheur = Creer<TAfficheurCompteur>();
  TRef<IInstanciateurBase> I(Creer<TInstanciateurEssai>(InterfaceDe<IAfficheurTrace>(LAfficheur)));
  I->AugmenterIndentationTrace();
  I->AugmenterIndentationTrace();
  I->DiminuerIndentationTrace();
  EXPECT_EQ(LAfficheur->FNiveau(), 1);
}

}  // namespace
}  // namespace qv
