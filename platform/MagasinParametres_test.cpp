#include "platform/MagasinParametres.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

const std::string KLocales = "Software\\Vexor Systemes\\Locales";
const std::string KTraces = "Software\\Vexor Systemes\\Traces";

class MagasinParametres : public ::testing::Test {
protected:
  void SetUp() override {
    std::string LModele = (fs::temp_directory_path() / "qv_param_XXXXXX").string();
    ASSERT_NE(::mkdtemp(LModele.data()), nullptr);
    FDossier = LModele;
    FMagasin = TMagasinParametres((FDossier / "conf" / "parametres.xml").string());
  }
  void TearDown() override { fs::remove_all(FDossier); }

  static std::string Contenu(const std::string& ANom) {
    std::ifstream F(ANom, std::ios::binary);
    return {std::istreambuf_iterator<char>(F), {}};
  }
  bool XmlValide() const { return std::system(("xmllint --noout '" + FMagasin.NomFichier() + "' 2>/dev/null").c_str()) == 0; }

  fs::path FDossier;
  TMagasinParametres FMagasin{""};
};

TEST_F(MagasinParametres, EcritRelitEtResteDuXmlValide) {
  EXPECT_FALSE(FMagasin.LireValeur(KLocales, "/opt/qv/QvServer"));
  FMagasin.EcrireValeur(KLocales, "/opt/qv/QvServer", "2057");
  FMagasin.EcrireValeur(KTraces, "Serveur", "a < b & \"c\"");
  FMagasin.EcrireValeur(KLocales, "/opt/qv/QvServer", "1036");
  EXPECT_EQ(FMagasin.LireValeur(KLocales, "/opt/qv/QvServer"), "1036");
  EXPECT_EQ(FMagasin.LireValeur(KTraces, "Serveur"), "a < b & \"c\"");
  EXPECT_FALSE(FMagasin.LireValeur(KTraces, "Autre"));
  // Beside the file only the store's lock is left (no temporary), and xmllint accepts it.
  EXPECT_EQ(std::distance(fs::directory_iterator(FDossier / "conf"), fs::directory_iterator()), 2);
  EXPECT_TRUE(fs::exists(FMagasin.NomFichier() + ".verrou"));
  EXPECT_TRUE(XmlValide());
  EXPECT_EQ(fs::status(FMagasin.NomFichier()).permissions() & fs::perms::others_read, fs::perms::none);
}

// Every text XML can carry comes back as it was, in the key path, the name and the value;
// any other is refused before the file is touched, which keeps every other setting.
TEST_F(MagasinParametres, TextesGardesTelsQuelsOuRefuses) {
  const std::string LGardes[] = {"tab\tligne\nretour\r\nfin", "  blancs  ", "&amp; <x/> ]]> '\"", "Élève 😀 \u00A0\u007F", ""};
  for (const std::string& T : LGardes) {
    FMagasin.EcrireValeur(KTraces + T, "nom" + T, T);
    EXPECT_EQ(FMagasin.LireValeur(KTraces + T, "nom" + T), T);
  }
  EXPECT_TRUE(XmlValide());
  FMagasin.EcrireValeur(KLocales, "autre", "garde");
  const std::string LAvant = Contenu(FMagasin.NomFichier());

  const std::string LRefuses[] = {std::string("a\0b", 3), "\x01", "esc\x1b[0m", "\uFFFE", "\uFFFF", "a\xFF" "b", "\xED\xA0\x80",
                                  "\xC0\xAF", "\xF4\x90\x80\x80", "coupé\xC3"};
  for (const std::string& T : LRefuses) {
    EXPECT_THROW(FMagasin.EcrireValeur(KLocales, "v", T), std::invalid_argument);
    EXPECT_THROW(FMagasin.EcrireValeur(KLocales, T, "v"), std::invalid_argument);
    EXPECT_THROW(FMagasin.EcrireValeur(T, "v", "v"), std::invalid_argument);
    EXPECT_FALSE(FMagasin.LireValeur(KLocales, T));
  }
  EXPECT_EQ(Contenu(FMagasin.NomFichier()), LAvant);
  EXPECT_EQ(FMagasin.LireValeur(KLocales, "autre"), "garde");
  // The name cut at its NUL names another value: still not read through it.
  EXPECT_FALSE(FMagasin.LireValeur(KLocales, std::string("autre\0x", 7)));
}

