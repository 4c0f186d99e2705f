#include "model/records/ParametresBase.h"

#include <gtest/gtest.h>

#include "model/records/BaseEssai_test.h"

namespace qv {
namespace {

// Counts its snapshots; reads an older stored form (a bare Integer) through the stored form.
class TParametresCompte : public TParametresGrille {
  QV_CLASSE(TParametresCompte, TParametresGrille)
  int32_t FInstantanes = 0;
  void SerialiserRollback(IFormatter& AFormateur) override {
    ++FInstantanes;
    TParametresGrille::SerialiserRollback(AFormateur);
  }
  void DeserialiserPersistance(IFormatter& AFormateur) override { SetDuree(AFormateur.LireInteger()); }
};

class THookEssai : public TAvecInterfaces<TObjetInterfacable, IHookModificationParametresBase> {
public:
  THookEssai(std::string ANom, bool ARefuser, std::string* AJournal)
      : TAvecInterfaces(true), FNom(std::move(ANom)), FRefuser(ARefuser), FJournal(AJournal) {}
  std::string Nom() override { return FNom; }
  void AvantModification() override {
    *FJournal += FNom + ";";
    if (FRefuser) throw Exception("refus " + FNom);
  }

private:
  std::string FNom;
  bool FRefuser;
  std::string* FJournal;
};

class TPersistanceEssai : public TAvecInterfaces<TObjetInterfacable, IPersistanceParametresBase> {
public:
  TPersistanceEssai() : TAvecInterfaces(false) {}
  bool FAutorisee = false;
  std::vector<std::string> FTransmis;
  void Transmettre(int32_t AOperation, std::span<const TRef<ICustomParametre>> AParametres, bool AForcer) override {
    std::string L = std::to_string(AOperation) + (AForcer ? "!" : "");
    for (const TRef<ICustomParametre>& P : AParametres) {
      L += " " + P->GetNom() + "=";
      if (TRef<IParametreInteger> I = Interroger<IParametreInteger>(P)) L += std::to_string(I->GetValeur());
      if (TRef<IParametreString> S = Interroger<IParametreString>(P)) L += S->GetValeur();
    }
    FTransmis.push_back(L);
  }
  bool ModificationAutorisee() override { return FAutorisee; }
  int32_t ValeurBase() override { return 0; }
  std::string NomFichierBase() override { return {}; }
  bool BaseChargee() override { return false; }
};

class ParametresBase : public ::testing::Test {
protected:
  std::unique_ptr<TBaseEssai, TLibererObjet> FBase = CreerBaseEssai();
  std::unique_ptr<TParametresCompte, TLibererObjet> FParam{Creer<TParametresCompte>()};
  void SetUp() override { FParam->SetBaseTrans(FBase->TransactionBase().Get()); }
};

TEST_F(ParametresBase, InstantanesParNiveau) {
  struct Cas {
    const char* Nom;
    bool ChangerDansExterne, InterneValide;
    int32_t Instantanes;
    int32_t ApresInterne;
  };
  const Cas LCas[] = {
      // Two changes in one level: one snapshot; the rollback restores the value from before the first.
      {"externe et interne, rollback interne", true, false, 2, 1},
      {"interne seul, rollback interne", false, false, 2, 55},
      {"interne seul, commit interne", false, true, 2, 3},
      {"externe et interne, commit interne", true, true, 2, 3},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    FParam->SetDuree(55);
    FParam->FInstantanes = 0;
    TRef<ITransactionBase> LExterne = FBase->DebuterTransaction(false);
    if (C.ChangerDansExterne) FParam->SetDuree(1);
    TRef<ITransactionBase> LInterne = FBase->DebuterTransaction(false);
    FParam->SetDuree(2);
    FParam->SetDuree(3);
    FParam->SetLibelle("x");
    EXPECT_EQ(FParam->FInstantanes, C.Instantanes);
    EXPECT_NE(LInterne->InfosSupplementaires("InfoRollback_TParametresCompte"), nullptr);
    C.InterneValide ? LInterne->Commit() : LInterne->Rollback();
    EXPECT_EQ(FParam->Duree(), C.ApresInterne);
    EXPECT_EQ(FParam->Libelle(), C.InterneValide ? "x" : "grille");
    LExterne->Rollback();
    EXPECT_EQ(FParam->Duree(), 55);
    EXPECT_EQ(FParam->Libelle(), "grille");
  }
}

TEST_F(ParametresBase, SansTransactionNiObjetDeTransactionAucunInstantane) {
  FParam->SetDuree(7);
  FParam->SetBaseTrans(nullptr);
  TRef<ITransactionBase> L = FBase->DebuterTransaction(false);
  FParam->SetDuree(8);
  L->Rollback();
  EXPECT_EQ(FParam->Duree(), 8);
  EXPECT_EQ(FParam->FInstantanes, 0);
}

TEST_F(ParametresBase, CrochetsRemplacesEnPlaceEtRefus) {
  std::string LJournal;
  FParam->AjouterHook(Creer<THookEssai>("a", false, &LJournal));
  FParam->AjouterHook(Creer<THookEssai>("b", false, &LJournal));
  FParam->AjouterHook(Creer<THookEssai>("a", true, &LJournal));
  ASSERT_EQ(FParam->NombreHooks(), 2u);
  TRef<ITransactionBase> L = FBase->DebuterTransaction(false);
  // The refusing "a" replaced the first one, in first place.
  EXPECT_THROW(FParam->SetDuree(9), Exception);
  EXPECT_EQ(LJournal, "a;");
  EXPECT_EQ(FParam->Duree(), 55);
  EXPECT_EQ(L->InfosSupplementaires("InfoRollback_TParametresCompte"), nullptr);
  FParam->RetirerHook("a");
  FParam->RetirerHook("absent");
  FParam->SetDuree(9);
  EXPECT_EQ(LJournal, "a;b;");
  L->Rollback();
  EXPECT_EQ(FParam->Duree(), 55);
}

TEST_F(ParametresBase, TransmissionSelonLaFormeStockee) {
  TPersistanceEssai LPersistance;
  // Without stored form the change stays local.
  FParam->SetDuree(1);
  EXPECT_TRUE(FParam->ModificationAutorisee());
  FParam->SetPersistanceParametres(&LPersistance);
  LPersistance.FAutorisee = true;
  FParam->SetDuree(2);
  LPersistance.FAutorisee = false;
  FParam->SetDuree(3);
  FParam->SetDuree(3);
  FParam->SetLibelle("abc");
  EXPECT_EQ(LPersistance.FTransmis, (std::vector<std::string>{"1 ADuree=3", "2 ALibelle=abc"}));
  EXPECT_EQ(FParam->Duree(), 3);
  FParam->SetPersistanceParametres(nullptr);

  // Wherever the command is replayed, the set applies it.
  TDictionnaireParametres LParametres;
  LParametres.Add("ATailleMinMotDePasse", CreerParametreInteger(12, "ATailleMinMotDePasse"));
  FBase->FMotDePasse->AppliquerModification(1, LParametres);
  EXPECT_EQ(FBase->FMotDePasse->TailleMin(), 12);
}

TEST_F(ParametresBase, ProfondeurDAbonnement) {
  TPublisherBaseXi& P = FBase->Publisher();
  TEcouteBase LToutes, LOperation, LParametre;
  TParametresGrille* G = FBase->FGrille;
  EXPECT_TRUE(P.GestionAbonnementParametreBase(true, LToutes.Parametre(), G, "", 0));
  EXPECT_TRUE(P.GestionAbonnementParametreBase(true, LOperation.Parametre(), G, "", KApresModification));
  EXPECT_TRUE(P.GestionAbonnementParametreBase(true, LParametre.Parametre(), G, "ADuree", KApresModification));
  EXPECT_FALSE(P.GestionAbonnementParametreBase(true, LParametre.Parametre(), G, "ADuree", KApresModification));
  P.NotifierParametreBase(G, KApresModification, "ADuree", nullptr);
  P.NotifierParametreBase(G, KApresModification, "ALibelle", nullptr);
  P.NotifierParametreBase(G, KAvantModification, "ADuree", nullptr);
  P.NotifierParametreBase(G, KNotifGenerique, "ADuree", nullptr);
  P.NotifierParametreBase(FBase->FMotDePasse, KApresModification, "ADuree", nullptr);
  EXPECT_EQ(LToutes.FRecu, (std::vector<std::string>{"ApresModification/ADuree", "ApresModification/ALibelle",
                                                     "AvantModification/ADuree", ""}));
  EXPECT_EQ(LOperation.FRecu, (std::vector<std::string>{"ADuree", "ALibelle"}));
  EXPECT_EQ(LParametre.FRecu, (std::vector<std::string>{""}));
  EXPECT_TRUE(P.GestionAbonnementParametreBase(false, LParametre.Parametre(), G, "ADuree", KApresModification));
  EXPECT_FALSE(P.GestionAbonnementParametreBase(false, LParametre.Parametre(), G, "ADuree", KApresModification));
}

TEST_F(ParametresBase, FormesDeSerialisation) {
  // The stored form is written as the plain form and read through the set's own reader.
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  FParam->SetDuree(42);
  TFSPersistanceParametresBase::Instance()->Serialiser(FParam->EnInterface(), *F);
  TFSElements::Instance()->Serialiser(FParam->EnInterface(), *F);
  EXPECT_EQ(F->GetStream().Taille(), 2 * (4 + 4 + 6));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> LAncien(Creer<TBinaryFormatter>());
  LAncien->EcrireInteger(77);
  LAncien->GetStream().SetPosition(0);
  TFSPersistanceParametresBase::Instance()->Deserialiser(FParam->EnInterface(), *LAncien);
  EXPECT_EQ(FParam->Duree(), 77);
  // The rollback form goes through the rollback writer.
  FParam->FInstantanes = 0;
  TFSRollbackTransaction::Instance()->Serialiser(FParam->EnInterface(), *F);
  EXPECT_EQ(FParam->FInstantanes, 1);
  for (const char* LNom : {"IFSPersistanceParametresBase", "IFSRollbackTransaction"}) {
    TRef<IMetaInfo> L = TSingletonMetaInfo::GetMetaInfoParNom(LNom);
    ASSERT_NE(L, nullptr) << LNom;
    EXPECT_EQ(L->GetNom(), LNom);
  }
}

}  // namespace
}  // namespace qv
