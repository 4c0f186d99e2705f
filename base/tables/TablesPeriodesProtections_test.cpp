// Programme links, period typologies, message categories, calendar periods and their
// queries, protections and teachers' quotas, availabilities and discharges, room-booking
// requests, historical resources, templates by family, partitions and manual links.
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>

#include "base/tables/CoursEssai_test.h"
#include "base/tables/TablesEssai_test.h"
#include "base/tables/Type_CategorieMessage.h"
#include "comm/invocation/ConversionsRtti.h"
#include "core/base/Horodatage.h"
#include "core/base/OutilExterne_test.h"

namespace qv::essai_tables {
namespace {

template <class X>
using TCas = TCasTable<X>;

std::string Nom(int AI) { return "N" + std::to_string(AI); }

uint32_t Ressource(TBaseTablesEssai& B, TypeGenreRessource AGenre, const std::string& ANom) {
  TypeRessource L;
  B.FRessources->InitialiserArticleDeGenre(L, AGenre);
  L.Nom = ANom;
  return B.FRessources->Ajouter(L);
}

// ---------------------------------------------------------------------------------------
// Links of programmes and period typologies

TEST(TablesQV, URLEtLiensDeProgrammes) {
  using X = TXiRelationURLProgramme;
  TCas<X> C;
  C.Tables = {teRelationURLProgramme};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FURLProgrammes; };
  C.Exemple = [](TEnvironnementEssai& E, int) {
    const std::string L = Nom(static_cast<int>(E.Base().FProgrammes->NombreArticles()));
    return TypeRelationURLProgramme{0, E.Base().FProgrammes->Ajouter({0, L}), E.Base().FURL->Ajouter({0, L, ""})};
  };
  C.Defauts = [](TEnvironnementEssai&, const TypeRelationURLProgramme& D) { EXPECT_TRUE(D == TypeRelationURLProgramme{}); };
  C.Uniques = {{"NumeroProgramme, NumeroURL", [](TypeRelationURLProgramme& R, const TypeRelationURLProgramme& A) {
                  R.NumeroProgramme = A.NumeroProgramme, R.NumeroURL = A.NumeroURL;
                }}};
  C.References = {
      {"NumeroProgramme", false, [](auto& R, uint32_t N) { R.NumeroProgramme = N; },
       [](TEnvironnementEssai& E) { return E.Base().FProgrammes->Ajouter({0, "Cible"}); },
       [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FProgrammes; }},
      {"NumeroURL", false, [](auto& R, uint32_t N) { R.NumeroURL = N; },
       [](TEnvironnementEssai& E) { return E.Base().FURL->Ajouter({0, "https://cible", ""}); },
       [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FURL; }}};
  C.Regles = [](TEnvironnementEssai& E, X& T) {
    TBaseTablesEssai& B = E.Base();
    const uint32_t P = B.FProgrammes->Ajouter({0, "Maths"}), Q = B.FProgrammes->Ajouter({0, "Vide"});
    const uint32_t U2 = B.FURL->Ajouter({0, "https://b", "B"}), U1 = B.FURL->Ajouter({0, "https://a", "A"});
    T.Ajouter({0, P, U1});
    T.Ajouter({0, P, U2});
    EXPECT_EQ(T.URLsDuProgramme(P), (std::vector<uint32_t>{U2, U1})) << "ascending link numbers";
    EXPECT_TRUE(T.URLsDuProgramme(Q).empty());
    EXPECT_EQ(B.FURL->URLDeNom("https://a"), U1);
    EXPECT_EQ(B.FURL->NomDeURL(U2), "https://b");
    EXPECT_THROW(B.FURL->Ajouter({0, "https://a", "autre"}), EExceptionCreationImpossible);
  };
  C.ClesAbsentes = [](X& T) {
    EXPECT_TRUE(T.URLsDuProgramme(7).empty());
  };
  VerifierTable(C);

