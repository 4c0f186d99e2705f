#include "model/records/AfficheurTrace.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

class TAfficheurMemoire : public TAfficheurTrace {
public:
  std::vector<std::string> Vus;

protected:
  void AfficherTrace(const std::string& ATitre, const std::string& ATexte, const std::string& APrecedent, uint8_t) override {
    Vus.push_back(ATitre + "|" + ATexte + "|" + APrecedent);
  }
};

TEST(AfficheurTrace, CleSeulementSiModifieEtSuspension) {
  TAfficheurMemoire* A = Creer<TAfficheurMemoire>();
  TRef<IAfficheurTrace> R(A);
  R->Afficher("t", "x", "k", true, 0);
  R->Afficher("t", "x", "k", true, 0);
  R->Afficher("t", "x", "k", false, 0);
  R->Oublier("k");
  R->Afficher("t", "x", "k", true, 0);
  R->Afficher("t", "y", "k", true, 0);
  R->Suspendre();
  R->Suspendre();
  R->Reprendre();
  R->Afficher("t", "cache", "k", false, 0);
  R->Reprendre();
  R->Afficher("t", "z", "k", true, 0);
  EXPECT_EQ(A->Vus, (std::vector<std::string>{"t|x|", "t|x|x", "t|x|", "t|y|x", "t|z|y"}));
}

TEST(AfficheurTrace, ResultatEnBlocEtEnLigne) {
  TRef<IResultat> LResultat = InterfaceDe<IResultat>(Creer<TErreur>("Échec"));
  EXPECT_EQ(MessageResultatAvecDetails(LResultat.Get(), false), "Échec");
  LResultat->AjouterResultat(InterfaceDe<IResultat>(Creer<TErreur>("un")));
  LResultat->AjouterResultat(InterfaceDe<IResultat>(Creer<TErreur>("deux")));
  EXPECT_EQ(MessageResultatAvecDetails(LResultat.Get(), false), "Échec\r\n\r\nDétail :\r\n\r\nun\r\ndeux");
  EXPECT_EQ(MessageResultatAvecDetails(LResultat.Get(), true), "Échec (Détail : un - deux)");

  TAfficheurMemoire* A = Creer<TAfficheurMemoire>();
  TRef<IAfficheurTrace> R(A);
  R->AfficherResultat("r", LResultat.Get(), "k", true, 0);
  EXPECT_EQ(A->Vus, std::vector<std::string>{"r|Échec\r\n\r\nDétail :\r\n\r\nun\r\ndeux|"});
}

TEST(AfficheurTrace, BlocEncadreSurLaSortieStandard) {
  TRef<IAfficheurTrace> R(Creer<TAfficheurTraceServeur>());
  testing::internal::CaptureStdout();
  R->Afficher("Titre", "texte", "", false, 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "=========================\r\n* Titre\r\n-------------------------\r\ntexte\r\n=========================\r\n");
}

}  // namespace
}  // namespace qv
