#include "model/records/PileActions.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/base/Objet.h"

namespace qv {
namespace {

// Writes to a shared log what happens to it, so that the order of undoing and freeing shows.
class TActionEssai : public TAction {
public:
  TActionEssai(std::string& AJournal, char ANom, bool AEchoue = false) : FJournal(AJournal), FNom(ANom), FEchoue(AEchoue) {}
  ~TActionEssai() override { FJournal += std::string("~") + FNom; }
  void Defaire() override {
    FJournal += std::string("D") + FNom;
    if (FEchoue) throw std::runtime_error("échec");
  }

private:
  std::string& FJournal;
  char FNom;
  bool FEchoue;
};

TEST(PileActions, DefaireDansLOrdreInverseEtLibereChaqueActionAussitot) {
  std::string LJournal;
  {
    TPileActions LPile;
    for (char C : {'A', 'B', 'C'}) LPile.Empiler(Creer<TActionEssai>(LJournal, C));
    LPile.Defaire();
    EXPECT_EQ(LJournal, "DC~CDB~BDA~A");
    EXPECT_TRUE(LPile.EstVide());
    LPile.Defaire();  // empty: nothing happens
    EXPECT_EQ(LPile.Depiler(), nullptr);
  }
  EXPECT_EQ(LJournal, "DC~CDB~BDA~A");
}

TEST(PileActions, DetruireNeDefaitRien) {
  std::string LJournal;
  {
    TPileActions LPile;
    LPile.Empiler(Creer<TActionEssai>(LJournal, 'A'));
    LPile.Empiler(Creer<TActionEssai>(LJournal, 'B'));
  }
  EXPECT_EQ(LJournal.find('D'), std::string::npos);
  EXPECT_NE(LJournal.find("~A"), std::string::npos);
  EXPECT_NE(LJournal.find("~B"), std::string::npos);
}

TEST(PileActions, DepilerDonneLeSommetAuDemandeur) {
  std::string LJournal;
  TPileActions LPile;
  LPile.Empiler(Creer<TActionEssai>(LJournal, 'A'));
  LPile.Empiler(Creer<TActionEssai>(LJournal, 'B'));
  std::unique_ptr<TAction, TLibererObjet> LSommet(LPile.Depiler());
  ASSERT_NE(LSommet, nullptr);
  LSommet->Defaire();
  EXPECT_EQ(LJournal, "DB");
  EXPECT_EQ(LPile.Nombre(), 1);
}

TEST(PileActions, UnEchecArreteLAnnulationEtLaisseLeResteNonDefait) {
  std::string LJournal;
  {
    TPileActions LPile;
    LPile.Empiler(Creer<TActionEssai>(LJournal, 'A'));
    LPile.Empiler(Creer<TActionEssai>(LJournal, 'B', true));
    LPile.Empiler(Creer<TActionEssai>(LJournal, 'C'));
    EXPECT_THROW(LPile.Defaire(), std::runtime_error);
    EXPECT_EQ(LJournal, "DC~CDB~B");
    EXPECT_EQ(LPile.Nombre(), 1);
  }
  EXPECT_EQ(LJournal, "DC~CDB~B~A");
}

}  // namespace
}  // namespace qv
