#include "core/base/Langues.h"

#include <gtest/gtest.h>

#include <unicode/uloc.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "core/base/LigneDeCommande.h"
#include "platform/MagasinParametres.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

class LanguesTest : public ::testing::Test {
protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("qv_langues_" + std::to_string(::getpid()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
    std::ofstream(FDossier / "Traductions.qvr") << "x";
    UErrorCode S = U_ZERO_ERROR;
    FLocale = uloc_getDefault();
    uloc_setDefault("fr_FR", &S);
    TLigneDeCommande::Definir({});
  }
  void TearDown() override {
    fs::remove_all(FDossier);
    UErrorCode S = U_ZERO_ERROR;
    uloc_setDefault(FLocale.c_str(), &S);
    TLigneDeCommande::Definir({});
    DefinirLanguesPrefereesProcessus({});
  }
  std::string FichierLangues(const std::string& ALangues, const std::string& AFichier = "Traductions.qvr") {
    const fs::path L = FDossier / "QvServer.lng";
    std::ofstream(L) << "[Configuration]\nCheminMiseAJour=\n[Autre]\nFichier=x\n[Module_1]\nFichier=absent.qvr\n"
                     << "[Module_2]\nFichier=" << AFichier << "\nLangues=" << ALangues << "\nLangueParDefaut=1036\n";
    return L.string();
  }
  fs::path FDossier;
  std::string FLocale;
};

TEST_F(LanguesTest, DescriptionsSelonLaLangueNeutre) {
  TChangementDeLangue C(FichierLangues("1036,2057,3084,1033"), "/opt/QvServer", nullptr, nullptr);
  EXPECT_EQ(C.NomFichierDll(), (FDossier / "Traductions.qvr").string());
  const TypeDefinitionsLangues& D = C.DefinitionsLangues();
  ASSERT_EQ(D.size(), 4u);
  EXPECT_EQ(D[0].Description, "Français (France)");
  EXPECT_EQ(D[1].Description, "English (United Kingdom)");
  EXPECT_EQ(D[2].Description, "Français (Canada)");
  EXPECT_EQ(D[3].Description, "English (United States)");
  EXPECT_FALSE(D[0].SeuleLangueDeCetteLangueNeutre);
  EXPECT_TRUE(D[0].Actif);
  EXPECT_EQ(D[2].IdLangueNeutre, 0x0C);

  TChangementDeLangue C2(FichierLangues("1036,1033"), "/opt/QvServer", nullptr, nullptr);
  EXPECT_EQ(C2.DefinitionsLangues()[0].Description, "Français");
  EXPECT_EQ(C2.DefinitionsLangues()[1].Description, "English");
  EXPECT_TRUE(C2.DefinitionsLangues()[1].SeuleLangueDeCetteLangueNeutre);
}

TEST_F(LanguesTest, ChoixLigneDeCommandePuisParametresPuisDefaut) {
  platform::TMagasinParametres M((FDossier / "parametres.xml").string());
  M.EcrireValeur(KCleLocales, "/opt/QvServer", "1033");
  {
    TChangementDeLangue C(FichierLangues("1036,2057,1033"), "/opt/QvServer", &M, nullptr);
    EXPECT_EQ(C.LangueChoisie(), 1033);
  }
  TLigneDeCommande::Definir({"-Locale", "2057"});
  TChangementDeLangue C(FichierLangues("1036,2057,1033"), "/opt/QvServer", &M, nullptr);
  EXPECT_TRUE(C.DefinitionsLangues()[1].Actif);
  EXPECT_FALSE(C.DefinitionsLangues()[2].Actif);
  EXPECT_EQ(GetLanguesUIPrefereesThread(), TypeLangues{2057});
}

TEST_F(LanguesTest, ModuleIntrouvable) {
  try {
    TChangementDeLangue C(FichierLangues("1036", "../Traductions.qvr"), "/opt/QvServer", nullptr, nullptr);
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Module de ressource introuvable");
  }
}

TEST_F(LanguesTest, LanguesPrefereesParThread) {
  DefinirLanguesPrefereesProcessus({});
  EXPECT_EQ(GetLanguesUIPreferees(), (TypeLangues{0x040C, 0x000C}));
  DefinirLanguesPrefereesThread({0x0809});
  EXPECT_EQ(GetLanguesUIPreferees(), (TypeLangues{0x0809, 0x0009, 0x040C, 0x000C}));
  TypeLangues LAutreThread;
  std::thread([&] { LAutreThread = GetLanguesUIPrefereesThread(); }).join();
  EXPECT_TRUE(LAutreThread.empty());
  EXPECT_THROW(NomLocale(0x7FFF, nlNomLangueNatif), Exception);
}

}  // namespace
}  // namespace qv