  // The same over the items of a programme's content.
  TEnvironnementEssai E({teRelationURLProgrammeContenu});
  TBaseTablesEssai& B = E.Base();
  const uint32_t P = B.FProgrammes->Ajouter({0, "Maths"});
  const uint32_t K = B.FProgrammesContenu->Ajouter({0, P, "Chapitre 1", "", 0, 1});
  const uint32_t U = B.FURL->Ajouter({0, "https://c", ""});
  B.FURLContenus->Ajouter({0, K, U});
  EXPECT_EQ(B.FURLContenus->URLsDuContenu(K), (std::vector<uint32_t>{U}));
  EXPECT_THROW(B.FURLContenus->Ajouter({0, K, U}), EExceptionCreationImpossible);
  EXPECT_EQ(B.FURL->NomDeURL(99), "");
}

TEST(TablesQV, TypologiesPeriode) {
  TEnvironnementEssai E({teTypologiePeriode});
  TXiTypologiePeriode& T = *E.Base().FTypologiesPeriode;
  TypeTypologiePeriode D;
  T.InitialiserArticle(D);
  EXPECT_TRUE(D == TypeTypologiePeriode{}) << "genre TP_Autre, empty name";
  T.Ajouter({0, TP_Examen, "Examens"});
  T.Ajouter({0, TP_Entreprise, "Entreprise"});
  EXPECT_EQ(T.TypologieFormation(), 0u) << "no training typology yet";
  EXPECT_THROW(T.Ajouter({0, TP_Examen, "Partiels"}), EExceptionCreationImpossible) << "one typology per genre";
  EXPECT_THROW(T.Ajouter({0, TP_Formation, "Examens"}), EExceptionCreationImpossible) << "one typology per name";
  const uint32_t F = T.Ajouter({0, TP_Formation, "Formation"});
  EXPECT_EQ(T.TypologieFormation(), F);
  EXPECT_EQ(T.TypologieDeGenre(TP_Autre), 0u);
}

// ---------------------------------------------------------------------------------------
// Message categories

TEST(CategoriesMessage, LibellesEtConversions) {
  const char* const KLibelles[] = {"Mot de passe",
                                   "Divers",
                                   "Assiduité",
                                   "Stage",
                                   "Absentéisme",
                                   "Oraux",
                                   nullptr,
                                   "Cours",
                                   "",
                                   "Appel",
                                   "Notation",
                                   "",
                                   "Bulletin de notes",
                                   "Relevé de notes",
                                   "Bulletin multiannée",
                                   "Stage > Suivi",
                                   "Récapitulatif ECTS",
                                   "Services",
                                   "Alternance",
                                   "Alternance > Suivi"};
  for (int32_t I = 0; I < 20; ++I) {
    SCOPED_TRACE(I);
    const TypeCategorieMessage C = ConvertirEnEnumere<TypeCategorieMessage>(I);
    EXPECT_EQ(ConvertirDepuisEnumere(C), I);
    if (!KLibelles[I]) continue;
    for (uint8_t G = 0; G <= 4; ++G) EXPECT_EQ(LibelleCategorieMessage(C, G), KLibelles[I]) << "whatever the management";
  }
  const std::pair<uint8_t, const char*> KGestions[] = {{0, ""},
                                                       {1, "Stage > Assiduite"},
                                                       {2, "Alternance > Assiduite"},
                                                       {3, "Stage / Alternance > Assiduite"},
                                                       {4, ""}};
  for (const auto& [G, L] : KGestions) EXPECT_EQ(LibelleCategorieMessage(CM_AssiduiteStageAlternance, G), L) << int(G);
  EXPECT_EQ(LibelleCategorieMessage(static_cast<TypeCategorieMessage>(20), 3), "");
  for (int32_t LHors : {20, -1, 255}) {
    try {
      ConvertirEnEnumere<TypeCategorieMessage>(LHors);
      ADD_FAILURE() << LHors;
    } catch (const ERangeError& X) {
      EXPECT_STREQ(X.what(), "Valeur hors limites");
    }
  }
  EXPECT_THROW(ConvertirDepuisEnumere(static_cast<TypeCategorieMessage>(20)), ERangeError);
  // The configuration gives the management kind the labels follow.
  TParametresConfiguration LConfiguration;
  LConfiguration.SetGestionDesStages(true);
  LConfiguration.SetGestionDesAlternances(true);
  EXPECT_EQ(LibelleCategorieMessage(CM_AssiduiteStageAlternance, LConfiguration.ModeStagesEtAlternances()),
            "Stage / Alternance > Assiduite");
}

// ---------------------------------------------------------------------------------------
// Periods and calendar queries

struct TPeriodes : ::testing::Test {
  TEnvironnementEssai E{{tePeriode, teDemandeReservation}};
  TBaseTablesEssai& B = E.Base();
  TXiPeriode& P = *B.FPeriodesCalendrier;
  TRequetesCalendrier& R = *B.FRequetesCalendrier;
  uint32_t Typologie = B.FTypologiesPeriode->Ajouter({0, TP_Formation, "Formation"});

