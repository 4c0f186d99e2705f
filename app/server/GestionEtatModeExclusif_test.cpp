#include "app/server/GestionEtatModeExclusif.h"
#include "users/login/SessionsEssai_test.h"

#include <gtest/gtest.h>


#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {
namespace {

// A client's callback: writes what it is told into the shared journal under its name.
class TCallbackEssai : public TAvecInterfaces<TObjetInterfacable, ICallbackGestionModeExclusif> {
public:
  TCallbackEssai(std::string* AJournal, std::string ANom) : TAvecInterfaces(true), FJournal(AJournal), FNom(std::move(ANom)) {}
  void SignalerChangementModeExclusif(TypeGenreApplicationVexor AGenre, const TGUID& ACible, bool AMode, bool AValidees,
                                      TypeActionExclusive, const TGUID&, uint32_t) override {
    *FJournal += FNom + ":mode(" + std::to_string(AMode) + "," + std::to_string(AValidees) + "," + std::to_string(AGenre) +
                 (ACible == TGUID{} ? "" : ",cible") + ");";
    if (Echouer) throw Exception("client perdu");
  }
  void SignalerChangementVerrouModeExclusif(TypeGenreApplicationVexor AGenre, const TGUID& ACible, bool AVerrou) override {
    *FJournal += FNom + ":verrou(" + std::to_string(AVerrou) + "," + std::to_string(AGenre) + (ACible == TGUID{} ? "" : ",cible") + ");";
  }
  void SignalerDesinteretChangementModeExclusif() override { *FJournal += FNom + ":desinteret;"; }
  bool Echouer = false;

private:
  std::string* FJournal;
  std::string FNom;
};

struct TJournalExceptionEssai : TAvecInterfaces<TObjetInterfacable, IJournalException> {
  TJournalExceptionEssai() : TAvecInterfaces(true) {}
  void JournaliserException(const std::exception& E, const std::string& AContexte) override { Lignes += AContexte + ":" + E.what() + ";"; }
  void Journaliser(const std::string& AContexte, const std::string& AMessage) override { Lignes += AContexte + ":" + AMessage + ";"; }
  std::string Lignes;
};

struct TTraceurEssai : TAvecInterfaces<TObjetInterfacable, ITraceurEvenementsTcp> {
  TTraceurEssai() : TAvecInterfaces(true) {}
  void TracerLigne(const std::string& AFormat, std::span<const TValeurFormat> AArguments) override {
    Lignes.push_back(Formater(AFormat, std::vector<TValeurFormat>(AArguments.begin(), AArguments.end())));
  }
  std::vector<std::string> Lignes;
};

// Three clients A, B and C, each with its session and its callback; the application's events
// are written to the same journal.
class ModeExclusif : public ::testing::Test {
protected:
  ModeExclusif() {
    TSingletonDictionnaireExtensions::AjouterExtensions({IGestionModeExclusifServeur::IID}, EnInterface(GestionClients.Get()));
    TSingletonDictionnaireExtensions::AjouterExtensions({ITraceurEvenementsTcp::IID}, EnInterface(Traceur.Get()));
    Evenements.GetInvocateur<TEvenementChangementModeExclusif>()->Abonner(
        TEvenementChangementModeExclusif{TEvenementChangementModeExclusif::De<&ModeExclusif::SurMode>(this)});
    Evenements.GetInvocateur<TEvenementChangementVerrouModeExclusif>()->Abonner(
        TEvenementChangementVerrouModeExclusif{TEvenementChangementVerrouModeExclusif::De<&ModeExclusif::SurVerrou>(this)});
    for (int I = 0; I < 3; ++I) {
      Sessions[I] = TGUID::Nouveau();
      Interlocuteurs[I] = TGUID::Nouveau();
      Callbacks[I] = TRef<TCallbackEssai>(Creer<TCallbackEssai>(&Journal, std::string(1, char('A' + I))));
      GestionSessions.Ouvrir(Sessions[I], Interlocuteurs[I], 10 + I);
    }
  }
  ~ModeExclusif() override {
    Etat.Reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(ITraceurEvenementsTcp::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionModeExclusifServeur::IID);
  }
  void SurMode(bool AMode, TypeGenreApplicationVexor AGenre, bool AValidees, TypeActionExclusive, const TGUID&, uint32_t) {
    Journal += "evt:mode(" + std::to_string(AMode) + "," + std::to_string(AValidees) + "," + std::to_string(AGenre) + ");";
  }
  void SurVerrou(bool AVerrou, TypeGenreApplicationVexor AGenre, const TGUID&) {
    Journal += "evt:verrou(" + std::to_string(AVerrou) + "," + std::to_string(AGenre) + ");";
  }
  void Enregistrer(int I) { Etat->EnregistrerClient(Sessions[I], Interlocuteurs[I], TRef<ICallbackGestionModeExclusif>(Callbacks[I].Get())); }

