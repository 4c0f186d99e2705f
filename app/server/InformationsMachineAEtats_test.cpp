#include "app/server/InformationsMachineAEtats.h"

#include <gtest/gtest.h>

#include "app/configuration/PersistanceParametresApplicatif.h"
#include "app/server/ServeurEssai_test.h"
#include "core/base/OutilExterne_test.h"

namespace qv {
namespace {

struct TAbonneRetablissement : TAvecInterfaces<TObjetInterfacable, IAbonneGestionRetablissementConnexion_> {
  TAbonneRetablissement() : TAvecInterfaces(true) {}
  void SurEntreeModeRetablissementConnexion(TRef<IInfosRetablissementConnexion>&, int32_t ANbMaxSecondes) override {
    Journal += "entree " + std::to_string(ANbMaxSecondes) + ";";
  }
  void SurSortieModeRetablissementConnexion(TypeRaisonSortieModeRetablissementConnexion ARaison,
                                            TRef<IInfosRetablissementConnexion>&) override {
    Journal += "sortie " + std::to_string(ARaison) + ";";
  }
  std::string Journal;
};

class Retablissement : public ::testing::Test {
protected:
  uint64_t Horloge = 1'000'000;
  TRef<TInformationsMachineAEtats> I{Creer<TInformationsMachineAEtats>(true, [this] { return Horloge; })};
  void Avancer(uint64_t AMs) { Horloge += AMs; }
};

TEST_F(Retablissement, UneTentativeEstDueApresLIntervalle) {
  EXPECT_FALSE(I->EstTempsDeTenter(1, 0, false));  // nothing asked
  I->SetRetablissementDemande(true);
  EXPECT_TRUE(I->EstTempsDeTenter(1, 0, false));
  Avancer(5'000);
  I->NoterTentative();
  Avancer(59'999);
  EXPECT_FALSE(I->EstTempsDeTenter(1, 0, false));
  Avancer(2);
  EXPECT_TRUE(I->EstTempsDeTenter(1, 0, false));
  EXPECT_FALSE(I->EstTempsDeTenter(0, 0, false));  // no interval: never again
}

TEST_F(Retablissement, LesAttentesProgressivesDoublent) {
  I->SetRetablissementDemande(true);
  Avancer(10'000);
  I->NoterTentative();
  // Each wait is as long as everything before the last attempt: due after 20 s, then 40 s.
  for (const uint64_t LDue : {20'000u, 40'000u, 80'000u}) {
    Horloge = 1'000'000 + LDue;
    EXPECT_FALSE(I->EstTempsDeTenter(0, 0, true)) << LDue;
    Avancer(1);
    EXPECT_TRUE(I->EstTempsDeTenter(0, 0, true)) << LDue;
    Horloge = 1'000'000 + LDue;  // the attempt is made when due
    I->NoterTentative();
  }
}

TEST_F(Retablissement, LaDureeMaximaleFermeLaPeriodeOuverte) {
  auto* A = Creer<TAbonneRetablissement>();
  I->GetAbonnes()->emplace_back(A);
  I->EntrerModeRetablissement(90);
  EXPECT_TRUE(I->RetablissementEnCours());
  EXPECT_TRUE(I->RetablissementPossible());
  Avancer(30'000);  // exactly half a minute: not beyond
  EXPECT_TRUE(I->EstTempsDeTenter(1, 0.5, false));
  I->NoterTentative();
  Avancer(1);
  EXPECT_FALSE(I->EstTempsDeTenter(1, 0.5, false));
  EXPECT_FALSE(I->RetablissementEnCours());
  EXPECT_EQ(A->Journal, "entree 90;sortie 1;");
  EXPECT_FALSE(I->EstTempsDeTenter(1, 0.5, false));  // until the start is set again
  Avancer(600'000);
  I->SetRetablissementDemande(true);
  EXPECT_TRUE(I->EstTempsDeTenter(1, 0, false));  // no maximum: never closed
  Avancer(100'000'000);
  EXPECT_TRUE(I->EstTempsDeTenter(1, 0, false));
  EXPECT_EQ(I->GetOctet2(), 1);
}

// Counts the writes of the settings file.
class TParametresComptes : public TPersistanceParametresApplicatif {
public:
  using TPersistanceParametresApplicatif::TPersistanceParametresApplicatif;
  bool EcrireFichier() override {
    ++Ecritures;
    return TPersistanceParametresApplicatif::EcrireFichier();
  }
  int Ecritures = 0;
};

TEST(BaseDemarrage, LaBaseChargeeEstRetenueUneSeuleFoisDansLesParametres) {
  test::TEnvironnementServeurEssai E;
  const std::string LFichier = (E.Dossier / "QvServer.xcfg").string();
  auto* P = Creer<TParametresComptes>(LFichier, NDS_Application, TypeVersion{{1}});
  TRef<IPersistanceParametresApplicatif> LParametres(P);
  LParametres->LireFichier();
  EXPECT_THROW(Creer<TImplGestionBaseDemarrageServeur>(LParametres, nullptr), Exception);
  TRef<IGestionBaseDemarrageServeur> G(Creer<TImplGestionBaseDemarrageServeur>(LParametres, E.Liste));
  G->Lire();
  EXPECT_EQ(G->GetNomBase(), "");
  E.OuvrirBase();
  E.OuvrirBase();
  EXPECT_EQ(G->GetNomBase(), E.Enregistrement().FichierBase);
  EXPECT_EQ(P->Ecritures, 1);
  const std::string LLu = test::EnTexte(test::ExecuterOutil("xmllint --xpath '//ParametresBaseDemarrage/NomBase/text()' " + LFichier));
  EXPECT_EQ(LLu, E.Enregistrement().FichierBase + "\n");
  // A new reader of the same file finds it.
  auto* P2 = Creer<TParametresComptes>(LFichier, NDS_Application, TypeVersion{{1}});
  TRef<IPersistanceParametresApplicatif> LParametres2(P2);
  LParametres2->LireFichier();
  TRef<IGestionBaseDemarrageServeur> G2(Creer<TImplGestionBaseDemarrageServeur>(LParametres2, E.Liste));
  G2->Lire();
  EXPECT_EQ(G2->GetNomBase(), E.Enregistrement().FichierBase);
}

}  // namespace
}  // namespace qv
