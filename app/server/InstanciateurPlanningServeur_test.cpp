#include "app/server/InstanciateurPlanningServeur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/server/GestionnaireZurUrizAffichee.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "placement/caches/CacheLiens.h"

namespace qv {
namespace {

TEST(InstanciateurPlanningServeur, UnPlanningAbsentEstCreeVideEtSeRelit) {
  test::TDossierTemporaireEssai D;
  TypeApplicationZurUriz LApplication;
  LApplication.VersionProduit = TypeVersion{{2024, 1, 0, 0}};
  LApplication.Produit = PVX_QV;
  LApplication.Genre = DIZ_ServeurDonnees;
  TypeComposantsBaseQV LComposants;
  LComposants.InformationApplication =
      InterfaceDe<IInformationApplication>(Creer<test::TInformationApplicationEssai<>>("QvServer", PVX_QV, FRANCE));
  TRef<IInstanciateurBase> LInstanciateur(Creer<TInstanciateurPlanningServeur>(LApplication, LComposants));
  TRef<IListeZurUrizs> LListe = InterfaceDe<IListeZurUrizs>(Creer<TListeZurUrizs>(LInstanciateur));
  TRef<IGestionnaireZurUrizAffichee> LAffichee = InterfaceDe<IGestionnaireZurUrizAffichee>(Creer<TGestionnaireZurUrizAfficheeServeur>(LListe));
  const std::string LNom = (D / "Planning.qvb").string();

  ASSERT_EQ(LAffichee->OuvrirBase(LNom, {}, 1), KOuvertureLue) << LAffichee->DerniereErreur();
  EXPECT_TRUE(std::filesystem::exists(LNom));
  ASSERT_TRUE(LListe->EstChargee(0));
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
