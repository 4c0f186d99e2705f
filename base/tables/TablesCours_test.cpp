// Students, resources, courses, their relations, memberships, parenthood and satellites:
// defaults, searches in both directions, reference checks with rollback, and a seeded model
// of random changes through nested transactions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "base/tables/CoursEssai_test.h"
#include "base/tables/TablesEssai_test.h"
#include "core/base/Horodatage.h"
#include "model/domains/Calendrier.h"

namespace qv::essai_tables {
namespace {

const TypeTablesEssai KTablesCours = {teCours, teRelationCours, teRelationRessourceEleve, teRelationParenteCours,
                                      teAnnulationCours, teAppel, teDisponibiliteCours};

struct TCours : ::testing::Test {
  TEnvironnementEssai E{KTablesCours};
  TBaseTablesEssai& B = E.Base();
  TReferencesCoursEssai FReferences = Creer();
  TReferencesCoursEssai Creer() {
    if (!B.FMatieres || !B.FPonderations || !B.FTypologies)
      throw std::runtime_error(std::string("tables ") + (B.FMatieres ? "M" : "-") + (B.FPonderations ? "P" : "-") +
                               (B.FTypologies ? "T" : "-") + (B.FCours ? "C" : "-"));
    return TReferencesCoursEssai::Creer(*B.FMatieres, *B.FPonderations, *B.FTypologies, 2);
  }

  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom) {
    TypeRessource L;
    B.FRessources->InitialiserArticleDeGenre(L, AGenre);
    L.Nom = ANom;
    return B.FRessources->Ajouter(L);
  }
  uint32_t Cours(TypeEtatCours AEtat = TypeEtatCours::APoser, TypeDomaine ADomaine = {},
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, bool ACoEnseignement = false) {
    TypeCours L = FReferences.Cours();
    L.Etat = AEtat;
    L.DomaineCours = ADomaine;
    L.ParenteCours = AParente;
    L.CoEnseignement = ACoEnseignement;
    return B.FCours->Ajouter(L);
  }
  uint32_t Relation(uint32_t ACours, uint32_t ARessource, TypeDomaine ADomaine, int32_t AOrdre = 1) {
    return B.FRelationsCours->Ajouter(TypeRelationCours{0, ARessource, ACours, AOrdre, ADomaine});
  }
  uint32_t Eleve(const std::string& ANom) {
    TypeEleve L;
    B.FEleves->InitialiserArticle(L);
    L.Nom = ANom;
    return B.FEleves->Ajouter(L);
  }
};

TEST_F(TCours, ArticlesParDefaut) {
  B.FConfiguration->SetIndicatifSMSDefaut("33");
  B.FTemps->SetNombreSemaines(40);
  TypeSite LSite{0, "Principal", 0, true};
  const uint32_t LSiteParDefaut = B.FSites->Ajouter(LSite);
  TypeStatutProfesseur LStatut{};
  LStatut.Nom = "Certifié";
  LStatut.QuotiteAnnuelle = 192, LStatut.QuotiteT1 = 96, LStatut.QuotiteT3 = 48, LStatut.Defaut = true;
  LStatut.MaximunT1ParSemaine = 4, LStatut.MaximunT1ParCycle = 8;
  const uint32_t LNumeroStatut = B.FStatutsProfesseur->Ajouter(LStatut);
  TypeCalendrier LCalendrier{0, "Annuel", true, 0};
  const uint32_t LNumeroCalendrier = B.FCalendriers->Ajouter(LCalendrier);

  for (bool LCFA : {false, true}) {
    SCOPED_TRACE(LCFA ? "CFAActive" : "CFA inactive");
    B.FConfiguration->SetCFAActive(LCFA);
    TypeRessource P;
    B.FRessources->InitialiserArticle(P);
    EXPECT_EQ(P.Genre, Professeur);
    EXPECT_EQ(P.NumeroStatut, LNumeroStatut);
    EXPECT_EQ(P.QuotiteServiceProf, LCFA ? 192 : 0);
    EXPECT_EQ(P.QuotiteT1Prof, 96);
    EXPECT_DOUBLE_EQ(P.QuotiteT2Prof, 96 * 0.5);  // (192 − 96 − 48) / 96 of T1
    EXPECT_DOUBLE_EQ(P.QuotiteT3Prof, P.QuotiteServiceProf - 96 - 48);
    EXPECT_EQ(P.QuotiteT1MaxHebdoProf, 4);
    EXPECT_EQ(P.QuotiteT1MaxCycleProf, 8);
    EXPECT_EQ(B.DechiffrerChaine(P.Telephone.Portable.FIndicatif), "33");
    EXPECT_EQ(P.EspacePublie, TypeEnsembleEspacePublie::Tout());
    EXPECT_EQ(EnsembleEnCardinal(P.EspacePublie), 511u);
    EXPECT_EQ(P.Couleur, 0x808080u);
    EXPECT_TRUE(P.AutorisationsIndividu.Contient(AI_DiffusionPhotoAutorisee));
    EXPECT_EQ(P.DomaineModifie, B.FTemps->DomaineAnnee());
  }
  TypeRessource C, S, G;
  B.FRessources->InitialiserArticleDeGenre(C, TypeGenreRessource::Classe);
  EXPECT_EQ(C.NumeroCalendrier, LNumeroCalendrier);
  EXPECT_TRUE(C.LiensSelonEleves && C.ECTSAttributionParModule && C.ValidationModuleAvecECTS);
  EXPECT_EQ(C.SaisieAppreciationsParBlocCompetences, (TypeGenresEvaluationCompetences{GEC_Enseignement, GEC_Entreprise}));
  B.FRessources->InitialiserArticleDeGenre(S, Salle);
  EXPECT_EQ(S.NombreSalles, 1);
  EXPECT_EQ(S.NumeroSite, LSiteParDefaut);
  EXPECT_TRUE(S.AccessibleALAReservation);
  B.FRessources->InitialiserArticleDeGenre(G, Groupe);
  EXPECT_EQ(G.Couleur, 0x808080u);
  EXPECT_TRUE(G.SaisieCommentairesCompetences.EstVide());

  B.FPonderations->NumeroPonderationReference = FReferences.Ponderation;
  B.FTypologies->FNumeroTypologieAucune = FReferences.Typologie;
  TypeCours K;
  B.FCours->InitialiserArticle(K);
  EXPECT_EQ(K.Place, B.FTemps->NombrePlacesGrille());
  EXPECT_EQ(K.ParenteCours, TypeParenteCours::CoursSimple);
  EXPECT_EQ(K.Etat, TypeEtatCours::APoser);
  EXPECT_EQ(K.NumeroMatiere, 1u);
  EXPECT_EQ(K.NumeroPonderationT2, FReferences.Ponderation);
  EXPECT_EQ(K.NumeroTypologie, FReferences.Typologie);
  EXPECT_EQ(K.NumeroSite, 0u);
  EXPECT_TRUE(K.AppelOblig);
  EXPECT_NE(B.FCours->Ajouter(K), 0u);

  TypeRelationRessourceEleve M;
  B.FMembres->InitialiserArticle(M);
  EXPECT_EQ(M.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_EQ(TXiRelationRessourceEleve::DateFinIllimitee(), 2147483647.0);
  EXPECT_EQ(TXiRelationRessourceEleve::DatesTouteLAnnee().size(), 1u);
}

TEST_F(TCours, EleveMajeurSelonPython) {
  // Birth dates and days checked against Python's datetime (script beside the test).
  struct TypeCas {
    int A, M, J, AA, MA, JA;
    bool Majeur;
  };
  const TypeCas KCas[] = {{2008, 6, 15, 2026, 6, 15, true},  {2008, 6, 16, 2026, 6, 15, false},
                          {2008, 2, 29, 2026, 2, 28, false}, {2008, 2, 29, 2026, 3, 1, true},
                          {2007, 12, 31, 2025, 12, 31, true}, {2008, 1, 1, 2025, 12, 31, false},
                          {1990, 7, 1, 2026, 1, 1, true},    {2010, 1, 1, 2026, 12, 31, false}};
  FILE* LSortie = ::popen(
      "python3 -c \"import datetime,sys\n"
      "for l in sys.stdin:\n"
      " a,m,j,aa,ma,ja=map(int,l.split())\n"
      " n=datetime.date(a,m,j);d=datetime.date(aa,ma,ja)\n"
      " try: e=n.replace(year=n.year+18)\n"
      " except ValueError: e=datetime.date(n.year+18,3,1)\n"
      " print(int(d>=e))\" > python_majeur.txt",
      "w");
  ASSERT_NE(LSortie, nullptr);
  for (const TypeCas& C : KCas) std::fprintf(LSortie, "%d %d %d %d %d %d\n", C.A, C.M, C.J, C.AA, C.MA, C.JA);
  ASSERT_EQ(::pclose(LSortie), 0);
  FILE* LLu = std::fopen("python_majeur.txt", "r");
  ASSERT_NE(LLu, nullptr);
  const uint32_t N = Eleve("Martin");
  for (const TypeCas& C : KCas) {
    int LPython = -1;
    ASSERT_EQ(std::fscanf(LLu, "%d", &LPython), 1);
    EXPECT_EQ(LPython == 1, C.Majeur) << C.A << "-" << C.M << "-" << C.J;
    TypeEleve L = B.FEleves->GetArticle(N);
    L.InfoNaissance.Date = EncoderDate(C.A, C.M, C.J);
    B.FEleves->Modifier(N, L);
    FixerMaintenant(EncoderDate(C.AA, C.MA, C.JA) + 0.75);
    EXPECT_EQ(B.FEleves->EstMajeur(N), C.Majeur) << C.A << "-" << C.M << "-" << C.J;
  }
  std::fclose(LLu);
  FixerMaintenant(std::nullopt);
  TypeEleve L = B.FEleves->GetArticle(N);
  L.InfoNaissance.Date = 0;
  B.FEleves->Modifier(N, L);
  EXPECT_FALSE(B.FEleves->EstMajeur(N));
  EXPECT_THROW(B.FEleves->EstMajeur(N + 9), EExceptionArticleInexistant);
}

TEST_F(TCours, EleveAdresseIdentifiantEtNumeroDOrdre) {
  const uint32_t A = Eleve("A"), C = Eleve("C"), D = Eleve("D");
  auto Adresse = [&](uint32_t N, const std::string& ALigne, uint32_t AProvince) {
    TypeEleve L = B.FEleves->GetArticle(N);
    L.Adresse.Adresse1 = B.ChiffrerChaine(ALigne);
    L.Adresse.NumeroProvince = AProvince;
    B.FEleves->Modifier(N, L);
  };
  const uint32_t P1 = B.FProvinces->Ajouter({0, "Nord"}), P2 = B.FProvinces->Ajouter({0, "Sud"});
  Adresse(A, "1 rue Haute", P1), Adresse(C, "1 RUE HAUTE", P1), Adresse(D, "1 rue Haute", P2);
  EXPECT_TRUE(B.FEleves->MemeAdresse({A, 999, C}));
  EXPECT_FALSE(B.FEleves->MemeAdresse({A, C, D}));
  EXPECT_TRUE(B.FEleves->MemeAdresse({}));
  EXPECT_EQ(B.FEleves->IdentifiantEnClair(A), " ");
  EXPECT_EQ(B.FEleves->IdentifiantEnClair(999), "");
  EXPECT_EQ(B.FEleves->NumeroDeIdentifiant({}), 0u);
  // Any number of students without order number; two may not share one.
  TypeEleve L = B.FEleves->GetArticle(A);
  L.NumeroDOrdre = B.ChiffrerChaine("12");
  B.FEleves->Modifier(A, L);
  L = B.FEleves->GetArticle(C);
  L.NumeroDOrdre = B.ChiffrerChaine("12");
  EXPECT_THROW(B.FEleves->Modifier(C, L), EExceptionModificationImpossible);
  TypeEleve LDefaut;
  B.FEleves->InitialiserArticle(LDefaut);
  EXPECT_TRUE(LDefaut.EstPublie && LDefaut.DestinataireEnvoiInfo && LDefaut.EstEligibleSise);
  EXPECT_TRUE(LDefaut.AutorisationsIndividu.Contient(AI_DiffusionPhotoAutorisee));
}

TEST_F(TCours, RessourcesParGenreEtGenreHorsEnumeration) {
  const uint32_t P = Ressource(Professeur, "Durand"), S = Ressource(Salle, "B12"), K = Ressource(TypeGenreRessource::Classe, "1A");
  EXPECT_EQ(B.FRessources->EnsembleParGenres({Professeur, Salle}), (std::vector<uint32_t>{P, S}));
  EXPECT_EQ(B.FRessources->GenreRessource(999), Salle);
  EXPECT_EQ(B.FRessources->RessourceExDeNumero(K).Genre, ClasseEx);
  EXPECT_EQ(B.FRessources->NomComplet(S, true, true), "B12");
  EXPECT_EQ(B.FRessources->IdentifiantEnClair(P), " ");
  // A genre byte above 5, as a replayed article may hold: no genre of ours.
  TypeRessource L = B.FRessources->GetArticle(P);
  L.Genre = static_cast<TypeGenreRessource>(9);
  B.FRessources->Modifier(P, L);
  EXPECT_EQ(B.FRessources->RessourceExDeNumero(P).Genre, InvalideEx);
  EXPECT_EQ(B.FRessources->GenreRessource(P), Salle);
  EXPECT_EQ(B.FRessources->EnsembleRessourcesEx({P, S}).Count(), 1);
}

TEST_F(TCours, CoursLecteursEtParentes) {
  const TypeDomaine D12 = TypeDomaine::De({1, 2});
  const uint32_t C1 = Cours(TypeEtatCours::Pose, D12), F1 = Cours(TypeEtatCours::Pose, TypeDomaine::De({3}), TypeParenteCours::CoursFils);
  const uint32_t F2 = Cours(TypeEtatCours::APoser, TypeDomaine::De({4}), TypeParenteCours::CoursFils);
  const uint32_t P = Cours(TypeEtatCours::APoser, {}, TypeParenteCours::CoursPere);
  EXPECT_EQ(B.FCours->CodeMobiliteFractionnement(999), 0);
  EXPECT_FALSE(B.FCours->SemainesPotentiellesSuffisantes(999));
  EXPECT_EQ(B.FCours->DomaineEffectif(F2), TypeDomaine{});
  EXPECT_EQ(B.FCours->CoursDesParentes({TypeParenteCours::CoursFils, TypeParenteCours::CoursPere}),
            (std::vector<uint32_t>{P, F1, F2}));
  B.FCours->TerminerTraitementGroupe();
  EXPECT_FALSE(B.FCours->TraitementGroupeEnCours());
  B.FParentes->Ajouter({0, P, F1});
  B.FParentes->Ajouter({0, P, F2});
  EXPECT_THROW(B.FParentes->Ajouter({0, C1, F1}), EExceptionCreationImpossible);
  EXPECT_EQ(B.FParentes->CoursFils(P), (std::vector<uint32_t>{F1, F2}));
  EXPECT_EQ(B.FParentes->CoursPere(F2), P);
  EXPECT_EQ(B.FParentes->CoursPere(C1), 0u);
  EXPECT_EQ(B.FParentes->DomainePlaceDesFils(P), TypeDomaine::De({3}));
  // Satellites.
  EXPECT_NE(B.FAppels->Ajouter({0, C1, 3}), 0u);
  EXPECT_THROW(B.FAppels->Ajouter({0, C1, 3}), EExceptionCreationImpossible);
  EXPECT_EQ(B.FAppels->AppelDuCoursEtSemaine(C1, 4), 0u);
  const uint32_t LDispo = B.FDisponibilites->Ajouter({0, GRDisponibilite, C1, 1, 2, epBase});
  const uint32_t LVoeu = B.FDisponibilites->Ajouter({0, GRVoeu, C1, 1, 2, epBase});
  EXPECT_EQ(B.FDisponibilites->DisponibilitesDuCours(C1), (std::vector<uint32_t>{LVoeu, LDispo}));
}

TEST_F(TCours, RelationsDansLesDeuxSensEtSuppressionsRefusees) {
  const uint32_t P1 = Ressource(Professeur, "P1"), P2 = Ressource(Professeur, "P2"), S = Ressource(Salle, "S");
  const uint32_t C = Cours(TypeEtatCours::Pose, TypeDomaine::De({1, 2, 3}), TypeParenteCours::CoursSimple, true);
  const uint32_t R1 = Relation(C, P1, TypeDomaine::De({1})), R2 = Relation(C, P1, TypeDomaine::De({2}), 2);
  Relation(C, P2, TypeDomaine::De({2, 3}));
  const uint32_t RS = Relation(C, S, TypeDomaine::De({1}));
  EXPECT_EQ(B.FRelationsCours->NombreRelationsRessourceCours(C, P1), 2);
  EXPECT_EQ(B.FRelationsCours->RelationUniqueRessourceCours(C, P1), 0u);
  EXPECT_EQ(B.FRelationsCours->NumeroParCle(C, P1, 1), R1);
  EXPECT_EQ(B.FRelationsCours->DomaineRelationRessourceCours(C, P1), TypeDomaine::De({1, 2}));
  EXPECT_EQ(B.FRelationsCours->RelationsDuCoursDeGenre(C, Salle), (std::vector<uint32_t>{RS}));
  EXPECT_EQ(B.FRelationsCours->CoEnseignantsDeLaRessource(P1), (std::vector<uint32_t>{P2}));
  TypeRelationCours L{0, 999, C, 1, {}};
  B.FRelationsCours->AffecterSalleReaffectable(L);
  EXPECT_EQ(L.SalleReaffectable, VUZ_ReaffectableRepartition);
  (void)R2;

  // A course a relation holds, a resource a membership holds: refused, nothing deleted.
  const uint32_t E1 = Eleve("E1");
  B.FMembres->Ajouter(TypeRelationRessourceEleve{0, Professeur, P2, E1, {}});
  const uint32_t LCours = B.FCours->NombreArticles(), LRelations = B.FRelationsCours->NombreArticles();
  EXPECT_THROW(B.FCours->Supprimer(std::vector<uint32_t>{C}), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(B.FRessources->Supprimer(std::vector<uint32_t>{S}), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(B.FCours->NombreArticles(), LCours);
  EXPECT_EQ(B.FRelationsCours->NombreArticles(), LRelations);
  // Relations then course in one transaction, rolled back: every table and index back.
  {
    TRef<ITransactionBase> T = B.DebuterTransaction(false);
    B.FRelationsCours->Supprimer(B.FRelationsCours->RelationsDuCours(C));
    B.FCours->Supprimer(std::vector<uint32_t>{C});
    EXPECT_FALSE(B.FCours->Existe(C));
    T->Rollback();
  }
  EXPECT_TRUE(B.FCours->Existe(C));
  EXPECT_EQ(B.FRelationsCours->RelationsDeLaRessource(P1), (std::vector<uint32_t>{R1, R2}));
  EXPECT_EQ(B.FRelationsCours->NombreArticles(), LRelations);
}

TEST_F(TCours, AppartenancesEtDates) {
  const uint32_t K = Ressource(TypeGenreRessource::Classe, "1A"), T1 = Ressource(TD, "TD1"), O = Ressource(Option, "Latin");
  const uint32_t E1 = Eleve("E1");
  B.FMembres->Ajouter(TypeRelationRessourceEleve{0, TypeGenreRessource::Classe, K, E1, {{10, 20}, {30, 40}}});
  B.FMembres->Ajouter(TypeRelationRessourceEleve{0, TD, T1, E1, {}});
  B.FMembres->Ajouter(TypeRelationRessourceEleve{0, Option, O, E1, {}});
  EXPECT_THROW(B.FMembres->Ajouter(TypeRelationRessourceEleve{0, TD, K, E1, {}}), EExceptionCreationImpossible);
  EXPECT_EQ(B.FMembres->ClassesDeLEleve(E1), (std::vector<uint32_t>{K}));
  EXPECT_EQ(B.FMembres->ElevesDeLaRessource(K), (std::vector<uint32_t>{E1}));
  EXPECT_TRUE(B.FMembres->ElevesDeLaRessource(999).empty());
  bool LTrouve = false;
  EXPECT_EQ(B.FMembres->DateEntree(E1, K, LTrouve), 10);
  EXPECT_EQ(B.FMembres->DateDerniereEntree(E1, K, LTrouve), 30);
  EXPECT_EQ(B.FMembres->DateSortie(E1, K), 40);
  EXPECT_EQ(B.FMembres->DateEntree(E1, T1, LTrouve), 0.0);
  EXPECT_TRUE(LTrouve);
  EXPECT_EQ(B.FMembres->DateDerniereEntree(E1, T1, LTrouve), 0.0);
  EXPECT_FALSE(LTrouve);
  EXPECT_EQ(B.FMembres->DateSortie(E1, T1), 2147483647.0);
}

}  // namespace
}  // namespace qv::essai_tables
