#include "model/records/VerificateurBase.h"

#include <gtest/gtest.h>

#include "core/base/OptionsLibrairies.h"
#include "model/records/BaseEssai_test.h"

namespace qv {
namespace {
using namespace essai_base;

// The clock, the input queue and the debugger output of the runs, for one test.
struct THorlogeEssai {
  int64_t FMaintenant = 1000;
  bool FSaisie = false;
  std::vector<std::string> FDebug;
  TypeEnvironnementVerification FAvant = EnvironnementVerification();
  THorlogeEssai() {
    EnvironnementVerification() = {[this] { return FMaintenant; }, [this] { return FSaisie; },
                                    [this](const std::string& L) { FDebug.push_back(L); }};
  }
  ~THorlogeEssai() { EnvironnementVerification() = FAvant; }
};

class TSignaleurEssai : public TAvecInterfaces<TObjetInterfacable, ISignaleurErreursBase> {
public:
  TSignaleurEssai() : TAvecInterfaces(true) {}
  std::vector<std::string> FAppels;
  void Signaler(const std::string& ATitre, IResultat*, const std::string& AIdentifiant, bool AToujours,
                bool AArrierePlan) override {
    FAppels.push_back(ATitre + (AArrierePlan ? " arriere-plan" : " demande") + (AToujours ? "" : " ?") +
                      (AIdentifiant.size() == 38 ? "" : " identifiant?"));
  }
  void Retirer(const std::string& AIdentifiant) override { FAppels.push_back("retirer " + AIdentifiant); }
};

// Rooms need ten places; a repair adds ten. Each test costs 7 ms of the fake clock.
class TVerifPlaces : public TVerificationArticle {
public:
  THorlogeEssai* FHorloge = nullptr;
  int32_t FTests = 0;
  std::vector<TypeOptionsVerification> FOptionsVues;
  TRef<IErreur> Tester(uint32_t ANumero, IOptionsVerification* AOptions) override {
    ++FTests;
    FOptionsVues.push_back(AOptions->GetOptions());
    if (FHorloge) FHorloge->FMaintenant += 7;
    return static_cast<TTableSalles*>(FXiObj)->GetArticle(ANumero).Places >= 10 ? nullptr
                                                                                : GenerationErreurStandard("petite", ANumero);
  }
  TRef<IErreur> Corriger(uint32_t ANumero, IOptionsVerification*) override {
    TypeSalle R = static_cast<TTableSalles*>(FXiObj)->GetArticle(ANumero);
    R.Places += 10;
    return ModificationArticle(ANumero, &R);
  }
};

class TVerifVide : public TVerificationArticle {};

class TVerifTableSalles : public TVerificateurTable {
public:
  using TVerificateurTable::TVerificateurTable;
  TVerifPlaces* FPlaces = nullptr;
  void Initialiser() override {
    TVerificateurTable::Initialiser();
    AjouterVerificationArticle(FPlaces = Creer<TVerifPlaces>());
  }
};

class TVerifTableGroupes : public TVerificateurTable {
public:
  using TVerificateurTable::TVerificateurTable;
  void Initialiser() override {
    TVerificateurTable::Initialiser();
    AjouterVerificationArticle(Creer<TVerifVide>());
  }
};

// A global rule that its repair never satisfies.
class TGlobalTetu : public TVerificateurGlobal {
public:
  using TVerificateurGlobal::TVerificateurGlobal;
  int32_t FCorrections = 0;
  TRef<IErreur> Tester(IOptionsVerification*) override { return InterfaceDe<IErreur>(Creer<TErreur>("global")); }
  TRef<IErreur> Corriger(IOptionsVerification*) override {
    ++FCorrections;
    return nullptr;
  }
};

class TVerificateurBaseEssai : public TVerificateurBase {
public:
  using TVerificateurBase::TVerificateurBase;
  TVerifTableSalles* FSalles = nullptr;

protected:
  void DeclarerVerificateurs() override {
    auto* B = static_cast<TBaseEssai*>(FBaseXi);
    AjouterVerificateurTable(FSalles = Creer<TVerifTableSalles>(FBaseXi, B->FSalles));
    AjouterVerificateurTable(Creer<TVerifTableGroupes>(FBaseXi, B->FGroupes));
  }
};

class VerificateurBase : public ::testing::Test {
protected:
  void SetUp() override {
    for (int32_t P : {4, 12}) B.FSalles->Ajouter(TypeSalle{0, P});
    for (uint32_t S : {99u, 2u}) {
      TypeGroupe G{B.FGroupes->NouvelIdent(), S};
      B.FGroupes->AjouterArticle(&G);
    }
    FVerif.reset(Creer<TVerificateurBaseEssai>(&B, OV_ArrierePlan, true, TRef<ISignaleurErreursBase>(FSignaleur)));
    FVerif->FSalles->FPlaces->FHorloge = &FHorloge;
  }
  void TearDown() override { TServicesApplication::Finaliser(); }
  void Changer() { B.Publisher().NotifierOperation(B.FSalles, KApresModification, {}, {}); }
  TRef<IResultat> Verifier(TypeOptionsVerification AOptions) {
    return FVerif->Verifier(CreerOptionsVerification(AOptions).Get());
  }
  int32_t Tests() const { return FVerif->FSalles->FPlaces->FTests; }

