#include "core/base/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

struct IAnimal : IInterface {
  QV_INTERFACE("{3D2A1C10-0001-4000-8000-000000000001}");
  virtual std::string Cri() = 0;
};
struct IVehicule : IInterface {
  QV_INTERFACE("{3D2A1C10-0002-4000-8000-000000000002}");
  virtual int Roues() = 0;
};

using TJournalDestructions = std::vector<std::string>;

// An object that notes its destruction under its name.
class TTemoin : public TAvecInterfaces<TObjetInterfacable, IAnimal> {
public:
  TTemoin(bool AAutoLiberation, TJournalDestructions& AJournal, std::string ANom)
      : TAvecInterfaces(AAutoLiberation), FJournal(AJournal), FNom(std::move(ANom)) {}
  ~TTemoin() override { FJournal.push_back(FNom); }
  std::string Cri() override { return FNom; }

private:
  TJournalDestructions& FJournal;
  std::string FNom;
};

class TVoiture : public TAvecInterfaces<TTemoin, IVehicule> {
public:
  using TAvecInterfaces::TAvecInterfaces;
  int Roues() override { return 4; }
};

TEST(ObjetInterfacable, UnObjetPossedeSurvitASesReferencesEtSeLibereEnsuite) {
  TJournalDestructions J;
  auto* O = Creer<TTemoin>(false, J, "possede");
  { TRef<IAnimal> R = Interroger<IAnimal>(O->EnInterface()); }
  EXPECT_TRUE(J.empty());
  EXPECT_EQ(O->NbReferences(), 0);
  TObjet::Liberer(O);
  EXPECT_EQ(J, TJournalDestructions{"possede"});
}

TEST(ObjetInterfacable, LiberationDUnObjetEncoreReferenceEstRefuseeEtLObjetResteUtilisable) {
  TJournalDestructions J;
  auto* O = Creer<TTemoin>(false, J, "O");
  TRef<IAnimal> R = Interroger<IAnimal>(O->EnInterface());
  try {
    TObjet::Liberer(O);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(),
              "Erreur interne : tentative de destruction d'un objet de classe TTemoin référencé comme interface.");
  }
  EXPECT_EQ(R->Cri(), "O");
  R.Reset();
  TObjet::Liberer(O);
  EXPECT_EQ(J.size(), 1u);
}

// References taken and dropped by the constructor itself never free the object.
class TReferenceDansSonConstructeur : public TTemoin {
public:
  TReferenceDansSonConstructeur(TJournalDestructions& AJournal) : TTemoin(true, AJournal, "constructeur") {
    TRef<IInterface> LTemporaire(EnInterface());
  }
};

TEST(ObjetInterfacable, UnObjetAutoLibereNEstPasDetruitPendantSaConstruction) {
  TJournalDestructions J;
  auto* O = Creer<TReferenceDansSonConstructeur>(J);
  EXPECT_TRUE(J.empty());
  { TRef<IInterface> R(O->EnInterface()); }
  EXPECT_EQ(J, TJournalDestructions{"constructeur"});
}

class TDetruitDeuxFois : public TTemoin {
public:
  TDetruitDeuxFois(TJournalDestructions& AJournal) : TTemoin(false, AJournal, "deux fois") {}
  ~TDetruitDeuxFois() override {
    try {
      TObjet::Liberer(this);
    } catch (const Exception& E) {
      Message = E.Message();
    }
  }
  static inline std::string Message;
};

TEST(ObjetInterfacable, UneSecondeDestructionPendantLaPremiereEstUneErreur) {
  TJournalDestructions J;
  TObjet::Liberer(Creer<TDetruitDeuxFois>(J));
  EXPECT_EQ(TDetruitDeuxFois::Message, "Erreur interne : double destruction d'un objet de classe TDetruitDeuxFois.");
  EXPECT_EQ(J.size(), 1u);
}

TEST(ObjetInterfacable, QueryInterfaceTrouveLesInterfacesDeLaClasseEtDeSesBases) {
  TJournalDestructions J;
  TRef<IInterface> V(Creer<TVoiture>(true, J, "voiture")->EnInterface());
  EXPECT_EQ(Interroger<IVehicule>(V)->Roues(), 4);
  EXPECT_EQ(Interroger<IAnimal>(V)->Cri(), "voiture");
  EXPECT_TRUE(Interroger<IAvecConteneur>(V));

  void* LSortie = reinterpret_cast<void*>(0x1);
  EXPECT_EQ(V->QueryInterface(TGUID::De("{00000000-0000-0000-0000-0000000000AB}"), &LSortie), E_NOINTERFACE);
  EXPECT_EQ(LSortie, reinterpret_cast<void*>(0x1));
  V.Reset();
  EXPECT_EQ(J, TJournalDestructions{"voiture"});
}

