// The users-base manager over real files: a new file as an independent walker reads it,
// hand-made heads of other products and versions, the stream form and its count checks, and
// every answer of Ouvrir, with the replacement of the file.
#include "admin/utilisateurs/GestionBaseUtilisateurs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/base/Horodatage.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "core/serialisation/OutilExterne_test.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/EvenementsBaseUtilisateurs.h"
#include "users/base/ParametresSaisieMotsDePasse.h"
#include "users/base/TableUTI_NotificationApplicative.h"
#include "users/base/TableUTI_ServeurDonnees.h"
#include "users/base/TableUTI_Utilisateur.h"
#include "users/base/ZudTableUTI.h"
#include "users/base/ZurUrizUTI.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string LireTout(const std::string& ANom) {
  std::ifstream L(ANom, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(L)), std::istreambuf_iterator<char>());
}
void EcrireTout(const std::string& ANom, const std::string& AOctets) {
  std::ofstream(ANom, std::ios::binary | std::ios::trunc) << AOctets;
}

nlohmann::json Parcourir(const std::string& AOctets) {
  const std::string LScript = std::string(std::getenv("QV_SOURCE_DIR")) + "/model/basefiles/ParcoursFichierBase_test.py";
  return nlohmann::json::parse(test::ExecuterCommande("python3 " + LScript, AOctets));
}

// A users base as the server builds it: the product's stamp, events told on AEvenements.
class TEssaiGestion {
public:
  explicit TEssaiGestion(const std::string& AFichier, TGestionnaireInvocateursMultiples* AEvenements = nullptr,
                         uint32_t AProduitsAcceptes = 0)
      : FInformation(InterfaceDe<IInformationApplication>(Creer<test::TInformationApplicationEssai<>>())),
        FInstanciateur(Creer<TInstanciateurBaseUTIClient>(
            FInformation, nullptr, nullptr, 2, 2, nullptr, 4,
            [AProduitsAcceptes](TBaseXiUTI&, TZurUrizUTI& Z) { Z.DefinirProduit(4, 4, AProduitsAcceptes); })),
        FGestion(Creer<TGestionBaseUtilisateurs>(FInformation, InterfaceDe<IInstanciateurBase>(FInstanciateur.Get()),
                                                 AEvenements, fs::path(AFichier).parent_path().string(),
                                                 fs::path(AFichier).filename().string())) {
    FGestion->Instancier();
  }
  TGestionBaseUtilisateurs& G() const { return *FGestion; }
  TBaseXiUTI& T() const { return *FGestion->GetBase(); }
  TZurUrizUTI& Z() const { return *FGestion->GetZurUriz(); }

  uint32_t Serveur(const std::string& ANom) {
    TypeServeurDonnees L;
    T().ServeursDonnees()->InitialiserArticle(L);
    L.GUID = ANom;
    L.NomSysteme = ANom;
    return T().ServeursDonnees()->Ajouter(L);
  }

private:
  TRef<IInformationApplication> FInformation;
  TRef<TInstanciateurBaseUTIClient> FInstanciateur;
  TRef<TGestionBaseUtilisateurs> FGestion;
};

class GestionBaseUtilisateurs : public ::testing::Test {
protected:
  GestionBaseUtilisateurs() : FDossier(fs::temp_directory_path() / ("qv_gbu_" + std::to_string(::getpid()) + "_" + Nom())) {
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
  }
  ~GestionBaseUtilisateurs() override {
    FixerMaintenant(std::nullopt);
    fs::remove_all(FDossier);
  }
  static std::string Nom() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
  std::string Fichier(const std::string& A = "BaseUtilisateurs") const { return (FDossier / (A + ".profils")).string(); }
  // A users base created under AFichier, then released.
  void CreerFichier(const std::string& AFichier) {
    TEssaiGestion E(AFichier);
    ASSERT_EQ(E.G().Ouvrir(false, false), ROBU_Creee) << E.G().DernierMessage();
  }

