#include "base/serveur/ConfigurationFichierExterneQV.h"

#include <gtest/gtest.h>

#include "core/base/InformationApplicationEssai_test.h"
#include "core/base/Path.h"
#include "core/base/vocabulary/Sauvegarde.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "users/base/GestionBaseUtilisateurs.h"

namespace qv {
namespace {

const std::vector<uint32_t> KDeclares = {1,  2,  3,  4,  5,  8,  9,  10, 11, 12, 21, 22, 23, 24, 25, 26, 27, 28,
                                         29, 30, 31, 32, 33, 34, 35, 38, 39, 40, 41, 42, 44, 45, 47, 48};

// A folder manager that knows the keys it is given.
class TGestionnaireRepertoireEssai : public TAvecInterfaces<TObjetInterfacable, IGestionnaireRepertoire> {
public:
  TGestionnaireRepertoireEssai() : TAvecInterfaces(true) {}
  std::map<std::string, std::string> FDossiers;
  std::string Repertoire(const std::string& ATexte) override {
    const auto L = FDossiers.find(ATexte);
    return L == FDossiers.end() ? std::string() : L->second;
  }
};

class ConfigurationFichierExterne : public ::testing::Test {
protected:
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireRepertoire::IID);
  }
  void Pays(TypePaysDistribution APays) {
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {IInformationApplication::IID},
        InterfaceDe<IInterface>(Creer<test::TInformationApplicationEssai<>>("QvServer", PVX_QV, APays)));
  }
  TRef<IConfigurationFichierExterne> Configuration(const std::string& AFichier) {
    TRef<IInstanciateurConfigurationFichierExterne> LInstanciateur(
        InterfaceDe<IInstanciateurConfigurationFichierExterne>(Creer<TInstanciateurConfigurationFichierExterneQV>(nullptr)));
    TRef<IConfigurationFichierExterne> L = LInstanciateur->CreerConfiguration();
    L->DeclarerGenres(AFichier);
    return L;
  }
};

TEST_F(ConfigurationFichierExterne, WithoutFolderManagerKindsLiveBesideTheBase) {
  const TRef<IConfigurationFichierExterne> L = Configuration("/srv/Donnees/Base.qvb");
  std::vector<uint32_t> LGenres;
  for (const auto& [G, I] : L->Genres()) {
    LGenres.push_back(G);
    const std::string LAttendu = G == 11 || G == 35 ? TPath::RepertoireModule() : "/srv/Donnees/Base";
    EXPECT_EQ(I->FRepertoireRacinePrincipal, LAttendu) << G;
  }
  EXPECT_EQ(LGenres, KDeclares) << "6, 7, 13 to 20, 36, 37, 43 and 46 are not declared";
  EXPECT_EQ(L->RepertoireTransaction(), "/srv/Donnees/Base/_SysTransaction");
  EXPECT_EQ(L->InfosGenre(15), nullptr);
}

TEST_F(ConfigurationFichierExterne, SubfoldersByDistributionCountry) {
  struct TCas {
    TypePaysDistribution Pays;
    uint32_t Genre;
    const char* SousRepertoire;
  };
  for (const TCas& C : {TCas{ITALIE, 10, "FOTO"}, {ITALIE, 4, "FormatImp"}, {ITALIE, 30, "Allegati compiti"},
                        {ITALIE, 11, "Originali"}, {FRANCE, 10, "PHOTO"}, {FRANCE, 8, "Rapports import"},
                        {BELGIQUE, 2, "LettreType"}, {FRANCE, 5, ""}, {FRANCE, 21, "UTILISATEURS"}, {FRANCE, 35, "res"}}) {
    Pays(C.Pays);
    const TRef<IConfigurationFichierExterne> L = Configuration("/srv/Donnees/Base.qvb");
    ASSERT_NE(L->InfosGenre(C.Genre), nullptr);
    EXPECT_EQ(L->InfosGenre(C.Genre)->FSousRepertoireGenre, C.SousRepertoire) << C.Genre;
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
  EXPECT_EQ(TConfigurationFichierExterneQV::SousRepertoireGenre(15, FRANCE), "Journaux");
  EXPECT_EQ(TConfigurationFichierExterneQV::SousRepertoireGenre(6, FRANCE), "");
}

// The folder manager's folder for a kind's key, with the base's name; a key it does not know
// falls back on the base's folder; kinds 11 and 35 stay in the program's folder.
TEST_F(ConfigurationFichierExterne, FolderManagerGivesTheFolderOfAKey) {
  auto* LGestionnaire = Creer<TGestionnaireRepertoireEssai>();
  LGestionnaire->FDossiers = {{"PHOTO", "/photos"}, {"QCM", "/qcm"}};
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionnaireRepertoire::IID}, LGestionnaire->EnInterface());
  const TRef<IConfigurationFichierExterne> L = Configuration("/srv/Donnees/Base.qvb");
  EXPECT_EQ(L->InfosGenre(10)->FRepertoireRacinePrincipal, "/photos/Base");
  EXPECT_EQ(L->InfosGenre(12)->FRepertoireRacinePrincipal, "/qcm/Base");
  EXPECT_EQ(L->InfosGenre(1)->FRepertoireRacinePrincipal, "/srv/Donnees/Base");
  EXPECT_EQ(L->InfosGenre(11)->FRepertoireRacinePrincipal, TPath::RepertoireModule());
  EXPECT_EQ(TConfigurationFichierExterneQV::RepertoireGenre(10, ""), "/photos");
}

TEST_F(ConfigurationFichierExterne, WithoutBaseNameTheTransactionsGoToTheDataFolder) {
  const TRef<IConfigurationFichierExterne> L = Configuration("");
  const std::string LTransaction = L->RepertoireTransaction();
  EXPECT_TRUE(LTransaction.ends_with("_SysTransaction/_SysTransaction")) << LTransaction;
  EXPECT_EQ(L->InfosGenre(1)->FRepertoireRacinePrincipal + "/_SysTransaction", LTransaction);
}

class TGestionBaseUtilisateursVide : public TAvecInterfaces<TObjetInterfacable, IGestionBaseUtilisateurs> {
public:
  TGestionBaseUtilisateursVide() : TAvecInterfaces(true) {}
  TRef<IInformationApplication> GetInformationApplication() override { return nullptr; }
  TBaseXiUTI* GetBase() override { return nullptr; }
  bool GetBaseSecondaireCreee() override { return false; }
  bool GetOptionCreation() override { return false; }
};

TEST(AccesBaseUtilisateurs, MissingManagerOrUsersBase) {
  TDictionnaireExtensions LExtensions;
  EXPECT_EQ(TableUtilisateurs(LExtensions), nullptr);
  EXPECT_ANY_THROW(TableGroupesUtilisateurs(LExtensions));
  EXPECT_ANY_THROW(TableFamillesBU(LExtensions));
  LExtensions.AjouterExtension(IGestionBaseUtilisateurs::IID, InterfaceDe<IInterface>(Creer<TGestionBaseUtilisateursVide>()));
  for (const auto& F : std::vector<std::function<void()>>{
           [&] { TableUtilisateurs(LExtensions); }, [&] { TableAffectationsUtilisateurs(LExtensions); },
           [&] { TableGroupesUtilisateurs(LExtensions); }, [&] { TableFamillesBU(LExtensions); },
           [&] { TableSousFamillesBU(LExtensions); }}) {
    try {
      F();
      ADD_FAILURE();
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), "Base utilisateurs non assignée");
    }
  }
}

}  // namespace
}  // namespace qv
