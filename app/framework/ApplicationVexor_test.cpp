#include "app/framework/ApplicationVexor.h"

#include <gtest/gtest.h>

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
  auto* A = Creer<TApplicationVexor>(TypeInformationsApplication{"QvServer", ITALIE, "2026", PVX_QV});
  const TRef<IInformationApplication> I = TSingletonDictionnaireExtensions::Get<IInformationApplication>();
  EXPECT_EQ(I->GetNomProduit(), "QvServer");
  EXPECT_EQ(I->GetMillesime(), "2026");
  EXPECT_EQ(LongueurMaxNumeroNational(), 16);
  TSingletonTemoin::Creer();

  TObjet::Liberer(A);
  EXPECT_FALSE(TSingletonTemoin::Cree);
  EXPECT_TRUE(TSingletonDictionnaireExtensions::GetDictionnaireExtensions().EstVide());
}

}  // namespace
}  // namespace qv
