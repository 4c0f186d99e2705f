#include "app/server/ParamInstallationHebergee.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/base/Exceptions.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/OutilExterne_test.h"

namespace qv {
namespace {

TypeParamInstallationHebergee ParamEssai() {
  TypeParamInstallationHebergee P;
  P.ConfigInstallationServiceNT = {GAIH_Desinstallation, "{0B9E4C21-7F35-4A8D-9C60-2E1D5B7A3F84}", "Lycée; Sud\\Est"};
  P.ConfigAdministrationDistance = {true, "10.0.0.1", 8443, "admin;\\racine\\"};
  P.ConfigDivers.SurchargeProgramData = "D:\\Données;";
  return P;
}

// An independent packer: each field, "\" and ";" escaped, then ";".
std::string PackerPython(const std::vector<std::string>& AChamps) {
  test::TDossierTemporaireEssai D;
  const std::string LScript = (D / "packer.py").string();
  {
    std::ofstream F(LScript);
    F << "import sys\n"
         "champs=sys.stdin.buffer.read().decode('utf-8').split('\\n')[:-1]\n"
         "e=''.join(c.replace('\\\\','\\\\\\\\').replace(';','\\\\;')+';' for c in champs)\n"
         "sys.stdout.buffer.write(e.encode('utf-8'))\n";
  }
  std::string LEntree;
  for (const std::string& C : AChamps) LEntree += C + '\n';
  return test::EnTexte(test::ExecuterOutil("python3 " + LScript, test::TypeOctets(LEntree.begin(), LEntree.end())));
}

TEST(ParamInstallationHebergee, LeTexteCompacteSeRelitEtSuitLePackerIndependant) {
  const TypeParamInstallationHebergee P = ParamEssai();
  const std::string LTexte = EcrireParamInstallationHebergee(P);
  const std::string LPython = PackerPython({"CIHB2", "GAIH_Desinstallation", P.ConfigInstallationServiceNT.GUID,
                                            P.ConfigInstallationServiceNT.Libelle, "-1", "10.0.0.1", "8443",
                                            P.ConfigAdministrationDistance.RacineUrl, P.ConfigDivers.SurchargeProgramData});
  EXPECT_EQ(LTexte, LPython);
  EXPECT_EQ(LTexte.back(), ';');
  EXPECT_EQ(LireParamInstallationHebergee(LPython), P);
}

TEST(ParamInstallationHebergee, LesValeursSontLuesSelonLeursRegles) {
  const TypeParamInstallationHebergee P =
      LireParamInstallationHebergee("CIHB2;gaih_installation;;Libellé;True;;0;;;");
  EXPECT_EQ(P.ConfigInstallationServiceNT.Action, GAIH_Installation);
  EXPECT_TRUE(P.ConfigAdministrationDistance.EstSecurise);
  EXPECT_FALSE(LireParamInstallationHebergee("CIHB2;GAIH_Aucune;;;false;;65535;;;").ConfigAdministrationDistance.EstSecurise);
  EXPECT_TRUE(LireParamInstallationHebergee("CIHB2;GAIH_Aucune;;;7;;1;;;").ConfigAdministrationDistance.EstSecurise);
}

TEST(ParamInstallationHebergee, UnTexteMalFormeEstRefuseAvecSonMessage) {
  struct Cas {
    const char* Texte;
    const char* Message;
  };
  const Cas LCas[] = {
      {"CIHB2;GAIH_Aucune;;;0;;0;;", "Paramètre incorrect"},              // 8 fields
      {"CIHB2;GAIH_Aucune;;;0;;0;;;;", "Paramètre incorrect"},            // 10 fields
      {"CIHB1;GAIH_Aucune;;;0;;0;;;", "Paramètre incorrect"},             // another tag
      {"", "Paramètre incorrect"},                                        // no field
      {"CIHB2;GAIH_Aucune;;;0;;0;;x", "Chaîne de caractères tronquée"},   // last ";" missing
      {"CIHB2;GAIH_Aucune;;;0;;0;;\\", "Chaîne de caractères tronquée"},  // a lone escape at the end
      {"CIHB2;GAIH_Autre;;;0;;0;;;", "Paramètre incorrect"},              // no such action
      {"CIHB2;GAIH_Aucune;;;0;;65536;;;", "Paramètre incorrect"},         // past 16 bits
      {"CIHB2;GAIH_Aucune;;;oui;;0;;;", "'oui' n'est pas une valeur booléenne correcte"},
      {"CIHB2;GAIH_Aucune;;;0;;8o;;;", "'8o' n'est pas une valeur entière correcte"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Texte);
    try {
      LireParamInstallationHebergee(C.Texte);
      ADD_FAILURE() << "accepté";
    } catch (const Exception& E) {
      EXPECT_STREQ(E.what(), C.Message);
    }
  }
}

}  // namespace
}  // namespace qv
