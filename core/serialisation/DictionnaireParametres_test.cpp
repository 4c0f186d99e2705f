#include "core/serialisation/DictionnaireParametres.h"

#include <gtest/gtest.h>

#include "core/base/Exceptions.h"
#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {
namespace {

TDictionnaireParametres Dictionnaire() {
  TDictionnaireParametres D;
  D.Add("ATailleMinMotDePasse", CreerParametreInteger(8, "ATailleMinMotDePasse"));
  D.Add("AActiverEnvoiCodePINParSMS", CreerParametreBooleen(true, "AActiverEnvoiCodePINParSMS"));
  D.Add("ANom", CreerParametreString("Zoé", "ANom"));
  D.Add("AListe", CreerParametreIntegerDynArray({1, 2}, "AListe"));
  D.Add("AOctets", CreerParametreBytes({7}, "AOctets"));
  D.Add("AGrand", CreerParametreInt64(-5000000000, "AGrand"));
  D.Add("ACardinal", CreerParametreCardinal(4000000000u, "ACardinal"));
  D.Add("AReel", CreerParametreDouble(0.5, "AReel"));
  D.Add("ADate", CreerParametreDateTime(45000.25, "ADate"));
  return D;
}

TEST(DictionnaireParametres, LectureTypeeParNom) {
  const TDictionnaireParametres D = Dictionnaire();
  EXPECT_EQ(D.GetInteger("ATailleMinMotDePasse"), 8);
  EXPECT_TRUE(D.GetBooleen("AActiverEnvoiCodePINParSMS"));
  EXPECT_EQ(D.GetString("ANom"), "Zoé");
  EXPECT_EQ(D.GetIntegerDynArray("AListe"), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(D.GetBytes("AOctets"), TypeOctets{7});
  EXPECT_EQ(D.GetInt64("AGrand"), -5000000000);
  EXPECT_EQ(D.GetCardinal("ACardinal"), 4000000000u);
  EXPECT_EQ(D.GetDouble("AReel"), 0.5);
  EXPECT_EQ(D.GetDateTime("ADate"), 45000.25);
}

TEST(DictionnaireParametres, AbsentsEtMauvaisTypes) {
  TDictionnaireParametres D = Dictionnaire();
  bool LBooleen = false;
  EXPECT_THROW(D.TryGetBooleen("ATailleMinMotDePasse", LBooleen), Exception);
  try {
    D.GetInteger("atailleminmotdepasse");
    ADD_FAILURE();
  } catch (EExceptionLectureFichier& E) {
    ASSERT_TRUE(E.GetResultat());
    EXPECT_TRUE(E.GetResultat()->EstUneErreur());
    EXPECT_EQ(E.GetResultat()->GetMessage(), "Nom de paramètres inconnu");
  }
  std::string LTexte = "inchangé";
  EXPECT_FALSE(D.TryGetString("Absent", LTexte));
  EXPECT_EQ(LTexte, "inchangé");
  EXPECT_EQ(D.GetParametre("Absent"), nullptr);
  EXPECT_THROW(D.Add("ANom", CreerParametreString("x", "ANom")), Exception);
  EXPECT_EQ(D.GetString("ANom"), "Zoé");
}

}  // namespace
}  // namespace qv
