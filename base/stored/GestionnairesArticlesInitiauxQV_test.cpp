// The initial articles of the sites, the travel times, the course typologies and the
// establishments, run as the base runs them: an empty base, a repeated run, a check-only run.
#include <gtest/gtest.h>

#include "base/stored/GestionnairesArticlesInitiauxQV.h"
#include "base/tables/TablesEssai_test.h"

namespace qv::essai_tables {
namespace {

struct TArticlesInitiauxSites : ::testing::Test {
  TEnvironnementEssai E{{teTrajetSite, teTypologieCours}};
  TXiSite& S = *E.Base().FSites;
  TXiTrajetSite& J = *E.Base().FTrajetsSite;
  TXiTypologieCours& T = *E.Base().FTypologies;

  TArticlesInitiauxSites() {
    E.Base().DeclarerGestionnaireArticlesInitiaux(&TXiSite::ClasseStatique(),
                                                 InterfaceDe<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxSite>(&S)));
    E.Base().DeclarerGestionnaireArticlesInitiaux(&TXiTrajetSite::ClasseStatique(),
                                                 InterfaceDe<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxTrajetSite>(&J)));
    E.Base().DeclarerGestionnaireArticlesInitiaux(
        &TXiTypologieCours::ClasseStatique(),
        InterfaceDe<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxTypologieCours>(
            &T, InterfaceDe<IServiceTypologieCours>(Creer<TServiceTypologieCoursTable>(&T)))));
  }
  void Lancer(bool AVerificationSeule = false) { E.Base().CreerArticlesInitiaux(nullptr, AVerificationSeule); }
  std::vector<std::string> NomsTypologies() const {
    std::vector<std::string> L;
    for (uint32_t N : T.Index(1).Numeros()) L.push_back(T.GetArticle(N).Nom);
    return L;
  }
};

TEST_F(TArticlesInitiauxSites, UneBaseVideRecoitLeSiteEtLesCinqTypologies) {
  Lancer();
  ASSERT_EQ(S.NombreArticles(), 1u);
  const uint32_t LPrincipal = S.SiteParDefaut(usTrajets);
  EXPECT_TRUE(S.GetArticle(LPrincipal) == (TypeSite{S.GetArticle(LPrincipal).Ident, "Principal", 0xFF00000Fu, true}));
  EXPECT_EQ(J.NombreArticles(), 0u) << "one site: no travel time";
  EXPECT_EQ(NomsTypologies(), (std::vector<std::string>{"Aucun", "Cours", "Option", "TD", "TP"}));
  EXPECT_EQ(T.FNumeroTypologieAucune, T.TypologieDeNom("Aucun"));
  EXPECT_EQ(T.FArticlesInitiaux.Count(), 1);
  EXPECT_EQ(T.TypologiesHorsAucune().size(), 4u);

  // Again, and then checking only: nothing more.
  Lancer();
  Lancer(true);
  EXPECT_EQ(S.NombreArticles(), 1u);
  EXPECT_EQ(J.NombreArticles(), 0u);
  EXPECT_EQ(T.NombreArticles(), 5u);
}

TEST_F(TArticlesInitiauxSites, UnSecondSiteRecoitSesDeuxTrajets) {
  Lancer();
  const uint32_t LPrincipal = S.SiteParDefaut(usTrajets);
  const uint32_t LAnnexe = S.Ajouter({0, "Annexe", 0, false});
  Lancer(true);
  EXPECT_EQ(J.NombreArticles(), 0u) << "a check-only run creates nothing";
  Lancer();
  ASSERT_EQ(J.NombreArticles(), 2u);
  EXPECT_EQ(J.GetArticle(J.TrajetDe(LPrincipal, LAnnexe)).DureeTrajet, 0);
  EXPECT_EQ(J.GetArticle(J.TrajetDe(LAnnexe, LPrincipal)).DureeTrajet, 0);
  const uint32_t LRetour = J.TrajetDe(LAnnexe, LPrincipal);
  J.Modifier(LRetour, {J.GetArticle(LRetour).Ident, LAnnexe, LPrincipal, 15});
  Lancer();
  EXPECT_EQ(J.NombreArticles(), 2u);
  EXPECT_EQ(J.GetArticle(J.TrajetDe(LAnnexe, LPrincipal)).DureeTrajet, 15) << "an existing time is kept";
}

