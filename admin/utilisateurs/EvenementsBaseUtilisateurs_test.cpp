// What follows the users base the manager holds: the subscribers attached to each base, the
// run-time state of data servers applied from notifications, the emptying of the sessions'
// caches, and the users-base identities of callers.
#include "users/base/EvenementsBaseUtilisateurs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "admin/utilisateurs/GestionBaseUtilisateurs.h"
#include "comm/invocation/GestionnaireInvocateursMultiplesCS.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "model/basefiles/ListeZurUrizs.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/QuiUTI.h"
#include "users/base/TableUTI_AffectationUtilisateur.h"
#include "users/base/TableUTI_ServeurDonnees.h"
#include "users/base/TableUTI_Utilisateur.h"
#include "users/base/ZurUrizUTI.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct TJournal {
  std::vector<std::string> Lignes;
};

// Counts the subscriptions of its base's notifications.
class TAbonneEssai : public TAbonneTousEvenementsBaseUtilisateurs {
public:
  TAbonneEssai(TBaseXiUTI* B, TZurUrizUTI* Z, TJournal& J) : TAbonneTousEvenementsBaseUtilisateurs(B, Z), FJournal(J) {
    FJournal.Lignes.push_back("cree");
  }
  ~TAbonneEssai() override { FJournal.Lignes.push_back("detruit"); }

protected:
  void Abonner(bool AActif) override {
    TAbonneTousEvenementsBaseUtilisateurs::Abonner(AActif);
    FJournal.Lignes.push_back(AActif ? "abonne" : "desabonne");
  }
  void SurFinLectureBase() override { FJournal.Lignes.push_back("lue"); }

private:
  TJournal& FJournal;
};

class TInstanciateurAbonneEssai : public TCustomInstanciateurAbonneEvenementsBaseUtilisateurs {
public:
  explicit TInstanciateurAbonneEssai(TJournal& J) : FJournal(J) {}

protected:
  TObjet* InstancierAbonne(TBaseXiUTI* B, TZurUrizUTI* Z) override { return Creer<TAbonneEssai>(B, Z, FJournal); }

private:
  TJournal& FJournal;
};

class TCachesEssai : public TAvecInterfaces<TObjetInterfacable, IGestionCachesSessionsUtilisateurs> {
public:
  TCachesEssai() : TAvecInterfaces(true) {}
  void ViderCachesSessions() override { ++FVidages; }
  int FVidages = 0;
};