TEST(ObjetInterfacable, AttacherAUnControleurLuiTransmetLesReferences) {
  TJournalDestructions J;
  auto* LControleur = Creer<TVoiture>(false, J, "controleur");
  auto* LAgrege = Creer<TTemoin>(false, J, "agrege");
  TRef<IInterface> R1(LAgrege->EnInterface()), R2(R1), R3(R1);
  ASSERT_EQ(LAgrege->NbReferences(), 3);

  EXPECT_TRUE(LAgrege->AttacherAControleur(LControleur->EnInterface(), false));
  EXPECT_EQ(LAgrege->NbReferences(), 0);
  EXPECT_EQ(LControleur->NbReferences(), 3);
  EXPECT_EQ(LAgrege->GetControleur().Get(), LControleur->EnInterface());

  auto* LAutre = Creer<TTemoin>(false, J, "autre");
  EXPECT_FALSE(LAgrege->AttacherAControleur(LAutre->EnInterface(), false));
  EXPECT_EQ(LAgrege->GetControleur().Get(), LControleur->EnInterface());

  R1.Reset(), R2.Reset(), R3.Reset();
  EXPECT_EQ(LControleur->NbReferences(), 0);
  for (TObjet* O : {static_cast<TObjet*>(LAgrege), static_cast<TObjet*>(LControleur), static_cast<TObjet*>(LAutre)})
    TObjet::Liberer(O);
}

TEST(ObjetInterfacable, LaDelegationRepondCommeLeControleur) {
  TJournalDestructions J;
  auto* LControleur = Creer<TTemoin>(false, J, "controleur");   // IAnimal only
  auto* LDelegue = Creer<TVoiture>(false, J, "delegue");        // IAnimal and IVehicule
  auto* LNonDelegue = Creer<TVoiture>(false, J, "non delegue");
  ASSERT_TRUE(LDelegue->AttacherAControleur(LControleur->EnInterface(), true));
  ASSERT_TRUE(LNonDelegue->AttacherAControleur(LControleur->EnInterface(), false));

  EXPECT_EQ(Interroger<IAnimal>(LDelegue->EnInterface())->Cri(), "controleur");
  EXPECT_FALSE(Interroger<IVehicule>(LDelegue->EnInterface()));
  EXPECT_EQ(Interroger<IAnimal>(LNonDelegue->EnInterface())->Cri(), "non delegue");
  EXPECT_EQ(Interroger<IVehicule>(LNonDelegue->EnInterface())->Roues(), 4);

  TObjet::Liberer(LDelegue);
  TObjet::Liberer(LNonDelegue);
  TObjet::Liberer(LControleur);
}

TEST(ObjetInterfacable, LaDerniereReferenceViaUnAgregeLibereLAgregePuisLeControleur) {
  TJournalDestructions J;
  auto* LControleur = Creer<TTemoin>(true, J, "controleur");
  auto* LAgrege = Creer<TTemoin>(true, J, "agrege");
  TRef<IAnimal> R = Interroger<IAnimal>(LAgrege->EnInterface());
  ASSERT_TRUE(LAgrege->AttacherAControleur(LControleur->EnInterface(), false));
  R.Reset();
  EXPECT_EQ(J, (TJournalDestructions{"agrege", "controleur"}));
}

TEST(ObjetInterfacable, LibererDesQuePossible) {
  TJournalDestructions J;
  Creer<TTemoin>(false, J, "libre")->LibererDesQuePossible();
  EXPECT_EQ(J, TJournalDestructions{"libre"});

  auto* O = Creer<TTemoin>(false, J, "reference");
  TRef<IAnimal> R = Interroger<IAnimal>(O->EnInterface());
  O->LibererDesQuePossible();
  EXPECT_EQ(J.size(), 1u);
  R.Reset();
  EXPECT_EQ(J, (TJournalDestructions{"libre", "reference"}));
}

class TLibereDesQuePossiblePendantSaDestruction : public TTemoin {
public:
  TLibereDesQuePossiblePendantSaDestruction(TJournalDestructions& AJournal) : TTemoin(false, AJournal, "en destruction") {}
  ~TLibereDesQuePossiblePendantSaDestruction() override { LibererDesQuePossible(); }
};

TEST(ObjetInterfacable, LibererDesQuePossibleNeFaitRienPendantLaDestruction) {
  TJournalDestructions J;
  TObjet::Liberer(Creer<TLibereDesQuePossiblePendantSaDestruction>(J));
  EXPECT_EQ(J, TJournalDestructions{"en destruction"});
}

}  // namespace
}  // namespace qv
