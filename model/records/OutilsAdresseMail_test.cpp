#include "model/records/OutilsAdresseMail.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace qv {
namespace {

struct TCasAdresse {
  const char* Adresse;
  bool Attendu;
};

const TCasAdresse KCas[] = {
    {"jean@exemple.fr", true},
    {"jean.dupont@mail.exemple.fr", true},
    {"élodie.martin@université.fr", true},
    {"jean@exemple", false},
    {"jean..dupont@exemple.fr", false},
    {".jean@exemple.fr", false},
    {"jean.@exemple.fr", false},
    {"jean@.exemple.fr", false},
    {"jean@exemple.fr.", false},
    {"jean@exemple..fr", false},
    {"jean dupont@exemple.fr", false},
    {"jean@exem\tple.fr", false},
    {"jean@@exemple.fr", false},
    {"@exemple.fr", false},
    {"", false},
};

TEST(OutilsAdresseMail, TableDesAdresses) {
  for (const TCasAdresse& C : KCas) EXPECT_EQ(TOutilsAdresseMail::EstCorrectementFormee(C.Adresse), C.Attendu) << C.Adresse;
}

// grep -P runs the same pattern through PCRE on one line: both must agree on every address.
TEST(OutilsAdresseMail, AccordAvecGrepP) {
  for (const TCasAdresse& C : KCas) {
    if (!*C.Adresse) continue;
    const std::string LCommande = std::string("printf '%s\\n' '") + C.Adresse +
                                  "' | LC_ALL=C.UTF-8 grep -cP '^([^\\s@\\.]+\\.)*[^\\s@\\.]+@([^\\s@\\.]+\\.)+[^\\s@\\.]+$'";
    FILE* LSortie = popen(LCommande.c_str(), "r");
    ASSERT_NE(LSortie, nullptr);
    char LTampon[16] = {};
    ASSERT_NE(fgets(LTampon, sizeof LTampon, LSortie), nullptr);
    pclose(LSortie);
    EXPECT_EQ(std::stoi(LTampon) == 1, C.Attendu) << C.Adresse;
  }
}

TEST(OutilsAdresseMail, FinDeLigneEtOctetsInvalides) {
  EXPECT_FALSE(TOutilsAdresseMail::EstCorrectementFormee("jean@exemple.fr\n"));
  EXPECT_FALSE(TOutilsAdresseMail::EstCorrectementFormee("jean@exemple.fr\r\nBcc: x@y.z"));
  EXPECT_FALSE(TOutilsAdresseMail::EstCorrectementFormee(std::string("jean\xff@exemple.fr")));
  EXPECT_FALSE(TOutilsAdresseMail::EstUtilisable(""));
  EXPECT_TRUE(TOutilsAdresseMail::EstUtilisable("a@b.c"));
}

}  // namespace
}  // namespace qv
