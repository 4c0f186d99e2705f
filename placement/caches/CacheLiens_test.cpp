// The links cache over a small planning: the rules of automatic and manual links under the
// three switches, computed whole and lazily; the reactions to the tables and parameters;
// base transactions rolled back and committed; the life of the cache beside its stored base.
#include <gtest/gtest.h>

#include <memory>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "base/serveur/MoteurPlacementBaseQV.h"
#include "placement/caches/CacheLiens.h"
#include "placement/caches/LiensEssai_test.h"

namespace qv::essai_liens {
namespace {

// Class A with TD groups a1, a2 and option ao; class B with TD group b1; an orphan TD group.
// s1 belongs to A, a1, a2, ao; s2 to A, B and b1 from week 10; part links (ao, a1) and (B, A).
struct TCacheLiensEssai : ::testing::Test {
  // The application's events outlive the base, as in the server.
  TGestionnaireInvocateursMultiples FEvenements{geiPoursuivre};
  TBaseLiens X;
  TCacheLiens* FCache = nullptr;
  uint32_t A = 0, a1 = 0, a2 = 0, ao = 0, B = 0, b1 = 0, s1 = 0, s2 = 0;
  TDateTime FEntreeB1 = KPremierLundi + 63;

  void SetUp() override {
    A = X.Classe();
    a1 = X.Partie(TD, A);
    a2 = X.Partie(TD, A);
    ao = X.Partie(Option, A);
    B = X.Classe();
    b1 = X.Partie(TD, B);
    s1 = X.Eleve();
    s2 = X.Eleve();
    for (uint32_t R : {A, a1, a2, ao}) X.Membre(s1, R);
    X.Membre(s2, A);
    X.Membre(s2, B);
    X.Membre(s2, b1, {{FEntreeB1, KFinIllimitee}});
    X.LienPartie(ao, a1);
    X.LienPartie(B, A);
    FCache = Creer<TCacheLiens>(&X.E.B(), X.T, &FEvenements, nullptr);
  }
  TXiLiensCalcules& L() const { return FCache->Table(); }
  void Configurer(bool AGestionParEleves, bool AAutresClasses, bool ALiensSelonEleves) {
    TypeRessource LA = X.T.Table<TXiRessource>()->GetArticle(A);
    LA.LiensSelonEleves = ALiensSelonEleves;
    X.T.Table<TXiRessource>()->Modifier(A, LA);
    X.T.FParametresConfiguration->SetGestionParEleves(AGestionParEleves);
    X.T.FParametresConfiguration->SetLienSelonElevesAutresClasses(AAutresClasses);
  }
};

TEST_F(TCacheLiensEssai, LeCacheSeRetrouveDansLaBase) {
  EXPECT_EQ(&TCacheLiens::Instance(X.T), FCache);
  // Nothing is computed at creation.
  EXPECT_EQ(L().NombreArticles(), 0u);
  EXPECT_TRUE(L().RessourcesAJour().IsEmpty());
}

// Every rule of 18.123 under the eight settings, with the whole computation and lazily.
TEST_F(TCacheLiensEssai, ReglesDesLiensSelonLesReglages) {
  for (int LReglages = 0; LReglages < 8; ++LReglages)
    for (bool LEntier : {true, false}) {
      const bool GPE = LReglages & 1, AC = LReglages & 2, LS = LReglages & 4;
      SCOPED_TRACE(::testing::Message() << "GESTELEVES " << GPE << " LIENSAUTRESCLASSES " << AC << " LiensSelonEleves " << LS
                                        << (LEntier ? " entier" : " paresseux"));
      Configurer(GPE, AC, LS);
      if (LEntier) {
        FCache->ActualiserTout();
      } else {
        // From an empty table: every link is made when a question names its resources.
        L().Vider();
        for (uint32_t R : X.T.Table<TXiRessource>()->Numeros()) FCache->ActualiserPourLaRessource(R);
      }
      struct TypeCas {
        uint32_t R1, R2;
        bool Auto, Manuel;
      };
      const TypeCas KCas[] = {
          {A, a1, false, false},          // a class never with its own TD groups
          {a1, a2, GPE && LS, false},     // two TD groups of one class: by the class's rule
          {A, b1, GPE && AC, false},      // a class and a TD group of another class
          {A, B, GPE && AC, GPE},         // two classes; the manual link only with students managed
          {ao, a1, false, true},          // an option never linked automatically, manually yes
          {a1, ao, false, true},          // either order
          {a2, b1, false, false},         // no student in common
      };
      for (const TypeCas& C : KCas) {
        SCOPED_TRACE(::testing::Message() << C.R1 << "-" << C.R2);
        EXPECT_EQ(FCache->IlExisteUnLienAutoEntreLesRessources(C.R1, C.R2), C.Auto);
        EXPECT_EQ(FCache->IlExisteUnLienManuelEntreLesRessources(C.R1, C.R2), C.Manuel);
        EXPECT_EQ(FCache->LesRessourcesSuivantesSontLiees(C.R2, C.R1), C.Auto || C.Manuel);
      }
      // The automatic link of A and b1 holds from the day s2 joined b1.
      if (GPE && AC) {
        const TIntervalDatetimeDynArray LDates = FCache->DatesValiditeDuLienAuto(b1, A);
        ASSERT_EQ(LDates.size(), 1u);
        EXPECT_EQ(LDates[0].DateDebut, FEntreeB1);
      }
      // The pair (B, A) is stored (A, B); made whole it carries the unlimited interval,
      // lazily the year's.
      if (GPE) {
        TypeLienCalcule LLien;
        ASSERT_TRUE(FCache->TryGetLienCalcule(L().NumeroLien(B, A, false), LLien));
        EXPECT_EQ(LLien.NumeroRessource1, A);
        EXPECT_EQ(LLien.NumeroRessource2, B);
        const TIntervalDatetimeDynArray LAttendu =
            LEntier ? TIntervalDatetimeDynArray{{KDebutIllimite, KFinIllimitee}} : X.Annee();
        EXPECT_EQ(LLien.IntervallesDates, LAttendu);
        EXPECT_EQ(FCache->GetIntervallesPartiesLiees(A, B), LAttendu);
      }
    }
}

TEST_F(TCacheLiensEssai, RessourcesLieesSelonLeDiplome) {
  Configurer(true, true, true);
  FCache->ActualiserTout();
  EXPECT_EQ(FCache->ListeRessourcesLieesDeRessourceNumero(A, false, false), (std::vector<uint32_t>{B, b1}));
  EXPECT_EQ(FCache->ListeRessourcesLieesDeRessourceNumero(a1, true, false), (std::vector<uint32_t>{a2, ao}));
  EXPECT_EQ(FCache->ListeRessourcesLieesDeRessourceNumero(a1, false, true), (std::vector<uint32_t>{}));
  EXPECT_EQ(FCache->ListeRessourcesLieesDeRessourceNumero(A, true, true), (std::vector<uint32_t>{}));
  // A joined to B by both links is listed once per link; before s2 joins b1, b1 is not.
  const TypeIntervalDateTime LAvant{KPremierLundi, FEntreeB1 - 1};
  const TypeCardinalArrayOfTIntervalDynArray LListe =
      FCache->ListeRessourcesIntervallesDatesLiensDeRessource(A, TIntervalles(&LAvant, 1), false, false);
  ASSERT_EQ(LListe.size(), 2u);
  EXPECT_EQ(LListe[0].Numero, B);
  EXPECT_EQ(LListe[1].Numero, B);
  EXPECT_EQ(LListe[0].Intervals, (TIntervalDatetimeDynArray{LAvant}));
  EXPECT_EQ(FCache->NumerosArticlesLiensAutos().size(), 3u);  // a1-a2, A-B, A-b1
  EXPECT_EQ(FCache->NumerosArticlesLiensCalcules().size(), 5u);
  EXPECT_EQ(FCache->NumerosArticlesLiensCalculesDeRessourceNumero(std::vector<uint32_t>{a1}, true).size(), 1u);
  EXPECT_EQ(FCache->NumerosArticlesLiensCalculesDeRessourceNumero(std::vector<uint32_t>{a1}, false).size(), 2u);
  TypeLienCalcule LVide{1, 1, {}, true};
  EXPECT_FALSE(FCache->TryGetLienCalcule(999, LVide));
  EXPECT_EQ(LVide, TypeLienCalcule{});
}

TEST_F(TCacheLiensEssai, InvaliderUneRessourceNeCalculeRienEtMarqueSesLiees) {
  Configurer(true, true, true);
  FCache->ActualiserTout();
  const std::string LAvant = TexteLiens(L(), L().Numeros());
  FCache->ActualiserPourLaRessource(A);
  // Nothing computed; A and the ends of its links (a1's class partners are not A's links).
  EXPECT_EQ(TexteLiens(L(), L().Numeros()), LAvant);
  for (uint32_t R : {A, B, b1}) EXPECT_FALSE(L().RessourcesAJour().Contains(R)) << R;
  for (uint32_t R : {a1, a2, ao}) EXPECT_TRUE(L().RessourcesAJour().Contains(R)) << R;
  EXPECT_TRUE(FCache->IlExisteUnLienAutoEntreLesRessources(A, B));
  EXPECT_TRUE(L().RessourcesAJour().Contains(A));
  EXPECT_TRUE(L().RessourcesAJour().Contains(B));
}

TEST_F(TCacheLiensEssai, LesUtilitairesDeLaBaseInvalidentParLeMoteur) {
  FCache->ActualiserTout();
  MoteurPlacement(X.T)->ActualiserLiensPourLaRessource(A);
  EXPECT_FALSE(L().RessourcesAJour().Contains(A));
  EXPECT_TRUE(L().RessourcesAJour().Contains(a1));
}

TEST_F(TCacheLiensEssai, UnNouvelEleveInvalideToutesSesRessources) {
  Configurer(true, true, false);
  FCache->ActualiserTout();
  EXPECT_FALSE(FCache->IlExisteUnLienAutoEntreLesRessources(a2, b1));
  X.Membre(s1, b1);
  for (uint32_t R : {A, a1, a2, ao, b1}) EXPECT_FALSE(L().RessourcesAJour().Contains(R)) << R;
  EXPECT_TRUE(FCache->IlExisteUnLienAutoEntreLesRessources(a2, b1));
}

TEST_F(TCacheLiensEssai, LienPartieSupprimePuisRemis) {
  FCache->ActualiserPourLaRessource(a1);
  EXPECT_EQ(FCache->GetIntervallesPartiesLiees(a1, ao), X.Annee());
  TXiLiensPartie& LParties = *X.T.Table<TXiLiensPartie>();
  const uint32_t N = LParties.ChercherLien(ao, a1);
  ASSERT_TRUE(LParties.Supprimer(std::vector<uint32_t>{N}));
  // Gone at once, before any question.
  EXPECT_EQ(L().NumeroLien(a1, ao, false), 0u);
  X.LienPartie(a1, ao);
  TypeLienCalcule LLien;
  ASSERT_TRUE(L().LireLien(L().NumeroLien(a1, ao, false), LLien));
  EXPECT_EQ(LLien.IntervallesDates, (TIntervalDatetimeDynArray{{KDebutIllimite, KFinIllimitee}}));
}

TEST_F(TCacheLiensEssai, LienPartieEnDoubleNeDonneQuUnLienManuel) {
  X.LienPartie(a1, ao);
  EXPECT_NO_THROW(FCache->ActualiserTout());
  EXPECT_EQ(FCache->NumerosArticlesLiensCalculesDeRessourceNumero(std::vector<uint32_t>{ao}, false).size(), 1u);
  // The key is unique again: a second manual link of the pair is refused.
  EXPECT_EQ(L().Ajouter(TypeLienCalcule{a1, ao, {}, false}), 0u);
}

TEST_F(TCacheLiensEssai, SupprimerUneRessourceRetireSesLiens) {
  Configurer(true, true, false);
  FCache->ActualiserTout();
  ASSERT_NE(L().NumeroLien(A, B, false), 0u);
  ASSERT_NE(L().NumeroLien(A, B, true), 0u);
  // The deletion as the stored table announces it, then the article goes (whatever refers to it).
  TXiRessource& LRessources = *X.T.Table<TXiRessource>();
  X.T.Publisher().NotifierOperation(&LRessources, KAvantSuppression, std::vector<uint32_t>{B}, {});
  EXPECT_EQ(FCache->NumerosArticlesLiensCalculesDeRessourceNumero(std::vector<uint32_t>{}, false).size(), 0u);
  EXPECT_TRUE(L().LiensDeRessource(B).empty());
  LRessources.TCustomXi::SupprimerArticles(std::vector<uint32_t>{B});
  const std::string LAvant = TexteLiens(L(), L().Numeros());
  // No longer a resource: a question on it computes nothing.
  EXPECT_FALSE(FCache->IlExisteUnLienAutoEntreLesRessources(B, B));
  EXPECT_EQ(TexteLiens(L(), L().Numeros()), LAvant);
  EXPECT_FALSE(L().RessourcesAJour().Contains(B));
}

TEST_F(TCacheLiensEssai, ParametresEtModeExclusifRecalculentTout) {
  Configurer(true, true, true);
  FCache->ActualiserTout();
  ASSERT_TRUE(FCache->IlExisteUnLienAutoEntreLesRessources(A, B));
  X.T.FParametresConfiguration->SetGestionParEleves(false);
  // Recomputed at once: no automatic link, no manual link across classes.
  EXPECT_EQ(L().NumeroLien(A, B, true), 0u);
  EXPECT_EQ(L().NumeroLien(A, B, false), 0u);
  EXPECT_NE(L().NumeroLien(a1, ao, false), 0u);
  X.T.FParametresConfiguration->SetGestionParEleves(true);
  EXPECT_NE(L().NumeroLien(A, B, true), 0u);
  X.T.FParametresTemps->SetPremierLundiDeLAnnee(KPremierLundi + 7);
  EXPECT_EQ(L().RessourcesAJour().Count(), 6);
  L().Vider();
  InvocateurChangementModeExclusif(FEvenements)->Invocateur()(true, GAV_Indefini, false, AE_ChangementManuelMode, TGUID{}, 0);
  EXPECT_NE(L().NumeroLien(A, B, true), 0u);
}

TEST_F(TCacheLiensEssai, TransactionAnnuleeOuValidee) {
  Configurer(true, true, true);
  FCache->ActualiserTout();
  FCache->ActualiserPourLaRessource(a2);
  const std::string LLiens = TexteLiens(L(), L().Numeros());
  const std::vector<uint32_t> LAJour = L().RessourcesAJour().Items();
  const uint32_t s3 = X.Eleve();
  {
    SCOPED_TRACE("un niveau annulé");
    TRef<ITransactionBase> T = X.E.B().DebuterTransaction(false);
    X.Membre(s3, a2);
    X.Membre(s3, b1);
    EXPECT_TRUE(FCache->IlExisteUnLienAutoEntreLesRessources(a2, b1));
    T->Rollback();
    EXPECT_EQ(TexteLiens(L(), L().Numeros()), LLiens);
    EXPECT_EQ(L().RessourcesAJour().Items(), LAJour);
  }
  {
    SCOPED_TRACE("niveaux imbriqués annulés");
    TRef<ITransactionBase> T = X.E.B().DebuterTransaction(false);
    X.Membre(s3, a2);
    TRef<ITransactionBase> U = X.E.B().DebuterTransaction(false);
    X.Membre(s3, b1);
    EXPECT_TRUE(FCache->IlExisteUnLienAutoEntreLesRessources(a2, b1));
    U->Commit();
    FCache->NumerosArticlesLiensCalcules();
    T->Rollback();
    EXPECT_EQ(TexteLiens(L(), L().Numeros()), LLiens);
    EXPECT_EQ(L().RessourcesAJour().Items(), LAJour);
  }
  {
    SCOPED_TRACE("validé");
    TRef<ITransactionBase> T = X.E.B().DebuterTransaction(false);
    X.Membre(s3, a2);
    X.Membre(s3, b1);
    T->Commit();
    const std::string LParesseux = TexteLiens(L(), FCache->NumerosArticlesLiensCalcules());
    FCache->ActualiserTout();
    EXPECT_EQ(LParesseux, TexteLiens(L(), L().Numeros()));
    EXPECT_NE(LParesseux, LLiens);
  }
}

TEST(CacheLiensVie, UnCacheLibereAvantSaBaseStockeeNEstPlusAppele) {
  TGestionnaireInvocateursMultiples LEvenements{geiPoursuivre};
  TBaseLiens X;
  const uint32_t A = X.Classe(), a1 = X.Partie(TD, A), s = X.Eleve();
  Creer<TCacheLiens>(&X.E.B(), X.T, &LEvenements, nullptr);
  X.T.DeEnregistrerObjet(typeid(TCacheLiens), true);
  // Every source of the freed cache's reactions speaks again: none may reach it.
  X.Membre(s, a1);
  X.LienPartie(A, a1);
  X.T.FParametresConfiguration->SetGestionParEleves(false);
  InvocateurChangementModeExclusif(LEvenements)->Invocateur()(true, GAV_Indefini, false, AE_ChangementManuelMode, TGUID{}, 0);
  TRef<ITransactionBase> T = X.E.B().DebuterTransaction(false);
  T->Rollback();
  X.E.FBase.reset();
  SUCCEED();
}

}  // namespace
}  // namespace qv::essai_liens
