#include "comm/transfert/GestionDeconnexions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "comm/transfert/TransfertEssai_test.h"
#include "core/base/Formater.h"

namespace qv {
namespace {

using test::TInterlocuteurRoutable;

// Writes what it hears as "client <id> <interlocutor>" and "serveur <id>"; may raise after.
class TAbonneTemoin : public TAvecInterfaces<TObjetInterfacable, IAbonneDeconnexions> {
public:
  TAbonneTemoin(std::vector<std::string>& AJournal, std::string ANom) : TAvecInterfaces(true), FJournal(AJournal), FNom(std::move(ANom)) {}
  void SurSuppressionIdentifiantImageClient(const TGUID& AId, const TRef<IInterlocuteur>& AInterlocuteur) override {
    FJournal.push_back(FNom + " client " + AId.EnChaine() + " " + AInterlocuteur->GetIdentifiant().EnChaine());
    if (Lever) throw Exception("abonné en échec");
  }
  void SurSuppressionIdentifiantImageServeur(const TGUID& AId) override {
    FJournal.push_back(FNom + " serveur " + AId.EnChaine());
    if (Lever) throw Exception("abonné en échec");
  }
  bool Lever = false;

private:
  std::vector<std::string>& FJournal;
  std::string FNom;
};

// Two interlocutors I1 and I2, both reaching the clients C1 and C2; a subscriber "a".
class GestionDeconnexions : public ::testing::Test {
protected:
  GestionDeconnexions() {
    for (TInterlocuteurRoutable* I : {I1, I2})
      for (const TGUID& C : {C1, C2}) test::AjouterPair(*I, C);
    Gestion->GetInvocateurAbonnes()->Abonner(TRef<IAbonneDeconnexions>(A));
  }
  ~GestionDeconnexions() override {
    if (Gestion) Gestion->Arreter();
    for (TInterlocuteurRoutable* I : {I1, I2}) I->SetConnecte(false);
  }
  std::string Client(const TGUID& AId, TInterlocuteurRoutable* AInterlocuteur) {
    return "a client " + AId.EnChaine() + " " + AInterlocuteur->GetIdentifiant().EnChaine();
  }
  std::string Serveur(const TGUID& AId) { return "a serveur " + AId.EnChaine(); }
  int Abonnements(TInterlocuteurRoutable* AInterlocuteur) { return static_cast<int>(AInterlocuteur->GetAbonnes().size()); }

