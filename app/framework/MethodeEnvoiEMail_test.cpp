#include "app/framework/MethodeEnvoiEMail.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Gives one operation only: the others stay the base's.
class TMethodePartielle : public TMethodeEnvoiEMail {
public:
  explicit TMethodePartielle(bool* ALiberee) : FLiberee(ALiberee) {}
  ~TMethodePartielle() override { *FLiberee = true; }
  bool ParametresComplets() override { return true; }

private:
  bool* FLiberee;
};

TEST(MethodeEnvoiEMail, OperationsNonDonneesEtLiberation) {
  bool LLiberee = false;
  {
    TRef<IMethodeEnvoiEMail> M = InterfaceDe<IMethodeEnvoiEMail>(Creer<TMethodePartielle>(&LLiberee));
    EXPECT_TRUE(M->ParametresComplets());
    EXPECT_THROW(M->EnvoyerCourriers({}, false), EAbstractError);
    EXPECT_THROW(M->GetExpediteurImpose(), EAbstractError);
    EXPECT_THROW(M->DemanderInterruption("raison"), EAbstractError);
    EXPECT_THROW(M->SetProgression(nullptr), EAbstractError);
    EXPECT_THROW(M->SetTraceur(nullptr), EAbstractError);
    EXPECT_THROW(M->SetIdentifiantAppel(TGUID {}), EAbstractError);
    TRef<IMethodeEnvoiEMail> LAutre = M;
    M = nullptr;
    EXPECT_FALSE(LLiberee);
  }
  EXPECT_TRUE(LLiberee);  // the last reference freed it
}

}  // namespace
}  // namespace qv
