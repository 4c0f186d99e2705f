#include "app/server/CreerApplication.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "app/server/ApplicationServeurQV.h"
#include "core/base/LigneDeCommande.h"
#include "core/base/Objet.h"
#include "core/base/vocabulary/OptionsCommunProduits.h"

namespace qv {
namespace {

struct CasMode {
  std::vector<std::string> Arguments;
  const std::type_info& Application;
  // For the least application: the message it reports.
  const char* Message = nullptr;
};

const std::string KPaquet = "CIHB2;GAIH_Installation;;Libellé;0;;0;;;";

TEST(CreerApplication, LePremierArgumentChoisitLeModeAuMotPres) {
  const std::string KServiceSeul =
      "Lancement impossible : Cette application doit fonctionner en tant que service Windows.\r\nPour la piloter, "
      "utilisez l'application d'administration accessible depuis votre menu « Démarrer ».\n";
  const std::vector<CasMode> LCas = {
      {{"INSTALLATION_HB", KPaquet}, typeid(TApplicationInstallationHebergee)},
      {{"INSTALLATION_SERVICEWINDOWS"}, typeid(TApplicationInstallationHebergee)},
      {{"SIGNALEMENT_APPADMIN"}, typeid(TApplicationInstallationHebergee)},
      {{"FERMETUREAPPSOEURS", "-maj"}, typeid(TApplicationClientPourMaJ)},
      {{"FERMETUREAPPSOEURS"}, typeid(TApplicationFermetureApplicationSoeurs)},
      {{"-svc", "-Serveur", "{0B9E4C21-7F35-4A8D-9C60-2E1D5B7A3F84}"}, typeid(TApplicationServeurQV)},
      {{"installation_hb", KPaquet}, typeid(TApplicationMinAffichageMessageServeur), KServiceSeul.c_str()},
      {{}, typeid(TApplicationMinAffichageMessageServeur), KServiceSeul.c_str()},
      {{"-svc"},
       typeid(TApplicationMinAffichageMessageServeur),
       "Lancement impossible : ATTENTION !!! L'application a été lancée sans les paramètres d'éxécution !\n"},
      {{"INSTALLATION_HB", "CIHB2;GAIH_Aucune;;;0;;0;;"}, typeid(TApplicationMinAffichageMessageServeur),
       "Lancement impossible : Paramètre incorrect\n"},
      {{"INSTALLATION_HB", "CIHB2;GAIH_Aucune;;;0;;0;;x"}, typeid(TApplicationMinAffichageMessageServeur),
       "Lancement impossible : Chaîne de caractères tronquée\n"},
  };
  for (const CasMode& C : LCas) {
    SCOPED_TRACE(C.Arguments.empty() ? std::string("(aucun)") : C.Arguments[0]);
    TLigneDeCommande::Definir(C.Arguments);
    TApplicationVexor* A = CreerApplication();
    EXPECT_EQ(typeid(*A), C.Application);
    if (C.Message) {
      SetCodeSortieProcessus(0);
      testing::internal::CaptureStderr();
      A->Execute();
      // Without "-svc" the text also goes to the standard error.
      const std::string LErreur = testing::internal::GetCapturedStderr();
      if (C.Arguments.empty() || C.Arguments[0] != "-svc") {
        EXPECT_EQ(LErreur, C.Message);
      }
      EXPECT_EQ(CodeSortieProcessus(), 1);
      SetCodeSortieProcessus(0);
    }
    TObjet::Liberer(A);
  }
  TLigneDeCommande::Definir({});
}

TEST(CreerApplication, LeClientDeMiseAJourDemandeLesControleursDeCeProduit) {
  TLigneDeCommande::Definir({"-maj", "-Serveur", "ctx-maj"});
  TApplicationVexor* A = CreerApplication();
  const auto* L = dynamic_cast<TApplicationClientPourMaJ*>(A);
  ASSERT_TRUE(L);
  EXPECT_EQ(L->GenreProduit(), PVX_QV);
  EXPECT_EQ(L->NomProduit(), "QUORVANTELLIS");
  EXPECT_EQ(L->ProduitsCompatibles(), 16u);
  EXPECT_EQ(L->ApplicationsCompatibles(), 32u);
  EXPECT_EQ(L->GenreApplication(), DIZ_ServeurDonnees);
  EXPECT_EQ(A->ContexteExecution()->Identifiant(), "ctx-maj");
  TObjet::Liberer(A);
  TLigneDeCommande::Definir({});
}

TEST(CreerApplication, LeGuidDuParametreEstLeContexteSinonLeCommutateurServeur) {
  TLigneDeCommande::Definir({"INSTALLATION_HB", KPaquet, "-Serveur", "contexte-essai"});
  TApplicationVexor* A = CreerApplication();
  ASSERT_TRUE(A->ContexteExecution());
  EXPECT_EQ(A->ContexteExecution()->Identifiant(), "contexte-essai");
  TObjet::Liberer(A);
  TLigneDeCommande::Definir({"INSTALLATION_HB", "CIHB2;GAIH_Installation;{ABC};;0;;0;;;", "-Serveur", "autre"});
  A = CreerApplication();
  EXPECT_EQ(A->ContexteExecution()->Identifiant(), "{ABC}");
  TObjet::Liberer(A);
  TLigneDeCommande::Definir({});
}

TEST(CreerApplication, LOptionDuProduitPermetLeServeurHorsDuGestionnaireDeServices) {
  GOptionsCommunProduits.autoriserlancementserveursansservicent = true;
  TLigneDeCommande::Definir({"-Serveur", "{0B9E4C21-7F35-4A8D-9C60-2E1D5B7A3F84}"});
  TApplicationVexor* A = CreerApplication();
  EXPECT_EQ(typeid(*A), typeid(TApplicationServeurQV));
  TObjet::Liberer(A);
  TLigneDeCommande::Definir({});
  GOptionsCommunProduits = TypeOptionsCommunProduits{};
}

}  // namespace
}  // namespace qv