  THorlogeEssai FHorloge;
  std::unique_ptr<TBaseEssai, TLibererObjet> FBase{Creer<TBaseEssai>()};
  TBaseEssai& B = *FBase;
  TSignaleurEssai* FSignaleur = Creer<TSignaleurEssai>();
  TRef<ISignaleurErreursBase> FGardeSignaleur{FSignaleur};
  std::unique_ptr<TVerificateurBaseEssai, TLibererObjet> FVerif;
};

TEST_F(VerificateurBase, ArrierePlanSeulementActiveEtApresChangement) {
  EXPECT_FALSE(FVerif->GetVerificationActive());
  EXPECT_FALSE(FVerif->ServiceBoucle()->GetActif());
  Changer();
  EXPECT_FALSE(FVerif->Verifier(nullptr));
  EXPECT_EQ(Tests(), 0);

  FVerif->SetVerificationActive(true);
  EXPECT_TRUE(FVerif->ServiceBoucle()->GetActif());
  // Main-loop passes at these times, with a change just before some of them.
  struct Pas {
    int64_t Instant;
    bool Changement;
    bool Execution;
  };
  const Pas LPas[] = {{1000, false, true},  {1500, true, false},  {2999, false, false},
                      {3000, false, true},  {9000, false, false}, {9000, true, true},
                      {10999, true, false}, {11000, false, true}};
  int32_t LRuns = 0;
  for (const Pas& P : LPas) {
    SCOPED_TRACE(P.Instant);
    FHorloge.FMaintenant = P.Instant;
    if (P.Changement) Changer();
    const int32_t LAvant = Tests();
    TServicesApplication::Invoquer(dsiBouclePrincApp);
    EXPECT_EQ(Tests() > LAvant, P.Execution);
    LRuns += P.Execution;
  }
  ASSERT_EQ(FSignaleur->FAppels.size(), static_cast<size_t>(LRuns));
  EXPECT_EQ(FSignaleur->FAppels[0], "Erreur Base de données arriere-plan");

  FVerif->SetVerificationActive(false);
  FHorloge.FMaintenant = 50000;
  Changer();
  EXPECT_FALSE(FVerif->Verifier(nullptr)) << "unsubscribed";
}

TEST_F(VerificateurBase, RunInterrompuNeSignaleRienEtGardeLaModification) {
  FVerif->SetVerificationActive(true);
  FHorloge.FSaisie = true;
  EXPECT_TRUE(FVerif->Verifier(nullptr));
  EXPECT_TRUE(FSignaleur->FAppels.empty());
  EXPECT_TRUE(FVerif->Modifiee());
  FHorloge.FSaisie = false;
  FHorloge.FMaintenant += 2000;
  EXPECT_TRUE(FVerif->Verifier(nullptr));
  EXPECT_FALSE(FVerif->Modifiee());
  EXPECT_EQ(FSignaleur->FAppels.size(), 1u);
}

TEST_F(VerificateurBase, ResultatsDesDeuxPasses) {
  EXPECT_FALSE(Verifier(0)) << "background off and not forced";

  TRef<IResultat> R = Verifier(OV_SansInterruption);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), "DETECTION PROBLEMES !!");
  ASSERT_EQ(R->NbResultats(), 2);
  const IResultats LPasses = R->GetResultats();
  EXPECT_EQ(LPasses[0]->GetMessage(), "DETECTION DE PROBLEMES DE REFERENCEMENTS");
  EXPECT_EQ(LPasses[1]->GetMessage(), "DETECTION PROBLEMES VERIFICATIONS METIERS");
  // The group with a dangling room is left out of the specific checks; the small room is found.
  EXPECT_EQ(TexteCompletResultat(LPasses[1].Get(), false, "|"),
            "DETECTION PROBLEMES VERIFICATIONS METIERS|"
            "TVerifTableGroupes - Article n°1 non vérifié à cause d'erreurs de référencements\r\n|"
            "TVerifPlaces>TTableSalles>1> petite\u00A4");
  EXPECT_EQ(FSignaleur->FAppels, (std::vector<std::string>{"Erreur Base de données demande"}));

