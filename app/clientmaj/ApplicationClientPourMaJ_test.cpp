#include "app/clientmaj/ApplicationClientPourMaJ.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "app/clientmaj/MachineAEtatsClientPourMaj.h"
#include "app/clientmaj/PairServeurMajEssai_test.h"
#include "app/configuration/PersistanceParametresApplicatif.h"
#include "app/framework/ContexteExecution.h"
#include "comm/reseau/EvenementsClientServeur.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "core/base/LigneDeCommande.h"
#include "core/base/Path.h"
#include "core/base/ServicesApplication.h"
#include "platform/BouclePrincipale.h"
#include "web/configuration/StockageConnexionServeurPourMaj.h"

namespace qv {
namespace {

// The update service as the test wants it: present or not, and a launch that answers what
// the test says.
class TClientSvcMajEssai : public TClientBasNiveauSvcMajNonGraphiqueAvecBase {
public:
  TClientSvcMajEssai(TRef<IInformationApplication> AInformation, bool APresent, std::function<bool(const TypeVersion&)> ALancement)
      : TClientBasNiveauSvcMajNonGraphiqueAvecBase(std::move(AInformation), nullptr, nullptr, false),
        FPresent(APresent),
        FLancement(std::move(ALancement)) {}

protected:
  bool OuvrirLiaison() override { return FPresent; }
  bool LancerInstallation(const TypeVersion& AVersion) override { return FLancement(AVersion); }

private:
  bool FPresent;
  std::function<bool(const TypeVersion&)> FLancement;
};

class TApplicationEssai : public TApplicationClientPourMaJ {
public:
  TApplicationEssai(TRef<IInformationApplication> AInformation, bool AServicePresent)
      : TApplicationClientPourMaJ(std::move(AInformation), InterfaceDe<IContexteExecution>(Creer<TContexteExecution>(1, "Essai")), PVX_QV,
                                  "QUORVANTELLIS", 16, 32, DIZ_ServeurDonnees),
        FServicePresent(AServicePresent),
        FLimite(Boucle(), 20000, [this] {
          TempsEcoule = true;
          Boucle().Quitter();
        }) {}

  void Initialize() override {
    TApplicationClientPourMaJ::Initialize();
    const TRef<IDossierSpecial> LDossiers = DossierSpecial();
    FichierTrace = TPath::Combine({LDossiers->DossierDonnees(), "Journaux", "TracesMaj", "MisesAJour.traces"});
    FichierParametres = TPath::Combine({LDossiers->Dossier(RDS_DonneesCommunes, NDS_AppliVersionnee, ODS_Creer, ""), "config.xcfg"});
    if (PortMemorise) DictionnaireExtensions().Get<IStockageConnexionServeurPourMaj>()->MemoriserServeur("127.0.0.1", PortMemorise);
    ClientDonnees()->GetGestionnaireEvenements().GetInvocateur<TEvenementVersionServeurIncompatible>()->Abonner(Incompatible());
    FLimite.SetActive(true);
  }
  void Finaliser() override {
    FLimite.SetActive(false);
    if (ClientDonnees())
      ClientDonnees()->GetGestionnaireEvenements().GetInvocateur<TEvenementVersionServeurIncompatible>()->Desabonner(Incompatible());
    TApplicationClientPourMaJ::Finaliser();
  }

  uint16_t PortMemorise = 0;
  std::function<bool(const TypeVersion&)> Lancement = [](const TypeVersion&) -> bool { throw std::logic_error("aucun lancement attendu"); };
  std::vector<TypeVersion> Lancements;
  int Incompatibles = 0;
  bool TempsEcoule = false;
  std::string FichierTrace, FichierParametres;

protected:
  TRef<IClientBasNiveauSvcMaj> CreerClientBasNiveauSvcMaj(TRef<IPersistanceParametresApplicatif>) override {
    return InterfaceDe<IClientBasNiveauSvcMaj>(Creer<TClientSvcMajEssai>(InformationApplication(), FServicePresent, [this](const TypeVersion& V) {
      Lancements.push_back(V);
      return Lancement(V);
    }));
  }

private:
  TEvenementVersionServeurIncompatible Incompatible() {
    return TEvenementVersionServeurIncompatible{TEvenementVersionServeurIncompatible::De<&TApplicationEssai::SurIncompatible>(this)};
  }
  void SurIncompatible(const TEnvoiHost&, TypeCauseIncompatibiliteApplication) { ++Incompatibles; }

