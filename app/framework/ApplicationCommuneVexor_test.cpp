#include "app/framework/ApplicationCommuneVexor.h"

#include <gtest/gtest.h>

#include "app/framework/RegistreEssai_test.h"
#include "core/base/InformationApplicationEssai_test.h"

namespace qv {
namespace {

using test::Registre;

std::string Presents() { return test::ExtensionsPresentes(); }

class TInformationInstallation : public test::TInformationApplicationEssai<> {
public:
  bool GetPaysParDefaut() override { return PaysParDefaut; }
  bool PaysParDefaut = false;
};

class TApplicationCommuneEssai : public TApplicationCommuneVexor {
public:
  using TApplicationCommuneVexor::TApplicationCommuneVexor;
  void Demarrer() override {
    Pendant = Presents();
    throw EAbort("");
  }
  void ErreurInitialisation(const std::string&, const std::string& AMessage) override { Erreur = AMessage; }
  void ErreurFinalisation(const std::string&, const std::string& AMessage) override { Erreur = AMessage; }
  std::string Pendant;
  std::string Erreur;
};

TEST(ApplicationCommuneVexor, EnregistrementsDansLOrdreEtRetraitsStrictementInverses) {
  TRef<TInformationInstallation> LInformation(Creer<TInformationInstallation>());
  for (const bool LIncorrecte : {false, true}) {
    SCOPED_TRACE(LIncorrecte);
    LInformation->PaysParDefaut = LIncorrecte;
    auto* A = Creer<TApplicationCommuneEssai>(InterfaceDe<IInformationApplication>(LInformation.Get()), nullptr, true);
    A->Execute();
    if (LIncorrecte) {
      // The check stops the phase before its registrations; the removals of Finaliser still
      // follow the strict order.
      EXPECT_EQ(A->Erreur, "Installation incorrecte.");
      EXPECT_EQ(A->Pendant, "");
    } else {
      EXPECT_EQ(A->Erreur, "");
      EXPECT_EQ(A->Pendant,
                "information surcharges dossiers icu evenements parametres attente interlocuteurs administration journal");
    }
    EXPECT_EQ(Presents(), "information surcharges");
    TObjet::Liberer(A);
    EXPECT_TRUE(Registre().EstVide()) << Presents();
  }
}

}  // namespace
}  // namespace qv