TEST_F(MagasinParametres, FichierIllisibleMisDeCoteJamaisEcraseAvecTemporairesAbandonnes) {
  fs::create_directories(FDossier / "conf");
  const std::string LTemporaire = (FDossier / "conf" / ".parametres.xml.Ab12Cd").string();
  const std::string LAutre = (FDossier / "conf" / ".parametres.xml.verrou2").string();
  const std::string LIllisibles[] = {"<Parametres><Cle chemin=\"x\"><Valeur nom=\"a\">1</Valeur>", "<Autre/>", "", "\x01\x02"};
  for (const std::string& LOctets : LIllisibles) {
    std::ofstream(FMagasin.NomFichier(), std::ios::binary) << LOctets;
    std::ofstream(LTemporaire) << "écrit par un processus tué";
    std::ofstream(LAutre) << "pas à nous";
    EXPECT_FALSE(FMagasin.LireValeur("x", "a"));
    FMagasin.EcrireValeur(KLocales, "v", "1");
    EXPECT_EQ(Contenu(FMagasin.NomCopieCorrompue()), LOctets);
    EXPECT_EQ(FMagasin.LireValeur(KLocales, "v"), "1");
    EXPECT_TRUE(XmlValide());
    EXPECT_FALSE(fs::exists(LTemporaire));
    EXPECT_TRUE(fs::exists(LAutre));
  }
  EXPECT_EQ(FMagasin.NomCopieCorrompue(), (FDossier / "conf" / "parametres.corrompu.xml").string());

  // A file that cannot be read at all is neither set aside nor replaced.
  fs::remove(FMagasin.NomFichier());
  fs::create_directory(FMagasin.NomFichier());
  EXPECT_THROW(FMagasin.EcrireValeur(KLocales, "v", "2"), std::runtime_error);
  EXPECT_TRUE(fs::is_directory(FMagasin.NomFichier()));
}

// Processes writing at once each read, change and write the whole file: without the store's
// lock they undo each other's values.
TEST_F(MagasinParametres, ProcessusConcurrentsNePerdentRien) {
  FMagasin.EcrireValeur(KLocales, "avant", "1");
  constexpr int KProcessus = 4;
  constexpr int KValeurs = 20;
  std::vector<pid_t> LEnfants;
  for (int P = 0; P < KProcessus; ++P) {
    const pid_t LPid = ::fork();
    ASSERT_GE(LPid, 0);
    if (LPid == 0) {
      int LCode = 0;
      try {
        for (int V = 0; V < KValeurs; ++V)
          FMagasin.EcrireValeur(KTraces, std::to_string(P) + "-" + std::to_string(V), std::to_string(V));
      } catch (...) {
        LCode = 1;
      }
      ::_exit(LCode);
    }
    LEnfants.push_back(LPid);
  }
  for (const pid_t LPid : LEnfants) {
    int LStatut = 0;
    ASSERT_EQ(::waitpid(LPid, &LStatut, 0), LPid);
    EXPECT_TRUE(WIFEXITED(LStatut) && WEXITSTATUS(LStatut) == 0);
  }
  int LPresentes = 0;
  for (int P = 0; P < KProcessus; ++P)
    for (int V = 0; V < KValeurs; ++V)
      LPresentes += FMagasin.LireValeur(KTraces, std::to_string(P) + "-" + std::to_string(V)) == std::to_string(V);
  EXPECT_EQ(LPresentes, KProcessus * KValeurs);
  EXPECT_EQ(FMagasin.LireValeur(KLocales, "avant"), "1");
}

}  // namespace
}  // namespace qv::platform
