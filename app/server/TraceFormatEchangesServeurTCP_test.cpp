#include "app/server/TraceFormatEchangesServeurTCP.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/base/Guid.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& AFichier) {
  std::ifstream L(AFichier);
  std::stringstream S;
  S << L.rdbuf();
  return S.str();
}

class TraceFormatEchanges : public ::testing::Test {
protected:
  TraceFormatEchanges() { fs::create_directories(Dossier); }
  ~TraceFormatEchanges() override { fs::remove_all(Dossier); }
  fs::path Dossier = fs::temp_directory_path() / ("qv_trace_" + TGUID::Nouveau().EnChaine());
  fs::path Fichier = Dossier / "FormatEchangesServeur_Clients.traces";
};

TEST_F(TraceFormatEchanges, SansClientLEnTeteZeroClientEtLaLigneDeTirets) {
  TTraceFormatEchangesServeurTCP L(Fichier.string(), [] { return std::vector<TypeSocketClientServeur>{}; });
  L.Activer(1);
  const std::string T = Lire(Fichier);
  const std::string LTirets = "---------------------------------------------";
  const size_t P = T.find(LTirets);
  ASSERT_NE(P, std::string::npos) << T;
  const size_t PEntete = T.find("Correspondance handle Socket - IdentConnexion des clients connectés :", P);
  const size_t PNombre = T.find("0 clients connectés", PEntete);
  ASSERT_NE(PEntete, std::string::npos) << T;
  ASSERT_NE(PNombre, std::string::npos) << T;
  EXPECT_NE(T.find(LTirets, PNombre), std::string::npos) << T;
}

TEST_F(TraceFormatEchanges, UnSocketSansEntreeNEstNiEcritNiCompte) {
  TTraceFormatEchangesServeurTCP L(Fichier.string(), [] {
    return std::vector<TypeSocketClientServeur>{{7, 1}, {9, std::nullopt}, {12, 3}};
  });
  L.Activer(1);
  const std::string T = Lire(Fichier);
  EXPECT_NE(T.find("Socket 7 -> Ident connexion #1"), std::string::npos) << T;
  EXPECT_NE(T.find("Socket 12 -> Ident connexion #3"), std::string::npos) << T;
  EXPECT_EQ(T.find("Socket 9"), std::string::npos) << T;
  EXPECT_NE(T.find("2 clients connectés"), std::string::npos) << T;
}

TEST_F(TraceFormatEchanges, EteinteRienNEstEcrit) {
  TTraceFormatEchangesServeurTCP L(Fichier.string(), [] { return std::vector<TypeSocketClientServeur>{{7, 1}}; });
  L.Tracer("rien");
  EXPECT_EQ(Lire(Fichier).find("Socket"), std::string::npos);
}

}  // namespace
}  // namespace qv
