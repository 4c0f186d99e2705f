#include "core/base/Repertoires.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

TEST(Repertoires, Masques) {
  const struct {
    const char* Nom;
    const char* Masque;
    bool Correspond;
  } KCas[] = {
      {"a.txt", "*.*", true},   {"sansext", "*.*", true},  {"a.txt", "*.TXT", true}, {"a.txt", "*.dat", false},
      {"b1.zip", "b?.zip", true}, {"b12.zip", "b?.zip", false}, {".cache", "*", true}, {"a.txt", "", true},
  };
  for (const auto& C : KCas) EXPECT_EQ(NomCorrespondAuMasque(C.Nom, C.Masque), C.Correspond) << C.Nom << " " << C.Masque;
}

TEST(Repertoires, EntreesEtTailleTotale) {
  char LModele[] = "/tmp/qv_repertoires_XXXXXX";
  const fs::path LDossier = mkdtemp(LModele);
  fs::create_directories(LDossier / "sous" / "bas");
  std::ofstream(LDossier / "a.txt") << "12345";
  std::ofstream(LDossier / "b.dat") << "123";
  std::ofstream(LDossier / "sous" / "c.txt") << "1";
  std::ofstream(LDossier / "sous" / "bas" / "d.txt") << "1";
  fs::create_directory_symlink(LDossier / "sous", LDossier / "lien");  // would loop if followed

  int64_t LTotal = 0;
  const auto LEntrees = EntreesAvecTailleTotale(LDossier.string(), "*.txt", LTotal);
  ASSERT_EQ(LEntrees.size(), 2u);
  EXPECT_EQ(LEntrees[0].Chemin, (LDossier / "a.txt").string());
  EXPECT_FALSE(LEntrees[0].EstDossier);
  EXPECT_EQ(LEntrees[1].Chemin, (LDossier / "sous").string());
  EXPECT_TRUE(LEntrees[1].EstDossier);
  EXPECT_EQ(LTotal, 5);
  EXPECT_EQ(NombreFichiersCorrespondants(LDossier.string(), "*.txt", true), 3);
  EXPECT_EQ(NombreFichiersCorrespondants(LDossier.string(), "*.*", false), 2);
  EXPECT_THROW(EntreesAvecTailleTotale((LDossier / "absent").string(), "*", LTotal), Exception);
  fs::remove_all(LDossier);
}

}  // namespace
}  // namespace qv
