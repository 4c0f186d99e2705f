#include "app/configuration/FichierOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/FichiersEssai_test.h"
#include "core/base/vocabulary/OptionsCommunProduits.h"

namespace qv {
namespace {

struct CasOptions {
  const char* Nom;
  const char* Contenu;  // nullptr: no file
  bool Lu;
  bool Autoriser;
  bool FichierGarde;
};

TEST(FichierOptions, LesInterrupteursDuFichierRemplacentLesValeursParDefaut) {
  const std::string KDebut = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Options>";
  const std::vector<CasOptions> LCas = {
      {"sans fichier", nullptr, false, false, false},
      {"vrai", "<Boolean nom=\"autoriserlancementserveursansservicent\" val=\"-1\"/>", true, true, true},
      {"en lettres", "<Boolean nom=\"autoriserlancementserveursansservicent\" val=\"True\"/>", true, true, true},
      {"faux", "<Boolean nom=\"autoriserlancementserveursansservicent\" val=\"0\"/>", true, false, true},
      {"autre option seule", "<Boolean nom=\"debug\" val=\"-1\"/><Proprietes nom=\"SMS\"/>", true, false, true},
      {"mauvais genre", "<Integer nom=\"autoriserlancementserveursansservicent\" val=\"1\"/>", false, false, false},
      {"valeur illisible", "<Boolean nom=\"autoriserlancementserveursansservicent\" val=\"oui\"/>", false, false, false},
      {"pas du XML", "<Options", false, false, false},
  };
  for (const CasOptions& C : LCas) {
    SCOPED_TRACE(C.Nom);
    test::TDossierTemporaireEssai D;
    const std::string LFichier = (D / "Options CommunProduits.xml").string();
    if (C.Contenu) {
      std::ofstream F(LFichier);
      F << (std::string(C.Contenu) == "<Options" ? std::string(C.Contenu) : KDebut + C.Contenu + "</Options>");
    }
    GOptionsCommunProduits = TypeOptionsCommunProduits{};
    EXPECT_EQ(ChargerOptionsCommunProduits(LFichier), C.Lu);
    EXPECT_EQ(GOptionsCommunProduits.autoriserlancementserveursansservicent, C.Autoriser);
    EXPECT_EQ(std::filesystem::exists(LFichier), C.FichierGarde);
  }
  GOptionsCommunProduits = TypeOptionsCommunProduits{};
}

}  // namespace
}  // namespace qv
