#include "admin/miseajour/ClientSvcMaj.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "core/base/FichiersEssai_test.h"
#include "core/base/InformationApplicationEssai_test.h"

namespace qv {
namespace {

// The link opens and the launch answers as the test says.
class TClientEssai : public TClientBasNiveauSvcMajNonGraphiqueAvecBase {
public:
  using TClientBasNiveauSvcMajNonGraphiqueAvecBase::TClientBasNiveauSvcMajNonGraphiqueAvecBase;
  bool Reponse = true;
  TypeVersion Demandee;

protected:
  bool LancerInstallation(const TypeVersion& AVersion) override {
    Demandee = AVersion;
    return Reponse;
  }
};

struct ClientSvcMaj : ::testing::Test {
  test::TDossierTemporaireEssai D;
  TRef<IInformationApplication> Information{InterfaceDe<IInformationApplication>(Creer<test::TInformationApplicationEssai<>>())};

  // The update service listening on its pipe under the test's folder.
  int Ecouter(const std::string& AChemin) {
    std::filesystem::create_directories(std::filesystem::path(AChemin).parent_path());
    sockaddr_un A{};
    A.sun_family = AF_UNIX;
    std::strncpy(A.sun_path, AChemin.c_str(), sizeof(A.sun_path) - 1);
    const int S = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    EXPECT_EQ(::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof(A)), 0);
    EXPECT_EQ(::listen(S, 1), 0);
    return S;
  }
};

TEST_F(ClientSvcMaj, SansServiceLeClientNEstPasPretEtRefuseDeLancer) {
  auto* L = Creer<TClientEssai>(Information, nullptr, nullptr, true, D.Chemin().string());
  const TRef<IClientSvcMajSecondaire> C = InterfaceDe<IClientSvcMajSecondaire>(Creer<TClientSvcMajNonGraphiqueSecondaire>(
      InterfaceDe<IClientBasNiveauSvcMaj>(L)));
  EXPECT_FALSE(C->GetPretAServir());
  try {
    C->InstallerVersionSelonOptions(TypeVersion{{2024, 1, 0, 1}}, false, true);
    FAIL();
  } catch (const EAbort& E) {
    EXPECT_STREQ(E.what(), KMessageServiceMajNonConnecte);
  }
  EXPECT_TRUE(L->Demandee.Numeros.empty());
}

TEST_F(ClientSvcMaj, LeServiceQuiEcouteSurSonTubeRendLeClientPret) {
  auto* L = Creer<TClientEssai>(Information, nullptr, nullptr, false, D.Chemin().string());
  const TRef<IClientSvcMajSecondaire> C = InterfaceDe<IClientSvcMajSecondaire>(Creer<TClientSvcMajNonGraphiqueSecondaire>(
      InterfaceDe<IClientBasNiveauSvcMaj>(L)));
  EXPECT_EQ(L->CheminTube(), (D / "VexorSystemes/ServiceMiseAJour/win64/v1.0").string());
  const int S = Ecouter(L->CheminTube());
  C->Demarrer();
  ASSERT_TRUE(C->GetPretAServir());
  const int LAccepte = ::accept(S, nullptr, nullptr);
  EXPECT_GE(LAccepte, 0);
  L->Reponse = false;
  EXPECT_FALSE(C->InstallerVersionSelonOptions(TypeVersion{{2024, 1, 0, 1}}, false, true));
  EXPECT_EQ(L->Demandee, (TypeVersion{{2024, 1, 0, 1}}));
  L->Reponse = true;
  EXPECT_TRUE(C->InstallerVersionSelonOptions(TypeVersion{{2024, 1, 0, 2}}, false, true));
  ::close(LAccepte);
  ::close(S);
}

TEST_F(ClientSvcMaj, LeLancementNonEncorePorteParLaLiaisonEstUneErreur) {
  const TRef<IClientBasNiveauSvcMaj> L = InterfaceDe<IClientBasNiveauSvcMaj>(
      Creer<TClientBasNiveauSvcMajNonGraphiqueAvecBase>(Information, nullptr, nullptr, false, D.Chemin().string()));
  const int S = Ecouter((D / "VexorSystemes/ServiceMiseAJour/win64/v1.0").string());
  L->Connecter();
  ASSERT_TRUE(L->GetPretAServir());
  EXPECT_THROW(L->InstallerVersion(TypeVersion{{2024, 1, 0, 1}}), Exception);
  ::close(S);
}

}  // namespace
}  // namespace qv
