#include "model/records/CollectionTransactionnelle.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using TPtrEnsemble = std::unique_ptr<TEnsemble_Transactionnel, TLibererObjet>;

class CollectionTransactionnelle : public ::testing::Test {
protected:
  TPtrEnsemble FEns{Creer<TEnsemble_Transactionnel>()};
  void Remplir(std::initializer_list<uint32_t> AValeurs) {
    for (uint32_t V : AValeurs) FEns->Add(V);
  }
  std::vector<uint32_t> Valeurs() const { return FEns->Valeurs(); }
};

TEST_F(CollectionTransactionnelle, ClearPuisRollbackRendLeMemeTableau) {
  for (uint32_t V = 1; V <= 25; ++V) FEns->Add(V * 2);
  const auto LAvant = Valeurs();
  const int32_t LCapacite = FEns->Capacity();
  const uint32_t* LItems = FEns->Items();
  FEns->InitTrans();
  FEns->Clear();
  EXPECT_EQ(FEns->Count(), 0);
  EXPECT_EQ(FEns->Items(), nullptr);
  FEns->Add(7);  // not recorded: the level already holds a full backup
  FEns->Clear();  // releases the array emptied by the first clear
  FEns->Rollback();
  EXPECT_EQ(FEns->Journal(), nullptr);
  EXPECT_EQ(Valeurs(), LAvant);
  EXPECT_EQ(FEns->Capacity(), LCapacite);
  EXPECT_EQ(FEns->Items(), LItems);
  FEns->Clear();
  EXPECT_EQ(FEns->Count(), 0);
  EXPECT_EQ(FEns->Items(), LItems);  // kept for reuse outside transactions
}

TEST_F(CollectionTransactionnelle, NiveauxImbriques) {
  Remplir({10, 20, 30});
  FEns->InitTrans();
  FEns->Add(15);
  FEns->InitTrans();
  FEns->Remove(20);
  FEns->Add(40);
  FEns->Rollback();  // inner only
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{10, 15, 20, 30}));
  FEns->InitTrans();
  FEns->Remove(10);
  FEns->Commit();
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{15, 20, 30}));
  FEns->Rollback();  // undoes both levels
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{10, 20, 30}));
  EXPECT_EQ(FEns->Journal(), nullptr);
}

TEST_F(CollectionTransactionnelle, BackupInterneRemonteAuNiveauEnglobant) {
  Remplir({1, 2, 3});
  FEns->InitTrans();
  FEns->Add(4);  // older operation of the outer level
  FEns->InitTrans();
  FEns->Remove(1);
  FEns->Clear();
  FEns->Add(9);
  FEns->Commit();
  EXPECT_EQ(FEns->Journal()->NbBackups(), 1);
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{9}));
  FEns->Add(11);  // recorded nothing: the outer level now owns the backup
  FEns->Rollback();
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(CollectionTransactionnelle, CommitExterieurLibereLeJournal) {
  Remplir({5});
  FEns->InitTrans();
  FEns->Clear();
  FEns->Add(6);
  FEns->Commit();
  EXPECT_EQ(FEns->Journal(), nullptr);
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{6}));
  FEns->InitTrans();
  EXPECT_EQ(FEns->Journal()->NbTrans(), 1);
  EXPECT_EQ(FEns->Journal()->Op(), nullptr);
  FEns->Add(7);
  FEns->Rollback();
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{6}));
}

TEST_F(CollectionTransactionnelle, EnsembleSansChangementNeJournaliseRien) {
  int32_t LPos = -5;
  EXPECT_FALSE(FEns->Find(3, LPos));
  EXPECT_EQ(LPos, 0);
  EXPECT_FALSE(FEns->Remove(3));
  Remplir({1, 0xFFFFFFF0u, 5});
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{1, 5, 0xFFFFFFF0u}));  // unsigned order
  EXPECT_FALSE(FEns->Find(4, LPos));
  EXPECT_EQ(LPos, 1);
  EXPECT_EQ(FEns->GetVal(2), 0xFFFFFFF0u);
  FEns->InitTrans();
  EXPECT_FALSE(FEns->Add(5));
  EXPECT_FALSE(FEns->Remove(4));
  EXPECT_EQ(FEns->Journal()->Op(), nullptr);
  FEns->Rollback();
}

