#include "model/records/LectureEcritureCommandes.h"

#include <gtest/gtest.h>

#include "core/serialisation/ExceptionSerialisable.h"
#include "model/records/ZudEssai_test.h"

namespace qv {
namespace {
using namespace essai_zud;

const TGUID KMoi = TGUID::De("{00000000-0000-0000-0000-000000000001}");

class TAbonneEssai : public TAvecInterfaces<TObjetInterfacable, IAbonneExecutionCommandesSurClient> {
public:
  TAbonneEssai() : TAvecInterfaces(true) {}
  void SurAvantExecutionCommandes(bool AEstEmetteur) override {
    FAppels.push_back(std::string("avant ") + (AEstEmetteur ? "émetteur" : "reçu"));
    if (FLever) throw Exception("abonné en panne");
  }
  void SurApresExecutionCommandes(bool AEstEmetteur) override {
    FAppels.push_back(std::string("après ") + (AEstEmetteur ? "émetteur" : "reçu"));
  }
  std::vector<std::string> FAppels;
  bool FLever = false;
};

class LectureEcritureCommandes : public ::testing::Test {
protected:
  TBaseEssai A, B{KMoi};
  TLectureEcritureCommandesModifications& R() { return *B.FCommandes; }
  TypeOctets Parametre(int32_t AValeur) {
    A.ChangerParametre("P", AValeur, "x", AValeur);
    return A.Flux();
  }
};

TEST_F(LectureEcritureCommandes, AbonnesPrevenusAvantEtApresMemeEnPanne) {
  TRef<TAbonneEssai> LAbonne(Creer<TAbonneEssai>()), LSuivant(Creer<TAbonneEssai>());
  LAbonne->FLever = true;
  // Whatever the manager's mode, a failing subscriber does not stop the play.
  for (TypeGestionExceptionInvocationMultiple LMode : {geiPoursuivre, geiAbandonner}) {
    LAbonne->FAppels.clear();
    TGestionnaireInvocateursMultiples LAbonnes(LMode);
    const auto LInvocateur = LAbonnes.GetInvocateur<IAbonneExecutionCommandesSurClient>();
    EXPECT_TRUE(LInvocateur->Abonner(LAbonne.Get()));
    EXPECT_FALSE(LInvocateur->Abonner(LAbonne.Get()));
    LInvocateur->Abonner(LSuivant.Get());
    R().LireCommandes({}, &LAbonnes, true);
    EXPECT_EQ(LAbonne->FAppels, (std::vector<std::string>{"avant émetteur", "après émetteur"}));
  }
  // Ignoring failures the next subscriber is told both times; abandoning, the failure
  // before the play keeps it from that one call only.
  EXPECT_EQ(LSuivant->FAppels, (std::vector<std::string>{"avant émetteur", "après émetteur", "après émetteur"}));
  LAbonne->FAppels.clear();
  TGestionnaireInvocateursMultiples LAbonnes(geiPoursuivre);
  LAbonnes.GetInvocateur<IAbonneExecutionCommandesSurClient>()->Abonner(LAbonne.Get());
  R().LireCommandes(Parametre(5), &LAbonnes, false);
  EXPECT_EQ(LAbonne->FAppels, (std::vector<std::string>{"avant reçu", "après reçu"}));
  EXPECT_EQ(B.FParametres->FOrdre, std::vector<int32_t>{5});
}

TEST_F(LectureEcritureCommandes, NotificationsAbandonneesSeulementSiVerrouille) {
  A.Notifier(1, KOptionInvocationService, {KMoi});
  A.FT->Creer({0, 1, "un"});
  const TypeOctets LFlux = A.Flux();
  R().VerrouillerMAJ();
  R().LireCommandes(LFlux, nullptr, false);
  EXPECT_EQ(B.FT->NombreArticles(), 0u);
  R().DeverrouillerMAJ(nullptr);
  EXPECT_FALSE(R().MajVerrouillee());
  EXPECT_TRUE(B.FNotifications->FAppels.empty());
  EXPECT_EQ(B.FT->NombreArticles(), 1u);
  TBaseEssai C{KMoi};
  C.FCommandes->LireCommandes(LFlux, nullptr, false);
  EXPECT_EQ(C.FNotifications->FAppels, std::vector<std::string>{"service 1"});
}

// Refused streams first, then kept ones, then the received one; a parameter that ran
// before a refused table command never runs again.
TEST_F(LectureEcritureCommandes, OrdreDesTamponsEtRienDeJoueDeuxFois) {
  A.ChangerParametre("P", 1, "x", 1);
  A.FT->Creer({0, 1, "un"});
  A.ChangerParametre("P", 2, "x", 2);
  const TypeOctets S1 = A.Flux();
  B.FEnTransaction = true;
  R().LireCommandes(S1, nullptr, false);
  EXPECT_EQ(B.FParametres->FOrdre, std::vector<int32_t>{1});
  ASSERT_EQ(R().BufferCommandesNonJoueesCarTransaction().size(), 1u);
  // Still in the transaction: the kept stream is refused again at the same command, and the
  // new one waits behind it.
  R().LireCommandes(Parametre(3), nullptr, false);
  EXPECT_EQ(B.FParametres->FOrdre, std::vector<int32_t>{1});
  EXPECT_EQ(R().BufferCommandesNonJoueesCarTransaction().size(), 2u);
  B.FEnTransaction = false;
  R().VerrouillerMAJ();
  R().LireCommandes(Parametre(4), nullptr, false);
  R().ExecuterCommandesNonTraiteesCarTransaction(nullptr);
  EXPECT_EQ(B.FParametres->FOrdre, (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(B.FT->NombreArticles(), 1u);
  R().LireCommandes(Parametre(5), nullptr, false);
  R().DeverrouillerMAJ(nullptr);
  R().LireCommandes(Parametre(6), nullptr, false);
  EXPECT_EQ(B.FParametres->FOrdre, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(B.FParametres->FExecutions, 6);
  EXPECT_TRUE(R().BufferCommandesNonJoueesCarTransaction().empty());
  EXPECT_TRUE(R().BufferCommandes().empty());
}

// A kept stream that cannot be played keeps the lock and the streams not yet run.
TEST_F(LectureEcritureCommandes, TamponEnEchecGardeCeQuiNaPasTourne) {
  TypeOctets LMauvais = Parametre(2);
  LMauvais[15] = 'Z';  // an alias that names nothing
  TypeOctets LDeux = Parametre(1);
  LDeux.insert(LDeux.end(), LMauvais.begin(), LMauvais.end());
  R().VerrouillerMAJ();
  R().LireCommandes(LDeux, nullptr, false);
  R().LireCommandes(Parametre(3), nullptr, false);
  EXPECT_THROW(R().DeverrouillerMAJ(nullptr), EExceptionLectureStream);
  EXPECT_TRUE(R().MajVerrouillee());
  EXPECT_EQ(B.FParametres->FOrdre, std::vector<int32_t>{1});
  ASSERT_EQ(R().BufferCommandes().size(), 2u);
  EXPECT_EQ(R().BufferCommandes()[0], LMauvais);
  EXPECT_THROW(R().DeverrouillerMAJ(nullptr), EExceptionLectureStream);
  EXPECT_EQ(B.FParametres->FOrdre, std::vector<int32_t>{1});
}

TEST_F(LectureEcritureCommandes, SerialiserLaisseLeTravailVide) {
  // A missing article has no ident to delete by: the writing fails, and the reader is left
  // idle (a stream received now plays at once).
  EXPECT_THROW(B.FT->Detruire({999}), EExceptionEcritureCommande);
  R().LireCommandes(Parametre(7), nullptr, false);
  EXPECT_EQ(B.FParametres->FOrdre, std::vector<int32_t>{7});
}

}  // namespace
}  // namespace qv
