#include "app/framework/InformationApplication.h"
#include "app/framework/InfosVexorSystemes.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/base/Exceptions.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/LigneDeCommande.h"
#include "platform/MagasinParametres.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

TRef<TInformationApplication> Information(TypeGenreApplicationVexor AGenre, TypeVersion AVersion,
                                          TypeProduitVexorSystemes AProduit = PVX_QV) {
  return TRef<TInformationApplication>(
      Creer<TInformationApplication>("qvserveur", AProduit, AGenre, std::move(AVersion), 1, FRANCE, SEN_Aucune));
}

TEST(InformationApplication, TitresAnneesEtNomsAvecVersion) {
  const std::string P = NomProduitDeCode(PVX_QV);
  auto L = Information(DIZ_ServeurDonnees, TypeVersion{{2023, 0, 1, 0}});
  EXPECT_EQ(L->GetTitreApplication(), "Serveur " + P);
  EXPECT_EQ(L->GetNomProduitEtAnnee(), P + " 2023");
  EXPECT_EQ(L->GetCodeGenre(), "SERVEUR");
  EXPECT_EQ(L->GetAnneeVersionTexte(), "2023");
  struct TCas {
    int32_t NbNumeros;
    uint32_t Options;
    std::string Attendu;
  };
  for (const TCas& C : {TCas{2, 0, P + " 2023 - 0.1.0"}, TCas{1, 0, P + " 2023"}, TCas{0, 0, P},
                        TCas{2, ONV_SansNom, " 2023 - 0.1.0"}, TCas{1, ONV_AvecTitre | ONV_AvecPlateforme, "Serveur " + P + " 2023 (64bit)"}}) {
    SCOPED_TRACE(C.Attendu);
    EXPECT_EQ(L->NomAvecVersion(C.NbNumeros, C.Options), C.Attendu);
  }
  EXPECT_EQ(L->NomAvecVersionComplet(TypeVersion{{2024, 1}}, 1, ONV_AvecTitre, PVX_QV, DIZ_AdminServeurHttp),
            "Administration " + P + ".web 2024");
  EXPECT_EQ(L->NomAvecVersionComplet(TypeVersion{{2024, 1}}, 1, ONV_AvecTitre, PVX_KRT, GAV_Client), "Client KRT 2024");

  auto LAncienne = Information(GAV_Client, TypeVersion{{12, 3}});
  EXPECT_EQ(LAncienne->GetNomProduitEtAnnee(), P + " 2014");
  EXPECT_EQ(LAncienne->NomAvecVersion(2, 0), P + " 2014 - 3");
  auto LTrente = Information(GAV_Client, TypeVersion{{30, 1, 2}});
  EXPECT_EQ(LTrente->GetNomProduitEtAnnee(), P + " 30");
  EXPECT_EQ(LTrente->NomAvecVersion(2, 0), P + " - 30.1");
  EXPECT_EQ(LTrente->AnneeVersionDuProduit(PVX_TORVELD, 26, 1), 2016u);
  EXPECT_EQ(LTrente->AnneeVersion(15), 2017u);
  EXPECT_EQ(LTrente->AnneeVersion(16), 16u);

  auto LIndefini = Information(GAV_Indefini, TypeVersion{});
  EXPECT_EQ(LIndefini->GetNomProduit(), "qvserveur");
  EXPECT_EQ(LIndefini->GetTitreApplication(), "qvserveur");
  EXPECT_EQ(LIndefini->GetCodeGenre(), "");
  EXPECT_EQ(LIndefini->GetNomProduitEtAnnee(), "qvserveur");
}

class InformationApplicationFichiers : public ::testing::Test {
protected:
  test::TDossierTemporaireEssai FTemporaire;
  const fs::path FDossier = FTemporaire.Chemin();
};

TEST_F(InformationApplicationFichiers, PaysDuFichierDistribution) {
  struct TCas {
    const char* Contenu;  // nullptr: no file
    TypePaysDistribution Pays;
    bool ParDefaut;
  };
  for (const TCas& C : {TCas{" paysdistribution=italie \n", ITALIE, false}, TCas{"\xEF\xBB\xBFPAYSDISTRIBUTION=USA", USA, false},
                        TCas{"PAYSDISTRIBUTION=ESPAGNE", BELGIQUE, true}, TCas{"PAYSDISTRIBUTION = SUISSE", BELGIQUE, true},
                        TCas{"", BELGIQUE, true}, TCas{nullptr, BELGIQUE, true}}) {
    SCOPED_TRACE(C.Contenu ? C.Contenu : "(absent)");
    const fs::path LFichier = FDossier / "QvServer.distrib";
    fs::remove(LFichier);
    if (C.Contenu) std::ofstream(LFichier, std::ios::binary) << C.Contenu;
    TRef<IInformationApplication> L = InterfaceDe<IInformationApplication>(Creer<TInformationApplicationCommuneVexor>(
        PVX_QV, DIZ_ServeurDonnees, true, BELGIQUE, SEN_Aucune, LFichier.string()));
    EXPECT_EQ(L->GetPaysDistribution(), C.Pays);
    EXPECT_EQ(L->GetPaysParDefaut(), C.ParDefaut);
    EXPECT_EQ(L->GetVersion(), VersionApplication());
    EXPECT_EQ(L->GetNomApplication(), ProduitVexorSystemesEnChaine(PVX_QV));
    EXPECT_EQ(L->GetPlateforme(), 1);
  }
}