  fs::path FDossier;
};

TEST_F(GestionBaseUtilisateurs, NouveauFichierLuParUnOutilIndependant) {
  CreerFichier(Fichier());
  struct stat LStat {};
  ASSERT_EQ(::stat(Fichier().c_str(), &LStat), 0);
  EXPECT_EQ(LStat.st_mode & 0777, 0600u);

  const nlohmann::json L = Parcourir(LireTout(Fichier()));
  EXPECT_EQ(L["signature"], 0x0155);
  EXPECT_EQ(L["produit"], 4);
  EXPECT_EQ(L["version"], nlohmann::json({8, 0, 8, 4}));
  std::vector<std::string> LNoms;
  bool LParametresAvecPolitique = false;
  for (const auto& S : L["sections"]) {
    if (S[0] != "DATA") continue;
    if (S[1] == "PARAMBASE") continue;
    LNoms.push_back(S[1]);
  }
  const auto& LAttendus = NomsTablesStockeesUTI();
  // "ProfilServeur" is read from old files only; the notifications block closes the list.
  std::vector<std::string> LTables(LAttendus.begin() + 1, LAttendus.end());
  ASSERT_GE(LNoms.size(), LTables.size());
  EXPECT_EQ(std::vector<std::string>(LNoms.begin(), LNoms.begin() + LTables.size()), LTables);
  for (const auto& S : L["sections"])
    if (S[0] == "DATA" && S[1] == "PARAMBASE") LParametresAvecPolitique = true;
  EXPECT_TRUE(LParametresAvecPolitique);
  // The policy's seven values from the parameters section, at their defaults.
  ASSERT_TRUE(L.contains("psm"));
  EXPECT_EQ(L["psm"][0], KTailleMinMotDePasseMinimale);
}

// The head of a file rewritten by hand: product at offset 4, then the version's numbers.
void Entete(std::string& AOctets, int32_t AProduit, std::vector<uint32_t> AVersion) {
  std::memcpy(AOctets.data() + 4, &AProduit, 4);
  int32_t LNombre = 0;
  std::memcpy(&LNombre, AOctets.data() + 16, 4);
  ASSERT_EQ(LNombre, 4);
  AVersion.resize(4, 0);
  std::memcpy(AOctets.data() + 20, AVersion.data(), 16);
}

TEST_F(GestionBaseUtilisateurs, EntetesFaitesALaMain) {
  CreerFichier(Fichier("source"));
  const std::string LSource = LireTout(Fichier("source"));
  struct Cas {
    const char* Nom;
    int32_t Produit;
    std::vector<uint32_t> Version;
    uint32_t Acceptes;
    uint8_t Attendu;
    const char* Message;
  };
  const Cas LCas[] = {
      {"produit 3", 3, {8, 0, 8, 4}, 0, ROBU_RecreeApresEchecLecture, "Fichier profils avec mauvais nom de produit"},
      {"produit 3 accepté", 3, {8, 0, 8, 4}, 1u << 3, ROBU_Lue, ""},
      {"version 8.0.9", 4, {8, 0, 9}, 0, ROBU_RecreeApresEchecLecture,
       "La base que vous souhaitez ouvrir a été enregistrée avec une version supérieure"},
      {"version 8.0.8.5", 4, {8, 0, 8, 5}, 0, ROBU_Lue, ""},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    std::string LOctets = LSource;
    Entete(LOctets, C.Produit, C.Version);
    const std::string LNom = Fichier(std::string("cas_") + std::to_string(&C - LCas));
    EcrireTout(LNom, LOctets);
    TEssaiGestion E(LNom, nullptr, C.Acceptes);
    EXPECT_EQ(E.G().Ouvrir(false, false), C.Attendu) << E.G().DernierMessage();
    EXPECT_NE(E.G().DernierMessage().find(C.Message), std::string::npos) << E.G().DernierMessage();
  }
  TEssaiGestion E(Fichier("source"));
  EXPECT_TRUE(E.Z().ProduitAccepte(4));
  EXPECT_FALSE(E.Z().ProduitAccepte(40));
  E.Z().DefinirProduit(40, 4, 0xFFFFFFFFu);
  EXPECT_TRUE(E.Z().ProduitAccepte(40));
  EXPECT_TRUE(E.Z().ProduitAccepte(31));
  EXPECT_FALSE(E.Z().ProduitAccepte(32));

  // A file of 7.0.1 gives targets and contexts of notifications no stored form (they
  // appear with 8.0.0.0), while the notifications themselves are read.
  E.Z().PreparerConvertisseurs(TypeVersion::Create({7, 0, 1}), true);
  EXPECT_EQ(E.Z().Stockee("CIBLENOTIFICATIONAPPLICATIVE"), nullptr);
  EXPECT_EQ(E.Z().Stockee("CONTEXTENOTIFICATIONAPPLICATIVE"), nullptr);
  EXPECT_NE(E.Z().Stockee("NOTIFICATIONAPPLICATIVE"), nullptr);
  EXPECT_EQ(E.Z().Stockee("ProfilServeur"), nullptr);
  E.Z().PreparerConvertisseurs(TypeVersion::Create({3, 5}), true);
  EXPECT_NE(E.Z().Stockee("ProfilServeur"), nullptr);
}