// A plain transactional array, to check moves and replacements.
template <class T = uint32_t>
class TTableauEssai : public TCollection_Transactionnelle<T> {
protected:
  void AppliquerOp(TypeGenreRollback AGenre, TypeOpRollback& AOp) override { this->AppliquerOpElementaire(AGenre, AOp); }
};

TEST_F(CollectionTransactionnelle, InsertionPuisRetraitPoussentDeuxEnregistrements) {
  Remplir({10, 20, 30});
  FEns->InitTrans();
  FEns->Add(15);     // at place 1
  FEns->Remove(30);  // from place 3
  const TOpRollback LDessus = FEns->Journal()->Op();
  ASSERT_NE(LDessus, nullptr);
  EXPECT_EQ(LDessus->Genre, opInsert);
  EXPECT_EQ(LDessus->Position(), 3);
  EXPECT_EQ(LDessus->Item<int32_t>(), 30);
  ASSERT_NE(LDessus->Next, nullptr);
  EXPECT_EQ(LDessus->Next->Genre, opDel);
  EXPECT_EQ(LDessus->Next->Position(), 1);
  EXPECT_EQ(LDessus->Next->Item<int32_t>(), 15);
  EXPECT_EQ(LDessus->Next->Next, nullptr);
  FEns->Rollback();
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{10, 20, 30}));
}

TEST_F(CollectionTransactionnelle, ApresUnBackupCompletRienNEstPousse) {
  Remplir({1, 2, 3});
  FEns->InitTrans();
  FEns->Remove(2);
  FEns->Clear();
  const TOpRollback LBackup = FEns->Journal()->Op();
  ASSERT_EQ(LBackup->Genre, opRestore);
  FEns->Add(8);
  FEns->Add(9);
  FEns->Remove(8);
  EXPECT_EQ(FEns->Journal()->Op(), LBackup);
  FEns->Rollback();
  EXPECT_EQ(Valeurs(), (std::vector<uint32_t>{1, 2, 3}));
}

// Signed 32-bit elements take the same records as Cardinals: the undone value is the one
// removed or replaced, negative ones included.
TEST(CollectionTransactionnelleTableau, EntiersSignesRestaures) {
  std::unique_ptr<TTableauEssai<int32_t>, TLibererObjet> T(Creer<TTableauEssai<int32_t>>());
  for (int32_t V : {-5, 7, -2147483647 - 1, 42}) T->Ajouter(V);
  T->InitTrans();
  EXPECT_EQ(T->Delete(2), -2147483647 - 1);
  EXPECT_EQ(T->Remplacer(0, 3), -5);
  T->Inserer(1, -9);
  T->Deplacer(0, 3);
  T->Rollback();
  ASSERT_EQ(T->Count(), 4);
  EXPECT_EQ((std::vector<int32_t>{(*T)[0], (*T)[1], (*T)[2], (*T)[3]}), (std::vector<int32_t>{-5, 7, -2147483647 - 1, 42}));
}

TEST(CollectionTransactionnelleTableau, DeplacerRemplacerEtCroissance) {
  std::unique_ptr<TTableauEssai<>, TLibererObjet> T(Creer<TTableauEssai<>>());
  for (uint32_t V = 0; V < 20; ++V) T->Ajouter(V);
  EXPECT_EQ(T->Capacity(), 20);
  T->Ajouter(20);
  EXPECT_EQ(T->Capacity(), 31);
  T->InitTrans();
  T->Deplacer(3, 3);
  EXPECT_EQ(T->Journal()->Op(), nullptr);
  T->Deplacer(0, 5);
  T->Deplacer(9, 2);
  EXPECT_EQ(T->Remplacer(4, 99), 4u);
  EXPECT_EQ(T->Delete(0), 1u);
  T->Inserer(0, 77);
  T->Rollback();
  for (int32_t I = 0; I <= 20; ++I) EXPECT_EQ((*T)[I], static_cast<uint32_t>(I));
}

}  // namespace
}  // namespace qv
