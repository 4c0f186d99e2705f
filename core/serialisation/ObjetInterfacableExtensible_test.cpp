#include "core/serialisation/ObjetInterfacableExtensible.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

struct IListeBases : IInterface {
  QV_INTERFACE("{2C4E6A80-0001-4000-8000-000000000001}");
  virtual int NbBases() = 0;
};
struct IPublication : IInterface {
  QV_INTERFACE("{2C4E6A80-0002-4000-8000-000000000002}");
  virtual bool Publiee() = 0;
};
struct ISauvegarde : IInterface {
  QV_INTERFACE("{2C4E6A80-0003-4000-8000-000000000003}");
  virtual int NbSauvegardes() = 0;
};

std::vector<std::string> GDetruits;

class TListeBases : public TAvecInterfaces<TObjetInterfacableExtensible, IListeBases> {
public:
  TListeBases() : TAvecInterfaces(true) {}
  ~TListeBases() override { GDetruits.push_back("liste"); }
  int NbBases() override { return 3; }
};

class TPublication : public TAvecInterfaces<TObjetInterfacable, IPublication> {
public:
  TPublication(bool AAutoLiberation, std::string ANom) : TAvecInterfaces(AAutoLiberation), FNom(std::move(ANom)) {}
  ~TPublication() override { GDetruits.push_back(FNom); }
  bool Publiee() override { return true; }

private:
  std::string FNom;
};

class TSauvegarde : public TAvecInterfaces<TObjetInterfacable, ISauvegarde> {
public:
  TSauvegarde() : TAvecInterfaces(true) {}
  ~TSauvegarde() override { GDetruits.push_back("sauvegarde"); }
  int NbSauvegardes() override { return 2; }
};

class ObjetInterfacableExtensible : public testing::Test {
protected:
  void SetUp() override { GDetruits.clear(); }
};

TEST_F(ObjetInterfacableExtensible, LesInterfacesDesExtensionsSeRepondentEntreElles) {
  TRef<IListeBases> L(Creer<TListeBases>());
  auto* P = Creer<TPublication>(true, "publication");
  auto* S = Creer<TSauvegarde>();
  TRef<IInterfaceExtensible> E = Interroger<IInterfaceExtensible>(L);
  ASSERT_TRUE(E->AjouterExtension(IPublication::IID, P));
  ASSERT_TRUE(E->AjouterExtension(ISauvegarde::IID, S));

  EXPECT_TRUE(Interroger<IPublication>(L)->Publiee());
  TRef<IPublication> LPublication = Interroger<IPublication>(L);
  EXPECT_EQ(Interroger<IListeBases>(LPublication)->NbBases(), 3);
  EXPECT_EQ(Interroger<ISauvegarde>(LPublication)->NbSauvegardes(), 2);

  // A reference to an extension alone keeps the whole object alive.
  L.Reset();
  E.Reset();
  EXPECT_TRUE(GDetruits.empty());
  LPublication.Reset();
  EXPECT_THAT(GDetruits, testing::UnorderedElementsAre("liste", "publication", "sauvegarde"));
}

TEST_F(ObjetInterfacableExtensible, UnGuidPrisOuNonImplementeEstRefuse) {
  TRef<IInterfaceExtensible> E = Interroger<IInterfaceExtensible>(EnInterface(Creer<TListeBases>()));
  auto* P1 = Creer<TPublication>(true, "p1");
  auto* P2 = Creer<TPublication>(true, "p2");
  EXPECT_FALSE(E->AjouterExtension(ISauvegarde::IID, P2));
  EXPECT_FALSE(P2->GetControleur());
  EXPECT_TRUE(E->AjouterExtension(IPublication::IID, P1));
  EXPECT_FALSE(E->AjouterExtension(IPublication::IID, P2));
  TObjet::Liberer(P2);
  EXPECT_EQ(GDetruits, std::vector<std::string>{"p2"});
  E.Reset();
  EXPECT_THAT(GDetruits, testing::UnorderedElementsAre("p2", "p1", "liste"));
}

TEST_F(ObjetInterfacableExtensible, LaDestructionLibereLesExtensionsAutoLibereesEtRendLesAutres) {
  auto* LPossedee = Creer<TPublication>(false, "possedee");
  {
    TRef<IInterfaceExtensible> E = Interroger<IInterfaceExtensible>(EnInterface(Creer<TListeBases>()));
    ASSERT_TRUE(E->AjouterExtension(IPublication::IID, LPossedee));
    ASSERT_TRUE(E->AjouterExtension(ISauvegarde::IID, Creer<TSauvegarde>()));
  }
  EXPECT_THAT(GDetruits, testing::UnorderedElementsAre("sauvegarde", "liste"));
  // Left to its owner, free-standing again.
  EXPECT_FALSE(LPossedee->GetControleur());
  TObjet::Liberer(LPossedee);
  EXPECT_EQ(GDetruits.back(), "possedee");
}

TEST_F(ObjetInterfacableExtensible, UneExtensionLibereeParSonPossesseurEstOubliee) {
  TRef<IListeBases> L(Creer<TListeBases>());
  auto* LPossedee = Creer<TPublication>(false, "possedee");
  ASSERT_TRUE(Interroger<IInterfaceExtensible>(L)->AjouterExtension(IPublication::IID, LPossedee));
  TObjet::Liberer(LPossedee);
  EXPECT_FALSE(Interroger<IPublication>(L));
  L.Reset();
  EXPECT_EQ(GDetruits, (std::vector<std::string>{"possedee", "liste"}));
}

}  // namespace
}  // namespace qv