  const int32_t LTestsAvant = Tests();
  R = Verifier(OV_SansInterruption | OV_ArretPremiereErreur);
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), "DETECTION DE PROBLEMES DE REFERENCEMENTS");
  ASSERT_EQ(R->NbResultats(), 1);
  EXPECT_EQ(R->GetResultats()[0]->GetMessage().rfind("---------------------------\r\nTABLE TTableGroupes", 0), 0u);
  EXPECT_EQ(Tests(), LTestsAvant) << "no specific check after the first error";
}

TEST_F(VerificateurBase, FinDeLectureNeCorrigeQueSurDemande) {
  TRef<IResultat> R = FVerif->VerifierFinLecture();
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), "---------------------------------------\r\nERREURS VERIFICATIONS FIN LECTURE");
  EXPECT_EQ(FVerif->FSalles->FPlaces->FOptionsVues.back(), OV_FinLecture | OV_SansInterruption);
  EXPECT_EQ(B.FSalles->GetArticle(1).Places, 4);

  FVerif->VerifierFinLecture(true);
  EXPECT_EQ(FVerif->FSalles->FPlaces->FOptionsVues.back(), OV_FinLecture | OV_SansInterruption | OV_Corriger);
  EXPECT_EQ(B.FSalles->GetArticle(1).Places, 14);

  std::unique_ptr<TVerificateurBaseEssai, TLibererObjet> LSans(
      Creer<TVerificateurBaseEssai>(&B, OV_ArrierePlan, false, TRef<ISignaleurErreursBase>()));
  EXPECT_FALSE(LSans->VerifierFinLecture(true));
}

TEST_F(VerificateurBase, CheckGlobalBorne) {
  TGlobalTetu* G = Creer<TGlobalTetu>(&B);
  FVerif->AjouterVerificateurGlobal(G);
  TRef<IResultat> R = Verifier(OV_SansInterruption | OV_Corriger);
  ASSERT_TRUE(R);
  EXPECT_EQ(G->FCorrections, KMaxCorrectionsVerification);
  TRef<IOptionsVerification> LVide = CreerOptionsVerification(0);
  EXPECT_FALSE(G->Verifier(LVide.Get())) << "an empty option byte does nothing";
}

TEST_F(VerificateurBase, DeclarationsEtDestruction) {
  EXPECT_THROW(FVerif->AjouterVerificateurTable(Creer<TVerifTableSalles>(&B, B.FSalles)), Exception);
  EXPECT_EQ(FVerif->VerificateurDeTable(B.FSalles), FVerif->FSalles);
  EXPECT_THROW(FVerif->VerificateurDeTable(B.FEleves), Exception);
  const std::string LIdent = FVerif->Identifiant();
  EXPECT_TRUE(TGUID::Lire(LIdent));
  FVerif->SetVerificationActive(true);
  FVerif.reset();
  EXPECT_EQ(FSignaleur->FAppels, (std::vector<std::string>{"retirer " + LIdent}));
  Changer();  // nothing listens any more
  EXPECT_TRUE(TServicesApplication::Invoquer(dsiBouclePrincApp));
}

TEST_F(VerificateurBase, ListeDesCouts) {
  GOptionsLibrairies.database.coutVerificateurs = true;
  Verifier(OV_SansInterruption);
  GOptionsLibrairies.database.coutVerificateurs = false;
  EXPECT_EQ(FHorloge.FDebug, (std::vector<std::string>{"TOP 10 des durées de vérificateurs (total = 14 ms) :",
                                                       "   1 : 14 ms pour le vérificateur n°1 de la table TTableSalles"}));
}

}  // namespace
}  // namespace qv
