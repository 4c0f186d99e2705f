#include "app/clientmaj/GestionMemorisationServeurPourMaj.h"

#include <gtest/gtest.h>

#include "app/clientmaj/PairServeurMajEssai_test.h"
#include "comm/reseau/ReseauEssai_test.h"

namespace qv {
namespace {

TEST(GestionMemorisationServeurPourMaj, EgaliteDesVersions) {
  struct TCas {
    TypeVersion A, B;
    bool Egales;
  };
  const TCas LCas[] = {
      {{{2024, 1, 0}}, {{2024, 1, 0}}, true},
      {{{2024, 1, 0, 3}}, {{2024, 1, 0, 90}}, true},
      {{{2024, 1, 0, 128}}, {{2024, 1, 0, 200}}, true},
      {{{2024, 1, 0, 127}}, {{2024, 1, 0, 128}}, false},
      {{{2024, 1, 0}}, {{2024, 1, 0, 128}}, false},
      {{{2024, 1, 0}}, {{2024, 1, 0, 0}}, true},
      {{{2024, 1, 0, 1}}, {{2024, 1, 1, 1}}, false},
      {{{2024, 2, 0, 1}}, {{2024, 1, 0, 1}}, false},
      {{{2024, 1}}, {{2024, 1}}, false},
      {{}, {}, false},
      {{{2024, 1, 0, 5, 9}}, {{2024, 1, 0, 5}}, true},
  };
  for (const TCas& C : LCas) {
    EXPECT_EQ(VersionsEgalesPourMaj(C.A, C.B), C.Egales) << C.A.EnChaine() << " / " << C.B.EnChaine();
    EXPECT_EQ(VersionsEgalesPourMaj(C.B, C.A), C.Egales) << C.B.EnChaine() << " / " << C.A.EnChaine();
  }
}

class TStockageEssai : public TAvecInterfaces<TObjetInterfacable, IStockageConnexionServeurPourMaj> {
public:
  TStockageEssai() : TAvecInterfaces(true) {}
  std::string GetAdresseServeur() override { return Adresse; }
  uint16_t GetPortTcpServeur() override { return Port; }
  void MemoriserServeur(const std::string& AAdresse, uint16_t APort) override {
    Adresse = AAdresse;
    Port = APort;
    ++Memorisations;
  }
  bool TryGetDateDetectionRetard(TDateTime&) override { return false; }
  void EffacerDetectionRetard() override {}
  void NoterDetectionRetard() override {}
  void OublierServeur() override {}
  std::string Adresse;
  uint16_t Port = 0;
  int Memorisations = 0;
};

// A client object of this program meets servers: the one of the same version is remembered.
TEST(GestionMemorisationServeurPourMaj, UnServeurDeLaMemeVersionVerifieEstMemorise) {
  const std::pair<const char*, bool> LCas[] = {
      {"2024.1.0.5", true}, {"2024.1.0.9", true}, {"2024.1.1.5", false}, {"2024.1.0.200", false}};
  for (const auto& [LVersion, LMemorise] : LCas) {
    SCOPED_TRACE(LVersion);
    test::TPairServeur LPair(LVersion, PVX_QV, DIZ_ServeurDonnees);
    platform::TBouclePrincipale B;
    auto* S = Creer<TStockageEssai>();
    const TRef<IStockageConnexionServeurPourMaj> LGarde = InterfaceDe<IStockageConnexionServeurPourMaj>(S);
    {
      test::TClientReseauEssai LClient(B, LPair.Port, test::IdentiteEssai(PVX_QV, TypeVersion{{2024, 1, 0, 5}}));
      TVxClientDonnees& C = *LClient.Objet;
      C.FOnVerifierCompatibilite = [](const TEnvoiHostServeur&, TypeCauseIncompatibiliteApplication&) { return CA_MiseAJourPossible; };
      bool LVerifie = false;
      C.FOnHostServeurAccepte = [&](const TEnvoiHostServeur&) { return LVerifie = true; };
      const TRef<IGestionMemorisationServeurPourMaj> M =
          InterfaceDe<IGestionMemorisationServeurPourMaj>(Creer<TGestionMemorisationServeurPourMaj>(&C, LGarde));
      ASSERT_TRUE(test::Tourner(B, [&] { return LVerifie; }));
      test::Tourner(B, [] { return false; }, std::chrono::milliseconds(50));
    }
    if (LMemorise) {
      EXPECT_EQ(S->Memorisations, 1);
      EXPECT_EQ(S->Adresse, "127.0.0.1");
      EXPECT_EQ(S->Port, LPair.Port);
    } else {
      EXPECT_EQ(S->Memorisations, 0);
    }
  }
}

}  // namespace
}  // namespace qv
