#include "platform/MagasinParametres.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

TEST(MagasinParametres, EcritRelitEtResteDuXmlValide) {
  const fs::path LDossier = fs::temp_directory_path() / ("qv_param_" + std::to_string(::getpid()));
  fs::remove_all(LDossier);
  TMagasinParametres M((LDossier / "conf" / "parametres.xml").string());
  EXPECT_FALSE(M.LireValeur("Software\\Vexor Systemes\\Locales", "/opt/qv/QvServer"));
  M.EcrireValeur("Software\\Vexor Systemes\\Locales", "/opt/qv/QvServer", "2057");
  M.EcrireValeur("Software\\Vexor Systemes\\Traces", "Serveur", "a < b & \"c\"");
  M.EcrireValeur("Software\\Vexor Systemes\\Locales", "/opt/qv/QvServer", "1036");
  EXPECT_EQ(M.LireValeur("Software\\Vexor Systemes\\Locales", "/opt/qv/QvServer"), "1036");
  EXPECT_EQ(M.LireValeur("Software\\Vexor Systemes\\Traces", "Serveur"), "a < b & \"c\"");
  EXPECT_FALSE(M.LireValeur("Software\\Vexor Systemes\\Traces", "Autre"));
  // Only the file itself is left in the folder (no temporary), and xmllint accepts it.
  EXPECT_EQ(std::distance(fs::directory_iterator(LDossier / "conf"), fs::directory_iterator()), 1);
  EXPECT_EQ(std::system(("xmllint --noout '" + M.NomFichier() + "'").c_str()), 0);
  EXPECT_EQ(fs::status(M.NomFichier()).permissions() & fs::perms::others_read, fs::perms::none);

  std::ofstream(M.NomFichier()) << "<Parametres><Cle";
  EXPECT_FALSE(M.LireValeur("Software\\Vexor Systemes\\Traces", "Serveur"));
  fs::remove_all(LDossier);
}

}  // namespace
}  // namespace qv::platform
