#include "model/records/TransactionBaseMemoire.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/records/BaseEssai_test.h"

namespace qv {
namespace {
using namespace essai_base;

// Everything a transaction may change: the three tables and the two parameter sets.
std::string Etat(TBaseEssai& B) {
  std::string L = "E";
  for (uint32_t N : *B.FEleves) L += " " + std::to_string(B.FEleves->ArticleExistant(N).Age);
  L += " | G";
  for (uint32_t N : *B.FGroupes) L += " " + std::to_string(B.FGroupes->ArticleExistant(N).Salle);
  L += " | S";
  for (uint32_t N : *B.FSalles) L += " " + std::to_string(B.FSalles->ArticleExistant(N).Places);
  return L + " | " + std::to_string(B.FGrille->Duree()) + " " + B.FGrille->Libelle() + " " +
         std::to_string(B.FMotDePasse->TailleMin());
}

// Told of the outcome; records the case it was given.
class TInfosEssai : public TInfosTransactionSupplementaire {
public:
  TInfosEssai(std::string ANom, std::vector<std::string>* AJournal) : TInfosTransactionSupplementaire(ANom), FJournal(AJournal) {}
  void Rollback(TypeCasSimuRollback ACas) override { FJournal->push_back(Nom() + " rollback " + std::to_string(ACas)); }
  void Commit() override { FJournal->push_back(Nom() + " commit"); }

private:
  std::vector<std::string>* FJournal;
};

class TTraitementEssai : public TTraitementPostCommit {
public:
  TTraitementEssai(std::string ANom, std::vector<std::string>* AJournal) : TTraitementPostCommit(ANom), FJournal(AJournal) {}
  void Traiter() override { FJournal->push_back(Nom() + " traite"); }

private:
  std::vector<std::string>* FJournal;
};

class TransactionBaseMemoire : public ::testing::Test {
protected:
  std::unique_ptr<TBaseEssai, TLibererObjet> FBase = CreerBaseEssai();
  TBaseEssai& B() { return *FBase; }
  IBaseTrans& Trans() { return *B().TransactionBase(); }

