#include "core/base/Path.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "core/base/Conteneurs.h"
#include "core/base/LigneDeCommande.h"

namespace qv {
namespace {

TEST(Path, MakeEtCombine) {
  EXPECT_EQ(TPath::Make("/a", "b.txt", false), "/a/b.txt");
  EXPECT_EQ(TPath::Make("/a/", "b.txt", false), "/a/b.txt");
  EXPECT_EQ(TPath::Make("/a", "/d/b.txt", false), "/d/b.txt");
  EXPECT_EQ(TPath::Make("", "b.txt", false), "b.txt");
  EXPECT_EQ(TPath::Make("/a/x", "../b.txt", true), "/a/b.txt");
  EXPECT_EQ(TPath::Make("rel", "b", true), (std::filesystem::current_path() / "rel/b").string());

  EXPECT_EQ(TPath::Combine({"/c/a", "b", "/d/e"}), "/d/e");
  EXPECT_EQ(TPath::Combine({"a", "", "b"}), "a/b");
  EXPECT_EQ(TPath::Combine({"a/", "b"}), "a/b");
  EXPECT_EQ(TPath::Combine({}), "");
  for (const char* LInterdit : {"b|", "<b", "b>", "\"b\"", "b\tc", "b\x1f"}) {
    try {
      TPath::Combine({"a", LInterdit});
      ADD_FAILURE() << LInterdit;
    } catch (const EArgumentException& E) {
      EXPECT_EQ(E.Message(), std::string(LInterdit) + " contient des caractères interdits.");
    }
  }
  EXPECT_EQ(TPath::AjouterExtendedPrefix(std::string(300, 'a')), std::string(300, 'a'));
}

TEST(Path, Correspondent) {
  struct TCas {
    const char* Nom;
    const char* Motifs;
    bool Attendu;
  };
  const TCas LCas[] = {
      {"rapport.txt", "*.doc;*.txt", true}, {"a.doc", "*.txt", false},      {"ab", "abc", true},
      {"abc", "ab", true},                  {"abd", "abc", false},          {"RAPPORT.TXT", "*.txt", true},
      {"base1.zip", "base?.zip", true},     {"base12.zip", "base?.zip", false}, {"x.txt", ";", false},
      {"/d/Rapports/r.txt", "/d/rapports/*.txt", true}, {"/d/autres/r.txt", "/d/rapports/*.txt", false},
      {"/d/autres/r.txt", "*.txt", true},   {"a", "", false},
  };
  for (const TCas& C : LCas) EXPECT_EQ(TPath::Correspondent(C.Nom, C.Motifs), C.Attendu) << C.Nom << " / " << C.Motifs;
}

TEST(Path, VariablesEtDossiersDuProgramme) {
  ::setenv("QV_ESSAI_CHEMIN", "/srv/qv", 1);
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("%QV_ESSAI_CHEMIN%/bases"), "/srv/qv/bases");
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("100%%QV_ESSAI_CHEMIN%"), "100%/srv/qv");
  EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement("%QV_ESSAI_INCONNUE%/x%"), "%QV_ESSAI_INCONNUE%/x%");
  ::unsetenv("QV_ESSAI_CHEMIN");

  const std::string LModule = TPath::RepertoireModule();
  EXPECT_EQ(LModule, std::filesystem::path(TLigneDeCommande::CheminExecutable()).parent_path().string() + "/");
  EXPECT_EQ(TPath::SousRepertoireModule("icu"), LModule + "icu/");
  EXPECT_EQ(TPath::RepertoireTemporaire().back(), '/');
  EXPECT_TRUE(TPath::Exists(LModule));
  EXPECT_FALSE(TPath::Exists(LModule + "absent.qvb"));
  EXPECT_FALSE(TPath::Exists(""));
}

}  // namespace
}  // namespace qv
