#include "app/server/ApplicationServeurQV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/framework/ContexteExecution.h"
#include "app/framework/InformationApplication.h"
#include "app/server/ComposantsEnAttente.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/ServicesApplication.h"
#include "core/serialisation/DictionnaireExtensions.h"
#include "core/serialisation/ExtensionsApplication.h"

namespace qv {
namespace {

constexpr TGUID KEtrangere = TGUID::De("{5D0C7E21-4B8A-4F39-9E61-A2B3C4D5E6F7}");

// Every folder of the run under one temporary tree.
class ApplicationServeurQV_ : public ::testing::Test {
protected:
  ApplicationServeurQV_() {
    for (const char* V : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) ::setenv(V, D.Chemin().c_str(), 1);
  }
  ~ApplicationServeurQV_() override {
    for (const char* V : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) ::unsetenv(V);
    TServicesApplication::Finaliser();
  }
  test::TDossierTemporaireEssai D;
};

TEST_F(ApplicationServeurQV_, FinaliserNeRetireQueCeQuInitializeARecenseEtLaisseLesRecensementsEtrangers) {
  TDictionnaireExtensions& R = TSingletonDictionnaireExtensions::GetDictionnaireExtensions();
  R.AjouterExtension(KEtrangere, InterfaceDe<IInterface>(Creer<TComposantEnAttente>("étrangère")));
  const TRef<IInformationApplication> LInformation = InterfaceDe<IInformationApplication>(
      Creer<TInformationApplicationCommuneVexor>(PVX_QV, DIZ_ServeurDonnees, false, FRANCE, SEN_Aucune));
  const TRef<IContexteExecution> LContexte =
      InterfaceDe<IContexteExecution>(Creer<TContexteExecution>(1, "{0B9E4C21-7F35-4A8D-9C60-2E1D5B7A3F84}"));
  auto* A = Creer<TApplicationServeurQV>(LInformation, LContexte, true);
  const std::vector<TGUID> LAvant = R.OrdreEnregistrement();
  A->Initialize();
  EXPECT_EQ(A->EtapeInitialisation(), 65);
  for (const TGUID& G : TApplicationServeurQV::ExtensionsRetireesParFinaliser()) {
    if (G == guid::IAdminGestionArchivageSauvegarde) continue;  // registered by the archiving side itself
    EXPECT_TRUE(R.Connait(G)) << G.EnChaine();
  }
  // Components that exist answer their interface; those of later parts are only held.
  TRef<IJournalException> LJournal;
  EXPECT_TRUE(R.TryGet(LJournal));
  TRef<IInterface> LEnAttente;
  EXPECT_TRUE(R.Connait(guid::IGestionBEE));
  EXPECT_FALSE(R.TryGetNonType(guid::IGestionBEE, LEnAttente));
  A->Finaliser();
  // What remains is what was there before: the foreign registration and the application's
  // identity, which its destruction removes with the registry itself.
  EXPECT_EQ(R.OrdreEnregistrement(), LAvant);
  EXPECT_EQ(LAvant.front(), KEtrangere);
  TObjet::Liberer(A);
}

}  // namespace
}  // namespace qv
