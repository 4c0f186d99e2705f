#include "comm/invocation/AbonneurInterlocuteur.h"

#include <gtest/gtest.h>

#include "comm/invocation/GestionnaireInterlocuteurs.h"
#include "comm/invocation/InterlocuteurEssai_test.h"
#include "core/base/Formater.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {
namespace {

using test::MessageDe;
using TListe = std::vector<std::string>;

TRef<IInterlocuteur> Nouveau(int32_t AFonctions, TRef<IAttente> AAttente = nullptr) {
  return TRef<IInterlocuteur>(Creer<TInterlocuteur>(
      AFonctions, AAttente ? test::Connecteur(KTypeClientServeurReseau, AAttente) : nullptr, nullptr, false));
}

std::string Texte(bool AConnecte, IInterlocuteur* A) {
  return Formater("%s %s%x", {std::string(1, AConnecte ? '+' : '-'), std::string(A ? "" : "?"), A ? A->GetFonctions() : 0});
}

// Records what it is told, in one log shared by the subscribers of a test.
class TAbonneEssai : public TAbonneNotifCS {
public:
  TAbonneEssai(std::string ANom, TListe& AJournal) : FNom(std::move(ANom)), FJournal(AJournal) {}

protected:
  void TraiterChangementConnexion(bool AConnecte, IInterlocuteur* AInterlocuteur) override {
    FJournal.push_back(FNom + Texte(AConnecte, AInterlocuteur));
  }

private:
  std::string FNom;
  TListe& FJournal;
};

class TJournalExceptionEssai : public TAvecInterfaces<TObjetInterfacable, IJournalException> {
public:
  TJournalExceptionEssai() : TAvecInterfaces(true) {}
  void JournaliserException(const std::exception& E, const std::string& AContexte) override { Lignes.push_back(AContexte + ": " + E.what()); }
  void Journaliser(const std::string& AContexte, const std::string& AMessage) override { Lignes.push_back(AContexte + ": " + AMessage); }
  TListe Lignes;
};

class TAbonneChargementEssai : public TAvecInterfaces<TObjetInterfacable, IAbonneChargementProxies> {
public:
  explicit TAbonneChargementEssai(TListe& AJournal) : TAvecInterfaces(true), FJournal(AJournal) {}
  void SurChargementProxies(TRef<IInterlocuteur> AInterlocuteur) override { FJournal.push_back("charge " + Texte(true, AInterlocuteur.Get())); }

private:
  TListe& FJournal;
};

// A loader that says when it runs, then does as its base does.
class TChargementTrace : public TChargementProxiesBase {
public:
  TChargementTrace(int32_t AFonction, int32_t AAlternative, bool AObligatoire, TListe& AJournal)
      : TChargementProxiesBase(AFonction, AAlternative, AObligatoire), FFonction(AFonction), FJournal(AJournal) {}
  void Charger(const TRef<IInvocateurMultiple<IAbonneChargementProxies>>& AAbonnes) override {
    FJournal.push_back(Formater("essai %x", {FFonction}));
    TChargementProxiesBase::Charger(AAbonnes);
  }

private:
  int32_t FFonction;
  TListe& FJournal;
};

// The interlocutor manager and the global events registered as the application does.
class AbonneurInterlocuteur : public ::testing::Test {
protected:
  void SetUp() override {
    TSingletonDictionnaireExtensions::AjouterExtensions({IGestionnaireInterlocuteurs::IID},
                                                       InterfaceDe<IInterface>(Creer<TGestionnaireInterlocuteurs>()));
    G = TSingletonDictionnaireExtensions::Get<IGestionnaireInterlocuteurs>();
  }
  void TearDown() override {
    G->Vider();
    G = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }
  TRef<IAbonneNotifCS> Abonne(const std::string& ANom) { return TRef<IAbonneNotifCS>(Creer<TAbonneEssai>(ANom, Journal)); }
  TRef<IGestionnaireInterlocuteurs> G;
  TListe Journal;
};

TEST_F(AbonneurInterlocuteur, SubscribersAreToldByTheFunctionsTheyWaitFor) {
  const TRef<IInterlocuteur> O = Nouveau(KFonctionsInterlocuteurReseau);
  const TRef<IInterlocuteur> X = Nouveau(0x1000), Y = Nouveau(0x3000), Z = Nouveau(0x4000);
  TRef<TAbonneurInterlocuteur> LAbonneur(Creer<TAbonneurInterlocuteur>(O));
  const TRef<IAbonneNotifCS> S1 = Abonne("s1"), S2 = Abonne("s2"), S3 = Abonne("s3"), S4 = Abonne("s4");
  struct Etape {
    const char* Nom;
    std::function<void()> Action;
    TListe Attendu;
  };
  const std::vector<Etape> LEtapes = {
      {"two subscribers of one function share one entry",
       [&] {
         LAbonneur->Abonner(0x1000, 0, S1);
         LAbonneur->Abonner(0x1000, 0, S2);
         LAbonneur->Abonner(0x3000, 0, S3);
         EXPECT_EQ(LAbonneur->Entrees().size(), 2u);
       },
       {}},
      {"an interlocutor with one bit", [&] { ConnecterInterlocuteurs(O.Get(), X.Get()); }, {"s1+ 1000", "s2+ 1000"}},
      {"an entry of two bits wants both", [&] { ConnecterInterlocuteurs(O.Get(), Y.Get()); }, {"s1+ 3000", "s2+ 3000", "s3+ 3000"}},
      {"unsubscribed, the other stays",
       [&] {
         LAbonneur->Desabonner(0x1000, S1.Get());
         DeconnecterInterlocuteurs(O.Get(), X.Get());
       },
       {"s2- 1000"}},
      {"already there, told at once",
       [&] {
         G->Publier(Z);
         LAbonneur->Abonner(0x4000, 0, S4);
       },
       {"s4+ 4000"}},
      // s2 forgot Y when X left: it only remembers the last interlocutor it was told of.
      {"stopping tells each of the one it remembers", [&] { LAbonneur->Arreter(); }, {"s3- 3000", "s4- 4000"}},
      {"a stopped follower hears nothing more", [&] { DeconnecterInterlocuteurs(O.Get(), Y.Get()); }, {}},
  };
  for (const Etape& E : LEtapes) {
    SCOPED_TRACE(E.Nom);
    Journal.clear();
    E.Action();
    EXPECT_EQ(Journal, E.Attendu);
  }
  EXPECT_TRUE(LAbonneur->Entrees().empty());
  EXPECT_TRUE(O->GetAbonnes().empty());
  for (const TRef<IInterlocuteur>& L : {O, X, Y}) L->SetConnecte(false);
}

// B (functions 2) is reached through A (functions 1), its image in A not loaded yet.
class ChargementProxies : public AbonneurInterlocuteur {
protected:
  void SetUp() override {
    AbonneurInterlocuteur::SetUp();
    A = Nouveau(1, Attente);
    B = Nouveau(2, Attente);
    Lien = std::make_unique<test::TLienEssai>(A.Get(), B.Get());
    static_cast<TInterlocuteur*>(A.Get())->DeclarerConnexion(Lien->X);
    static_cast<TInterlocuteur*>(B.Get())->DeclarerConnexion(Lien->Y);
    G->Publier(A);
    Evenements = TRef<IGestionGlobaleEvenements>(Creer<TGestionGlobaleEvenements>());
    Evenements->GetGestionnaire().GetInvocateur<IAbonneChargementProxies>()->Abonner(
        TRef<IAbonneChargementProxies>(Creer<TAbonneChargementEssai>(Journal)));
  }
  void TearDown() override {
    B->SetConnecte(false);
    AbonneurInterlocuteur::TearDown();
  }
  TRef<IChargementProxiesBase> Chargement(int32_t AFonction, int32_t AAlternative, bool AObligatoire) {
    return TRef<IChargementProxiesBase>(Creer<TChargementTrace>(AFonction, AAlternative, AObligatoire, Journal));
  }
  TRef<IAttente> Attente{Creer<test::TAttenteEssai>()};
  TRef<IGestionGlobaleEvenements> Evenements;
  TRef<TJournalExceptionEssai> JournalExceptions{Creer<TJournalExceptionEssai>()};
  TRef<IInterlocuteur> A, B;
  std::unique_ptr<test::TLienEssai> Lien;
};

TEST_F(ChargementProxies, EachBaseLoadsOnceInOrderAndAMissingMandatoryOneStops) {
  struct Cas {
    const char* Nom;
    std::vector<std::tuple<int32_t, int32_t, bool>> Chargements;
    int Passes;
    TListe Attendu;
    std::string Erreur;
  };
  const std::vector<Cas> LCas = {
      {"loaded once, told once", {{2, 1, true}}, 2, {"essai 2", "charge + 2", "essai 2"}, ""},
      {"a missing base that may be missing", {{8, 4, false}, {2, 1, true}}, 1, {"essai 8", "essai 2", "charge + 2"}, ""},
      {"a missing mandatory base stops the others", {{8, 4, true}, {2, 1, true}}, 1, {"essai 8"}, "Interlocuteur non trouvé."},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TearDown();
    SetUp();
    Journal.clear();
    JournalExceptions->Lignes.clear();
    TChargementProxiesBases LChargements(Evenements, TRef<IJournalException>(JournalExceptions.Get()));
    for (const auto& [F, Alt, Obligatoire] : C.Chargements) LChargements.AjouterProxiesACharger(Chargement(F, Alt, Obligatoire));
    std::string LErreur;
    for (int I = 0; I < C.Passes && LErreur.empty(); ++I) LErreur = MessageDe([&] { LChargements.ChargerProxiesBasesEx(); });
    EXPECT_EQ(Journal, C.Attendu);
    EXPECT_EQ(LErreur, C.Erreur);
    EXPECT_EQ(JournalExceptions->Lignes, C.Erreur.empty() ? TListe{} : TListe{"TryChargerProxiesBases: " + C.Erreur});
  }
}

// The system's own loaders: the product base's (2 through 1) and the users base's (8 through
// 4), both mandatory.
TEST_F(ChargementProxies, TheProductAndUsersBasesAreMandatory) {
  TChargementProxiesBases LChargements(nullptr, nullptr);
  LChargements.AjouterProxiesBaseProduit();
  EXPECT_NO_THROW(LChargements.ChargerProxiesBasesEx());
  const TRef<IInterlocuteur> LImage = TrouverInterlocuteurConnecte(A.Get(), 2);
  ASSERT_TRUE(LImage);
  EXPECT_TRUE(LImage->ProxiesCharges());
  LChargements.AjouterProxiesBaseUti();
  EXPECT_EQ(MessageDe([&] { LChargements.ChargerProxiesBasesEx(); }), "Interlocuteur non trouvé.");
  // Nobody holds events: nobody was told.
  EXPECT_TRUE(Journal.empty());
}

}  // namespace
}  // namespace qv