class EvenementsBaseUtilisateurs : public ::testing::Test {
protected:
  EvenementsBaseUtilisateurs()
      : FDossier(fs::temp_directory_path() /
                 ("qv_ebu_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        FInformation(InterfaceDe<IInformationApplication>(Creer<test::TInformationApplicationEssai<>>())),
        FInstanciateur(Creer<TInstanciateurBaseUTIClient>(FInformation, nullptr, nullptr, 2, 2, nullptr, 4,
                                                          [](TBaseXiUTI&, TZurUrizUTI& Z) { DefinirProduitQV(Z); })) {
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
    FGestion = TRef<TGestionBaseUtilisateurs>(Creer<TGestionBaseUtilisateurs>(
        FInformation, InterfaceDe<IInstanciateurBase>(FInstanciateur.Get()), &FEvenements, FDossier.string(),
        TGestionBaseUtilisateurs::NomFichierParDefaut()));
  }
  ~EvenementsBaseUtilisateurs() override {
    FGestion = nullptr;
    fs::remove_all(FDossier);
  }
  TRef<IGestionZurUrizUtilisateurs> Gestion() const { return InterfaceDe<IGestionZurUrizUtilisateurs>(FGestion.Get()); }
  TBaseXiUTI& T() const { return *FGestion->GetBase(); }

  fs::path FDossier;
  TGestionnaireInvocateursMultiples FEvenements{geiAbandonner};
  TRef<IInformationApplication> FInformation;
  TRef<TInstanciateurBaseUTIClient> FInstanciateur;
  TRef<TGestionBaseUtilisateurs> FGestion;
};

TEST_F(EvenementsBaseUtilisateurs, AbonneAttacheAvantOuApresLaBase) {
  TJournal J;
  const auto LInstanciateur =
      InterfaceDe<IInstanciateurAbonneEvenementsBaseUtilisateurs>(Creer<TInstanciateurAbonneEssai>(J));
  {
    // Made before the base: attached at its creation event.
    TGestionEvenementsBaseUtilisateurs LSuivi(Gestion(), LInstanciateur);
    EXPECT_TRUE(J.Lignes.empty());
    FGestion->Instancier();
    EXPECT_EQ(J.Lignes, (std::vector<std::string>{"cree", "abonne"}));
    ASSERT_EQ(FGestion->Ouvrir(false, false), ROBU_Creee);
  }
  // Its follower gone, the subscriber went with it.
  EXPECT_EQ(J.Lignes.back(), "detruit");
  J.Lignes.clear();
  {
    // Made after: attached at once.
    TGestionEvenementsBaseUtilisateurs LSuivi(Gestion(), LInstanciateur);
    EXPECT_EQ(J.Lignes, (std::vector<std::string>{"cree", "abonne"}));
    // The store's destruction leaves it inert: one withdrawal, nothing after.
    FGestion->Liberer();
    EXPECT_EQ(J.Lignes, (std::vector<std::string>{"cree", "abonne", "desabonne", "detruit"}));
  }
  EXPECT_EQ(J.Lignes.size(), 4u);
}

TEST_F(EvenementsBaseUtilisateurs, EtatDesServeursAppliqueDepuisLesNotifications) {
  FGestion->Instancier();
  ASSERT_EQ(FGestion->Ouvrir(false, false), ROBU_Creee);
  TypeServeurDonnees L;
  T().ServeursDonnees()->InitialiserArticle(L);
  L.GUID = "{11111111-2222-3333-4444-555555555555}";
  L.NomSysteme = "Lycée";
  const uint32_t N = T().ServeursDonnees()->Ajouter(L);
  TGestionnaireInvocateursMultiplesCS* G = T().GestInvocateursCS();
  ASSERT_NE(G, nullptr);
  const TRef<INotifieurCSModificationDonneesRAMUTI> LNotifieur = G->Invocateur<INotifieurCSModificationDonneesRAMUTI>();
  const TGUID LGuid = TGUID::De("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
  TypeOctets LOctets(16);
  std::memcpy(LOctets.data(), &LGuid, 16);

  LNotifieur->SurModificationEtatServeurDonnees(N, ES_EnService, LOctets);
  EXPECT_EQ(T().ServeursDonnees()->GetArticle(N).Etat, ES_EnService);
  EXPECT_EQ(T().ServeursDonnees()->GetArticle(N).UtilisePar, LGuid);

  // An unknown number and a short identifier change nothing.
  LNotifieur->SurModificationEtatServeurDonnees(N + 7, ES_Arrete, LOctets);
  LNotifieur->SurModificationEtatServeurDonnees(N, ES_Arrete, TypeOctets(15, 0xAB));
  EXPECT_EQ(T().ServeursDonnees()->GetArticle(N).Etat, ES_EnService);
  EXPECT_EQ(T().ServeursDonnees()->NombreArticles(), 1u);
}

TEST_F(EvenementsBaseUtilisateurs, CachesViderAChaqueNouvelleBaseEtAvantLaLectureDUnePlanification) {
  const auto LCaches = TRef<TCachesEssai>(Creer<TCachesEssai>());
  const auto LAbonneUTI = TRef<TAbonneGestionCachesSessionsBaseUTI>(Creer<TAbonneGestionCachesSessionsBaseUTI>(Gestion()));
  LAbonneUTI->DefinirGestionCaches(InterfaceDe<IGestionCachesSessionsUtilisateurs>(LCaches.Get()));
  LAbonneUTI->Activer(true);
  FGestion->Instancier();
  EXPECT_EQ(LCaches->FVidages, 1);
  ASSERT_EQ(FGestion->Ouvrir(false, false), ROBU_Creee);
  EXPECT_EQ(LCaches->FVidages, 1);
  // A release and a new pair: once more, at the creation.
  FGestion->Liberer();
  EXPECT_EQ(LCaches->FVidages, 1);
  FGestion->Instancier();
  EXPECT_EQ(LCaches->FVidages, 2);
  LAbonneUTI->Activer(false);
  FGestion->Liberer();
  FGestion->Instancier();
  EXPECT_EQ(LCaches->FVidages, 2);

  // Bases of a list: when their data start being read, not when they are made.
  FGestion->Liberer();
  const auto LListe = InterfaceDe<IListeZurUrizs>(Creer<TListeZurUrizs>(InterfaceDe<IInstanciateurBase>(FInstanciateur.Get())));
  const auto LAbonneProduit = TRef<TAbonneGestionCachesSessionsBaseProduit>(Creer<TAbonneGestionCachesSessionsBaseProduit>(LListe));
  LAbonneProduit->DefinirGestionCaches(InterfaceDe<IGestionCachesSessionsUtilisateurs>(LCaches.Get()));
  LAbonneProduit->Activer(true);
  TZurUriz* LBase = LListe->AjouterBase(1, nullptr);
  ASSERT_NE(LBase, nullptr);
  EXPECT_EQ(LCaches->FVidages, 2);
  TRef<IResultat> R;
  LBase->LireBaseDepuisFichiers(R, FGestion->GetNomFichier(), {GOF_LectureSeule});
  EXPECT_FALSE(R && R->EstUneErreur()) << TexteCompletResultat(R.Get(), false, " | ");
  EXPECT_EQ(LCaches->FVidages, 3);
  LAbonneProduit->Activer(false);
  LListe->Vider();
}

TEST_F(EvenementsBaseUtilisateurs, IdentitesDesUtilisateursDeLaBase) {
  // Without a users base.
  TQuiUTI LSansBase(Gestion(), 12);
  EXPECT_EQ(LSansBase.LoginEnClair(), "");
  EXPECT_FALSE(LSansBase.EstAffecteAuServeurDonneesCourant());
  EXPECT_EQ(LSansBase.Numero(), 0u);

  FGestion->Instancier();
  ASSERT_EQ(FGestion->Ouvrir(false, false), ROBU_Creee);
  TypeUtilisateur U;
  T().Utilisateurs()->InitialiserArticle(U);
  U.Civilite = "M.";
  U.Nom = "Martin";
  U.Prenom = "Paul";
  U.SecretAuthentification.Login = TypeLoginChiffre::Create("pmartin");
  U.FonctionsUtilisateur.Inclure(FU_SuperUtilisateur);
  const uint32_t N = T().Utilisateurs()->Ajouter(U);
  ASSERT_NE(N, 0u);
  const uint32_t LIdent = T().Utilisateurs()->IdentDeNumero(N);

  TQuiUTI Q(Gestion(), LIdent);
  EXPECT_EQ(Q.Numero(), N);
  EXPECT_EQ(Q.Nom(TypeModeNomEtPrenom(3)), Q.Nom(TypeModeNomEtPrenom(5)));
  EXPECT_NE(Q.Nom(TypeModeNomEtPrenom(3)).find("Martin"), std::string::npos);
  EXPECT_TRUE(Q.EstSuperUtilisateur());
  EXPECT_EQ(Q.Login().EnClair(), "pmartin");
  uint32_t LNumero = 0;
  EXPECT_TRUE(EstQuiUTI(&Q, LNumero));
  EXPECT_EQ(LNumero, N);
  // No current data server: the question makes no sense.
  try {
    Q.EstAffecteAuServeurDonneesCourant();
    ADD_FAILURE() << "pas d'exception";
  } catch (const Exception& X) {
    EXPECT_EQ(X.Message(), "Test non pertinent");
  }
  // A replaced base is found again once the caches are emptied.
  ASSERT_TRUE(FGestion->Enregistrer());
  FGestion->Liberer();
  FGestion->Instancier();
  EXPECT_EQ(FGestion->Ouvrir(false, false), ROBU_Lue);
  Q.ViderCaches();
  EXPECT_EQ(Q.Numero(), N);
  EXPECT_EQ(Q.BaseUTI(), FGestion->GetBase());
}

}  // namespace
}  // namespace qv
