#include "model/records/ObjetTransactionnel.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// A value that follows the levels; its journal shows the hooks that ran.
class TValeurEssai : public TObjetTransactionnel {
  QV_CLASSE(TValeurEssai, TObjetTransactionnel)
  TValeurEssai(std::string* AJournal, int32_t* AValeurALaFin) : FJournal(AJournal), FValeurALaFin(AValeurALaFin) {}
  ~TValeurEssai() override {
    if (FValeurALaFin) *FValeurALaFin = FValeur;
  }
  void Affecter(int32_t AValeur) {
    SauvegarderAvantModification();
    FValeur = AValeur;
  }
  int32_t Valeur() const { return FValeur; }
  void CopierDepuis(const TObjetTransactionnel& ASource) override {
    TObjetTransactionnel::CopierDepuis(ASource);
    FValeur = static_cast<const TValeurEssai&>(ASource).FValeur;
  }
  void AnnulerSansSauvegarde() override { *FJournal += "A"; }
  void AvantLiberationSauvegarde() override { *FJournal += "L" + std::to_string(FValeur); }
  // Levels counted on the object and its chain of copies: "count/count/…".
  std::string Pile() const {
    std::string L;
    for (const TObjetTransactionnel* O = this; O; O = O->Sauvegarde())
      L += (L.empty() ? "" : "/") + std::to_string(O->NiveauxSansSauvegarde());
    return L;
  }

protected:
  TObjetTransactionnel* NouvelleSauvegarde() const override { return Creer<TValeurEssai>(FJournal, nullptr); }

private:
  std::string* FJournal;
  int32_t* FValeurALaFin;
  int32_t FValeur = 0;
};

// Script: I opens a level, C commits, R rolls back, a digit sets the value.
void Jouer(TValeurEssai& AObjet, const std::string& AScript) {
  for (char L : AScript) {
    if (L == 'I')
      AObjet.InitTransaction();
    else if (L == 'C')
      AObjet.Commit();
    else if (L == 'R')
      AObjet.Rollback();
    else
      AObjet.Affecter(L - '0');
  }
}

TEST(ObjetTransactionnel, NiveauxEtCopies) {
  struct Cas {
    const char* Script;
    int32_t Valeur;
    const char* Pile;
    const char* Journal;
  };
  const Cas LCas[] = {
      // Joining without changing costs a count only, either way.
      {"ICIR", 0, "0", ""},
      {"I5", 5, "0/0", ""},
      // Inner commit keeps the one copy from before the outer level; the outer rollback restores it.
      {"I1I2C", 2, "0/0", "L1"},
      {"I1I2CR", 0, "0", "L1L0"},
      // A change in the inner of two levels only: the copy stands for both until the inner ends.
      {"II7", 7, "0/1", ""},
      {"II7C", 7, "0/0", ""},
      {"II7CR", 0, "0", "L0"},
      {"II7R", 0, "1", "L0"},
      {"II7RC", 0, "0", "L0"},
      // Nested rollbacks each restore their own level.
      {"I1I2I3RR", 1, "0/0", "L2L1"},
      {"I1I2I3RRC", 1, "0", "L2L1L0"},
      // Nothing open, no copy.
      {"R", 0, "0", "A"},
      {"I4CR", 4, "0", "L0A"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Script);
    std::string LJournal;
    std::unique_ptr<TValeurEssai, TLibererObjet> L(Creer<TValeurEssai>(&LJournal, nullptr));
    Jouer(*L, C.Script);
    EXPECT_EQ(L->Valeur(), C.Valeur);
    EXPECT_EQ(L->Pile(), C.Pile);
    EXPECT_EQ(LJournal, C.Journal);
  }
}

TEST(ObjetTransactionnel, LaDestructionAnnuleLesNiveauxOuverts) {
  std::string LJournal;
  int32_t LValeurALaFin = -1;
  TValeurEssai* L = Creer<TValeurEssai>(&LJournal, &LValeurALaFin);
  Jouer(*L, "3II5");
  ASSERT_EQ(L->Pile(), "0/1");
  TObjet::Liberer(L);
  EXPECT_EQ(LValeurALaFin, 3);
  EXPECT_EQ(LJournal, "L3");
}

TEST(ObjetTransactionnel, LaListeSauteLesVidesEtGardeLOrdre) {
  std::string LJournal;
  std::unique_ptr<TValeurEssai, TLibererObjet> A(Creer<TValeurEssai>(&LJournal, nullptr)), B(Creer<TValeurEssai>(&LJournal, nullptr));
  TListeObjetsTransactionnels LListe;
  LListe.Ajouter(A.get());
  LListe.Ajouter(nullptr);
  LListe.Ajouter(B.get());
  LListe.InitTransaction();
  A->Affecter(1);
  B->Affecter(2);
  LListe.Rollback();
  EXPECT_EQ(A->Valeur() + B->Valeur(), 0);
  EXPECT_EQ(LJournal, "L0L0");
  LListe.Rollback();
  EXPECT_EQ(LJournal, "L0L0AA");
}

}  // namespace
}  // namespace qv
