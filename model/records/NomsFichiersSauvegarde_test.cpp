#include "model/records/NomsFichiersSauvegarde.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(NomsFichiersSauvegarde, ModeArchiveDeFichier) {
  const struct {
    const char* Nom;
    int32_t Mode;
  } KCas[] = {
      {"base.arch", 0},          {"base.ARCH", 0},       {"base.arch.zip", 1},   {"base.sauv.zip", 1},
      {"base.Sauv.Zip", 1},      {"base.archs", 2},      {"base.sauvs", 2},      {"base.sauv", 0},
      {"base.ZIP", 1},           {"base.htvd", 1},       {"base.HQVB", 1},       {"base.HKRT", 1},
      {"base.htvds", 2},         {"base.ZIPS", 2},       {"base.hkrts", 2},      {"base.hqvbs", 2},
      {"base.txt", 0},           {"base", 0},            {"", 0},                {"archs", 0},
      {"/srv/été/base.sauvs", 2}, {"base.zip.txt", 0},
  };
  for (const auto& C : KCas) EXPECT_EQ(ModeArchiveDeFichier(C.Nom), C.Mode) << C.Nom;
}

TEST(NomsFichiersSauvegarde, Extensions) {
  const struct {
    const char* Extension;
    bool Securisee;
    bool Zip;
  } KCas[] = {
      {".sauvs", true, false},       {".ARCHS", true, false},  {".Zips", true, false},
      {".zip", false, true},         {".ZIP", false, true},    {".hphotos", false, true},
      {".HDOCJOINTETABLISSEMENT", false, true},                {".hkrt", false, true},
      {".sauv", false, false},       {"zip", false, false},    {"", false, false},
      {".zip.", false, false},
  };
  for (const auto& C : KCas) {
    EXPECT_EQ(EstExtensionArchiveSecurisee(C.Extension), C.Securisee) << C.Extension;
    EXPECT_EQ(EstExtensionArchiveZip(C.Extension), C.Zip) << C.Extension;
  }
}

TEST(NomsFichiersSauvegarde, PositionDernierPoint) {
  EXPECT_EQ(PositionDernierPoint("a.b.c"), 4);
  EXPECT_EQ(PositionDernierPoint("/srv/v1.2/base"), 8);  // the only dot lies in a folder name
  EXPECT_EQ(PositionDernierPoint("base"), 0);
  EXPECT_EQ(PositionDernierPoint(""), 0);
  EXPECT_EQ(PositionDernierPoint("é.x"), 2);  // counted in UTF-16 units, not bytes
}

TEST(NomsFichiersSauvegarde, ExtensionNomFichier) {
  EXPECT_EQ(ExtensionNomFichier("base.sauv.zip"), ".zip");
  EXPECT_EQ(ExtensionNomFichier("v1.2/base"), "");
  EXPECT_EQ(ExtensionNomFichier(".cache"), ".cache");
  EXPECT_EQ(ExtensionNomFichier("base."), ".");
  EXPECT_EQ(ExtensionNomFichier(""), "");
}

TEST(NomsFichiersSauvegarde, SuffixeDupl) {
  const struct {
    const char* Nom;
    const char* AvecSuffixe;
  } KCas[] = {
      {"base.arch", "base_dupl.arch"},
      {"base", "base_dupl"},
      {"v1.2/base", "v1_dupl.2/base"},
      {"a.b.c", "a.b_dupl.c"},
      {".cache", "_dupl.cache"},
      {"élève.txt", "élève_dupl.txt"},
  };
  for (const auto& C : KCas) {
    std::string S = C.Nom;
    AjouterSuffixeDupl(S);
    EXPECT_EQ(S, C.AvecSuffixe);
    EXPECT_TRUE(RetirerSuffixeDupl(S));
    EXPECT_EQ(S, C.Nom);
    EXPECT_FALSE(RetirerSuffixeDupl(S)) << C.Nom;
  }
}

TEST(NomsFichiersSauvegarde, RetirerSuffixeDuplLaisseLeReste) {
  const struct {
    const char* Nom;
    const char* Apres;
  } KCas[] = {
      {"base_DUPL.arch", "base_DUPL.arch"},  // case-sensitive
      {"base_dupl", "base"},
      {"base_dupl.x_dupl", "base.x_dupl"},   // only before the last dot
      {"base.arch_dupl", "base.arch_dupl"},
      {"_dupl", ""},
      {"", ""},
  };
  for (const auto& C : KCas) {
    std::string S = C.Nom;
    EXPECT_EQ(RetirerSuffixeDupl(S), std::string(C.Nom) != C.Apres) << C.Nom;
    EXPECT_EQ(S, C.Apres);
  }
}

}  // namespace
}  // namespace qv
