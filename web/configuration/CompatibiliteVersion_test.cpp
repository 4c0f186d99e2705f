#include "web/configuration/CompatibiliteVersion.h"

#include <gtest/gtest.h>

#include "core/base/InformationApplicationEssai_test.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {
namespace {

constexpr uint32_t KProduitsQV = 16;
constexpr uint32_t KServeurs = 1u << DIZ_ServeurDonnees | 1u << DIZ_Controleur;

struct CompatibiliteVersion : ::testing::Test {
  test::TInformationApplicationEssai<>* Propre = Creer<test::TInformationApplicationEssai<>>();
  CompatibiliteVersion() {
    TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID}, InterfaceDe<IInterface>(Propre));
  }
  ~CompatibiliteVersion() override { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }
};

TEST_F(CompatibiliteVersion, TableDesCas) {
  struct TCas {
    const char* Nom;
    TypeVersion Propre, Pair;
    size_t N;
    int32_t Avance, Retard;
    TypeCompatibiliteApplications Resultat;
    TypeCauseIncompatibiliteApplication Cause;
    TypeProduitVexorSystemes Produit = PVX_QV;
    TypeGenreApplicationVexor Genre = DIZ_Controleur;
    TypePaysDistribution Pays = FRANCE;
    uint32_t Applications = KServeurs;
  };
  const TypeVersion V0{{2023, 0, 1, 0}}, V2{{2023, 0, 1, 2}};
  const TCas LCas[] = {
      {"égales", V0, V0, 4, 0, 0, CA_MiseAJourInutile, CIA_AucuneIncompatibilite},
      {"pair en avance", V0, V2, 4, 0, 0, CA_MiseAJourObligatoire, CIA_VersionsIncompatibles},
      {"avance tolérée", V0, V2, 4, 2, 0, CA_MiseAJourPossible, CIA_AucuneIncompatibilite},
      {"avance au-delà", V0, V2, 4, 1, 0, CA_MiseAJourObligatoire, CIA_VersionsIncompatibles},
      {"retard toléré", V2, V0, 4, 0, 2, CA_VersionsCompatibles, CIA_AucuneIncompatibilite},
      {"retard au-delà", V2, V0, 4, 0, 1, CA_VersionsIncompatibles, CIA_VersionsIncompatibles},
      {"trois numéros", V2, V0, 3, 0, 0, CA_VersionsCompatibles, CIA_AucuneIncompatibilite},
      {"autre branche", V0, TypeVersion{{2023, 1, 0, 0}}, 4, 5, 5, CA_ApplicationsIncompatibles, CIA_VersionsIncompatibles},
      {"autre pays", V0, V0, 4, 0, 0, CA_ApplicationsIncompatibles, CIA_DistributionsIncompatibles, PVX_QV, DIZ_Controleur, BELGIQUE},
      {"client permis", V0, V0, 4, 0, 0, CA_ApplicationsIncompatibles, CIA_ApplicationsIncompatibles, PVX_QV, GAV_Client, FRANCE,
       1u << GAV_Client},
      {"serveur non permis", V0, V0, 4, 0, 0, CA_ApplicationsIncompatibles, CIA_ApplicationsIncompatibles, PVX_QV, DIZ_ServeurDonnees,
       FRANCE, 1u << DIZ_Controleur},
      {"autre produit", V0, V0, 4, 0, 0, CA_ApplicationsIncompatibles, CIA_ProduitsIncompatibles, PVX_TORVELD},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    Propre->Version = C.Propre;
    TEnvoiHostServeur LHost;
    LHost.FVersion = C.Pair;
    LHost.FGenreProduit = C.Produit;
    LHost.FGenreApplication = C.Genre;
    LHost.FPaysDeDistribution = C.Pays;
    TypeCauseIncompatibiliteApplication LCause = CIA_AucuneIncompatibilite;
    EXPECT_EQ(VerifierCompatibiliteVersion(LHost, C.N, C.Avance, C.Retard, KProduitsQV, C.Applications, LCause), C.Resultat);
    EXPECT_EQ(LCause, C.Cause);
  }
}

TEST_F(CompatibiliteVersion, UnGenreDeProduitHorsDesTrenteDeuxBitsEstIncompatible) {
  TEnvoiHostServeur LHost;
  LHost.FVersion = Propre->Version;
  LHost.FGenreApplication = DIZ_Controleur;
  LHost.FGenreProduit = static_cast<TypeProduitVexorSystemes>(40);
  TypeCauseIncompatibiliteApplication LCause = CIA_AucuneIncompatibilite;
  EXPECT_EQ(VerifierCompatibiliteVersion(LHost, 4, 0, 0, UINT32_MAX, UINT32_MAX, LCause), CA_ApplicationsIncompatibles);
  EXPECT_EQ(LCause, CIA_ProduitsIncompatibles);
}

TEST(TextesCompatibilite, ResultatsEtCauses) {
  EXPECT_EQ(TexteCompatibiliteApplications(CA_MiseAJourObligatoire), "Mise à jour obligatoire");
  EXPECT_EQ(TexteCompatibiliteApplications(CA_ApplicationsIncompatibles), "Applications incompatibles");
  EXPECT_EQ(TexteCompatibiliteApplications(6), "???");
  EXPECT_EQ(TexteCauseIncompatibilite(CA_ApplicationsIncompatibles, CIA_ProduitsIncompatibles), "(Produits incompatibles)");
  EXPECT_EQ(TexteCauseIncompatibilite(CA_MiseAJourObligatoire, CIA_VersionsIncompatibles), "(Versions incompatibles)");
  EXPECT_EQ(TexteCauseIncompatibilite(CA_VersionsIncompatibles, 9), "(9)");
  EXPECT_EQ(TexteCauseIncompatibilite(CA_VersionsIncompatibles, CIA_AucuneIncompatibilite), "");
  // Results that need no update tell no cause, whatever it holds.
  EXPECT_EQ(TexteCauseIncompatibilite(CA_MiseAJourPossible, CIA_VersionsIncompatibles), "");
  EXPECT_EQ(TexteCauseIncompatibilite(CA_VersionsCompatibles, 7), "");
}

}  // namespace
}  // namespace qv
