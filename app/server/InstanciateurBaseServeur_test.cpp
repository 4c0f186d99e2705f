#include "app/server/InstanciateurBaseServeur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/server/GestionnaireZurUrizAffichee.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "comm/invocation/Interlocuteur.h"
#include "placement/caches/CacheLiens.h"

namespace qv {
namespace {

TEST(InstanciateurBaseServeur, UnPlanningAbsentEstCreeVideEtSeRelit) {
  test::TDossierTemporaireEssai D;
  TypeApplicationZurUriz LApplication;
  LApplication.VersionProduit = TypeVersion{{2024, 1, 0, 0}};
  LApplication.Produit = PVX_QV;
  LApplication.Genre = DIZ_ServeurDonnees;
  TypeComposantsInstanciateurServeurQV LComposants;
  LComposants.Application = LApplication;
  LComposants.ComposantsBase.InformationApplication =
      InterfaceDe<IInformationApplication>(Creer<test::TInformationApplicationEssai<>>("QvServer", PVX_QV, FRANCE));
  LComposants.InterlocuteurPublic = InterfaceDe<IInterlocuteur>(Creer<TInterlocuteur>(0x800002, nullptr, nullptr, false));
  TRef<IInstanciateurBase> LInstanciateur = CreerInstanciateurBaseServeur(LComposants, nullptr);
  TRef<IListeZurUrizs> LListe = InterfaceDe<IListeZurUrizs>(Creer<TListeZurUrizs>(LInstanciateur));
  TRef<IGestionnaireZurUrizAffichee> LAffichee = InterfaceDe<IGestionnaireZurUrizAffichee>(Creer<TGestionnaireZurUrizAfficheeServeur>(LListe));
  const std::string LNom = (D / "Planning.qvb").string();

  ASSERT_EQ(LAffichee->OuvrirBase(LNom, {}, 1), KOuvertureLue) << LAffichee->DerniereErreur();
  EXPECT_TRUE(std::filesystem::exists(LNom));
  ASSERT_TRUE(LListe->EstChargee(0));
  // Read, the base is published.
  EXPECT_EQ(LInstanciateur->ZurUrizPubliee(), LListe->ZurUriz(0));
  EXPECT_NE(dynamic_cast<TBaseXiQV*>(LListe->BaseXi(0)), nullptr);
  // The base has its links cache, filled once read (an empty base: nothing to link).
  EXPECT_NO_THROW(TCacheLiens::Instance(*LListe->BaseXi(0)));
  const std::string LIdentifiant = LListe->ZurUriz(0)->GetIdentifiantBase();
  LAffichee->Enregistrer();
  EXPECT_TRUE(LAffichee->FermerBaseAvecConfirmation(false));
  EXPECT_FALSE(LListe->Existe(0));

  ASSERT_EQ(LAffichee->OuvrirBase(LNom, {}, 1), KOuvertureLue) << LAffichee->DerniereErreur();
  EXPECT_EQ(LListe->ZurUriz(0)->GetIdentifiantBase(), LIdentifiant);
  // A file that is no base is refused and leaves no base behind.
  LAffichee->FermerBaseAvecConfirmation(false);
  const std::string LFaux = (D / "Faux.qvb").string();
  { std::ofstream(LFaux) << "pas une base"; }
  EXPECT_EQ(LAffichee->OuvrirBase(LFaux, {}, 1), KOuvertureEchec);
  EXPECT_FALSE(LAffichee->DerniereErreur().empty());
  EXPECT_FALSE(LListe->Existe(0));
  LListe->Vider();
}

}  // namespace
}  // namespace qv
