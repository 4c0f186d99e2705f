#include "app/server/NotifFinTraitementServeur.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class FinTraitement : public ::testing::Test {
protected:
  TGestionnaireInvocateursMultiples Gestionnaire{geiPoursuivre};
  TypeInvocateurFinTraitement Invocateur = Gestionnaire.GetInvocateur<INotifFinTraitementServeur>();
  const TGUID Id = TGUID::Nouveau();
};

TEST_F(FinTraitement, UnSignalPourUnAutreTravailLaisseLAttenteIntacte) {
  TRef<TAbonneNotifCPFinTraitementServeur> L(Creer<TAbonneNotifCPFinTraitementServeur>(Id, Invocateur));
  Invocateur->Invocateur()->SignalerFinTraitement(TGUID::Nouveau());
  Invocateur->Invocateur()->SignalerErreur(TGUID::Nouveau(), "m", "t", {OE_FormatageEnHTML});
  EXPECT_FALSE(L->Termine());
  EXPECT_EQ(L->MessageErreur(), "");
  Invocateur->Invocateur()->SignalerFinTraitement(Id);
  EXPECT_TRUE(L->Termine());
  EXPECT_TRUE(L->Succes());
}

TEST_F(FinTraitement, UneErreurApresUnSuccesLEmporte) {
  TRef<TAbonneNotifCPFinTraitementServeur> L(Creer<TAbonneNotifCPFinTraitementServeur>(Id, Invocateur));
  Invocateur->Invocateur()->SignalerFinTraitement(Id);
  Invocateur->Invocateur()->SignalerErreur(Id, "Disque plein", "Import", {OE_NePasAfficherMessage});
  EXPECT_TRUE(L->Termine());
  EXPECT_FALSE(L->Succes());
  EXPECT_EQ(L->MessageErreur(), "Disque plein");
  EXPECT_EQ(L->TitreErreur(), "Import");
  EXPECT_TRUE(L->OptionsErreur() == TypeOptionsErreur{OE_NePasAfficherMessage});
}

TEST_F(FinTraitement, LeTravailleurAtteintSonAttenteEtSansCibleNeSignaleRien) {
  TRef<TAbonneNotifCPFinTraitementServeurMetier> LSeul(Creer<TAbonneNotifCPFinTraitementServeurMetier>(Id));
  EXPECT_NO_THROW(LSeul->SignalerFin());
  TRef<TAbonneNotifCPFinTraitementServeur> LAttente(Creer<TAbonneNotifCPFinTraitementServeur>(Id, nullptr));
  LSeul->AffecterNotification(TRef<INotifFinTraitementServeur>(LAttente.Get()));
  EXPECT_TRUE(LSeul->EstConcerne(Id));
  LSeul->SignalerFin();
  EXPECT_TRUE(LAttente->Succes());
}

TEST_F(FinTraitement, UneAttenteLibereeNEcouteePlus) {
  {
    TRef<TAbonneNotifCPFinTraitementServeur> L(Creer<TAbonneNotifCPFinTraitementServeur>(Id, Invocateur));
    EXPECT_EQ(Invocateur->NombreAbonnes(), 1);
  }
  EXPECT_EQ(Invocateur->NombreAbonnes(), 0);
  Invocateur->Invocateur()->SignalerFinTraitement(Id);
}

}  // namespace
}  // namespace qv