  // What the exclusive-mode services do for a client.
  bool Demander(int I) {
    const bool L = Etat->ChangerModeExclusif(true, GAV_Client, Interlocuteurs[I], Interlocuteurs[I]);
    if (L) {
      Etat->SetActionModeExclusif(AE_ChangementManuelMode);
      Etat->SetModificationsValidees(false);
    }
    return L;
  }
  void Liberer(int I, bool AValider) {
    if (!Etat->GetModificationsValidees()) Etat->SetModificationsValidees(AValider);
    Etat->SetActionModeExclusif(AE_ChangementManuelMode);
    if (!Etat->ChangerModeExclusif(false, GAV_Client, Interlocuteurs[I], Interlocuteurs[I])) return;
    if (Etat->GetModificationsValidees()) {
      Etat->ChangerVerrouModeExclusif(true, GAV_Client, TGUID{});
      if (AValider) Etat->ChangerVerrouModeExclusif(false, GAV_Client, Interlocuteurs[I]);
    } else {
      Etat->ChangerVerrouModeExclusif(true, GAV_Client, Interlocuteurs[I]);
    }
  }
  void Confirmer(int I) { Etat->ChangerVerrouModeExclusif(false, GAV_Client, Interlocuteurs[I]); }
  std::string Prendre() { return std::exchange(Journal, std::string()); }

