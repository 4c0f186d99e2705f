#include "core/base/Publisher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// Notes each call as "<name>:<remainder joined with '.'>".
class TAbonne {
public:
  TAbonne(std::string ANom, std::vector<std::string>& AAppels) : FNom(std::move(ANom)), FAppels(AAppels) {}
  void SurEvenement(TPublisher&, TypeCheminEvenement AReste, void* AArg) {
    std::string L = FNom + ":";
    for (size_t I = 0; I < AReste.size(); ++I) L += (I ? "." : "") + AReste[I];
    FAppels.push_back(L);
    if (AArg) ++*static_cast<int*>(AArg);
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification::De<&TAbonne::SurEvenement>(this); }

private:
  std::string FNom;
  std::vector<std::string>& FAppels;
};

class Publisher : public testing::Test {
protected:
  std::vector<std::string> Appels;
  TAbonne Racine{"racine", Appels}, A{"A", Appels}, AB{"AB", Appels};
  TPublisherStd P;
};

TEST_F(Publisher, UneNotificationVaDuPlusPrecisALaRacineAvecLeResteDuChemin) {
  ASSERT_TRUE(P.AbonnerATout(Racine.Callback()));
  ASSERT_TRUE(P.Abonner(A.Callback(), {"A"}));
  ASSERT_TRUE(P.Abonner(AB.Callback(), {"A", "B"}));
  int LCompte = 0;
  P.Notifier({"A", "B", "D"}, &LCompte);
  EXPECT_EQ(Appels, (std::vector<std::string>{"AB:D", "A:B.D", "racine:A.B.D"}));
  EXPECT_EQ(LCompte, 3);
}

TEST_F(Publisher, UnMemeAbonnementNEstPrisQuUneFois) {
  EXPECT_TRUE(P.Abonner(A.Callback(), {"A"}));
  EXPECT_FALSE(P.Abonner(A.Callback(), {"A"}));
  EXPECT_TRUE(P.Abonner(AB.Callback(), {"A"}));
  P.Notifier({"A"}, nullptr);
  EXPECT_EQ(Appels, (std::vector<std::string>{"A:", "AB:"}));
}

TEST_F(Publisher, UneBrancheDesactiveeSeTaitJusquAutantDActivations) {
  P.AbonnerATout(Racine.Callback());
  P.Abonner(A.Callback(), {"A"});
  P.ActivationEvenement({"A"}, false);
  P.ActivationEvenement({"A"}, false);
  P.Notifier({"A"}, nullptr);
  P.Notifier({"A", "X"}, nullptr);
  P.Notifier({"B"}, nullptr);
  EXPECT_EQ(Appels, std::vector<std::string>{"racine:B"});

  P.ActivationEvenement({"A"}, true);
  P.Notifier({"A"}, nullptr);
  EXPECT_EQ(Appels.size(), 1u);
  P.ActivationEvenement({"A"}, true);
  P.Notifier({"A"}, nullptr);
  EXPECT_EQ(Appels, (std::vector<std::string>{"racine:B", "A:", "racine:A"}));
}

TEST_F(Publisher, InhiberEvenementsBaseFaitTaireLaBrancheApi) {
  P.Abonner(A.Callback(), {"API", "Cours"});
  P.InhiberEvenementsBase();
  P.Notifier({"API", "Cours", "Modifie"}, nullptr);
  EXPECT_TRUE(Appels.empty());
  P.DesinhiberEvenementsBase();
  P.Notifier({"API", "Cours", "Modifie"}, nullptr);
  EXPECT_EQ(Appels, std::vector<std::string>{"A:Modifie"});
}

TEST_F(Publisher, LesNoeudsDevenusVidesSontLiberes) {
  P.Abonner(AB.Callback(), {"A", "B", "C"});
  EXPECT_EQ(P.NbNoeuds(), 4);
  EXPECT_FALSE(P.Desabonner(A.Callback(), {"A", "B", "C"}));
  EXPECT_TRUE(P.Desabonner(AB.Callback(), {"A", "B", "C"}));
  EXPECT_EQ(P.NbNoeuds(), 1);

  P.ActivationEvenement({"X"}, false);
  P.ActivationEvenement({"X"}, true);
  EXPECT_EQ(P.NbNoeuds(), 1);
}

TEST_F(Publisher, UnAbonnementUneFoisNEstAppeleQuUneFois) {
  const std::vector<std::string> LChemin{"A"};
  EXPECT_TRUE(P.AbonnerUneFois(A.Callback(), LChemin));
  EXPECT_FALSE(P.AbonnerUneFois(A.Callback(), LChemin));
  P.Notifier({"A", "Z"}, nullptr);
  P.Notifier({"A"}, nullptr);
  EXPECT_EQ(Appels, std::vector<std::string>{"A:Z"});
}

// Unsubscribes itself (and so empties its node) while the notification runs.
class TDesabonneEnCours {
public:
  TPublisher* Publisher = nullptr;
  int Appels = 0;
  void SurEvenement(TPublisher&, TypeCheminEvenement, void*) {
    ++Appels;
    Publisher->Desabonner(TypeCallbackNotification::De<&TDesabonneEnCours::SurEvenement>(this), {"A", "B"});
  }
};

TEST_F(Publisher, UnAbonneQuiSeRetirePendantLaNotificationNeCassePasLaChaine) {
  TDesabonneEnCours LAbonne{&P};
  P.Abonner(TypeCallbackNotification::De<&TDesabonneEnCours::SurEvenement>(&LAbonne), {"A", "B"});
  P.AbonnerATout(Racine.Callback());
  P.Notifier({"A", "B"}, nullptr);
  EXPECT_EQ(LAbonne.Appels, 1);
  EXPECT_EQ(Appels, std::vector<std::string>{"racine:A.B"});
  EXPECT_EQ(P.NbNoeuds(), 1);
}

}  // namespace
}  // namespace qv