  TInterlocuteurRoutable* I1 = Creer<TInterlocuteurRoutable>();
  TInterlocuteurRoutable* I2 = Creer<TInterlocuteurRoutable>();
  TRef<IInterlocuteur> R1{I1}, R2{I2};
  const TGUID C1 = TGUID::Nouveau(), C2 = TGUID::Nouveau();
  std::vector<std::string> Journal;
  TAbonneTemoin* A = Creer<TAbonneTemoin>(Journal, "a");
  TRef<IAbonneDeconnexions> GardeA{A};
  TRef<IGestionDeconnexions> Gestion = InterfaceDe<IGestionDeconnexions>(Creer<TGestionDeconnexions>());
};

// The watches a case starts and stops, the identifier that then goes and from which
// interlocutor, and what the subscribers hear.
TEST_F(GestionDeconnexions, WhatEachRemovalTells) {
  struct TCas {
    const char* Nom;
    std::function<void()> Surveiller;
    TInterlocuteurRoutable* Origine;
    TGUID Parti;
    std::vector<std::string> Attendu;
    int AbonnementsI1;
  };
  const std::vector<TCas> LCas = {
      {"two watches of one client, one stopped: still told, once",
       [&] {
         Gestion->DemarrerSurveillanceClient(C1, R1, "1");
         Gestion->DemarrerSurveillanceClient(C1, R1, "2");
         Gestion->ArreterSurveillanceClient(C1, I1->GetIdentifiant(), "1");
       },
       I1, C1, {Client(C1, I1)}, 1},
      {"one client watched on two interlocutors: told once per interlocutor",
       [&] {
         Gestion->DemarrerSurveillanceClient(C1, R1, "");
         Gestion->DemarrerSurveillanceClient(C1, R2, "");
       },
       I1, C1, {Client(C1, I1), Client(C1, I2)}, 1},
      {"an identifier no client watch holds: the server watch alone",
       [&] {
         Gestion->DemarrerSurveillanceClient(C1, R1, "");
         Gestion->DemarrerSurveillanceServeur(R1, "");
       },
       I1, C2, {Serveur(C2)}, 2},
      {"the server watch hears the watched clients too, after the client watch",
       [&] {
         Gestion->DemarrerSurveillanceClient(C1, R1, "");
         Gestion->DemarrerSurveillanceServeur(R1, "");
       },
       I1, C1, {Client(C1, I1), Serveur(C1)}, 2},
      {"the last watch stopped: nobody is told",
       [&] {
         Gestion->DemarrerSurveillanceClient(C1, R1, "");
         Gestion->ArreterSurveillanceClient(C1, I1->GetIdentifiant(), "");
       },
       I1, C1, {}, 0},
      {"a server watch counts its starts",
       [&] {
         Gestion->DemarrerSurveillanceServeur(R1, "");
         Gestion->DemarrerSurveillanceServeur(R1, "");
         Gestion->ArreterSurveillanceServeur(R1, "");
       },
       I1, C2, {Serveur(C2)}, 1},
      {"stops of what is not watched change nothing",
       [&] {
         Gestion->DemarrerSurveillanceClient(C1, R1, "");
         Gestion->ArreterSurveillanceClient(C2, I1->GetIdentifiant(), "");
         Gestion->ArreterSurveillanceClient(C1, I2->GetIdentifiant(), "");
         Gestion->ArreterSurveillanceServeur(R1, "");
       },
       I1, C1, {Client(C1, I1)}, 1},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    Journal.clear();
    C.Surveiller();
    EXPECT_EQ(Abonnements(I1), C.AbonnementsI1);
    C.Origine->RetirerRoute(C.Parti);
    EXPECT_EQ(Journal, C.Attendu);
    // The notification leaves the watches to the subscriber.
    Gestion->Arreter();
    EXPECT_EQ(Abonnements(I1), 0);
    EXPECT_EQ(Abonnements(I2), 0);
    Gestion = InterfaceDe<IGestionDeconnexions>(Creer<TGestionDeconnexions>());
    Gestion->GetInvocateurAbonnes()->Abonner(GardeA);
    test::AjouterPair(*C.Origine, C.Parti);
  }
}

TEST_F(GestionDeconnexions, ASubscriberThatRaisesDoesNotSilenceTheNext) {
  TAbonneTemoin* B = Creer<TAbonneTemoin>(Journal, "b");
  TRef<IAbonneDeconnexions> GardeB(B);
  A->Lever = true;
  Gestion->GetInvocateurAbonnes()->Abonner(GardeB);
  Gestion->DemarrerSurveillanceClient(C1, R1, "");
  Gestion->DemarrerSurveillanceServeur(R1, "");
  I1->RetirerRoute(C1);
  EXPECT_EQ(Journal, (std::vector<std::string>{Client(C1, I1), "b client " + C1.EnChaine() + " " + I1->GetIdentifiant().EnChaine(),
                                               Serveur(C1), "b serveur " + C1.EnChaine()}));
}

// A subscriber that stops its watch while it is told, as the users of the watches do.
TEST_F(GestionDeconnexions, ASubscriberMayStopTheWatchItIsToldAbout) {
  struct TArret : TAvecInterfaces<TObjetInterfacable, IAbonneDeconnexions> {
    explicit TArret(IGestionDeconnexions* AGestion) : TAvecInterfaces(true), G(AGestion) {}
    void SurSuppressionIdentifiantImageClient(const TGUID& AId, const TRef<IInterlocuteur>& AInterlocuteur) override {
      G->ArreterSurveillanceClient(AId, AInterlocuteur->GetIdentifiant(), "fin");
    }
    void SurSuppressionIdentifiantImageServeur(const TGUID&) override {}
    IGestionDeconnexions* G;
  };
  Gestion->GetInvocateurAbonnes()->Abonner(TRef<IAbonneDeconnexions>(Creer<TArret>(Gestion.Get())));
  Gestion->DemarrerSurveillanceClient(C1, R1, "");
  Gestion->DemarrerSurveillanceClient(C1, R2, "");
  I1->RetirerRoute(C1);
  EXPECT_EQ(Journal, (std::vector<std::string>{Client(C1, I1), Client(C1, I2)}));
  EXPECT_EQ(Abonnements(I1), 0);
  EXPECT_EQ(Abonnements(I2), 0);
}

TEST_F(GestionDeconnexions, TheTraceWritesEachWatchOnceActivated) {
  const std::filesystem::path LDossier = std::filesystem::temp_directory_path() / ("deconnexions-" + TGUID::Nouveau().EnChaine());
  // Traces are found by name: the fixture's goes first.
  Gestion = nullptr;
  {
    TRef<IGestionDeconnexions> G = InterfaceDe<IGestionDeconnexions>(Creer<TGestionDeconnexions>(LDossier.string()));
    TTraceSimple::Activer(KNomTraceDeconnexions, 1);
    G->DemarrerSurveillanceClient(C1, R1, Formater("pour TGestionJetonsLogin (suite à la mise à jour du jeton pour le client #%d)", {7}));
    G->Arreter();
  }
  std::ifstream LFichier(LDossier / "Debug" / "Deconnexions.traces");
  std::stringstream LTexte;
  LTexte << LFichier.rdbuf();
  EXPECT_NE(LTexte.str().find("TGestionDeconnexions.TAbonneInterlocuteurs.DemarrerSurveillance (de \"" + C1.EnChaine() +
                              "\" sur l'interlocuteur \"" + I1->GetIdentifiant().EnChaine() +
                              "\") pour TGestionJetonsLogin (suite à la mise à jour du jeton pour le client #7)"),
            std::string::npos)
      << LTexte.str();
  std::filesystem::remove_all(LDossier);
}

}  // namespace
}  // namespace qv