  TGestionnaireInvocateursMultiples Evenements{geiAbandonner};
  test::TSessionsEssai GestionSessions;
  TRef<TInfosGenreBaseInterlocuteurDistant> GenresBase{Creer<TInfosGenreBaseInterlocuteurDistant>()};
  TRef<TJournalExceptionEssai> JournalExceptions{Creer<TJournalExceptionEssai>()};
  TRef<TGestionModeExclusifServeur> GestionClients{Creer<TGestionModeExclusifServeur>(TRef<IJournalException>(JournalExceptions.Get()))};
  TRef<TTraceurEssai> Traceur{Creer<TTraceurEssai>()};
  TRef<TGestionEtatModeExclusifServeur> Etat{Creer<TGestionEtatModeExclusifServeur>(
      Evenements, std::vector<TAbonneChangementModeExclusif*>{}, TRef<IInfosGenreBaseInterlocuteurDistant>(GenresBase.Get()),
      GestionSessions.Interface(), GestionSessions.Notifieur)};
  TGUID Sessions[3], Interlocuteurs[3];
  TRef<TCallbackEssai> Callbacks[3];
  std::string Journal;
};

TEST_F(ModeExclusif, UnSecondDemandeurEstRefuseEtRienNEstNotifie) {
  for (int I = 0; I < 3; ++I) Enregistrer(I);
  EXPECT_FALSE(Etat->GetModeExclusifServeur());
  EXPECT_TRUE(Demander(0));
  // The requester first, then the server-wide change to every client (in the map's order).
  const std::string L = Prendre();
  EXPECT_EQ(L.substr(0, 52), "evt:mode(1,0,1);A:mode(1,0,1,cible);evt:mode(1,0,2);");
  for (const char* C : {"A:mode(1,0,2);", "B:mode(1,0,2);", "C:mode(1,0,2);"}) EXPECT_NE(L.find(C, 52), std::string::npos) << C;
  EXPECT_EQ(L.size(), 52u + 3 * 14);
  EXPECT_TRUE(Etat->GetModeExclusifServeur());
  EXPECT_TRUE(Etat->GetModeExclusifClients(Sessions[0]));
  EXPECT_EQ(Etat->GetIdentUtilisateurDemandeur(), 10u);
  EXPECT_FALSE(Demander(1));
  EXPECT_EQ(Prendre(), "");
  // A client that never registered can never enter.
  EXPECT_FALSE(Etat->ChangerModeExclusif(true, GAV_Client, TGUID::Nouveau(), TGUID{}));
}

TEST_F(ModeExclusif, UneLiberationValideeVerrouilleLesAutresClientsDeLaBasePublieeSeulement) {
  for (int I = 0; I < 3; ++I) Enregistrer(I);
  GenresBase->SetGenreBaseDemandee(Interlocuteurs[2], GBD_BaseArchive, "archive");
  EXPECT_EQ(Prendre(), "C:desinteret;");
  ASSERT_TRUE(Demander(0));
  Prendre();
  Liberer(0, true);
  EXPECT_FALSE(Etat->GetModeExclusifServeur());
  EXPECT_TRUE(Etat->GetVerrouModeExclusifServeur());
  EXPECT_FALSE(Etat->GetVerrouModeExclusifClients(Sessions[0]));
  EXPECT_TRUE(Etat->GetVerrouModeExclusifClients(Sessions[1]));
  EXPECT_FALSE(Etat->GetVerrouModeExclusifClients(Sessions[2]));
  EXPECT_TRUE(Etat->GetModificationsValidees());
  // C left the published base: it hears nothing more.
  EXPECT_EQ(Prendre().find("C:"), std::string::npos);
  // The lock outlives the release until B confirms it received the base.
  Confirmer(1);
  EXPECT_FALSE(Etat->GetVerrouModeExclusifServeur());
  // Once validated, the changes stay validated across a release without validation.
  ASSERT_TRUE(Demander(1));
  Etat->SetModificationsValidees(true);
  Liberer(1, false);
  EXPECT_TRUE(Etat->GetModificationsValidees());
}

TEST_F(ModeExclusif, UneLiberationSansValidationNeVerrouilleQueLeLiberateur) {
  for (int I = 0; I < 3; ++I) Enregistrer(I);
  ASSERT_TRUE(Demander(0));
  Liberer(0, false);
  EXPECT_FALSE(Etat->GetModeExclusifServeur());
  EXPECT_TRUE(Etat->GetVerrouModeExclusifClients(Sessions[0]));
  EXPECT_FALSE(Etat->GetVerrouModeExclusifClients(Sessions[1]));
  EXPECT_TRUE(Etat->GetVerrouModeExclusifServeur());
  Confirmer(0);
  EXPECT_FALSE(Etat->GetVerrouModeExclusifServeur());
}

TEST_F(ModeExclusif, LeRattrapageNAtteintQueLeClientQuiSEnregistre) {
  Enregistrer(0);
  Enregistrer(1);
  ASSERT_TRUE(Demander(0));
  Prendre();
  Enregistrer(2);
  EXPECT_EQ(Prendre(), "C:mode(1,0,2);");
  // Registering again on the published base is no catch-up.
  Enregistrer(2);
  EXPECT_EQ(Prendre(), "");
}

TEST_F(ModeExclusif, UnDetenteurGardeLeVerrouSansClientVerrouille) {
  Enregistrer(0);
  const int LDetenteur = 0;
  Etat->AjouterDetenteurVerrou(&LDetenteur);
  EXPECT_TRUE(Etat->GetVerrouModeExclusifServeur());
  EXPECT_FALSE(Demander(0));  // no client enters while the server is locked
  Confirmer(0);
  EXPECT_TRUE(Etat->GetVerrouModeExclusifServeur());
  Etat->RetirerDetenteurVerrou(&LDetenteur);
  EXPECT_FALSE(Etat->GetVerrouModeExclusifServeur());
}

TEST_F(ModeExclusif, UneSessionDisparueEstTraceeEtLeModeDuDetenteurFinit) {
  for (int I = 0; I < 3; ++I) Enregistrer(I);
  ASSERT_TRUE(Demander(0));
  Prendre();
  // B's session went without notice: the next recomputation drops it and traces it.
  GestionSessions.Gestion->Vider();
  GestionSessions.Gestion->AjouterInstanciateurQui(InterfaceDe<IInstanciateurQui>(Creer<test::TInstanciateurQuiEssai>()));
  GestionSessions.Ouvrir(Sessions[0], Interlocuteurs[0], 10);
  GestionSessions.Ouvrir(Sessions[2], Interlocuteurs[2], 12);
  // A's session closes: the server-wide exclusive mode ends and every callback hears it.
  GestionSessions.Fermer(Sessions[0]);
  EXPECT_FALSE(Etat->GetModeExclusifServeur());
  EXPECT_EQ(Etat->NombreClients(), 1);
  EXPECT_EQ(Prendre(), "evt:mode(0,0,2);C:mode(0,0,2);");
  ASSERT_EQ(Traceur->Lignes.size(), 1u);
  EXPECT_EQ(Traceur->Lignes[0],
            "[05-01]La session " + IdentifiantJournalSession(Sessions[1]) + " a été fermée ! (reste 1 Client-s-)");
  EXPECT_EQ(Traceur->Lignes[0].find(Sessions[1].EnChaine()), std::string::npos);
}

TEST_F(ModeExclusif, ExclusifEtVerrouilleUneLiberationNeLaissePasLeServeurExclusifSansDetenteur) {
  Enregistrer(0);
  Enregistrer(1);
  ASSERT_TRUE(Demander(0));
  const int LDetenteur = 0;
  Etat->AjouterDetenteurVerrou(&LDetenteur);
  EXPECT_TRUE(Etat->GetModeExclusifServeur());
  EXPECT_TRUE(Etat->GetVerrouModeExclusifServeur());
  Liberer(0, false);
  Confirmer(0);
  Etat->RetirerDetenteurVerrou(&LDetenteur);
  EXPECT_FALSE(Etat->GetVerrouModeExclusifServeur());
  EXPECT_FALSE(Etat->GetModeExclusifServeur());
  EXPECT_TRUE(Demander(1));
}

TEST_F(ModeExclusif, UnCallbackQuiEchoueEstJournaliseEtLesAutresSontPrevenus) {
  for (int I = 0; I < 3; ++I) Enregistrer(I);
  Callbacks[1]->Echouer = true;
  ASSERT_TRUE(Demander(0));
  EXPECT_NE(Journal.find("C:mode(1,0,2)"), std::string::npos);
  EXPECT_EQ(JournalExceptions->Lignes, "NotifierChangementModeExclusif:client perdu;");
}

TEST_F(ModeExclusif, LesAnciensVerrousSontCeuxPosesAvantLaLimite) {
  for (int I = 0; I < 3; ++I) Enregistrer(I);
  ASSERT_TRUE(Demander(0));
  Liberer(0, true);
  const TDateTime LMaintenant = Maintenant();
  EXPECT_TRUE(Etat->GetAnciensVerrousEnCours(LMaintenant - 1.0 / 96).empty());
  const TypeTableauInfosAnciensVerrous L = Etat->GetAnciensVerrousEnCours(LMaintenant + 1.0);
  ASSERT_EQ(L.size(), 2u);
  for (const TypeInfosAncienVerrous& V : L) {
    EXPECT_TRUE(V.IDSession == Sessions[1] || V.IDSession == Sessions[2]);
    EXPECT_GT(V.DateMiseVerrou, 1.0);
    EXPECT_EQ(V.Poste, "");
  }
}


// A subscriber of two kinds hears those and no other, and is gone with its manager.
class TAbonneEssai : public TAbonneChangementModeExclusif {
public:
  TAbonneEssai(TGestionnaireInvocateursMultiples& G, std::string* AJournal)
      : TAbonneChangementModeExclusif(G, (1 << ACME_ModeExclusif) | (1 << ACME_Verrou)), FJournal(AJournal) {}
  void SurChangementModeExclusif(bool AMode, TypeGenreApplicationVexor, bool, TypeActionExclusive, const TGUID&, uint32_t) override {
    *FJournal += "mode" + std::to_string(AMode) + ";";
  }
  void SurChangementVerrouModeExclusif(bool AVerrou, TypeGenreApplicationVexor, const TGUID&) override {
    *FJournal += "verrou" + std::to_string(AVerrou) + ";";
  }
  void SurChangementModeExclusifNonFiltre(bool, TypeGenreApplicationVexor, bool, const TGUID&, TypeActionExclusive, const TGUID&,
                                          uint32_t, bool, bool) override {
    *FJournal += "nonfiltre;";
  }

private:
  std::string* FJournal;
};

TEST(AbonneChangementModeExclusif, SeulsLesGenresChoisisSontEntendus) {
  TGestionnaireInvocateursMultiples G(geiAbandonner);
  std::string LJournal;
  auto* A = Creer<TAbonneEssai>(G, &LJournal);
  {
    TRef<TGestionEtatModeExclusifServeur> E(Creer<TGestionEtatModeExclusifServeur>(G, std::vector<TAbonneChangementModeExclusif*>{A},
                                                                                   nullptr, nullptr, nullptr));
    EXPECT_EQ(A->FConsultationEtatModeExclusif, static_cast<IConsultationEtatModeExclusif*>(E.Get()));
    E->ChangerModeExclusif(true, DIZ_ServeurDonnees, TGUID{}, TGUID{});
    E->ChangerVerrouModeExclusif(true, DIZ_ServeurDonnees, TGUID{});
    EXPECT_FALSE(E->ChangerModeExclusif(false, DIZ_ServeurDonnees, TGUID{}, TGUID{}));  // locked: the server-wide mode stays
    EXPECT_FALSE(E->ChangerModeExclusif(true, DIZ_Relais, TGUID{}, TGUID{}));
  }
  EXPECT_EQ(LJournal, "mode1;verrou1;");
  // The manager freed its subscriber, which took its handlers back.
  G.Invocateur<TEvenementChangementModeExclusif>()(false, DIZ_ServeurDonnees, false, AE_ChangementManuelMode, TGUID{}, 0);
  EXPECT_EQ(G.GetInvocateur<TEvenementChangementModeExclusif>()->NombreAbonnes(), 0);
}

}  // namespace
}  // namespace qv