TEST_F(GestionBaseUtilisateurs, FluxRelitTablesEtEtatsEtControleLesNombres) {
  TEssaiGestion A(Fichier("a"));
  ASSERT_EQ(A.G().Ouvrir(false, false), ROBU_Creee);
  const uint32_t LPremier = A.Serveur("{11111111-2222-3333-4444-555555555555}");
  A.Serveur("{66666666-2222-3333-4444-555555555555}");
  TypeServeurDonnees LEtat = A.T().ServeursDonnees()->GetArticle(LPremier);
  LEtat.Etat = ES_EnService;
  LEtat.UtilisePar = TGUID::De("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
  A.T().ServeursDonnees()->TCustomXi::ModifierArticle(LPremier, &LEtat);
  TFluxMemoire LFlux;
  A.G().EcrireDansFlux(LFlux);

  TEssaiGestion B(Fichier("b"));
  B.G().LireDepuisFlux(LFlux);
  ASSERT_EQ(B.T().ServeursDonnees()->NombreArticles(), 2u);
  const TypeServeurDonnees LLu = B.T().ServeursDonnees()->GetArticle(B.T().ServeursDonnees()->NumeroServeurDonneesDeGUID(
      "{11111111-2222-3333-4444-555555555555}"));
  EXPECT_EQ(LLu.NomSysteme, LEtat.NomSysteme);
  EXPECT_EQ(LLu.Etat, ES_EnService);
  EXPECT_EQ(LLu.UtilisePar, LEtat.UtilisePar);
  EXPECT_EQ(B.T().Utilisateurs()->NombreArticles(), A.T().Utilisateurs()->NombreArticles());

  // The data servers' count is 56 bytes before the secondary servers' check (8 bytes).
  const std::string LOctets(reinterpret_cast<const char*>(LFlux.Octets().data()), LFlux.Octets().size());
  for (int32_t LEcart : {1, -1}) {
    SCOPED_TRACE(LEcart);
    std::string LFaux = LOctets;
    int32_t LNombre = 0;
    const size_t LPosition = LFaux.size() - 8 - 2 * 24 - 4;
    std::memcpy(&LNombre, LFaux.data() + LPosition, 4);
    ASSERT_EQ(LNombre, 2);
    LNombre += LEcart;
    std::memcpy(LFaux.data() + LPosition, &LNombre, 4);
    TFluxMemoire LFluxFaux(LFaux);
    TEssaiGestion C(Fichier("c"));
    try {
      C.G().LireDepuisFlux(LFluxFaux);
      ADD_FAILURE() << "décalage non vu";
    } catch (const Exception& X) {
      EXPECT_EQ(X.Message(), "décalage entre nombre d'articles");
    }
  }
}

TEST_F(GestionBaseUtilisateurs, ResultatsDOuvrir) {
  {
    TEssaiGestion E(Fichier());
    E.G().SetNomFichier("");
    EXPECT_EQ(E.G().Ouvrir(true, false), ROBU_SansNomFichier);
    EXPECT_TRUE(fs::is_empty(FDossier));
    E.G().SetNomFichier(Fichier());
    EXPECT_EQ(E.G().Ouvrir(true, false), ROBU_Creee);
    EXPECT_NE(E.G().GetFluxFichier(), nullptr);
  }
  {
    TEssaiGestion E(Fichier());
    EXPECT_EQ(E.G().Ouvrir(true, false), ROBU_Lue);
  }
  // Damaged: its message shown, a dated copy of it kept beside the new file.
  EcrireTout(Fichier(), "pas une base");
  FixerMaintenant(45000.0 + (14 * 3600 + 30 * 60 + 5) / 86400.0);  // 2023-03-15 14:30:05
  {
    TEssaiGestion E(Fichier());
    EXPECT_EQ(E.G().Ouvrir(false, false), ROBU_RecreeApresEchecLecture);
    EXPECT_NE(E.G().DernierMessage().find("Lecture de la base utilisateurs BaseUtilisateurs.profils impossible"),
              std::string::npos)
        << E.G().DernierMessage();
  }
  const std::string LCopie = (FDossier / "20230315143005.xprofils").string();
  EXPECT_EQ(LireTout(LCopie), "pas une base");
  EXPECT_EQ(fs::status(LCopie).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  {
    TEssaiGestion E(Fichier());
    EXPECT_EQ(E.G().Ouvrir(false, false), ROBU_Lue);
  }

  // Held by another process.
  int LVersEnfant[2], LVersParent[2];
  ASSERT_EQ(::pipe(LVersEnfant), 0);
  ASSERT_EQ(::pipe(LVersParent), 0);
  const pid_t LEnfant = ::fork();
  ASSERT_GE(LEnfant, 0);
  if (LEnfant == 0) {
    char C = 0;
    {
      TEssaiGestion E(Fichier());
      C = E.G().Ouvrir(false, false) == ROBU_Lue ? 'o' : 'n';
      [[maybe_unused]] auto N = ::write(LVersParent[1], &C, 1);
      N = ::read(LVersEnfant[0], &C, 1);
    }
    ::_exit(0);
  }
  char LPret = 0;
  ASSERT_EQ(::read(LVersParent[0], &LPret, 1), 1);
  EXPECT_EQ(LPret, 'o');
  {
    TEssaiGestion E(Fichier());
    EXPECT_EQ(E.G().Ouvrir(false, false), ROBU_FichierInaccessible);
    EXPECT_EQ(E.G().DernierMessage(), "Le fichier BaseUtilisateurs.profils est en cours d'utilisation.");
  }
  ASSERT_EQ(::write(LVersEnfant[1], "x", 1), 1);
  int LStatut = 0;
  ::waitpid(LEnfant, &LStatut, 0);
  for (int D : {LVersEnfant[0], LVersEnfant[1], LVersParent[0], LVersParent[1]}) ::close(D);

  // Read-only: only an unprivileged owner is refused the write.
  if (::geteuid() != 0) {
    ::chmod(Fichier().c_str(), 0400);
    TEssaiGestion E(Fichier());
    EXPECT_EQ(E.G().Ouvrir(false, false), ROBU_FichierInaccessible);
    EXPECT_EQ(E.G().DernierMessage(), "Le fichier BaseUtilisateurs.profils est en lecture seule.");
    ::chmod(Fichier().c_str(), 0600);
  }

  {
    TEssaiGestion E(Fichier("absent"));
    EXPECT_EQ(E.G().Ouvrir(false, false), ROBU_Creee);
  }
}

TEST_F(GestionBaseUtilisateurs, RemplacerFichierRouvreToujoursLeFichierConfigure) {
  TEssaiGestion E(Fichier());
  ASSERT_EQ(E.G().Ouvrir(false, false), ROBU_Creee);
  E.Serveur("{11111111-2222-3333-4444-555555555555}");
  ASSERT_TRUE(E.G().Enregistrer());

  EcrireTout(Fichier("mauvais"), "pas une base");
  try {
    E.G().RemplacerFichier(Fichier("mauvais"));
    ADD_FAILURE() << "remplacement accepté";
  } catch (const Exception& X) {
    EXPECT_NE(X.Message().find("Lecture de la base utilisateurs mauvais.profils impossible"), std::string::npos)
        << X.Message();
  }
  ASSERT_NE(E.G().GetBase(), nullptr);
  EXPECT_EQ(E.T().ServeursDonnees()->NombreArticles(), 1u);
  EXPECT_NE(E.G().GetFluxFichier(), nullptr);

  // A good file takes the configured file's place and is read from there.
  {
    TEssaiGestion Autre(Fichier("autre"));
    ASSERT_EQ(Autre.G().Ouvrir(false, false), ROBU_Creee);
    Autre.Serveur("{66666666-2222-3333-4444-555555555555}");
    Autre.Serveur("{77777777-2222-3333-4444-555555555555}");
    ASSERT_TRUE(Autre.G().Enregistrer());
  }
  EXPECT_TRUE(E.G().RemplacerFichier(Fichier("autre")));
  EXPECT_EQ(E.T().ServeursDonnees()->NombreArticles(), 2u);
  EXPECT_EQ(E.Z().GetNomFichier(), Fichier());
  EXPECT_EQ(fs::status(Fichier()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(GestionBaseUtilisateurs, EvenementsDeCreationEtDeLiberation) {
  TGestionnaireInvocateursMultiples LEvenements(geiAbandonner);
  std::vector<std::string> LJournal;
  struct TEcoute {
    std::vector<std::string>* Journal;
    void Creation(TBaseXiUTI* B, TZurUrizUTI* Z) { Journal->push_back(B && Z && Z->BaseXiUTI() == B ? "creation" : "?"); }
    void Liberation(TBaseXiUTI* B, TZurUrizUTI*) { Journal->push_back(B ? "liberation" : "?"); }
  } LEcoute{&LJournal};
  LEvenements.GetInvocateur<TEvenementCreationBaseUtilisateurs>()->Abonner(
      TEvenementCreationBaseUtilisateurs{TEvenementCreationBaseUtilisateurs::De<&TEcoute::Creation>(&LEcoute)});
  LEvenements.GetInvocateur<TEvenementLiberationBaseUtilisateurs>()->Abonner(
      TEvenementLiberationBaseUtilisateurs{TEvenementLiberationBaseUtilisateurs::De<&TEcoute::Liberation>(&LEcoute)});
  {
    TEssaiGestion E(Fichier(), &LEvenements);
    EXPECT_EQ(LJournal, (std::vector<std::string>{"creation"}));
    TBaseXiUTI* LBase = nullptr;
    TZurUrizUTI* LZurUriz = nullptr;
    E.G().CreerBaseSecondaire(LBase, LZurUriz);
    EXPECT_TRUE(E.G().GetBaseSecondaireCreee());
    EXPECT_NE(LBase, E.G().GetBase());
    TObjet::Liberer(LZurUriz);
    TObjet::Liberer(LBase);
    E.G().Liberer();
    EXPECT_EQ(E.G().GetBase(), nullptr);
  }
  EXPECT_EQ(LJournal, (std::vector<std::string>{"creation", "liberation"}));
}

}  // namespace
}  // namespace qv
