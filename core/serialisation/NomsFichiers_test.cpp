#include "core/serialisation/NomsFichiers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

TEST(NomsFichiers, SuffixesEtVersions) {
  const std::string LCourant = std::filesystem::current_path().string();
  const struct {
    const char* Suffixe;
    const char* Nom;
    std::string Attendu;
  } KCas[] = {
      {"  ", "/d/Base.bak", "/d/Base.bak"},
      {" _x ", "/d/Base.bak", "/d/Base _x .bak"},
      {"_x", "/d/Base", "/d/Base_x"},
      {"_x", "/d.v/Base", "/d.v/Base_x"},
      {"_x", "/d/a.b.c", "/d/a.b_x.c"},
      {"_x", "Base.bak", LCourant + "/Base_x.bak"},
  };
  for (const auto& C : KCas) {
    std::string N = C.Nom;
    AjouterSuffixeNomFichier(C.Suffixe, N);
    EXPECT_EQ(N, C.Attendu) << C.Nom;
  }
  std::string N = "/srv/Base.bak";
  AjouterVersionNomFichier(TypeVersion{{2023, 0, 1, 9}}, N);
  EXPECT_EQ(N, "/srv/Base_V_2023_0_1.bak");
  N = "/srv/Base.bak";
  AjouterVersionNomFichier(TypeVersion{{2023, 1}}, N);
  EXPECT_EQ(N, "/srv/Base_V_2023_1_0.bak");
}

TEST(NomsFichiers, CopieSansEcrasement) {
  const std::filesystem::path D = std::filesystem::temp_directory_path() / ("qv_copie_" + std::to_string(getpid()));
  std::filesystem::create_directories(D);
  const std::string A = (D / "a").string(), B = (D / "b").string();
  auto Lire = [](const std::string& N) {
    std::ifstream F(N, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(F), {});
  };
  std::ofstream(A, std::ios::binary) << "contenu";
  std::ofstream(B, std::ios::binary) << "ancien";
  EXPECT_FALSE(CopierFichier(A, B, false));
  EXPECT_EQ(Lire(B), "ancien");
  EXPECT_TRUE(CopierFichier(A, B, true));
  EXPECT_EQ(Lire(B), "contenu");
  EXPECT_TRUE(CopierFichier(A, (D / "c").string(), false));
  EXPECT_EQ(Lire((D / "c").string()), "contenu");
  EXPECT_FALSE(CopierFichier((D / "absent").string(), (D / "d").string(), true));
  EXPECT_FALSE(CopierFichier(A, (D / "sans" / "e").string(), true));
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(D), {}), 3);
  std::filesystem::remove_all(D);
}

TEST(NomsFichiers, TubeDuServeur) {
  EXPECT_EQ(NomTubeServeur("Produit", "Serveur", "Base", TypeVersion{{2023, 1}}, "/run/QvServer"),
            "/run/QvServer/VexorSystemes/Produit/Serveur/Base/2023.1.0.0");
  for (const char* LFaux : {"", "..", "a/b", "a\\b"})
    EXPECT_THROW(NomTubeServeur("P", LFaux, "B", TypeVersion{{1}}, "/run"), EArgumentInvalide) << LFaux;
}

}  // namespace
}  // namespace qv
