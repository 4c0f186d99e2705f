#include "model/basefiles/ListeZurUrizs.h"

#include <gtest/gtest.h>

#include "model/basefiles/InstanciateurEssai_test.h"

namespace qv {
namespace {

using test::TInstanciateurEssai;

// What the list announces: the event's name, the base number found in the cell and whether
// the cell still held its tables.
struct TEcouteListe {
  void Sur(TPublisher&, TypeCheminEvenement AEvenement, void* AArg) {
    auto* C = static_cast<TypeCoupleBaseXiZurUriz*>(AArg);
    FVus.push_back(AEvenement.front() + ":" + std::to_string(C->ZurUriz ? C->ZurUriz->NumeroBase() : -1) +
                   (C->BaseXi ? "+" : "-"));
  }
  std::vector<std::string> FVus;
};

class ListeZurUrizs : public ::testing::Test {
protected:
  ListeZurUrizs()
      : FInst(Creer<TInstanciateurEssai>()),
        FListe(InterfaceDe<IListeZurUrizs>(Creer<TListeZurUrizs>(InterfaceDe<IInstanciateurBase>(FInst)))) {}
  ~ListeZurUrizs() override { TUtilZurUriz::LibererListeZurUrizs(); }

  TInstanciateurEssai* FInst;
  TRef<IListeZurUrizs> FListe;
};

TEST_F(ListeZurUrizs, PremierNumeroLibre) {
  EXPECT_EQ(FListe->PremierNumeroLibre(-1), 0);
  EXPECT_EQ(FListe->PremierNumeroLibre(0), 1);
  FListe->AjouterBase(0, nullptr);
  FListe->AjouterBase(2, nullptr);
  struct {
    int32_t Exclu, Attendu;
  } LCas[] = {{-1, 1}, {1, 3}, {0, 1}, {3, 1}};
  for (const auto& C : LCas) EXPECT_EQ(FListe->PremierNumeroLibre(C.Exclu), C.Attendu) << C.Exclu;
  FListe->AjouterBase(1, nullptr);
  EXPECT_EQ(FListe->PremierNumeroLibre(-1), 3);
  EXPECT_EQ(FListe->PremierNumeroLibre(3), 4);
}

TEST_F(ListeZurUrizs, AjoutSuppressionEtNumerosReutilises) {
  for (int32_t N : {0, 1, 2}) {
    TZurUriz* Z = FListe->AjouterBase(N, nullptr);
    ASSERT_NE(Z, nullptr);
    EXPECT_EQ(Z->NumeroBase(), N);
    EXPECT_EQ(FListe->ZurUriz(N), Z);
    EXPECT_EQ(FListe->BaseXi(N), Z->BaseXi());
    EXPECT_EQ(FListe->NumeroDeZurUriz(Z), N);
  }
  TZurUriz* LDeux = FListe->ZurUriz(2);
  FListe->SupprimerBase(1);
  EXPECT_FALSE(FListe->Existe(1));
  EXPECT_EQ(FListe->ZurUriz(1), nullptr);
  EXPECT_EQ(FListe->BaseXi(1), nullptr);
  EXPECT_EQ(FListe->PremierNumeroLibre(-1), 1);
  FListe->SupprimerBase(1);  // a free number: nothing
  EXPECT_EQ(FListe->AjouterBase(1, nullptr)->NumeroBase(), 1);
  EXPECT_EQ(FListe->ZurUriz(2), LDeux);

  // Numbers out of range and nil never raise.
  EXPECT_EQ(FListe->NumeroDeZurUriz(nullptr), -1);
  for (int32_t N : {-1, 3, 1000}) {
    EXPECT_EQ(FListe->ZurUriz(N), nullptr);
    EXPECT_EQ(FListe->BaseXi(N), nullptr);
    EXPECT_FALSE(FListe->Existe(N));
    EXPECT_FALSE(FListe->EstChargee(N));
    EXPECT_FALSE(FListe->SessionModifiee(N));
    EXPECT_EQ(FListe->NomFichierSeul(N), "");
    EXPECT_EQ(FListe->NomAffiche(N), "");
    EXPECT_EQ(FListe->Repertoire(N), "");
    FListe->SupprimerBase(N);
  }
  // Adding at a number that is taken, negative or absurd is refused; the base stays.
  EXPECT_THROW(FListe->AjouterBase(2, nullptr), EArgumentInvalide);
  EXPECT_EQ(FListe->ZurUriz(2), LDeux);
  EXPECT_THROW(FListe->AjouterBase(-1, nullptr), ERangeError);
  EXPECT_THROW(FListe->AjouterBase(1 << 30, nullptr), ERangeError);

  FListe->Vider();
  EXPECT_FALSE(FListe->Existe(0));
  EXPECT_EQ(FListe->PremierNumeroLibre(-1), 0);
}

TEST_F(ListeZurUrizs, EvenementsDansLOrdreAvecLeurCellule) {
  TEcouteListe LEcoute;
  const auto LRappel = TypeCallbackNotification::De<&TEcouteListe::Sur>(&LEcoute);
  FListe->GetPublisher().AbonnerATout(LRappel);
  FListe->AjouterBase(0, nullptr);
  FListe->AjouterBase(2, nullptr);
  FListe->SupprimerBase(0);
  // A failed creation publishes nothing and leaves the cell as the instanciator left it.
  FInst->FRefuserCreation = true;
  EXPECT_THROW(FListe->AjouterBase(3, nullptr), Exception);
  EXPECT_FALSE(FListe->Existe(3));
  EXPECT_NE(FListe->BaseXi(3), nullptr);
  FInst->FRefuserCreation = false;
  FListe->AjouterBase(3, nullptr);
  FListe->Vider();
  EXPECT_EQ(LEcoute.FVus, (std::vector<std::string>{"ELB_AjoutCreation:0+", "ELB_AjoutCreation:2+",
                                                    "ELB_Suppression:0+", "ELB_AjoutCreation:3+"}));
  FListe->GetPublisher().Desabonner(LRappel, TypeCheminEvenement());
}

TEST_F(ListeZurUrizs, NomsDUneBaseChargeeOuNon) {
  TUtilZurUriz::AffecterListeZurUrizs(FListe);
  TZurUriz* Z = FListe->AjouterBase(0, nullptr);
  Z->SetNomBase("/srv/bases/Planning 2025.qvb", true);
  EXPECT_TRUE(FListe->Existe(0));
  EXPECT_FALSE(FListe->EstChargee(0));
  EXPECT_EQ(FListe->NomFichierSeul(0), "");
  EXPECT_EQ(FListe->NomAffiche(0), "");
  EXPECT_EQ(FListe->Repertoire(0), "");
  EXPECT_EQ(TUtilZurUriz::NomBaseComplet(0), "/srv/bases/Planning 2025.qvb");
  EXPECT_EQ(TUtilZurUriz::NomBaseFichierSeul(0), "Planning 2025.qvb");

  TRef<IResultat> R;
  Z->CreerBaseVide(R, nullptr, true, false);
  ASSERT_TRUE(FListe->EstChargee(0));
  EXPECT_EQ(FListe->NomFichierSeul(0), "Planning 2025.qvb");
  EXPECT_EQ(FListe->NomAffiche(0), "Planning 2025.qvb");
  EXPECT_EQ(FListe->Repertoire(0), "/srv/bases/");

  EXPECT_FALSE(FListe->SessionModifiee(0));
  EXPECT_FALSE(TUtilZurUriz::SessionModifiee(0));
  Z->SessionDeTravail()->Commencer();
  EXPECT_TRUE(FListe->SessionModifiee(0));
  EXPECT_TRUE(TUtilZurUriz::SessionModifiee(0));

  TUtilZurUriz::LibererListeZurUrizs();
  EXPECT_EQ(TUtilZurUriz::NomBaseComplet(0), "");
  EXPECT_FALSE(TUtilZurUriz::SessionModifiee(0));
}

TEST_F(ListeZurUrizs, BasePublieeEtNomsDesEvenements) {
  TZurUriz* Z = FListe->AjouterBase(0, nullptr);
  EXPECT_EQ(FListe->ZurUrizPubliee(), nullptr);
  FListe->GetInstanciateur()->PublierZurUriz(Z, true);
  EXPECT_EQ(FListe->ZurUrizPubliee(), Z);
  // Freeing the published base unpublishes it.
  FListe->SupprimerBase(0);
  EXPECT_EQ(FListe->ZurUrizPubliee(), nullptr);

  for (TypeEvenementListeBase E : {ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression}) {
    const auto LChemin = TPublisherListeBases::EvenementListeBases(E);
    ASSERT_EQ(LChemin.size(), 1u);
    EXPECT_EQ(TPublisherListeBases::QuelEvenementListeBases(LChemin[0]), E);
  }
  EXPECT_EQ(TPublisherListeBases::EvenementListeBases(ELB_AjoutManuel)[0], "ELB_AjoutManuel");
  EXPECT_THROW(TPublisherListeBases::QuelEvenementListeBases("ELB_Inconnu"), EArgumentInvalide);
}

// A component that follows the events and the session of bases through a subscriber.
struct TSuiveur {
  void SurSession(ISessionDeTravail*) { ++FSessions; }
  TEvenementZurUriz Evenements() {
    return [this](TZurUriz& B, TypeEvenementZurUriz E) {
      if (E == evt_NomBaseChange) FNoms.push_back(B.NumeroBase());
    };
  }
  std::vector<int32_t> FNoms;
  int FSessions = 0;
};

TEST_F(ListeZurUrizs, AbonneSuitUneBaseOuToutes) {
  FListe->AjouterBase(0, nullptr);
  TSuiveur LUne, LToutes;
  std::unique_ptr<TAbonneurEvenementListeZurUriz, TLibererObjet> AUne(Creer<TAbonneurEvenementListeZurUriz>(
      FListe, 3, LUne.Evenements(), TSessionDeTravailChangeEvent::De<&TSuiveur::SurSession>(&LUne)));
  std::unique_ptr<TAbonneurEvenementListeZurUriz, TLibererObjet> AToutes(Creer<TAbonneurEvenementListeZurUriz>(
      FListe, -1, LToutes.Evenements(), TSessionDeTravailChangeEvent::De<&TSuiveur::SurSession>(&LToutes)));
  for (int32_t N : {3, 4}) FListe->AjouterBase(N, nullptr);
  // Base 0 was there before the subscribers: not followed.
  for (int32_t N : {0, 3, 4}) {
    FListe->ZurUriz(N)->SetNomBase("/srv/b" + std::to_string(N) + ".qvb", true);
    FListe->ZurUriz(N)->SessionDeTravail()->Commencer();
  }
  EXPECT_EQ(LUne.FNoms, std::vector<int32_t>{3});
  EXPECT_EQ(LUne.FSessions, 1);
  EXPECT_EQ(LToutes.FNoms, (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(LToutes.FSessions, 2);

  // A base added by hand is followed like a created one; a path of no list event is ignored.
  TypeCoupleBaseXiZurUriz LCellule{FListe->ZurUriz(0), FListe->BaseXi(0)};
  FListe->GetPublisher().NotifierEvenementListeBases(ELB_AjoutManuel, &LCellule);
  EXPECT_NO_THROW(FListe->GetPublisher().Notifier({"Autre"}, &LCellule));
  FListe->ZurUriz(0)->SetNomBase("/srv/manuelle.qvb", true);
  EXPECT_EQ(LToutes.FNoms, (std::vector<int32_t>{3, 4, 0}));
  EXPECT_EQ(LUne.FNoms, std::vector<int32_t>{3});

  // A base freed while followed, then a new one at its number.
  FListe->SupprimerBase(3);
  FListe->AjouterBase(3, nullptr)->SetNomBase("/srv/nouvelle.qvb", true);
  EXPECT_EQ(LUne.FNoms, (std::vector<int32_t>{3, 3}));

  // A subscriber that goes leaves the bases that stay: they no longer call it.
  AToutes.reset();
  FListe->ZurUriz(4)->SetNomBase("/srv/autre.qvb", true);
  FListe->ZurUriz(4)->SessionDeTravail()->Terminer();
  FListe->ZurUriz(4)->SessionDeTravail()->Commencer();
  EXPECT_EQ(LToutes.FNoms, (std::vector<int32_t>{3, 4, 0, 3}));
  EXPECT_EQ(LToutes.FSessions, 2);
  // Bases freed by Vider, without events, before the subscriber goes.
  FListe->Vider();
  AUne.reset();
}

}  // namespace
}  // namespace qv
