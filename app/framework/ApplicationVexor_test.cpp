#include "app/framework/ApplicationVexor.h"

#include <gtest/gtest.h>

#include "app/framework/InformationApplication.h"
#include "core/serialisation/ExtensionsApplication.h"

namespace qv {
namespace {

struct TSingletonTemoin : TClasseFinalisable {
  static inline bool Cree = false;
  static void Creer() {
    Cree = true;
    EnregistrerClasseFinalisable<TSingletonTemoin>(cfFinalisationPrecoce);
  }
  static void Finaliser() { Cree = false; }
};

TEST(ApplicationVexor, EnregistreSonIdentiteEtFinaliseLesSingletonsEnPartant) {
  auto* A = Creer<TApplicationVexor>(
      InterfaceDe<IInformationApplication>(Creer<TInformationApplication>("QvServer", PVX_QV, DIZ_ServeurDonnees,
                                                                        TypeVersion{{2026}}, 1, ITALIE, SEN_Aucune)));
  const TRef<IInformationApplication> I = TSingletonDictionnaireExtensions::Get<IInformationApplication>();
  EXPECT_EQ(I->GetNomApplication(), "QvServer");
  EXPECT_EQ(I->GetAnneeVersionTexte(), "2026");
  EXPECT_EQ(LongueurMaxNumeroNational(), 16);
  TSingletonTemoin::Creer();

  TObjet::Liberer(A);
  EXPECT_FALSE(TSingletonTemoin::Cree);
  EXPECT_TRUE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().EstVide());
}

}  // namespace
}  // namespace qv