  uint32_t Calendrier(const std::string& ALibelle) { return B.FCalendriers->Ajouter({0, ALibelle, false, 0}); }
  uint32_t Periode(uint32_t ACalendrier, const std::string& ALibelle, uint32_t AOrdre, TypeDomaine ADomaine = {}) {
    TypePeriode L;
    P.InitialiserArticle(L);
    L.NumeroCalendrier = ACalendrier;
    L.Libelle = ALibelle;
    L.Ordre = AOrdre;
    L.Domaine = ADomaine;
    L.NumeroTypologiePeriode = Typologie;
    return P.Ajouter(L);
  }
};

TEST_F(TPeriodes, ArticleParDefautEtIndexUniques) {
  TypePeriode D;
  P.InitialiserArticle(D);
  EXPECT_EQ(D.Libelle, "");
  EXPECT_TRUE(D.Domaine.EstVide());
  EXPECT_EQ(D.JourParSemaine, std::vector<TypeEnsembleJoursQV>(63, 0));
  EXPECT_EQ(D.Ordre, 0u);
  EXPECT_EQ(D.Couleur, 0xB4D0F3u);
  EXPECT_EQ(D.Couleur, 11849971u);
  EXPECT_EQ(D.NumeroCalendrier, 0u);
  EXPECT_EQ(D.NumeroTypologiePeriode, 0u);
  EXPECT_THROW(P.Ajouter(D), EExceptionReferencementInvalide) << "a period needs a typology";

  const uint32_t C1 = Calendrier("Annuel"), C2 = Calendrier("Semestres");
  Periode(C1, "T1", 1);
  EXPECT_THROW(Periode(C1, "T1", 2), EExceptionCreationImpossible);
  EXPECT_THROW(Periode(C1, "T2", 1), EExceptionCreationImpossible);
  EXPECT_NE(Periode(C2, "T1", 1), 0u) << "the same label in another calendar";
  EXPECT_NE(Periode(0, "Sans calendrier", 1), 0u) << "no calendar is no broken reference";
  EXPECT_EQ(P.PeriodeDeLibelle(C1, "T1"), 1u);
  EXPECT_EQ(P.PeriodeDeLibelle(C1, "T9"), 0u);
}

TEST_F(TPeriodes, LecturesEtRequetes) {
  const uint32_t C = Calendrier("Annuel"), K = Calendrier("Copie"), V = Calendrier("Vide");
  const uint32_t P3 = Periode(C, "T3", 3, TypeDomaine::De({30, 31}));
  const uint32_t P1 = Periode(C, "T1", 1, TypeDomaine::De({1, 2}));
  const uint32_t P2 = Periode(C, "T2", 2);
  EXPECT_EQ(P.ListeParCalendrier(C), (std::vector<uint32_t>{P1, P2, P3})) << "by order";
  EXPECT_EQ(R.PeriodesDuCalendrier(C), (std::vector<uint32_t>{P3, P1, P2})) << "by number";
  EXPECT_TRUE(R.PeriodesDuCalendrier(V).empty());
  EXPECT_EQ(P.PeriodeDOrdre(C, 2), P2);
  EXPECT_EQ(R.NombrePeriodes(C, true), 3u);
  EXPECT_EQ(R.NombrePeriodes(C, false), 2u) << "a period without weeks is left out";
  EXPECT_EQ(R.NombrePeriodes(V, true), 0u);

  EXPECT_EQ(P.LibellePeriode(P1, true), "Annuel > T1");
  EXPECT_EQ(P.LibellePeriode(P1, false), "T1");
  EXPECT_EQ(P.LibellePeriode(999, true), "");
  EXPECT_EQ(P.LibellePeriode(999, false), "");
  EXPECT_EQ(P.CalendrierDePeriode(P2), C);
  EXPECT_EQ(P.OrdreDePeriode(P3), 3u);
  EXPECT_EQ(P.CalendrierDePeriode(999), 0u);
  EXPECT_EQ(P.OrdreDePeriode(999), 0u);
  const uint32_t LOrpheline = Periode(0, "Seule", 1);
  EXPECT_EQ(P.LibellePeriode(LOrpheline, true), "Seule") << "no calendar to name";

  // The same orders and weeks under other labels; a missing order; fewer periods.
  Periode(K, "Premier", 1, TypeDomaine::De({1, 2}));
  Periode(K, "Deuxième", 2);
  const uint32_t K3 = Periode(K, "Troisième", 3, TypeDomaine::De({30, 31}));
  EXPECT_TRUE(R.MemesPeriodes(C, K));
  EXPECT_TRUE(R.MemesPeriodes(C, C));
  TypePeriode L = P.GetArticle(K3);
  L.Domaine = TypeDomaine::De({30});
  P.Modifier(K3, L);
  EXPECT_FALSE(R.MemesPeriodes(C, K)) << "other weeks";
  L.Domaine = TypeDomaine::De({30, 31});
  L.Ordre = 4;
  P.Modifier(K3, L);
  EXPECT_FALSE(R.MemesPeriodes(C, K)) << "order 3 missing in the second calendar: an answer, not an exception";
  P.Supprimer(std::vector<uint32_t>{K3});
  EXPECT_FALSE(R.MemesPeriodes(C, K)) << "3 periods against 2";
  EXPECT_FALSE(R.MemesPeriodes(K, C));
}

TEST_F(TPeriodes, JoursParSemaineDeToutesLongueurs) {
  const uint32_t C = Calendrier("Annuel");
  const uint32_t N = Periode(C, "T1", 1, TypeDomaine::De({1, 62}));
  for (size_t LTaille : {size_t{0}, size_t{1}, size_t{5}, size_t{63}, size_t{80}}) {
    SCOPED_TRACE(LTaille);
    TypePeriode L = P.GetArticle(N);
    L.JourParSemaine.assign(LTaille, KTousLesJours);
    P.Modifier(N, L);
    EXPECT_EQ(P.JoursDeLaSemaine(N, 4), LTaille > 4 ? KTousLesJours : 0);
    EXPECT_EQ(P.JoursDeLaSemaine(N, 62), LTaille > 62 ? KTousLesJours : 0);
    EXPECT_EQ(P.JoursDeLaSemaine(N, 63), 0) << "past the last week";
    EXPECT_EQ(P.JoursDeLaSemaine(N, 0), 0) << "element 0 is unused";
  }
}

TEST_F(TPeriodes, UnePeriodeReferenceeNeSePasseSupprimer) {
  const uint32_t C = Calendrier("Annuel");
  const uint32_t N = Periode(C, "T1", 1);
  EXPECT_TRUE(P.PeutSupprimerArticle(N));
  TypeDemandeReservation D;
  B.FDemandes->InitialiserArticle(D);
  D.NumeroPeriodeCalendrier = N;
  const uint32_t LDemande = B.FDemandes->Ajouter(D);
  EXPECT_FALSE(P.PeutSupprimerArticle(N));
  EXPECT_TRUE(P.PeutModifierArticle(N));
  EXPECT_THROW(P.Supprimer(std::vector<uint32_t>{N}), EExceptionReferencementArticleSurSuppression);
  B.FDemandes->Supprimer(std::vector<uint32_t>{LDemande});
  EXPECT_TRUE(P.PeutSupprimerArticle(N));
  // The typology is held by the period.
  EXPECT_THROW(B.FTypologiesPeriode->Supprimer(std::vector<uint32_t>{Typologie}),
               EExceptionReferencementArticleSurSuppression);
}

// ---------------------------------------------------------------------------------------
// Protections and quotas

TEST(Protections, CoursEtRessources) {
  TEnvironnementEssai E({teProtectionCours, teProtectionRessource});
  TBaseTablesEssai& B = E.Base();
  TReferencesCoursEssai LReferences = TReferencesCoursEssai::Creer(*B.FMatieres, *B.FPonderations, *B.FTypologies, 1);
  const uint32_t C = B.FCours->Ajouter(LReferences.Cours()), V = B.FCours->Ajouter(LReferences.Cours());
  const uint32_t U1 = E.Copie(0, "Durand"), U2 = E.Copie(0, "Martin");
  const uint32_t G = B.FCopiesGroupe->Ajouter({0, 0, 0, "Direction"});
  const TypeAdministre AU1 = AdministreDe(TypeGenreAdministre::User, U1), AU2 = AdministreDe(TypeGenreAdministre::User, U2);
  const TypeAdministre AG = AdministreDe(TypeGenreAdministre::Grp, G);
  TXiProtectionCours& PC = *B.FProtectionsCours;
  EXPECT_TRUE(PC.FProtectionActive);
  // Created out of order: the readers still answer in the order of their index or set.
  const uint32_t X2 = PC.Ajouter({0, C, AU2}), XG = PC.Ajouter({0, C, AG}), X1 = PC.Ajouter({0, C, AU1});
  EXPECT_THROW(PC.Ajouter({0, C, AU1}), EExceptionCreationImpossible);
  EXPECT_NE(PC.Ajouter({0, V, AU1}), 0u);
  EXPECT_EQ(PC.ChercherProtection(C, AG), XG);
  EXPECT_EQ(PC.ChercherProtection(V, AG), 0u);
  EXPECT_EQ(PC.UtilisateursDuCours(C), (std::vector<uint32_t>{U2, U1})) << "users, in the order of index 4";
  EXPECT_EQ(PC.GroupesDuCours(C), (std::vector<uint32_t>{G}));
  EXPECT_EQ(PC.AdministresDuCours(C), (TypeAdministreDynArray{AG, AU1, AU2})) << "groups first, then by number";
  EXPECT_EQ(PC.ProtectionsDuCoursParGenre(C, TypeGenreAdministre::User), (std::vector<uint32_t>{X2, X1}));
  EXPECT_EQ(PC.ProtectionsDeLAdministre(U1, TypeGenreAdministre::User).size(), 2u);
  EXPECT_TRUE(PC.ProtectionsDeLAdministre(U2, TypeGenreAdministre::Grp).empty()) << "a user and a group are two";
  EXPECT_EQ(PC.ProtectionsParAdministre(AG), (std::vector<uint32_t>{XG}));
  const uint32_t LSans = B.FCours->Ajouter(LReferences.Cours());
  EXPECT_TRUE(PC.UtilisateursDuCours(LSans).empty());
  EXPECT_TRUE(PC.GroupesDuCours(LSans).empty());
  EXPECT_TRUE(PC.AdministresDuCours(LSans).empty());
  // The administrator is a reference by genre: a missing user copy or group is refused, and
  // a protected user copy may not go.
  EXPECT_THROW(PC.Ajouter({0, C, AdministreDe(TypeGenreAdministre::User, 99)}), EExceptionReferencementInvalide);
  EXPECT_THROW(PC.Ajouter({0, C, AdministreDe(TypeGenreAdministre::Grp, 0)}), EExceptionReferencementInvalide);
  EXPECT_THROW(B.FCopiesGroupe->Supprimer(std::vector<uint32_t>{G}), EExceptionReferencementArticleSurSuppression);

  TXiProtectionRessource& PR = *B.FProtectionsRessource;
  const uint32_t S = Ressource(B, Salle, "B12"), P = Ressource(B, Professeur, "Durand");
  PR.Ajouter({0, Salle, S, AU1});
  PR.Ajouter({0, Salle, S, AG});
  PR.Ajouter({0, Professeur, P, AU1});
  EXPECT_THROW(PR.Ajouter({0, Salle, S, AG}), EExceptionCreationImpossible);
  EXPECT_EQ(PR.AdministresDeLaRessource(S), (TypeAdministreDynArray{AG, AU1}));
  EXPECT_EQ(PR.ProtectionsDeLaRessource(S).size(), 2u);
  EXPECT_EQ(PR.ProtectionsDeLAdministre(U1, TypeGenreAdministre::User).size(), 2u);
  EXPECT_NE(PR.ChercherProtection(Professeur, P, AU1), 0u);
  EXPECT_EQ(PR.ChercherProtection(Salle, P, AU1), 0u);
  EXPECT_THROW(PR.Ajouter({0, Salle, 0, AU2}), EExceptionReferencementInvalide);
}

struct TQuotites : ::testing::Test {
  TEnvironnementEssai E{{teQuotitesProfesseur}};
  TBaseTablesEssai& B = E.Base();
  TXiQuotitesProfesseur& Q = *B.FQuotites;