TEST_F(InformationApplicationFichiers, EnvironnementDesReglagesOuDeLaVariable) {
  const std::string LReglages = (FDossier / "parametres.xml").string();
  platform::TMagasinParametres LMagasin(LReglages);
  const std::string LCle = "Software\\Vexor Systemes\\EnvironnementDeploiement";
  auto L = TRef<TInformationApplication>(
      Creer<TInformationApplication>("x", PVX_QV, DIZ_ServeurDonnees, TypeVersion{{2024}}, 1, FRANCE, SEN_Registre));
  EXPECT_TRUE(L->EnvironnementGere());
  for (const auto& [LTexte, LAttendu] : {std::pair{"Staging", EDP_Staging}, std::pair{"DEVELOPMENT", EDP_Development},
                                         std::pair{"recette", EDP_Production}}) {
    LMagasin.EcrireValeur(LCle, TLigneDeCommande::CheminExecutable(), LTexte);
    L->SetFichierEnvironnement(LReglages);
    EXPECT_EQ(L->GetEnvironnement(), LAttendu) << LTexte;
  }
  L->SetEnvironnement(EDP_Staging);
  EXPECT_EQ(LMagasin.LireValeur(LCle, TLigneDeCommande::CheminExecutable()), "staging");

  ::setenv("VX_ENVIRONNEMENT", "development", 1);
  auto LVariable = Information(DIZ_ServeurDonnees, TypeVersion{{2024}});
  EXPECT_FALSE(LVariable->EnvironnementGere());
  EXPECT_EQ(LVariable->GetEnvironnement(), EDP_Production);
  auto LAvecVariable = TRef<TInformationApplication>(
      Creer<TInformationApplication>("x", PVX_QV, DIZ_ServeurDonnees, TypeVersion{{2024}}, 1, FRANCE, SEN_VariableEnvironnement));
  EXPECT_EQ(LAvecVariable->GetEnvironnement(), EDP_Development);
  ::unsetenv("VX_ENVIRONNEMENT");
}

TEST_F(InformationApplicationFichiers, CoordonneesParPaysDepuisLesReglages) {
  const std::string LReglages = (FDossier / "parametres.xml").string();
  platform::TMagasinParametres(LReglages).EcrireValeur("SOFTWARE\\Vexor Systemes\\InfosVexorSystemes\\IT", "Nom", "Distributeur");
  platform::TMagasinParametres(LReglages).EcrireValeur("SOFTWARE\\Vexor Systemes\\InfosVexorSystemes\\IT",
                                                       "AdresseMailSAV.SERVEUR", "sav@exemple.it");
  const TypeInfosVexorSystemes L = InfosVexorSystemes(ITALIE, LReglages);
  EXPECT_EQ(L.Nom, "Distributeur");
  EXPECT_EQ(L.AdresseMailSAV[DIZ_ServeurDonnees], "sav@exemple.it");
  EXPECT_EQ(L.AdresseMailSAV[GAV_Client], "");
  const std::string LSite = "https://" + HoteSiteWeb();
  EXPECT_EQ(L.UrlServiceSAV, LSite + "/IT/InterventionSAVClient.asmx");
  EXPECT_EQ(L.UrlAssistance, LSite + "/assistance/v1/");
  EXPECT_EQ(InfosVexorSystemes(MAROC, LReglages).UrlServiceSAV, LSite + "/FR/InterventionSAVClient.asmx");
  EXPECT_EQ(InfosVexorSystemes(BELGIQUE, LReglages).UrlServiceSAV, "");
  EXPECT_EQ(InfosVexorSystemes(BELGIQUE, LReglages).Nom, "");
}

TEST(InformationApplication, AdressesDeRedirection) {
  const std::string LPage = UrlPageProduit(PVX_QV, "Accueil", TypeVersion{{2024, 1}}, ITALIE, "fr");
  EXPECT_EQ(LPage.substr(LPage.find("/redirect.php?")), "/redirect.php?produit=qv&page=Accueil&version=2024.1.0.0&distrib=IT&lg=fr");
  EXPECT_EQ(LPage.rfind("https://", 0), 0u);
  EXPECT_NE(UrlPageProduit(PVX_KRT, "A", TypeVersion{}, FRANCE, "fr", "x").find("produit=inconnu&page=A&version=0.0.0.0&distrib=FR&lg=fr&flag=x"),
            std::string::npos);
  EXPECT_NE(UrlTelechargementCible(DIZ_ServeurDonnees, PVX_QV, USA, TypeVersion{{2024, 1, 2}}, "f")
                .find("redirect.php?composant=SERVEUR&produit=" + ProduitVexorSystemesEnChaine(PVX_QV) +
                      "&distrib=US&version=2024.1.2&lg=fr&page=TelechargementCible&flag=f"),
            std::string::npos);
  EXPECT_NE(UrlConsoleHebergement(PVX_CONSOLEHEBQV, FRANCE, "fr").find("redirect.php?produit=QV&distrib=FR&lg=fr&page=ConsoleHebergement"),
            std::string::npos);
  EXPECT_THROW(UrlConsoleHebergement(PVX_KRT, FRANCE, "fr"), Exception);
}

}  // namespace
}  // namespace qv