  bool FServicePresent;
  platform::TMinuterieBoucle FLimite;
};

struct ApplicationClientPourMaJ : ::testing::Test {
  test::TDossierTemporaireEssai D;
  test::TInformationApplicationEssai<>* Identite = Creer<test::TInformationApplicationEssai<>>();
  TRef<IInformationApplication> GardeIdentite{InterfaceDe<IInformationApplication>(Identite)};

  ApplicationClientPourMaJ() {
    for (const char* V : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) ::setenv(V, D.Chemin().c_str(), 1);
    TLigneDeCommande::Definir({"-maj", "-Serveur", "Essai", "-traces"});
    Identite->Version = TypeVersion{{2024, 1, 0, 5}};
  }
  ~ApplicationClientPourMaJ() override {
    for (const char* V : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) ::unsetenv(V);
    TLigneDeCommande::Definir({});
    TServicesApplication::Finaliser();
  }

  // One run of the mode; the trace it left.
  std::string Executer(TApplicationEssai& A) {
    A.Execute();
    EXPECT_FALSE(A.TempsEcoule);
    return test::LireFichier(A.FichierTrace);
  }
  // Whether the run left the server remembered for this executable.
  bool Memorise(const TApplicationEssai& A) {
    auto P = InterfaceDe<IPersistanceParametresApplicatif>(
        Creer<TPersistanceParametresApplicatif>(A.FichierParametres, NDS_AppliVersionnee, Identite->Version));
    P->LireFichier();
    return TRef<TStockageConnexionServeurPourMaj>(Creer<TStockageConnexionServeurPourMaj>(P))->Memorise();
  }
  static bool Contient(const std::string& ATexte, const std::string& AMorceau) { return ATexte.find(AMorceau) != std::string::npos; }
};

using TApplication = std::unique_ptr<TApplicationEssai, TLibererObjet>;

TEST_F(ApplicationClientPourMaJ, VersionsEgalesPasDeLancementLeClientSeDeconnecteEtLeProgrammeSeTermine) {
  test::TPairServeur LPair("2024.1.0.5", PVX_QV);
  TApplication A(Creer<TApplicationEssai>(GardeIdentite, true));
  A->PortMemorise = LPair.Port;
  const std::string T = Executer(*A);
  EXPECT_TRUE(Contient(T, "Tentative de connexion au Serveur : 127.0.0.1:" + std::to_string(LPair.Port))) << T;
  EXPECT_TRUE(Contient(T, "Connexion au Serveur réussie !")) << T;
  EXPECT_TRUE(Contient(T, "Résultat du test de compatibilité : Mise à jour inutile")) << T;
  EXPECT_TRUE(Contient(T, "Réception info host serveur (Version = ")) << T;
  EXPECT_TRUE(A->Lancements.empty());
  EXPECT_EQ(A->Incompatibles, 0);
  EXPECT_TRUE(Memorise(*A));
}

TEST_F(ApplicationClientPourMaJ, MiseAJourObligatoireLanceeLeServeurEstRefuseEtLaFinVientDeSaFermeture) {
  test::TPairServeur LPair("2024.1.0.9", PVX_QV);
  TApplication A(Creer<TApplicationEssai>(GardeIdentite, true));
  A->PortMemorise = LPair.Port;
  A->Lancement = [&](const TypeVersion&) {
    LPair.Fermer();
    return true;
  };
  const std::string T = Executer(*A);
  ASSERT_EQ(A->Lancements.size(), 1u);
  EXPECT_EQ(A->Lancements[0], (TypeVersion{{2024, 1, 0, 9}}));
  EXPECT_TRUE(Contient(T, "Résultat du test de compatibilité : Mise à jour obligatoire (Versions incompatibles)")) << T;
  EXPECT_TRUE(Contient(T, "Lancement de la mise à jour réussi.")) << T;
  // Refused without deactivation: the host was never accepted, nothing was found incompatible.
  EXPECT_FALSE(Contient(T, "Réception info host serveur")) << T;
  EXPECT_EQ(A->Incompatibles, 0);
}

TEST_F(ApplicationClientPourMaJ, LancementRefuseOuEnEchecLeServeurEstIncompatible) {
  for (const bool LLeve : {false, true}) {
    SCOPED_TRACE(LLeve);
    test::TPairServeur LPair("2024.1.0.9", PVX_QV);
    TApplication A(Creer<TApplicationEssai>(GardeIdentite, true));
    A->PortMemorise = LPair.Port;
    A->Lancement = [LLeve](const TypeVersion&) -> bool {
      if (LLeve) throw Exception("service occupé");
      return false;
    };
    const std::string T = Executer(*A);
    EXPECT_EQ(A->Lancements.size(), 1u);
    EXPECT_TRUE(Contient(T, LLeve ? "Exception \"service occupé\" lors du lancement de la mise à jour." : "Échec du lancement de la mise à jour."))
        << T;
    EXPECT_EQ(A->Incompatibles, 1);
    EXPECT_TRUE(Memorise(*A));
  }
}

TEST_F(ApplicationClientPourMaJ, ServeurPlusAncienIncompatibleMaisGardeEnMemoire) {
  test::TPairServeur LPair("2024.1.0.2", PVX_QV);
  TApplication A(Creer<TApplicationEssai>(GardeIdentite, true));
  A->PortMemorise = LPair.Port;
  const std::string T = Executer(*A);
  EXPECT_TRUE(Contient(T, "Résultat du test de compatibilité : Versions incompatibles (Versions incompatibles)")) << T;
  EXPECT_TRUE(A->Lancements.empty());
  EXPECT_EQ(A->Incompatibles, 1);
  EXPECT_TRUE(Memorise(*A));
}

TEST_F(ApplicationClientPourMaJ, UnAutreProduitEstOublie) {
  test::TPairServeur LPair("2024.1.0.5", PVX_TORVELD);
  TApplication A(Creer<TApplicationEssai>(GardeIdentite, true));
  A->PortMemorise = LPair.Port;
  const std::string T = Executer(*A);
  EXPECT_TRUE(Contient(T, "Résultat du test de compatibilité : Applications incompatibles (Produits incompatibles)")) << T;
  EXPECT_EQ(A->Incompatibles, 1);
  EXPECT_FALSE(Memorise(*A));
}

TEST_F(ApplicationClientPourMaJ, SansServeurMemoriseLaConnexionEchoueEtLeProgrammeSeTermine) {
  TApplication A(Creer<TApplicationEssai>(GardeIdentite, true));
  const std::string T = Executer(*A);
  EXPECT_TRUE(Contient(T, "Tentative de connexion au Serveur : :0")) << T;
  EXPECT_TRUE(Contient(T, "Échec de la connexion au Serveur (Erreur réseau #")) << T;
  EXPECT_FALSE(Contient(T, "Connexion au Serveur réussie")) << T;
}

TEST_F(ApplicationClientPourMaJ, UnServeurQuiNeRepondPasEstUneErreurReseau) {
  uint16_t LPort;
  {
    test::TPairServeur LPair("2024.1.0.5", PVX_QV);
    LPort = LPair.Port;
  }
  TApplication A(Creer<TApplicationEssai>(GardeIdentite, true));
  A->PortMemorise = LPort;
  const std::string T = Executer(*A);
  EXPECT_TRUE(Contient(T, "Échec de la connexion au Serveur (Erreur réseau #" + std::to_string(ECONNREFUSED) + ")")) << T;
}

TEST_F(ApplicationClientPourMaJ, SansServiceDeMiseAJourLeDemarrageEchoue) {
  TApplication A(Creer<TApplicationEssai>(GardeIdentite, false));
  A->PortMemorise = 9;
  const std::string T = Executer(*A);
  EXPECT_FALSE(Contient(T, "Tentative de connexion")) << T;
  EXPECT_TRUE(Contient(T, "Lancement de la mise à jour de ")) << T;
}

TEST_F(ApplicationClientPourMaJ, SansLeCommutateurTracesRienNEstEcrit) {
  TLigneDeCommande::Definir({"-maj", "-Serveur", "Essai"});
  TApplication A(Creer<TApplicationEssai>(GardeIdentite, true));
  const std::string T = Executer(*A);
  EXPECT_EQ(T, "");
}

}  // namespace
}  // namespace qv