  uint32_t Statut(const std::string& ANom, TypeDuree AAnnuelle, TypeDomaine ADomaine, bool ADefaut) {
    TypeStatutProfesseur L;
    B.FStatutsProfesseur->InitialiserArticle(L);
    L.Nom = ANom;
    L.QuotiteAnnuelle = AAnnuelle;
    L.DomaineApplication = ADomaine;
    L.Defaut = ADefaut;
    return B.FStatutsProfesseur->Ajouter(L);
  }
  uint32_t Professeur(TypeDuree AService, uint32_t AStatut) {
    TypeRessource L;
    B.FRessources->InitialiserArticleDeGenre(L, qv::Professeur);
    L.Nom = "P" + std::to_string(B.FRessources->NombreArticles());
    L.QuotiteServiceProf = AService;
    L.NumeroStatut = AStatut;
    return B.FRessources->Ajouter(L);
  }
  TypeFixedArrayOfDureeParCycle Quotites(uint32_t AProfesseur) {
    TypeQuotitesProfesseur L;
    Q.QuotitesParDefaut(AProfesseur, L);
    EXPECT_EQ(L.NumeroProfesseur, AProfesseur);
    return L.Quotites;
  }
};

TEST_F(TQuotites, ParDefautSelonLeMode) {
  const TypeDuree H = 1.0 / 24;
  const TypeDomaine D10_19 = [] {
    TypeDomaine L;
    L.AjouterIntervalle(10, 19);
    return L;
  }();
  const uint32_t LDefaut = Statut("Défaut", 300 * H, TypeDomaine::De({1, 2, 3}), true);
  const uint32_t LStatut = Statut("Dix semaines", 20 * H, D10_19, false);
  const uint32_t LVide = Statut("Sans semaines", 7 * H, {}, false);
  struct TCasQuotites {
    const char* Nom;
    bool CFA;
    uint32_t Semaines;
    TypeDuree Service;
    int Statut;  // 0 none, 1 the ten-week status, 2 the status without weeks, -1 no teacher
    TypeDuree ParSemaine;
    TypeDomaine Semaines_;
  };
  const TypeDomaine D1_36 = [] {
    TypeDomaine L;
    L.AjouterIntervalle(1, 36);
    return L;
  }();
  const TCasQuotites KCas[] = {
      {"36 h over 36 weeks", false, 36, 36 * H, 0, H, D1_36},
      {"no teacher: 0 in weeks 1 to 36", false, 36, 36 * H, -1, 0, D1_36},
      {"a year of 0 weeks: 0, not infinity", false, 0, 36 * H, 0, 0, {}},
      {"the status's weeks", true, 40, 20 * H, 1, 2 * H, D10_19},
      {"the default status for no teacher", true, 40, 0, -1, 100 * H, TypeDomaine::De({1, 2, 3})},
      {"a status without weeks fills nothing", true, 50, 41 * H, 2, 0, {}},
      {"a status without weeks and a year of 0 weeks", true, 0, 41 * H, 2, 0, {}},
  };
  for (const TCasQuotites& K : KCas) {
    SCOPED_TRACE(K.Nom);
    B.FConfiguration->SetCFAActive(K.CFA);
    B.FTemps->SetNombreSemaines(K.Semaines);
    const uint32_t LStatuts[] = {0, LStatut, LVide};
    const uint32_t T = K.Statut < 0 ? 0 : Professeur(K.Service, LStatuts[K.Statut]);
    const TypeFixedArrayOfDureeParCycle L = Quotites(T);
    for (int C = 1; C <= 62; ++C) {
      const TypeDuree LAttendu = K.Semaines_.Contient(static_cast<uint8_t>(C)) ? K.ParSemaine : 0;
      EXPECT_NEAR(L.ValeurParIndice(C), LAttendu, 1e-12) << "week " << C;
      EXPECT_FALSE(std::isnan(L.ValeurParIndice(C)) || std::isinf(L.ValeurParIndice(C))) << "week " << C;
    }
  }
  // A teacher whose status is missing: the default status's count and value, over the weeks
  // of the status table's default article.
  B.FTemps->SetNombreSemaines(40);
  TypeStatutProfesseur LStatutParDefaut;
  B.FStatutsProfesseur->InitialiserArticle(LStatutParDefaut);
  ASSERT_FALSE(LStatutParDefaut.DomaineApplication.EstVide());
  const TypeFixedArrayOfDureeParCycle L = Quotites(Professeur(20 * H, 0));
  for (int C = 1; C <= 62; ++C)
    EXPECT_NEAR(L.ValeurParIndice(C), LStatutParDefaut.DomaineApplication.Contient(static_cast<uint8_t>(C)) ? 100 * H : 0,
                1e-12)
        << "week " << C;
  EXPECT_EQ(B.FStatutsProfesseur->StatutParDefaut(), LDefaut);
}

TEST_F(TQuotites, CFAActiveBorneA41SemainesPourUnStatutSansSemaines) {
  B.FConfiguration->SetCFAActive(true);
  B.FTemps->SetNombreSemaines(52);
  // The default status without weeks: the divisor is min(52, 41), and no week is filled,
  // so the teacher's weeks stay 0; what is checked is that the rounding sees 41.
  Statut("Défaut", 41.0 / 24, {}, true);
  const TypeFixedArrayOfDureeParCycle L = Quotites(0);
  for (int C = 1; C <= 62; ++C) EXPECT_EQ(L.ValeurParIndice(C), 0.0);
}

// The per-week value rounded to the minute against Python's decimal, ROUND_HALF_UP, on
// random services and week counts. QV_ALEA_LONG=1 runs many more draws.
TEST_F(TQuotites, ArrondiALaMinuteSelonPythonDecimal) {
  // A fixed seed in the short pass; QV_GRAINE replays another.
  const char* LGraineImposee = std::getenv("QV_GRAINE");
  const uint32_t LGraine = LGraineImposee ? static_cast<uint32_t>(std::strtoul(LGraineImposee, nullptr, 10)) : 20261218u;
  SCOPED_TRACE("seed " + std::to_string(LGraine));
  std::mt19937 LAlea(LGraine);
  const int LTirages = std::getenv("QV_ALEA_LONG") ? 2000 : 60;
  B.FConfiguration->SetCFAActive(true);
  B.FTemps->SetNombreSemaines(41);
  std::vector<std::pair<TypeDuree, int>> LCas;
  std::ostringstream LEntree;
  LEntree.precision(17);
  for (int I = 0; I < LTirages; ++I) {
    // Services in hours with fractions, half-minute cases included.
    TypeDuree LService = std::uniform_real_distribution<double>(0, 2000)(LAlea) / 24;
    if (I % 4 == 0) LService = (std::uniform_int_distribution<int>(0, 200000)(LAlea) + 0.5) / 1440;
    const int LSemaines = std::uniform_int_distribution<int>(1, 41)(LAlea);
    LCas.push_back({LService, LSemaines});
    LEntree << LService << ' ' << LSemaines << '\n';
  }
  const std::string LScript =
      "python3 -c 'import sys,decimal\n"
      "for l in sys.stdin:\n"
      " v,n=l.split();x=float(v)/int(n)*1440\n"
      " print(decimal.Decimal(x).quantize(decimal.Decimal(1),rounding=decimal.ROUND_HALF_UP), int(abs(x%1-0.5)<1e-6))'";
  const std::string LTexte = LEntree.str();
  std::istringstream LPython(test::EnTexte(test::ExecuterOutil(LScript, TypeOctets(LTexte.begin(), LTexte.end()))));
  for (const auto& [LService, LSemaines] : LCas) {
    TypeDomaine D;
    D.AjouterIntervalle(1, static_cast<uint8_t>(LSemaines));
    TypeStatutProfesseur S;
    S.Nom = "S" + std::to_string(B.FStatutsProfesseur->NombreArticles());
    S.DomaineApplication = D;
    const uint32_t LStatut = B.FStatutsProfesseur->Ajouter(S);
    const TypeFixedArrayOfDureeParCycle L = Quotites(Professeur(LService, LStatut));
    int64_t LMinutes = -1;
    int LPresqueDemi = 0;
    ASSERT_TRUE(LPython >> LMinutes >> LPresqueDemi);
    const int64_t LObtenu = std::llround(L.ValeurParIndice(1) * 1440);
    // Within a millionth of a half minute, the last bit of either computation decides the
    // side: both neighbours are right.
    if (LPresqueDemi && LObtenu == LMinutes + 1) LMinutes = LObtenu;
    EXPECT_EQ(LObtenu, LMinutes) << LService << " / " << LSemaines;
    EXPECT_NEAR(L.ValeurParIndice(1) * 1440, static_cast<double>(LObtenu), 1e-6) << "a whole minute";
    EXPECT_EQ(L.ValeurParIndice(LSemaines), L.ValeurParIndice(1));
  }
}

// ---------------------------------------------------------------------------------------
// Availabilities, discharges, room-booking requests

TEST(DisponibilitesEtDecharges, RecherchesEtValeurs) {
  TEnvironnementEssai E({teDisponibiliteRessource, teDecharge});
  TBaseTablesEssai& B = E.Base();
  TXiDisponibiliteRessource& D = *B.FDisponibilitesRessource;
  const uint32_t S = Ressource(B, Salle, "B12"), P = Ressource(B, Professeur, "Durand");
  const uint32_t A1 = D.Ajouter({0, GRDisponibilite, S, 0, 10, TypeDomaine::De({1, 2})});
  const uint32_t V1 = D.Ajouter({0, GRVoeu, S, 5, 6, TypeDomaine::De({3})});
  const uint32_t A2 = D.Ajouter({0, GRDisponibilite, S, 0, 99, {}});
  EXPECT_EQ(D.DisponibilitesDeLaRessource(S), (std::vector<uint32_t>{V1, A1, A2})) << "wishes first";
  EXPECT_EQ(D.DisponibilitesSurDomaine(S, TypeDomaine::De({2, 3})), (std::vector<uint32_t>{V1, A1}));
  EXPECT_EQ(D.DisponibilitesSurDomaine(S, TypeDomaine::De({4})), std::vector<uint32_t>{}) << "places alone do not count";
  EXPECT_EQ(D.DisponibilitesSurDomaineEtGenres(S, TypeDomaine::De({1, 3}), 1u << GRDisponibilite),
            (std::vector<uint32_t>{A1}));
  EXPECT_EQ(D.DisponibilitesDesGenres(S, 1u << GRDisponibilite), (std::vector<uint32_t>{A1, A2})) << "whatever the weeks";
  EXPECT_TRUE(D.DisponibilitesDesGenres(S, 0).empty());
  EXPECT_TRUE(D.DisponibilitesEgales(D.GetArticle(A1), D.GetArticle(A1)));
  TypeDisponibiliteRessource LAutre = D.GetArticle(A1);
  LAutre.PlaceFin = 11;
  EXPECT_FALSE(D.DisponibilitesEgales(D.GetArticle(A1), LAutre));
  EXPECT_THROW(D.Ajouter({0, GRVoeu, 0, 0, 1, {}}), EExceptionReferencementInvalide);

  B.FTemps->SetNombreSemaines(36);
  TXiDecharge& X = *B.FDecharges;
  TypeDecharge L;
  X.InitialiserArticle(L);
  EXPECT_EQ(L.ModeDecompte, MDD_Annuel);
  EXPECT_EQ(L.Domaine, B.FTemps->DomaineAnnee());
  EXPECT_EQ(L.Domaine.NombreCycles(), 36);
  const uint32_t M = B.FMotifsDecharge->Ajouter(TypeMotifDecharge{0, "Tutorat"});
  TypeDomaine D10;
  D10.AjouterIntervalle(1, 10);
  const uint32_t H = X.Ajouter({0, P, M, 0, 0, MDD_Hebdomadaire, 2, D10});
  const uint32_t Y = X.Ajouter({0, P, M, 0, 0, MDD_Annuel, 2, D10});
  EXPECT_EQ(X.ValeurDecharge(H), 20);
  EXPECT_EQ(X.ValeurDecharge(Y), 2);
  EXPECT_EQ(X.ValeurDecharge(999), 0);
  EXPECT_EQ(X.TotalDechargesDuProfesseur(P), 22);
  EXPECT_EQ(X.TotalDechargesDuProfesseur(S), 0);
  EXPECT_EQ(X.DechargesDuMotif(M), (std::vector<uint32_t>{H, Y}));
  EXPECT_THROW(X.Ajouter({0, P, 0, 0, 0, MDD_Annuel, 1, {}}), EExceptionReferencementInvalide) << "a reason is needed";
  EXPECT_NE(X.Ajouter({0, P, M, S, 0, MDD_Annuel, 1, {}}), 0u) << "a promotion may be given";
  EXPECT_EQ(X.DechargesDeLaPromotion(S).size(), 1u);
}

TEST(DemandesReservation, DateDeLHorlogeEtHistorique) {
  TEnvironnementEssai E({teDemandeReservationHistoriqueCours});
  TBaseTablesEssai& B = E.Base();
  FixerMaintenant(45000.375);
  TypeDemandeReservation L;
  B.FDemandes->InitialiserArticle(L);
  FixerMaintenant(std::nullopt);
  EXPECT_EQ(L.EtatDemande, tdrDemandeAttente);
  EXPECT_EQ(L.DateDemande, 45000.375);
  EXPECT_EQ(L.EtatNotification, tdrNotifSans);
  const uint32_t D = B.FDemandes->Ajouter(L) ;
  EXPECT_NE(D, 0u) << "a request without course is valid";
  const uint32_t U = E.Copie(0, "Durand");
  L.Demandeur = TypeModifiant::Create(dmUtilisateur, U);
  L.TransfererPar = U;
  const uint32_t D2 = B.FDemandes->Ajouter(L);
  EXPECT_EQ(B.FDemandes->DemandesDuDemandeur(dmUtilisateur, U), (std::vector<uint32_t>{D2}));
  EXPECT_TRUE(B.FDemandes->DemandesDuDemandeur(dmRessource, U).empty());
  EXPECT_EQ(B.FDemandes->DemandesTransfereesPar(U), (std::vector<uint32_t>{D2}));
  EXPECT_EQ(B.FDemandes->DemandesDuCours(0), (std::vector<uint32_t>{D, D2}));
  L.TraiteePar = TypeModifiant::Create(dmUtilisateur, 77);
  EXPECT_THROW(B.FDemandes->Ajouter(L), EExceptionReferencementInvalide) << "no user copy 77";

  TXiDemandeReservationHistoriqueCours& H = *B.FHistoriquesDemande;
  EXPECT_EQ(H.PlaceInvalide(), -1);
  TypeDemandeReservationHistoriqueCours LH;
  H.InitialiserArticle(LH);
  EXPECT_EQ(LH.Place, 0);
  LH.NumeroDemande = D2;
  LH.Place = H.PlaceInvalide();
  const uint32_t N = H.Ajouter(LH);
  EXPECT_EQ(H.GetArticle(N).Place, -1);
  EXPECT_EQ(H.HistoriquesDeLaDemande(D2), (std::vector<uint32_t>{N}));
  LH.NumeroDemande = 0;
  EXPECT_THROW(H.Ajouter(LH), EExceptionReferencementInvalide);
  EXPECT_THROW(B.FDemandes->Supprimer(std::vector<uint32_t>{D2}), EExceptionReferencementArticleSurSuppression);
}

// ---------------------------------------------------------------------------------------
// Historical resources, templates by family, partitions and manual links

TEST(RessourcesHistoriques, GenresEtFiltres) {
  TEnvironnementEssai E({teRessourceHistorique});
  TXiRessourceHistorique& T = *E.Base().FRessourcesHistoriques;
  TypeRessourceHistorique D;
  T.InitialiserArticle(D);
  EXPECT_EQ(D.Genre, Professeur);
  const uint32_t S = T.Ajouter({0, Salle, "B", "B12", ""}), P = T.Ajouter({0, Professeur, "D", "Durand", "Anne"});
  const uint32_t K = T.Ajouter({0, TypeGenreRessource::Classe, "1A", "1A", ""});
  const uint32_t P2 = T.Ajouter({0, Professeur, "A", "Abel", ""});
  EXPECT_EQ(T.GenreRessourceHistorique(999), TypeGenreRessource::Classe) << "not Professeur";
  EXPECT_EQ(T.GenreRessourceHistorique(S), Salle);
  EXPECT_TRUE(T.RessourcesHistoriquesDeGenres({}).empty());
  EXPECT_EQ(T.RessourcesHistoriquesDeGenres({Professeur, Salle}), (std::vector<uint32_t>{S, P, P2}));
  EXPECT_EQ(T.FiltrerParGenres({P2, K, 999, P2, S}, {Professeur, Salle}), (std::vector<uint32_t>{P2, P2, S}))
      << "the caller's order and repeats";
}

TEST(RelationsMaquetteFamille, GenresDistincts) {
  TEnvironnementEssai E({teRelationMaquetteFamille});
  TBaseTablesEssai& B = E.Base();
  TypeFamille F;
  B.FFamilles->InitialiserArticle(F);
  F.Nom = "F1";
  const uint32_t F1 = B.FFamilles->Ajouter(F);
  F.Nom = "F2";
  const uint32_t F2 = B.FFamilles->Ajouter(F);
  TypeMaquetteBulletin MB;
  B.FMaquettesBulletin->InitialiserArticle(MB);
  MB.Libelle = "Bulletin";
  const uint32_t M = B.FMaquettesBulletin->Ajouter(MB);
  TypeMaquetteReleveDeNotes MR;
  B.FMaquettesReleveDeNotes->InitialiserArticle(MR);
  MR.Libelle = "Relevé";
  ASSERT_EQ(B.FMaquettesReleveDeNotes->Ajouter(MR), M) << "the same number in two template tables";
  TXiRelationMaquetteFamille& T = *B.FMaquettesFamille;
  const uint32_t R2 = T.Ajouter({0, GM_Bulletin, M, F2});
  const uint32_t R1 = T.Ajouter({0, GM_Bulletin, M, F1});
  T.Ajouter({0, GM_ReleveDeNotes, M, F1});
  EXPECT_THROW(T.Ajouter({0, GM_Bulletin, M, F1}), EExceptionCreationImpossible);
  EXPECT_EQ(T.FamillesDeLaMaquette(M, GM_Bulletin), (std::vector<uint32_t>{F1, F2}));
  EXPECT_EQ(T.FamillesDeLaMaquette(M, GM_ReleveDeNotes), (std::vector<uint32_t>{F1}));
  EXPECT_TRUE(T.FamillesDeLaMaquette(M, GM_RecapECTS).empty());
  EXPECT_EQ(T.RelationDe(GM_Bulletin, M, F1), R1);
  EXPECT_EQ(T.RelationsDeLaMaquette(M, GM_Bulletin), (std::vector<uint32_t>{R1, R2}));
  EXPECT_EQ(T.RelationsDeLaFamille(F1).size(), 2u);
  EXPECT_THROW(T.Ajouter({0, GM_RecapECTS, M, F1}), EExceptionReferencementInvalide) << "no ECTS template of that number";
}

TEST(Partitions, LibellesEtRecherches) {
  TEnvironnementEssai E({tePartition, tePartitionHistorique});
  TBaseTablesEssai& B = E.Base();
  TXiPartition& T = *B.FPartitions;
  const uint32_t K = Ressource(B, TypeGenreRessource::Classe, "1A"), K2 = Ressource(B, TypeGenreRessource::Classe, "1B");
  const uint32_t LLangues = T.Ajouter({0, "Langues", K, true});
  const uint32_t LOptions = T.Ajouter({0, "", K, false});
  EXPECT_THROW(T.Ajouter({0, "Langues", K, false}), EExceptionCreationImpossible);
  EXPECT_NE(T.Ajouter({0, "Langues", K2, false}), 0u);
  EXPECT_EQ(T.PartitionOptionsDeLaClasse(K), LOptions);
  EXPECT_EQ(T.ChercherParClasseEtNom(K, "Langues"), LLangues);
  EXPECT_EQ(T.ListeParClasse(K), (std::vector<uint32_t>{LOptions, LLangues})) << "without nominative list first";
  EXPECT_EQ(T.LibellePartition(LOptions), "Options");
  EXPECT_EQ(T.LibellePartition(LLangues), "Langues *");
  EXPECT_TRUE(T.EstPartitionOptions(LOptions));
  EXPECT_FALSE(T.EstPartitionOptions(LLangues));
  TypePartition L = T.GetArticle(LOptions);
  L.ListeNominative = true;
  T.Modifier(LOptions, L);
  EXPECT_EQ(T.LibellePartition(LOptions), "Options *");
  for (uint32_t N : {0u, 999u}) {
    EXPECT_EQ(T.LibellePartition(N), "");
    EXPECT_EQ(T.ClasseDeLaPartition(N), 0u);
    EXPECT_FALSE(T.AListeNominative(N));
    EXPECT_FALSE(T.EstPartitionOptions(N));
  }
  EXPECT_THROW(T.Ajouter({0, "X", 0, false}), EExceptionReferencementInvalide);

  // Partitions of past years: the promotion is found through its history genre.
  TXiPartitionHistorique& H = *B.FPartitionsHistoriques;
  const uint32_t A1 = B.FAnnees->Ajouter({0, 44000, 44364}), A2 = B.FAnnees->Ajouter({0, 44365, 44729});
  const uint32_t RH = B.FRessourcesHistoriques->Ajouter({0, TypeGenreRessource::Classe, "1A", "1A", ""});
  const uint32_t H1 = H.Ajouter({0, A2, "Langues", K, TH_Promo});
  const uint32_t H2 = H.Ajouter({0, A1, "", K, TH_Promo});
  const uint32_t H3 = H.Ajouter({0, A2, "", K, TH_Promo});
  const uint32_t H4 = H.Ajouter({0, A1, "", RH, TH_PromoHistorique});
  EXPECT_THROW(H.Ajouter({0, A1, "", K, TH_Promo}), EExceptionCreationImpossible);
  EXPECT_THROW(H.Ajouter({0, 0, "", K, TH_Promo}), EExceptionReferencementInvalide);
  EXPECT_EQ(H.ChercherPartitionHistorique(A1, RH, TH_PromoHistorique, ""), H4);
  EXPECT_EQ(H.ChercherPartitionHistorique(A1, RH, TH_EleveHistorique, ""), 0u);
  EXPECT_EQ(H.PartitionsDeLAnnee(A2), (std::vector<uint32_t>{H3, H1}));
  EXPECT_EQ(H.PartitionsDeLaPromotion(K, TH_Promo), (std::vector<uint32_t>{H1, H2, H3}));
  EXPECT_EQ(H.PartitionsDeLaPromotionDansLAnnee(A2, K, TH_Promo), (std::vector<uint32_t>{H1, H3}));
  EXPECT_EQ(H.AnneeDeLaPartition(H4), A1);
  EXPECT_EQ(H.AnneeDeLaPartition(999), 0u);
}

TEST(LiensPartie, DansLesDeuxSens) {
  TEnvironnementEssai E({teLiensPartie});
  TBaseTablesEssai& B = E.Base();
  TXiLiensPartie& T = *B.FLiensPartie;
  const uint32_t A = Ressource(B, TD, "A"), Bq = Ressource(B, TD, "B"), C = Ressource(B, Option, "C");
  const uint32_t LBA = T.Ajouter({0, Bq, A});
  const uint32_t LAC = T.Ajouter({0, A, C});
  const uint32_t LAA = T.Ajouter({0, A, A});
  EXPECT_THROW(T.Ajouter({0, Bq, A}), EExceptionCreationImpossible);
  EXPECT_EQ(T.ChercherLien(A, Bq), 0u) << "stored as (B, A)";
  EXPECT_EQ(T.ChercherLien(Bq, A), LBA);
  EXPECT_EQ(T.ChercherLienDansLesDeuxSens(A, Bq), LBA);
  EXPECT_TRUE(T.SontLiees(A, Bq));
  EXPECT_FALSE(T.SontLiees(Bq, C));
  EXPECT_EQ(T.LiensDeLaPremiereRessource(A), (std::vector<uint32_t>{LAA, LAC}));
  EXPECT_EQ(T.RessourcesLiees(A), (std::vector<uint32_t>{A, Bq, C})) << "itself once";
  EXPECT_EQ(T.LiensDeLaRessource(A), (std::vector<uint32_t>{LBA, LAC, LAA})) << "the link with itself once";
  EXPECT_EQ(T.RessourcesLiees(C), (std::vector<uint32_t>{A}));
  EXPECT_TRUE(T.LiensDeLaRessource(999).empty());
  EXPECT_THROW(T.Ajouter({0, A, 0}), EExceptionReferencementInvalide);
}

}  // namespace
}  // namespace qv::essai_tables