TEST_F(TArticlesInitiauxSites, UnControleSeulNeCreeRien) {
  Lancer(true);
  EXPECT_EQ(S.NombreArticles(), 0u);
  EXPECT_EQ(T.NombreArticles(), 0u);
  EXPECT_EQ(T.FNumeroTypologieAucune, 0u);
}

TEST_F(TArticlesInitiauxSites, UneBaseAvecTypologiesNeRecoitQueAucun) {
  const uint32_t LCM = T.Ajouter({0, 1, "CM", 0});
  Lancer();
  EXPECT_EQ(NomsTypologies(), (std::vector<std::string>{"Aucun", "CM"}));
  EXPECT_TRUE(T.PeutSupprimerArticle(LCM));
}

TEST_F(TArticlesInitiauxSites, AucunRenommeResteIndelebile) {
  Lancer();
  const uint32_t LAucun = T.FNumeroTypologieAucune;
  T.Modifier(LAucun, {T.GetArticle(LAucun).Ident, 1, "Sans typologie", 0});
  int LAppels = 0;
  EXPECT_FALSE(T.SupprimerTypologie(LAucun, [&LAppels](uint32_t, TXiTypologieCours&) { return ++LAppels > 0; }));
  EXPECT_EQ(LAppels, 0);
  EXPECT_TRUE(T.Existe(LAucun));
}


// The base's establishment: found at rank 0, or created named from the configuration.
struct TArticlesInitiauxEtablissement : ::testing::Test {
  TEnvironnementEssai E{{teEtablissement}};
  TXiEtablissement& T = *E.Base().FEtablissements;

  TArticlesInitiauxEtablissement() {
    E.Base().DeclarerGestionnaireArticlesInitiaux(
        &TXiEtablissement::ClasseStatique(),
        InterfaceDe<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxEtablissement>(&T, E.Base().FConfiguration)));
  }
  void Lancer(bool AVerificationSeule = false) { E.Base().CreerArticlesInitiaux(nullptr, AVerificationSeule); }
  uint32_t Etablissement(const std::string& ANom, const std::string& ARNE, uint32_t ARang) {
    TypeEtablissement L;
    T.InitialiserArticle(L);
    L.Nom = ANom;
    L.NumeroRNE = ARNE;
    L.RangEtablissement = ARang;
    return T.Ajouter(L);
  }
};

TEST_F(TArticlesInitiauxEtablissement, UneBaseVideRecoitSonEtablissement) {
  Lancer(true);
  EXPECT_EQ(T.NombreArticles(), 0u) << "a check-only run creates nothing";
  EXPECT_EQ(T.NumeroEtablissementBase, 0u);

  E.Base().FConfiguration->SetNomEtablissementSPR("Lycée Voltaire");
  Lancer();
  ASSERT_EQ(T.NombreArticles(), 1u);
  const uint32_t LBase = T.NumeroEtablissementBase;
  EXPECT_EQ(T.GetArticle(LBase).Nom, "Lycée Voltaire");
  EXPECT_EQ(T.GetArticle(LBase).RangEtablissement, 0u);
  EXPECT_FALSE(T.PeutSupprimerArticle(LBase));
  Lancer();
  EXPECT_EQ(T.NombreArticles(), 1u);
  EXPECT_EQ(T.NumeroEtablissementBase, LBase);
}

TEST_F(TArticlesInitiauxEtablissement, LeRangZeroEstRetrouveEtLeNomParDefautSertSansConfiguration) {
  Etablissement("Annexe", "A", 2);
  const uint32_t LSiege = Etablissement("Siège", "B", 0);
  Lancer(true);
  EXPECT_EQ(T.NumeroEtablissementBase, LSiege) << "found even when only checking";
  EXPECT_EQ(T.NombreArticles(), 2u);

  TEnvironnementEssai E2({teEtablissement});
  TXiEtablissement& T2 = *E2.Base().FEtablissements;
  InterfaceDe<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxEtablissement>(&T2, E2.Base().FConfiguration))
      ->CreerArticlesInitiaux(false);
  EXPECT_EQ(T2.GetArticle(T2.NumeroEtablissementBase).Nom, TXiEtablissement::NomParDefaut());
}

}  // namespace
}  // namespace qv::essai_tables