  void Remplir() {
    B().FEleves->Ajouter(TypeEleve{0, 10});
    const uint32_t LSalle = B().FSalles->Ajouter(TypeSalle{0, 30});
    B().FGroupes->Ajouter(TypeGroupe{0, LSalle});
  }
  // Changes every table and both sets.
  void ToutChanger(int32_t AValeur) {
    B().FEleves->Ajouter(TypeEleve{0, AValeur});
    B().FEleves->Modifier(1, TypeEleve{B().FEleves->IdentDeNumero(1), AValeur});
    B().FSalles->Ajouter(TypeSalle{0, AValeur});
    B().FGroupes->Supprimer(std::vector<uint32_t>{1});
    B().FGrille->SetDuree(AValeur);
    B().FGrille->SetLibelle("v" + std::to_string(AValeur));
    B().FMotDePasse->SetTailleMin(AValeur);
  }
};

TEST_F(TransactionBaseMemoire, CommitEtRollbackImbriquesSurTablesEtParametres) {
  Remplir();
  const std::string LAvant = Etat(B());
  ASSERT_EQ(LAvant, "E 10 | G 1 | S 30 | 55 grille 6");
  struct Cas {
    bool InterneValide, ExterneValide;
    const char* Attendu;
  };
  const Cas LCas[] = {
      {true, true, "E 2 1 2 | G | S 30 1 2 | 2 v2 2"},
      {false, true, "E 1 1 | G | S 30 1 | 1 v1 1"},
      {true, false, "E 10 | G 1 | S 30 | 55 grille 6"},
      {false, false, "E 10 | G 1 | S 30 | 55 grille 6"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Attendu);
    TRef<ITransactionBase> LExterne = B().DebuterTransaction(false);
    ToutChanger(1);
    TRef<ITransactionBase> LInterne = LExterne->DebuterTransaction(false);
    EXPECT_EQ(LInterne->Niveau(), 1);
    EXPECT_EQ(LInterne->TransactionParente(), LExterne);
    ToutChanger(2);
    C.InterneValide ? LInterne->Commit() : LInterne->Rollback();
    EXPECT_EQ(Trans().GetTransactionCourante(), LExterne);
    C.ExterneValide ? LExterne->Commit() : LExterne->Rollback();
    EXPECT_EQ(Trans().GetTransactionCourante(), nullptr);
    EXPECT_EQ(Etat(B()), C.Attendu);
    for (int32_t I = 0; I < B().NombreTables(); ++I) EXPECT_FALSE(B().Tables(I)->EnTransaction());
    // Back to the start for the next case.
    if (C.ExterneValide) {
      FBase = CreerBaseEssai();
      Remplir();
    }
  }
}

TEST_F(TransactionBaseMemoire, OubliDeFermetureAnnuleToutEtLeve) {
  Remplir();
  const std::string LAvant = Etat(B());
  std::vector<std::string> LJournal;
  TRef<ITransactionBase> LExterne = B().DebuterTransaction(false);
  ToutChanger(1);
  TRef<ITransactionBase> LInterne = LExterne->DebuterTransaction(false);
  LInterne->AjouterTraitementPostCommit(Creer<TTraitementEssai>("post", &LJournal));
  ToutChanger(2);
  TRef<ITransactionBase> LTroisieme = LInterne->DebuterTransaction(false);
  ToutChanger(3);

  std::ostringstream LDebug;
  std::streambuf* LAncien = std::clog.rdbuf(LDebug.rdbuf());
  try {
    LExterne->Commit();
    ADD_FAILURE() << "commit accepté";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "GestionOubliFinTransaction");
  }
  std::clog.rdbuf(LAncien);
  EXPECT_NE(LDebug.str().find("oubli de fermeture de commit ou rollback transaction "), std::string::npos);
  EXPECT_EQ(Trans().GetTransactionCourante(), nullptr);
  EXPECT_EQ(Etat(B()), LAvant);
  EXPECT_TRUE(LJournal.empty());
  for (int32_t I = 0; I < B().NombreTables(); ++I) EXPECT_FALSE(B().Tables(I)->EnTransaction());
  // Every level has ended: none can be ended again.
  for (const TRef<ITransactionBase>& T : {LExterne, LInterne, LTroisieme}) EXPECT_THROW(T->Rollback(), Exception);
}

TEST_F(TransactionBaseMemoire, UnNiveauTerminéNeTermineRienDAutre) {
  B().FGrille->SetDuree(1);
  TRef<ITransactionBase> LExterne = B().DebuterTransaction(false);
  B().FGrille->SetDuree(2);
  TRef<ITransactionBase> LInterne = B().DebuterTransaction(false);
  LInterne->Commit();
  EXPECT_THROW(LInterne->Commit(), Exception);
  EXPECT_THROW(LInterne->Rollback(), Exception);
  EXPECT_EQ(Trans().GetTransactionCourante(), LExterne);
  EXPECT_EQ(B().FGrille->Duree(), 2);
  LExterne->Commit();
  EXPECT_EQ(B().FGrille->Duree(), 2);
}

TEST_F(TransactionBaseMemoire, EvenementsInfosEtTraitements) {
  TEcouteBase LEcoute;
  std::vector<std::string> LJournal;
  B().GestionnaireInvocateursTransactions()->GetInvocateur<TEvenementTransaction>()->Abonner(LEcoute.Transaction());
  TRef<ITransactionBase> LExterne = B().DebuterTransaction(false);
  TRef<ITransactionBase> LInterne = B().DebuterTransaction(false);
  TInfosTransactionSupplementaire* const LInfos[] = {Creer<TInfosEssai>("a", &LJournal), Creer<TInfosEssai>("a", &LJournal),
                                                     nullptr};
  EXPECT_EQ(LInterne->AjouterInfosSupplementaires(LInfos), 2);
  EXPECT_EQ(LInterne->InfosSupplementaires("a"), LInfos[0]);
  EXPECT_EQ(LInterne->InfosSupplementaires("b"), nullptr);
  LExterne->AjouterTraitementPostCommit(Creer<TTraitementEssai>("p", &LJournal));
  EXPECT_NE(LExterne->TraitementPostCommit("p"), nullptr);
  EXPECT_EQ(LExterne->TraitementPostCommit("q"), nullptr);
  LInterne->Rollback();
  LExterne->Commit();
  EXPECT_EQ(LEcoute.FRecu, (std::vector<std::string>{"debut 0", "debut 1", "rollback 1", "commit 0"}));
  EXPECT_EQ(LJournal, (std::vector<std::string>{"a rollback 0", "a rollback 0", "p traite"}));
}

TEST_F(TransactionBaseMemoire, TransactionsLocalesEtCasDeRollback) {
  std::vector<std::string> LJournal;
  EXPECT_FALSE(B().EtatTransactionBase());
  TRef<ITransactionBase> LOrdinaire = B().DebuterTransaction(false);
  EXPECT_FALSE(B().EtatTransactionBase());
  TRef<ITransactionBase> LLocale = B().DebuterTransaction(true);
  TRef<ITransactionBase> LDedans = B().DebuterTransaction(false);
  struct Cas {
    TRef<ITransactionBase> T;
    bool Locale;
    uint8_t Mode;
  };
  for (const Cas& C : {Cas{LOrdinaire, false, 0}, Cas{LLocale, true, 2}, Cas{LDedans, true, 1}}) {
    EXPECT_EQ(C.T->EstLocale(), C.Locale);
    EXPECT_EQ(static_cast<TTransactionBaseMemoire*>(C.T.Get())->Mode(), C.Mode);
    TInfosTransactionSupplementaire* const LInfos[] = {Creer<TInfosEssai>(std::to_string(C.Mode), &LJournal)};
    C.T->AjouterInfosSupplementaires(LInfos);
  }
  EXPECT_TRUE(B().EtatTransactionBase());
  LDedans->Rollback();
  EXPECT_TRUE(B().EtatTransactionBase());
  LLocale->Rollback();
  EXPECT_FALSE(B().EtatTransactionBase());
  LOrdinaire->Rollback();
  EXPECT_EQ(LJournal, (std::vector<std::string>{"1 rollback 1", "2 rollback 2", "0 rollback 0"}));
}

TEST_F(TransactionBaseMemoire, UneTransactionLocaleNeNotifieRien) {
  TEcouteBase LEcoute;
  B().Publisher().Abonner(LEcoute.Operation(), nullptr);
  B().Publisher().GestionAbonnementParametreBase(true, LEcoute.Parametre(), B().FGrille, "", 0);
  const uint32_t LNumeros[] = {4};
  auto Notifier = [&] {
    B().Publisher().NotifierOperation(B().FEleves, KApresCreation, LNumeros, {});
    B().Publisher().NotifierParametreBase(B().FGrille, KApresModification, "ADuree", nullptr);
  };
  TRef<ITransactionBase> LLocale = B().DebuterTransaction(true);
  Notifier();
  TRef<ITransactionBase> LDedans = B().DebuterTransaction(false);
  Notifier();
  LDedans->Commit();
  LLocale->Rollback();
  EXPECT_TRUE(LEcoute.FRecu.empty());
  TRef<ITransactionBase> LOrdinaire = B().DebuterTransaction(false);
  Notifier();
  LOrdinaire->Commit();
  EXPECT_EQ(LEcoute.FRecu,
            (std::vector<std::string>{"ApresCreation 4", "ApresModification/ADuree"}));
}

TEST_F(TransactionBaseMemoire, UnDebutRefuseNeLaissePasDeNiveauOuvert) {
  struct TRefus {
    void Sur(ITransactionBase*, TypeEvenementTransaction E) {
      if (E == evtTransactionDebut) throw Exception("refus");
    }
  } LRefus;
  B().GestionnaireInvocateursTransactions()->GetInvocateur<TEvenementTransaction>()->Abonner(
      TEvenementTransaction::De<&TRefus::Sur>(&LRefus));
  EXPECT_THROW(B().DebuterTransaction(false), Exception);
  EXPECT_EQ(Trans().GetTransactionCourante(), nullptr);
  for (int32_t I = 0; I < B().NombreTables(); ++I) EXPECT_FALSE(B().Tables(I)->EnTransaction());
}

}  // namespace
}  // namespace qv
