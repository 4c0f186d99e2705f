// The tables' own operations: the connected user's copy and display names, counterparts and
// counts of marking calendars, periods in date order, subjects by label, curriculum entries
// by genre, families by name and rank; and nested transactions over several tables.
#include <algorithm>
#include <cstdlib>
#include <random>

#include "users/login/QuiUTIEssai_test.h"
#include "base/requetes/RequetesVisu_CoutHoraire.h"
#include "base/tables/TablesEssai_test.h"
#include "core/base/Horodatage.h"
#include "core/base/InformationApplicationEssai_test.h"
#include "core/crypto/ChiffreurBase.h"
#include "model/domains/Calendrier.h"
#include "model/records/DbgXi.h"

namespace qv::essai_tables {
namespace {

// Copies of users --------------------------------------------------------------------------

TEST(CopiesUtilisateur, CopieUtilisateurConnecteSelonLAppelant) {
  TEnvironnementEssai E({teCopieUtilisateur});
  TXiCopieUtilisateur& T = *E.Base().FCopies;
  const uint32_t LAnne = E.Utilisateur("Martin", "Anne", "Mme");
  const uint32_t LPaul = E.Utilisateur("Durand", "Paul", "M.");
  const uint32_t LSansCopie = E.Utilisateur("Petit", "Luc", "M.");
  const uint32_t LCopieAnne = E.Copie(LAnne, "Martin", "Anne");
  const uint32_t LCopiePaul = E.Copie(LPaul, "Durand", "Paul");
  E.Utilisateurs().SetUtilisateurCourant(LPaul);

  EXPECT_EQ(T.CopieUtilisateurConnecte(), LCopiePaul) << "the application acts as the users table's current user";
  E.FSession->Appelant(Creer<TQuiUTIEssai>(LAnne));
  EXPECT_EQ(T.CopieUtilisateurConnecte(), LCopieAnne);
  EXPECT_EQ(T.ModifiantConnecte().Genre, dmUtilisateur);
  EXPECT_EQ(T.ModifiantConnecte().Numero, LCopieAnne);
  E.FSession->Appelant(Creer<TQuiUTIEssai>(LSansCopie));
  EXPECT_EQ(T.CopieUtilisateurConnecte(), 0u);
  EXPECT_EQ(T.ModifiantConnecte().Numero, 0u);
  E.FSession->Appelant(Creer<TQuiAutreEssai>());
  EXPECT_EQ(T.CopieUtilisateurConnecte(), LCopiePaul) << "another kind of caller acts as the application";
  E.FSession->FAvecSession = false;
  EXPECT_EQ(T.CopieUtilisateurConnecte(), LCopiePaul);

  TEnvironnementEssai LSansProprietaire({teCopieUtilisateur}, false);
  LSansProprietaire.FUtilisateursBase->FAssignee = false;
  EXPECT_EQ(LSansProprietaire.Base().FCopies->CopieUtilisateurConnecte(), 0u);
}

TEST(CopiesUtilisateur, SansBaseUtilisateurs) {
  TEnvironnementEssai E({teCopieUtilisateur});
  const uint32_t LCopie = E.Copie(0, "Martin", "Anne");
  E.FUtilisateursBase->FAssignee = false;
  TXiCopieUtilisateur& T = *E.Base().FCopies;
  for (const auto& LAppel : std::vector<std::function<void()>>{[&] { T.TableUtilisateurs(); },
                                                                [&] { T.CopieUtilisateurConnecte(); },
                                                                [&] { T.NomAffiche(LCopie); }}) {
    try {
      LAppel();
      ADD_FAILURE() << "no users base";
    } catch (const Exception& X) {
      EXPECT_EQ(X.Message(), "Base utilisateurs non assignée");
    }
  }
  E.FSession->Appelant(Creer<TQuiUTIEssai>(4));
  EXPECT_EQ(T.CopieUtilisateurConnecte(), 0u) << "a users-base caller needs no users table";
}

TEST(CopiesUtilisateur, NomAffiche) {
  TEnvironnementEssai E({teCopieUtilisateur});
  TXiCopieUtilisateur& T = *E.Base().FCopies;
  const uint32_t LAnne = E.Utilisateur("Martin", "Anne", "Mme");
  struct TypeCas {
    uint32_t NoOriginal;
    std::string Nom, Prenom, Attendu;
  };
  for (const TypeCas& C : std::vector<TypeCas>{{LAnne, "Martin", "Anne", "Mme Martin Anne"},
                                               {0, "Martin", "Anne", "Martin Anne"},
                                               {77, "Martin", "", "Martin"},
                                               {LAnne, "", "Anne", ""}})
    EXPECT_EQ(T.NomAffiche(E.Copie(C.NoOriginal, C.Nom, C.Prenom)), C.Attendu) << C.Nom << "/" << C.Prenom;
  EXPECT_EQ(T.NomAffiche(99), "");
}

TEST(CopiesUtilisateur, NumeroParNomPrefereUneCopieLiee) {
  TEnvironnementEssai E({teCopieUtilisateur, teCopieGroupeUtilisateur});
  TXiCopieUtilisateur& T = *E.Base().FCopies;
  const uint32_t LSansOriginal1 = E.Copie(0, "Martin", "Anne");
  const uint32_t LSansOriginal2 = E.Copie(0, "Martin", "Anne");
  EXPECT_EQ(T.NumeroParNomPrenom("Martin", "Anne"), LSansOriginal2) << "none linked: the last in index order";
  const uint32_t LLiee = E.Copie(5, "Martin", "Anne");
  EXPECT_EQ(T.NumeroParNomPrenom("Martin", "Anne"), LLiee);
  EXPECT_EQ(T.ListeParNomPrenom("Martin", "Anne"), (std::vector<uint32_t>{LSansOriginal1, LSansOriginal2, LLiee}));
  EXPECT_EQ(T.NumeroParNomPrenom("", "Anne"), 0u);
  EXPECT_EQ(T.ChercherParNoOriginal(0), 0u) << "0 names no original even when unlinked copies exist";

  TXiCopieGroupeUtilisateur& G = *E.Base().FCopiesGroupe;
  const uint32_t LGroupeLie = G.Ajouter({0, 0, 8, "Profs"});
  G.Ajouter({0, 0, 0, "Profs"});
  EXPECT_EQ(G.NumeroParNom("Profs"), LGroupeLie);
  EXPECT_EQ(G.NumeroParNoOriginal(8), LGroupeLie);
  EXPECT_EQ(G.NumeroParNom(""), 0u);
}

// Marking calendars and grading periods ----------------------------------------------------

struct TCalendriers : ::testing::Test {
  TEnvironnementEssai E{{tePeriodeNotation}};
  TXiCalendrierNotation& K = *E.Base().FCalendriersNotation;
  TXiPeriodeNotation& P = *E.Base().FPeriodes;
  uint32_t Calendrier(const std::string& ALibelle, TypeGenreCalendrierNotation AGenre, uint32_t AAnnee = 0) {
    return K.Ajouter({0, ALibelle, AGenre, 0, AAnnee});
  }
  uint32_t Periode(uint32_t ACalendrier, const std::string& ALibelle, TDateTime ADebut, TDateTime AFin) {
    TypePeriodeNotation L;
    P.InitialiserArticle(L);
    L.NumeroCalendrierNotation = ACalendrier;
    L.GenreCalendrierNotation = K.GenreCalendrier(ACalendrier);
    L.Libelle = ALibelle;
    L.DateDebut = ADebut;
    L.DateFin = AFin;
    return P.Ajouter(L);
  }
};

TEST_F(TCalendriers, CalendrierCorrespondant) {
  const uint32_t LAnnuel = Calendrier("2024", GC_CalendrierAnnuel);
  const uint32_t LImporte = Calendrier("2024", GC_CalendrierImporte);
  const uint32_t LMulti = Calendrier("2024", GC_CalendrierMultiAnnee);
  EXPECT_EQ(K.CalendrierCorrespondant(LAnnuel), LImporte);
  EXPECT_EQ(K.CalendrierCorrespondant(LImporte), LAnnuel);
  EXPECT_EQ(K.CalendrierCorrespondant(LMulti), 0u);

  const uint32_t LAnnee = E.Base().FAnnees->Ajouter({0, 45000, 45364});
  TypeCalendrierNotation L = K.GetArticle(LAnnuel);
  L.NumeroAnnee = LAnnee;
  K.Modifier(LAnnuel, L);
  EXPECT_EQ(K.CalendrierCorrespondant(LAnnuel), LImporte) << "the annual one still finds its twin";
  EXPECT_EQ(K.CalendrierCorrespondant(LImporte), 0u) << "the twin looks for year 0 only";
  EXPECT_TRUE(K.EstCalendrierImporte(LImporte));
  EXPECT_EQ(K.ListeParAnnee(LAnnee), std::vector<uint32_t>{LAnnuel});
}

TEST_F(TCalendriers, NombreCalendriers) {
  struct TypeCas {
    std::string Nom;
    std::vector<std::pair<std::string, TypeGenreCalendrierNotation>> Calendriers;
    int32_t Attendu;
  };
  const std::vector<TypeCas> LCas = {
      {"only multi-year", {{"A", GC_CalendrierMultiAnnee}, {"B", GC_CalendrierMultiAnnee}}, 0},
      {"twins counted once", {{"A", GC_CalendrierAnnuel}, {"A", GC_CalendrierImporte}}, 1},
      {"imported twin of a multi-year", {{"A", GC_CalendrierMultiAnnee}, {"A", GC_CalendrierImporte}}, 1},
      {"all kinds", {{"A", GC_CalendrierAnnuel}, {"B", GC_CalendrierAnnuel}, {"B", GC_CalendrierImporte},
                     {"C", GC_CalendrierImporte}, {"D", GC_CalendrierMultiAnnee}}, 3},
  };
  for (const TypeCas& C : LCas) {
    TEnvironnementEssai LE({teCalendrierNotation});
    for (const auto& [LLibelle, LGenre] : C.Calendriers) LE.Base().FCalendriersNotation->Ajouter({0, LLibelle, LGenre, 0, 0});
    EXPECT_EQ(LE.Base().FCalendriersNotation->NombreCalendriers(), C.Attendu) << C.Nom;
  }
}

TEST_F(TCalendriers, PeriodesTrieesAvecLeCalendrierApparie) {
  const uint32_t LAnnuel = Calendrier("2024", GC_CalendrierAnnuel);
  const uint32_t LImporte = Calendrier("2024", GC_CalendrierImporte);
  const uint32_t LAutre = Calendrier("Autre", GC_CalendrierAnnuel);
  const uint32_t S2 = Periode(LAnnuel, "Semestre 2", 45200, 45300);
  const uint32_t S1 = Periode(LAnnuel, "Semestre 1", 45000, 45199);
  const uint32_t LImp = Periode(LImporte, "Import", 45000, 45100);
  Periode(LAutre, "Semestre 1", 44000, 44100);
  EXPECT_EQ(P.PeriodesTrieesDuCalendrier(LAnnuel, false), (std::vector<uint32_t>{LImp, S1, S2}));
  EXPECT_EQ(P.PeriodesTrieesDuCalendrier(LImporte, true), (std::vector<uint32_t>{S2, S1, LImp}));
  EXPECT_TRUE(P.PeriodesTrieesDuCalendrier(99, false).empty());
  EXPECT_EQ(P.PeriodesConcernees(0, LAnnuel), (std::vector<uint32_t>{LImp, S1, S2}));
  EXPECT_EQ(P.PeriodesConcernees(S2, LAnnuel), std::vector<uint32_t>{S2});
  EXPECT_TRUE(P.PeriodesConcernees(0, 0).empty());
  EXPECT_TRUE(P.EstPeriodeImportee(LImp));
  EXPECT_EQ(P.LibellesPeriodes(std::vector<uint32_t>{S1, 99, S2}), "Semestre 1, , Semestre 2");
  EXPECT_EQ(P.NombrePeriodesDuCalendrier(LAnnuel), 2);
}

TEST_F(TCalendriers, PeriodesAPartirDe) {
  const uint32_t K1 = Calendrier("2024", GC_CalendrierAnnuel);
  const uint32_t T3 = Periode(K1, "Trimestre 3", 45200, 45300);
  const uint32_t T1 = Periode(K1, "Trimestre 1", 45000, 45099);
  const uint32_t T2 = Periode(K1, "Trimestre 2", 45100, 45199);
  const uint32_t LSansCalendrier = Periode(0, "Libre", 45000, 45001);
  EXPECT_EQ(P.PeriodesAPartirDe(T2), (std::vector<uint32_t>{T2, T3}));
  EXPECT_EQ(P.PeriodesAPartirDe(T1), (std::vector<uint32_t>{T1, T2, T3}));
  EXPECT_EQ(P.PeriodesAPartirDe(LSansCalendrier), std::vector<uint32_t>{LSansCalendrier});
  EXPECT_EQ(P.PeriodesAPartirDe(77), std::vector<uint32_t>{77});
}

TEST_F(TCalendriers, PeriodeDebutantLePlusTard) {
  const uint32_t K1 = Calendrier("2024", GC_CalendrierAnnuel);
  const uint32_t A = Periode(K1, "A", 45000, 45100);
  const uint32_t B = Periode(K1, "B", 45200, 45300);
  const uint32_t C = Periode(K1, "C", 45200, 45250);
  EXPECT_EQ(P.PeriodeDebutantLePlusTard({}), 0u);
  EXPECT_EQ(P.PeriodeDebutantLePlusTard(std::vector<uint32_t>{A, C, B}), C) << "ties keep the earlier one given";
  EXPECT_EQ(P.PeriodeDebutantLePlusTard(std::vector<uint32_t>{99, A}), A);
  EXPECT_EQ(P.PeriodeDebutantLePlusTard(std::vector<uint32_t>{99}), 0u);
}

TEST_F(TCalendriers, AbreviationParDefaut) {
  const std::vector<std::pair<std::string, std::string>> LCas = {
      {"Semestre 1", "S1"}, {"Semestre 3", "S3"}, {"Semestre 8", "S8"}, {"Trimestre 3", "T3"},
      {"semestre 3", ""},   {"Semestre 9", ""},   {"Trimestre 4", ""},  {"", ""}};
  for (const auto& [LLibelle, LAbrev] : LCas) EXPECT_EQ(TXiPeriodeNotation::AbreviationParDefaut(LLibelle), LAbrev) << LLibelle;
}

TEST_F(TCalendriers, NumeroParLibelleHorsImport) {
  const uint32_t LA = Calendrier("A", GC_CalendrierAnnuel);
  const uint32_t LB = Calendrier("B", GC_CalendrierMultiAnnee);
  const uint32_t LI = Calendrier("I", GC_CalendrierImporte);
  const uint32_t P1 = Periode(LA, "S1", 1, 2);
  const uint32_t P2 = Periode(LB, "S1", 1, 2);
  Periode(LI, "S1", 1, 2);
  EXPECT_EQ(P.NumeroParLibelleHorsImport("S1"), std::max(P1, P2));
  EXPECT_EQ(P.NumeroParLibelleHorsImport("s1"), 0u);
  P.Supprimer(std::vector<uint32_t>{P2});
  const uint32_t LSansCalendrier = Periode(0, "S1", 3, 4);
  EXPECT_EQ(P.NumeroParLibelleHorsImport("S1"), LSansCalendrier);
  EXPECT_EQ(P.ListeParGenres({GC_CalendrierImporte}).size(), 1u);
}

// Subjects, curriculum entries ----------------------------------------------------------------

TEST(Matieres, LibellesEtCodes) {
  TEnvironnementEssai E({teMatiere});
  TXiMatiere& T = *E.Base().FMatieres;
  auto Matiere = [&](const std::string& ALibelle, const std::string& ACode) {
    TypeMatiere L;
    T.InitialiserArticle(L);
    L.Libelle = ALibelle;
    L.CodeMatiere = ACode;
    return T.Ajouter(L);
  };
  const uint32_t B = Matiere("Maths", "B");
  const uint32_t A = Matiere("Maths", "A");
  EXPECT_EQ(T.NumeroParLibelle("Maths"), A) << "the code that comes first";
  EXPECT_EQ(T.NumeroParLibelleEtCode("Maths", "B"), B);
  EXPECT_EQ(T.NumeroParLibelleEtCode("Maths", "C"), 0u);
  // No "^" on the index: labels compare as the string fields do, without case but with accents.
  EXPECT_THROW(Matiere("maths", "A"), EExceptionCreationImpossible);
  const uint32_t LAccent = Matiere("Mathématiques", "A");
  const uint32_t LSansAccent = Matiere("Mathematiques", "A");
  EXPECT_NE(LAccent, LSansAccent);
  EXPECT_EQ(T.NumeroParLibelle("Mathématiques"), LAccent);
  EXPECT_EQ(T.ListeParProprietaire(0).size(), 4u);
  EXPECT_EQ(T.CodeMatiere(B), "B");
}

TEST(MatieresCursus, ParGenre) {
  TEnvironnementEssai E({teMatiereCursus});
  TBaseTablesEssai& B = E.Base();
  TypeMatiere M;
  M.Libelle = "Maths";
  const uint32_t LMaths = B.FMatieres->Ajouter(M);
  for (int I = 1; I <= 7; ++I) {
    B.FCursus->Ajouter({0, "C" + std::to_string(I), "", 0});
    B.FModules->Ajouter({0, "M" + std::to_string(I), "", 0});
  }
  TXiMatiereCursus& T = *B.FMatieresCursus;
  const uint32_t LDansCursus = T.Ajouter({0, LMaths, ApportCursus, 7, NA_Obligatoire, 0});
  const uint32_t LDansModule = T.Ajouter({0, LMaths, ApportModule, 7, NA_AuChoix, 0});
  EXPECT_THROW(T.Ajouter({0, LMaths, ApportCursus, 7, NA_AuChoix, 0}), EExceptionCreationImpossible);
  EXPECT_THROW(T.Ajouter({0, 0, ApportCursus, 6, NA_Obligatoire, 0}), EExceptionReferencementInvalide);
  EXPECT_THROW(T.Ajouter({0, LMaths, ApportModule, 8, NA_Obligatoire, 0}), EExceptionReferencementInvalide);
  EXPECT_EQ(T.ListeParElement(7, ApportModule), std::vector<uint32_t>{LDansModule});
  EXPECT_EQ(T.ListeParElement(7, ApportCursus), std::vector<uint32_t>{LDansCursus});
  EXPECT_EQ(T.NumeroParElementEtMatiere(ApportModule, 7, LMaths), LDansModule);
  EXPECT_EQ(T.NombreParMatiere(LMaths), 2);
  EXPECT_THROW(B.FModules->Supprimer(std::vector<uint32_t>{7}), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(B.FModules->Supprimer(std::vector<uint32_t>{6}));
}

// Families ----------------------------------------------------------------------------------

TEST(Familles, CFAEtRangs) {
  TEnvironnementEssai E({teFamille});
  TXiFamille& T = *E.Base().FFamilles;
  auto Famille = [&](const std::string& ANom, const char* AGuid, TypeGenresFamilles AGenres) {
    TypeFamille L;
    T.InitialiserArticle(L);
    L.Nom = ANom;
    L.GUID = TGUID::De(AGuid);
    L.Genres = AGenres;
    return T.Ajouter(L);
  };
  const uint32_t LCFA2 = Famille("CFA", "{20000000-0000-0000-0000-000000000000}", {});
  const uint32_t LCFA1 = Famille("CFA", "{10000000-0000-0000-0000-000000000000}", {});
  E.Base().FConfiguration->SetCFAActive(true);
  EXPECT_EQ(T.NumeroFamilleCFA(), LCFA1);
  EXPECT_FALSE(T.PeutSupprimerArticle(LCFA1));
  EXPECT_TRUE(T.PeutSupprimerArticle(LCFA2));
  EXPECT_EQ(T.NumeroParNomEtGUID("CFA", TGUID::De("{30000000-0000-0000-0000-000000000000}")), 0u);
  EXPECT_EQ(T.ListeParNom("CFA"), (std::vector<uint32_t>{LCFA1, LCFA2}));

  const uint32_t LC = Famille("C", "{00000000-0000-0000-0000-000000000001}", {GF_Salles});
  const uint32_t LB = Famille("B", "{00000000-0000-0000-0000-000000000002}", {GF_Salles, GF_Matieres});
  Famille("", "{00000000-0000-0000-0000-000000000003}", {GF_Salles});
  EXPECT_EQ(T.FamilleDeRang(0, GF_Salles), 0u);
  EXPECT_EQ(T.FamilleDeRang(1, GF_Salles), 0u) << "the unnamed family comes first";
  EXPECT_EQ(T.FamilleDeRang(2, GF_Salles), LB);
  EXPECT_EQ(T.FamilleDeRang(3, GF_Salles), LC);
  EXPECT_EQ(T.FamilleDeRang(4, GF_Salles), 0u);
  const std::vector<uint32_t> LSalles = T.EnsembleParGenre(GF_Salles);
  EXPECT_EQ(LSalles.size(), 3u);
  EXPECT_TRUE(std::is_sorted(LSalles.begin(), LSalles.end())) << "ascending numbers, not names";
  EXPECT_EQ(T.NombreParGenre(GF_Matieres), 1);
  EXPECT_EQ(T.EnsembleParGenreEtMode(GF_Salles, mefLibre).size(), 0u);

  // Bits beyond the enumeration, as a stored set may carry them, count up to 31 only.
  TypeGenresFamilles LTous;
  LTous.Octets().fill(0xFF);
  EXPECT_TRUE(TXiFamille::ContientGenre(LTous, static_cast<TypeGenreFamilles>(31)));
  EXPECT_FALSE(TXiFamille::ContientGenre(LTous, static_cast<TypeGenreFamilles>(32)));
  EXPECT_FALSE(TXiFamille::ContientGenre(LTous, static_cast<TypeGenreFamilles>(200)));
  EXPECT_EQ(T.NombreParGenre(static_cast<TypeGenreFamilles>(40)), 0);
}

// The shared kinds of rules, asked at the time of the question.
TEST(ReglesArticle, GenresPartages) {
  TEnvironnementEssai E({teCalendrier});
  TXiCopieUtilisateur& LCopies = *E.Base().FCopies;
  const uint32_t LPointee = E.Copie(0, "A");
  const uint32_t LLibre = E.Copie(0, "B");
  E.Base().FCalendriers->Ajouter({0, "K", false, LPointee});
  uint32_t LProtege = 0;
  const TRegleArticle LNonReference = TRegleArticle::NonReference();
  const TRegleArticle LProtection = TRegleArticle::ArticleProtege([&] { return LProtege; });
  EXPECT_FALSE(LNonReference.Permet(LCopies, LPointee));
  EXPECT_TRUE(LNonReference.Permet(LCopies, LLibre));
  EXPECT_TRUE(LProtection.Permet(LCopies, LLibre)) << "nothing protected";
  LProtege = LLibre;
  EXPECT_FALSE(LProtection.Permet(LCopies, LLibre));
  EXPECT_TRUE(LProtection.Permet(LCopies, LPointee));
  EXPECT_TRUE(TRegleArticle::Toujours().Permet(LCopies, LPointee));
}

// Nested transactions ------------------------------------------------------------------------

// What a rollback must give back: every article, every index's order, the ident counters.
struct TypeEtatTables {
  std::vector<TypeCalendrier> Calendriers;
  std::vector<TypeMatiere> Matieres;
  std::vector<TypeFamille> Familles;
  std::vector<std::vector<uint32_t>> Index;
  std::vector<uint32_t> Compteurs;
  friend bool operator==(const TypeEtatTables&, const TypeEtatTables&) = default;
};

template <class X>
void Photographier(X& ATable, std::vector<typename X::TypeEnregistrement>& AArticles, TypeEtatTables& AEtat) {
  for (uint32_t N : ATable.Numeros()) AArticles.push_back(ATable.GetArticle(N));
  for (size_t I = 1; I <= ATable.NombreIndex(); ++I) AEtat.Index.push_back(ATable.Index(I).Numeros());
  AEtat.Compteurs.push_back(ATable.CompteurIdent());
}

TypeEtatTables Photographier(TBaseTablesEssai& B) {
  TypeEtatTables L;
  Photographier(*B.FCalendriers, L.Calendriers, L);
  Photographier(*B.FMatieres, L.Matieres, L);
  Photographier(*B.FFamilles, L.Familles, L);
  return L;
}

TEST(TransactionsTables, RollbackImbriqueRestaureArticlesIndexEtCompteurs) {
  const char* LGraineEnv = std::getenv("QV_GRAINE_TABLES");
  const uint32_t LGraine = LGraineEnv ? static_cast<uint32_t>(std::strtoul(LGraineEnv, nullptr, 10)) : 20240917u;
  const int LTours = std::getenv("QV_TOURS_TABLES") ? std::atoi(std::getenv("QV_TOURS_TABLES")) : 60;
  SCOPED_TRACE("seed " + std::to_string(LGraine) + " (QV_GRAINE_TABLES)");
  std::mt19937 LAlea(LGraine);
  auto Tirer = [&](int AMax) { return static_cast<int>(LAlea() % static_cast<uint32_t>(AMax)); };

  TEnvironnementEssai E({teCalendrier, teMatiere, teFamille});
  TBaseTablesEssai& B = E.Base();
  auto Ecrire = [&] {
    const std::string LNom = "n" + std::to_string(Tirer(12));
    const int LTable = Tirer(3);
    TXiClientServeur_& LXi = LTable == 0 ? static_cast<TXiClientServeur_&>(*B.FCalendriers)
                             : LTable == 1 ? static_cast<TXiClientServeur_&>(*B.FMatieres)
                                           : static_cast<TXiClientServeur_&>(*B.FFamilles);
    const std::vector<uint32_t> LNumeros = LXi.Numeros();
    try {
      if (!LNumeros.empty() && Tirer(3) == 0) {
        LXi.Supprimer(std::vector<uint32_t>{LNumeros[static_cast<size_t>(Tirer(static_cast<int>(LNumeros.size())))]});
        return;
      }
      const uint32_t LCible = LNumeros.empty() || Tirer(2) ? 0 : LNumeros[static_cast<size_t>(Tirer(static_cast<int>(LNumeros.size())))];
      if (LTable == 0) {
        TypeCalendrier L{0, LNom, Tirer(4) == 0, 0};
        if (LCible) L.Ident = B.FCalendriers->GetArticle(LCible).Ident;
        LCible ? (void)B.FCalendriers->Modifier(LCible, L) : (void)B.FCalendriers->Ajouter(L);
      } else if (LTable == 1) {
        TypeMatiere L;
        B.FMatieres->InitialiserArticle(L);
        L.Libelle = LNom;
        L.CodeMatiere = std::to_string(Tirer(2));
        if (LCible) L.Ident = B.FMatieres->GetArticle(LCible).Ident;
        LCible ? (void)B.FMatieres->Modifier(LCible, L) : (void)B.FMatieres->Ajouter(L);
      } else {
        TypeFamille L;
        B.FFamilles->InitialiserArticle(L);
        L.Nom = LNom;
        L.Genres.Inclure(static_cast<TypeGenreFamilles>(Tirer(21)));
        if (LCible) L.Ident = B.FFamilles->GetArticle(LCible).Ident;
        LCible ? (void)B.FFamilles->Modifier(LCible, L) : (void)B.FFamilles->Ajouter(L);
      }
    } catch (const EOperationImpossibleCS&) {
      // A duplicate key: refused, nothing changed.
    }
  };

  for (int I = 0; I < 10; ++I) Ecrire();
  for (int LTour = 0; LTour < LTours; ++LTour) {
    SCOPED_TRACE("round " + std::to_string(LTour));
    std::vector<TypeEtatTables> LEtats;
    std::vector<TRef<ITransactionBase>> LNiveaux;
    const int LProfondeur = 1 + Tirer(3);
    for (int N = 0; N < LProfondeur; ++N) {
      LEtats.push_back(Photographier(B));
      LNiveaux.push_back(B.DebuterTransaction(false));
      for (int W = Tirer(6); W > 0; --W) Ecrire();
    }
    while (!LNiveaux.empty()) {
      const bool LAnnuler = Tirer(2) == 0;
      const TypeEtatTables LAvantFin = Photographier(B);
      LAnnuler ? LNiveaux.back()->Rollback() : LNiveaux.back()->Commit();
      LNiveaux.pop_back();
      if (LAnnuler) {
        ASSERT_TRUE(Photographier(B) == LEtats.back()) << "rollback at depth " << LNiveaux.size();
      } else {
        ASSERT_TRUE(Photographier(B) == LAvantFin);
      }
      LEtats.pop_back();
    }
  }
}

// Reference lists ---------------------------------------------------------------------------

TEST(ListesReference, ClesComposeesEtLibellesDeGenre) {
  TEnvironnementEssai E({teAmenagement, teClassePrepaDer, teDiplomeBAC, teEchangeInternational, teDepartement});
  TBaseTablesEssai& B = E.Base();
  EXPECT_NE(B.FAmenagements->Ajouter({0, "PAP", "PAP"}), 0u) << "the same text as code and as name";

  TXiClassePrepaDer& P = *B.FClassesPrepa;
  const uint32_t LMpsi = P.Ajouter({0, "MPSI", "Maths", GCP_Scientifique, 1});
  const uint32_t LSans = P.Ajouter({0, "X", "Autre", GCP_Sans, 1});
  EXPECT_THROW(P.Ajouter({0, "MPSI", "Lettres", GCP_Litteraire, 2}), EExceptionCreationImpossible) << "code of another year";
  EXPECT_THROW(P.Ajouter({0, "MP2", "Maths", GCP_Scientifique, 1}), EExceptionCreationImpossible) << "same year, kind, name";
  EXPECT_EQ(P.NumeroParAnneeGenreNom(1, GCP_Scientifique, "Maths"), LMpsi);
  EXPECT_EQ(P.NumeroParAnneeGenreNom(2, GCP_Scientifique, "Maths"), 0u);
  EXPECT_EQ(P.LibelleGenreClassePrepaDer(LMpsi), "Scientifique");
  EXPECT_EQ(P.LibelleGenreClassePrepaDer(LSans), "");
  EXPECT_EQ(P.AnneeClassePrepaDer(LMpsi), 1);

  TXiDiplomeBAC& D = *B.FDiplomesBAC;
  const uint32_t LEquivalence = D.Ajouter({0, "E", "DAEU", GDB_EQUIVAL});
  EXPECT_NE(D.Ajouter({0, "F", "ESEU", GDB_EQUIVAL}), 0u) << "kinds are shared";
  EXPECT_EQ(D.LibelleGenreDuDiplomeBAC(LEquivalence), "Équivalence");
  EXPECT_EQ(D.LibelleGenreDuDiplomeBAC(99), "") << "not the first kind's label";

  TXiEchangeInternational& X = *B.FEchanges;
  const uint32_t LAccueil = X.Ajouter({0, "A", "Erasmus", GEI_DansEtabl});
  const uint32_t LEnvoi = X.Ajouter({0, "B", "Erasmus", GEI_HorsEtabl});
  EXPECT_THROW(X.Ajouter({0, "C", "Erasmus", GEI_HorsEtabl}), EExceptionCreationImpossible);
  EXPECT_EQ(X.NumeroParGenreEtNom(GEI_DansEtabl, "Erasmus"), LAccueil);
  EXPECT_EQ(X.NumeroParGenreEtNom(GEI_HorsEtabl, "Erasmus"), LEnvoi);
  EXPECT_EQ(X.LibelleGenreDeLEchangeInternational(LEnvoi), "Etudiants envoyés à l'étranger");
  EXPECT_EQ(X.LibelleGenreDeLEchangeInternational(X.Ajouter({0, "D", "Aucun", GEI_Sans})), "-");
  EXPECT_EQ(X.LibelleGenreDeLEchangeInternational(99), "");

  TXiDepartement& G = *B.FDepartements;
  EXPECT_EQ(G.NumeroParCode(""), 0u);
  const uint32_t LSansCode = G.Ajouter({0, "", "Etranger"});
  EXPECT_EQ(G.NumeroParCode(""), LSansCode) << "an empty code is a code like another";
  EXPECT_THROW(G.Ajouter({0, "75", "Etranger"}), EExceptionCreationImpossible);
}

TEST(Formations, AnneesDansLOrdreEtLibelles) {
  TEnvironnementEssai E({teFormationAnnee});
  TXiFormation& F = *E.Base().FFormations;
  TXiFormationAnnee& A = *E.Base().FFormationsAnnee;
  TypeFormation L;
  L.Nom = "BTS SIO";
  L.Code = "SIO";
  const uint32_t LBts = F.Ajouter(L);
  L.Nom = "Licence";
  EXPECT_NE(F.Ajouter(L), 0u) << "no index on the code";
  const uint32_t L3 = A.Ajouter({0, LBts, 3});
  const uint32_t L1 = A.Ajouter({0, LBts, 1});
  const uint32_t L2 = A.Ajouter({0, LBts, 2});
  EXPECT_EQ(A.ListeParFormation(LBts), (std::vector<uint32_t>{L1, L2, L3}));
  EXPECT_EQ(A.NumeroParFormationEtAnnee(LBts, 2), L2);
  EXPECT_EQ(A.LibelleAnnee(L2), "2e année");
  EXPECT_EQ(A.LibelleAnnee(L1), "1e année");
  EXPECT_EQ(A.LibelleFormation(L3), "BTS SIO");
  L = F.GetArticle(LBts);
  L.Nom = "BTS Informatique";
  F.Modifier(LBts, L);
  EXPECT_EQ(A.LibelleFormation(L3), "BTS Informatique") << "read from the training at each call";
  EXPECT_THROW(F.Supprimer(std::vector<uint32_t>{LBts}), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(A.NombreArticles(), 3u);
}

TEST(EvenementsStage, EnvoiCourrierProtegeEtTraduitSurLeLibelleExact) {
  // Names compare without case in the index: each near miss lives in a base of its own.
  for (const std::string LLibelle : {"Envoi courrier ", "envoi courrier", "Envoi Courrier", "Appel téléphonique"}) {
    SCOPED_TRACE(LLibelle);
    TEnvironnementEssai E({teEvenementStage});
    TXiEvenementStage& T = *E.Base().FEvenementsStage;
    const uint32_t N = T.Ajouter({0, LLibelle, 0});
    T.NumeroEnvoiCourrier = T.Ajouter({0, "Envoi courrier ?", 0});
    EXPECT_EQ(T.LibelleEvenementStage(N), LLibelle);
    EXPECT_TRUE(T.PeutSupprimerArticle(N));
  }
  TEnvironnementEssai E({teEvenementStage});
  TXiEvenementStage& T = *E.Base().FEvenementsStage;
  const uint32_t LEnvoi = T.Ajouter({0, "Envoi courrier", 0x808000});
  const uint32_t LVisite = T.Ajouter({0, "Visite entreprise", 0x008000});
  T.NumeroEnvoiCourrier = LEnvoi;
  EXPECT_EQ(T.LibelleEvenementStage(LEnvoi), TXiEvenementStage::LibelleEnvoiCourrier());
  EXPECT_FALSE(T.PeutSupprimerArticle(LEnvoi));
  EXPECT_TRUE(T.PeutSupprimerArticle(LVisite));
}

TEST(EchellesSondage, LaDerniereEchelleParDefautGagne) {
  TEnvironnementEssai E({teEchelleSondage});
  TXiEchelleSondage& T = *E.Base().FEchelles;
  std::vector<uint32_t> N;
  for (int I = 1; I <= 6; ++I) N.push_back(T.Ajouter({0, "E" + std::to_string(I), false}));
  EXPECT_EQ(T.EchelleParDefaut(), 0u);
  for (size_t I : {1u, 4u}) {
    TypeEchelleSondage L = T.GetArticle(N[I]);
    L.EstDefaut = true;
    T.Modifier(N[I], L);
  }
  EXPECT_EQ(T.EchelleParDefaut(), N[4]) << "two flagged scales coexist; the highest number wins";
  EXPECT_THROW(T.Ajouter({0, "E1", true}), EExceptionCreationImpossible);
}

// Profiles, costs, message tables, print formats, history, holidays, reasons, translations,
// logos, programmes --------------------------------------------------------------------------

// A record of the table's defaults.
template <class X>
typename X::TypeEnregistrement Defaut(const X& ATable) {
  typename X::TypeEnregistrement L;
  ATable.InitialiserArticle(L);
  return L;
}

TEST(CoutsHoraires, LibelleAvecLeMontantDansLaDeviseDesCouts) {
  TEnvironnementEssai E({teCoutHoraire});
  TXiCoutHoraire& T = *E.Base().FCoutsHoraires;
  E.Base().FConfiguration->SetDeviseCoutHoraire(DCH_Dollar);
  const TRequetesVisuCoutHoraire R(&T, E.Base().FConfiguration);
  const uint32_t N = T.Ajouter({0, gch_Salle, "Amphi", 1234.5});
  const TFormatSettings& F = FormatSettingsParDefaut();
  struct TypeCas {
    uint32_t Numero;
    bool AvecValeur, AucunSiInexistant;
    std::string Attendu;
  };
  for (const TypeCas& C : std::vector<TypeCas>{
           {N, false, false, "Amphi"},
           {N, true, true, "Amphi (1" + F.ThousandSeparator + "234" + F.DecimalSeparator + "50 $)"},
           {0, false, false, ""},
           {0, false, true, "Aucun"},
           {99, true, false, ""},
           {99, true, true, "Aucun"},
       })
    EXPECT_EQ(R.LibelleCoutHoraire(C.Numero, C.AvecValeur, C.AucunSiInexistant), C.Attendu) << C.Numero << C.AvecValeur;
  const uint32_t LB = T.Ajouter({0, gch_Salle, "B", 1});
  T.Ajouter({0, gch_Prof, "A", 1});
  EXPECT_EQ(T.ListeParGenre(gch_Salle), (std::vector<uint32_t>{N, LB})) << "room costs only, by label";
}

TEST(FormatsImpression, NomFichierEtOrdreDesModifications) {
  struct TypeCas {
    std::string Nom;
    TypeGenreFormatImpression Genre;
    std::string Attendu;
  };
  for (const TypeCas& C : std::vector<TypeCas>{{"Liste", GFI_Modele, "Liste.mimp"},
                                               {"Liste.mimp", GFI_Modele, "Liste.mimp.mimp"},
                                               {"Liste", GFI_FormatPerso, "Liste"},
                                               {"", GFI_FormatPerso, ""},
                                               {"", GFI_Modele, ".mimp"}})
    EXPECT_EQ(TXiFormatImpression::NomFichierFormat(C.Nom, C.Genre), C.Attendu) << C.Nom;

  TEnvironnementEssai E({teFormatImpression});
  TXiFormatImpression& T = *E.Base().FFormatsImpression;
  auto Ajouter = [&](const std::string& ANom, TypeGenreFormatImpression AGenre, TDateTime ADate) {
    TypeFichierExterne LFichier;
    LFichier.CheminRelatif_ = ANom;
    return T.Ajouter({0, ANom, AGenre, E.Base().FFichiersExternes->Ajouter(LFichier), ADate});
  };
  const uint32_t LAncien = Ajouter("A", GFI_Modele, 45000);
  const uint32_t LRecent = Ajouter("B", GFI_Modele, 45100);
  const uint32_t LMemeJour = Ajouter("C", GFI_Modele, 45100);
  Ajouter("D", GFI_FormatPerso, 45200);
  EXPECT_EQ(T.Index(2).NumerosDeCle(TypeFormatImpression{0, "", GFI_Modele, 0, 0}, 1),
            (std::vector<uint32_t>{LRecent, LMemeJour, LAncien}));
  const uint32_t LFichier = T.GetArticle(LAncien).NumeroFichierExterne;
  EXPECT_THROW(E.Base().FFichiersExternes->Supprimer(std::vector<uint32_t>{LFichier}),
               EExceptionReferencementArticleSurSuppression);
}

struct THistorique : ::testing::Test {
  TEnvironnementEssai E{{teInformationBase}};
  TXiInformationBase& T = *E.Base().FInformationsBase;
  test::TInformationApplicationEssai<>* FApplication = nullptr;
  void SetUp() override { FixerMaintenant(45123.5); }
  void TearDown() override { FixerMaintenant(std::nullopt); }
  void EnregistrerApplication() {
    FApplication = Creer<test::TInformationApplicationEssai<>>("ProduitEssai", PVX_QV, SUISSE);
    FApplication->Version = TypeVersion::Create({2024, 1, 2, 3});
    E.Base().Extensions().AjouterExtension(IInformationApplication::IID, EnInterface(FApplication));
  }
};

TEST_F(THistorique, ArticleParDefautSelonLIdentiteDeLApplication) {
  TypeInformationBase L = Defaut(T);
  TypeInformationBase LAttendu;
  LAttendu.Date = 45123.5;
  EXPECT_TRUE(L == LAttendu);
  EXPECT_EQ(L.ApplicationInfo.TypeAppli, GAV_Indefini);
  EXPECT_EQ(L.ApplicationInfo.PaysDistribution, FRANCE);
  EXPECT_TRUE(L.ApplicationInfo.Version.Numeros.empty());

  EnregistrerApplication();
  L = Defaut(T);
  EXPECT_EQ(L.Date, 45123.5);
  EXPECT_EQ(L.Operation, IBO_NonDefini);
  EXPECT_EQ(L.ResultatOperation, IBR_Ok);
  EXPECT_TRUE(L.BaseInfo.Numeros.empty());
  EXPECT_EQ(L.ApplicationInfo.Version, TypeVersion::Create({2024, 1, 2, 3}));
  EXPECT_EQ(L.ApplicationInfo.IDNomProduit, "ProduitEssai");
  EXPECT_EQ(L.ApplicationInfo.TypeAppli, DIZ_ServeurDonnees);
  EXPECT_EQ(L.ApplicationInfo.PaysDistribution, SUISSE);
}

TEST_F(THistorique, LibelleDeChaqueOperation) {
  EnregistrerApplication();
  // The test identity writes "name version"; the history asks for the version alone.
  const std::string A = "ProduitEssai 2022.0.3.1", N = "ProduitEssai 2024.1.2.3";
  const std::vector<std::pair<TypeIBOperation, std::string>> KCas = {
      {IBO_NonDefini, "Opération inconnue"},
      {IBO_Creation, "Création de la base (" + N + ")"},
      {IBO_CreationDepuisAncienneBase, "Création de la base à partir d'une ancienne base (" + N + ")"},
      {IBO_ConversionFormatBase, "Conversion de la base suite à une mise à jour (de " + A + " vers " + N + ")"},
      {IBO_ConversionGrilleHoraire, "Modification des paramètres de la grille horaire"},
      {IBO_ChangementPremiereDate, "Changement du premier jour de la base"},
      {IBO_ModificationNombreSemaines, "Changement du nombre de semaines de l'année"},
      {IBO_ImportNotationPrecedente,
       "Récupération des devoirs et notes d'une ancienne base pour continuer la notation"},
      {IBO_ImportSuiviPluriannuel, "Récupération des moyennes et ECTS d'une ancienne base pour le suivi pluriannuel"},
      {IBO_ImportAutreDonnees, "Récupération des données d'une autre base"},
      {IBO_ImportNotationMultiAnnee, "Récupération de la notation pour le bulletin multiannée"},
      {IBO_ConversionFormatBaseDepuisAncienneBase, "Conversion de la base (de " + A + " vers " + N + ")"},
  };
  ASSERT_EQ(KCas.size(), NbValeurs<TypeIBOperation>());
  for (const auto& [LOperation, LTexte] : KCas) {
    TypeInformationBase L = Defaut(T);
    L.Operation = LOperation;
    L.BaseInfo = TypeVersion::Create({2022, 0, 3, 1});
    EXPECT_EQ(T.LibelleOperation(T.Ajouter(L)), LTexte);
  }
}

TEST_F(THistorique, SansIdentiteLesVersionsSontVides) {
  TypeInformationBase L = Defaut(T);
  L.Operation = IBO_ConversionFormatBase;
  L.BaseInfo = TypeVersion::Create({2022, 0, 3, 1});
  EXPECT_EQ(T.LibelleOperation(T.Ajouter(L)), "Conversion de la base suite à une mise à jour (de  vers )");
}

TEST_F(THistorique, MemeInstantDansLOrdreDesIdents) {
  std::vector<uint32_t> LNumeros;
  for (TypeIBOperation O : {IBO_ImportAutreDonnees, IBO_Creation, IBO_ConversionFormatBase}) {
    TypeInformationBase L = Defaut(T);
    L.Operation = O;
    LNumeros.push_back(T.Ajouter(L));
  }
  TypeInformationBase LPlusTot = Defaut(T);
  LPlusTot.Date -= 1;
  const uint32_t LPremier = T.Ajouter(LPlusTot);
  LNumeros.insert(LNumeros.begin(), LPremier);
  EXPECT_EQ(T.Index(1).Numeros(), LNumeros);
}

TEST(JoursFeries, BornesInclusesAvecLHeure) {
  TEnvironnementEssai E({teJourFerie});
  TXiJourFerie& T = *E.Base().FJoursFeries;
  const TDateTime L23Dec = EncoderDate(2024, 12, 23), L3Jan = EncoderDate(2025, 1, 3);
  EXPECT_FALSE(T.EstFerie(L23Dec)) << "no holiday at all";
  T.Ajouter({0, L23Dec, L3Jan});
  struct TypeCas {
    TDateTime Date;
    bool Ferie;
  };
  for (const TypeCas& C : std::vector<TypeCas>{{L23Dec - 1, false},
                                               {L23Dec, true},
                                               {EncoderDate(2024, 12, 30), true},
                                               {L3Jan, true},
                                               {L3Jan + 0.5, false},
                                               {L3Jan + 1, false}})
    EXPECT_EQ(T.EstFerie(C.Date), C.Ferie) << C.Date;
  T.Ajouter({0, L3Jan + 10, L3Jan + 5});
  EXPECT_FALSE(T.EstFerie(L3Jan + 7)) << "a period that ends before it starts holds no date";
}

TEST(Motifs, ParDefautEtLibelles) {
  TEnvironnementEssai E({teMotifAnnulation, teMotifRupture, teGenreNotation});
  TXiMotifAnnulation& A = *E.Base().FMotifsAnnulation;
  auto Annulation = [&](const std::string& ALibelle, bool ADefaut) {
    TypeMotifAnnulation L = Defaut(A);
    L.Libelle = ALibelle;
    L.EstDefaut = ADefaut;
    return A.Ajouter(L);
  };
  Annulation("Grève", false);
  EXPECT_EQ(A.NumeroMotifParDefaut(), 0u);
  const uint32_t LPremier = Annulation("Maladie", true);
  Annulation("Absence", true);
  EXPECT_EQ(A.NumeroMotifParDefaut(), LPremier) << "the first default in index order";
  EXPECT_EQ(A.LibelleMotifAnnulation(LPremier), "Maladie");

  TXiMotifRupture& R = *E.Base().FMotifsRupture;
  const uint32_t LEtudiant = R.Ajouter({0, "Démission", RI_Etudiant});
  const uint32_t LEntreprise = R.Ajouter({0, "Démission", RI_Entreprise});
  EXPECT_EQ(R.LibelleMotifRupture(LEtudiant), "Démission (Etudiant)");
  EXPECT_EQ(R.LibelleMotifRupture(LEntreprise), "Démission (Entreprise)");
  EXPECT_EQ(Defaut(R).ALInitiativeDe, RI_Entreprise);

  TXiGenreNotation& G = *E.Base().FGenresNotation;
  const uint32_t G1 = G.Ajouter({0, "Devoir", "DS", 0, true});
  G.Ajouter({0, "Oral", "O", 0, false});
  const uint32_t G3 = G.Ajouter({0, "Projet", "P", 0xFF, true});
  EXPECT_TRUE(G.GenresNotationParDefaut().IsEqual({G1, G3}));
}

TEST(MailsTypes, ParCategorie) {
  TEnvironnementEssai E({teMailType});
  TXiMailType& T = *E.Base().FMailsTypes;
  auto Ajouter = [&](TypeCategorieModeleMail ACategorie, const std::string& ALibelle) {
    TypeMailTypeCP L;
    L._Categorie = ACategorie;
    L.Libelle = ALibelle;
    return T.Ajouter(L);
  };
  const uint32_t LB = Ajouter(CMM_Annulation, "B");
  Ajouter(CMM_Divers, "C");
  const uint32_t LA = Ajouter(CMM_Annulation, "A");
  EXPECT_EQ(T.MailsTypesDeCategorie(CMM_Annulation), (std::vector<uint32_t>{LA, LB}));
  EXPECT_TRUE(T.MailsTypesDeCategorie(CMM_NotifDevoir).empty());
  try {
    T.MailsTypesDeCategorie(static_cast<TypeCategorieModeleMail>(CMM_NotifDevoir + 1));
    ADD_FAILURE() << "a value out of the enumeration";
  } catch (const ERangeError& X) {
    EXPECT_EQ(X.Message(), "Valeur hors limites");
  }
}

TEST(Programmes, RangsEtTextesJoints) {
  TEnvironnementEssai E({teProgrammeContenu});
  TXiProgramme& P = *E.Base().FProgrammes;
  TXiProgrammeContenu& C = *E.Base().FProgrammesContenu;
  const uint32_t LProgramme = P.Ajouter({0, "Algèbre"}), LAutre = P.Ajouter({0, ""});
  std::vector<uint32_t> L;
  for (int32_t LOrdre : {20, 10, 5, 10})
    L.push_back(C.Ajouter({0, LProgramme, "T" + std::to_string(LOrdre), "D", 3, LOrdre}));
  C.Ajouter({0, LAutre, "Ailleurs", "", 0, 1});
  std::vector<uint32_t> LRangs;
  for (uint32_t N : L) LRangs.push_back(C.RangDuContenu(N));
  EXPECT_EQ(LRangs, (std::vector<uint32_t>{4, 2, 1, 2}));
  EXPECT_EQ(C.ListeParProgramme(LProgramme), (std::vector<uint32_t>{L[2], L[1], L[3], L[0]}));
  EXPECT_EQ(C.NombreContenus(LProgramme), 4);
  EXPECT_EQ(C.NumeroParProgrammeEtOrdre(LProgramme, 10), L[1]) << "the first of equal ranks";
  const uint32_t LSansTitre = C.Ajouter({0, LProgramme, "", "", 0, 30});
  EXPECT_EQ(C.NomsContenus(std::vector<uint32_t>{LSansTitre, L[1]}), "T10");
  EXPECT_EQ(C.NomsContenus(std::vector<uint32_t>{L[2], L[1]}), "T5, T10");
  EXPECT_EQ(C.DescriptionsContenus(std::vector<uint32_t>{L[2], 999, L[1]}), "D, D");
  EXPECT_EQ(P.NomsProgrammes(std::vector<uint32_t>{LAutre, LProgramme}), "Algèbre");
  EXPECT_EQ(C.DelaiContenu(L[0]), 3);
  EXPECT_THROW(P.Supprimer(std::vector<uint32_t>{LProgramme}), EExceptionReferencementArticleSurSuppression);
}

TEST(ComptesExpediteur, AdresseUniqueSurLeTexteEnClair) {
  TEnvironnementEssai E({teCompteExpediteur});
  TXiCompteExpediteur& T = *E.Base().FComptesExpediteur;
  TRef<IChiffreurBase> LChiffreur = InterfaceDe<IChiffreurBase>(Creer<TChiffreurBase>());
  LChiffreur->SetInfosChiffrement(TypeInfosChiffrementBase::Create({}, {}, true));
  T.AffecterChiffreurBase(LChiffreur);
  auto Compte = [&](const std::string& AAdresse) {
    return TypeCompteExpediteur{0, TypeLoginChiffre::Create("Secrétariat"), T.ChiffrerChaine(AAdresse),
                                T.ChiffrerChaine("cle"), false};
  };
  const uint32_t N = T.Ajouter(Compte("scolarite@ecole.fr"));
  EXPECT_THROW(T.Ajouter(Compte("Scolarite@Ecole.fr")), EExceptionCreationImpossible);
  EXPECT_NE(T.Ajouter(Compte("direction@ecole.fr")), 0u);
  EXPECT_EQ(T.DechiffrerChaine(T.GetArticle(N).Adresse), "scolarite@ecole.fr");
  EXPECT_EQ(T.Index(1).NumeroDeCle(Compte("SCOLARITE@ecole.fr")), N);
}

// The homework stand-in of the test base is the programme table.
TEST(CommunicationsDifferees, SourceParGenreEtDeclenchement) {
  TEnvironnementEssai E({teCommunicationDifferee});
  TXiCommunicationDifferee& T = *E.Base().FCommunications;
  const uint32_t LDevoir = E.Base().FProgrammes->Ajouter({0, "Devoir"});
  auto Communication = [&](uint32_t ASource, TDateTime ADate, bool AActif, int32_t AEtat) {
    TypeCommunicationDiffereeCP L;
    L.GenreSourceCommunication = GSCD_Devoir;
    L.NumeroSourceCommunication = ASource;
    L.DateDeclenchement = ADate;
    L.DeclenchementActif = AActif;
    L.EtatTraitement = AEtat;
    return L;
  };
  EXPECT_THROW(T.Ajouter(Communication(999, 0, true, 0)), EExceptionReferencementInvalide);
  const uint32_t LSansSource = T.Ajouter(Communication(0, 0, true, 0));
  FixerMaintenant(45100);
  const uint32_t LEchue = T.Ajouter(Communication(LDevoir, 45000, true, 0));
  T.Ajouter(Communication(LDevoir, 45200, true, 0));
  T.Ajouter(Communication(LDevoir, 45000, false, 0));
  T.Ajouter(Communication(LDevoir, 45000, true, 1));
  EXPECT_EQ(T.ListeADeclencher(GSCD_Devoir), (std::vector<uint32_t>{LSansSource, LEchue}));
  FixerMaintenant(std::nullopt);
  EXPECT_EQ(T.ListeParSource(LDevoir, GSCD_Devoir).size(), 4u);
  EXPECT_EQ(TXiCommunicationDifferee::GenreSourceCommunicationDifferee(T.GetArticle(LEchue)), GSCD_Devoir);
  EXPECT_THROW(E.Base().FProgrammes->Supprimer(std::vector<uint32_t>{LDevoir}),
               EExceptionReferencementArticleSurSuppression);
}

// The responsible-person stand-in of the test base is the profession table.
TEST(ClientsRestOauth2, ProprietaireParGenre) {
  TEnvironnementEssai E({teClientsRestOauth2});
  TXiClientsRestOauth2& T = *E.Base().FClientsRest;
  const uint32_t LParent = E.Base().FProfessions->Ajouter({0, "1", "Parent"});
  auto Client = [](TypeGenreIndividuAuteur AGenre, uint32_t AUtilisateur) {
    TypeClientsRestOAuth2CP L;
    L._GenreUtilisateur = AGenre;
    L.NumeroUtilisateur = AUtilisateur;
    L.TypeClientRest = crDropBox;
    L.AccessToken = TypeLoginChiffre::Create("jeton-acces");
    return L;
  };
  EXPECT_NE(T.Ajouter(Client(GIA_Parent, LParent)), 0u);
  EXPECT_NE(T.Ajouter(Client(GIA_Parent, 0)), 0u);
  EXPECT_THROW(T.Ajouter(Client(GIA_Parent, LParent + 1)), EExceptionReferencementInvalide);
  EXPECT_THROW(T.Ajouter(Client(GIA_Utilisateur, 7)), EExceptionReferencementInvalide);
  EXPECT_NE(T.Ajouter(Client(GIA_Enseignant, 7)), 0u) << "a genre without table is not checked";
  // The scramble is keyless: neither the clear token nor its stored bytes may reach a text.
  const uint32_t LAvecJeton = T.Ajouter(Client(GIA_Parent, LParent));
  const std::string LHexa = T.GetArticle(LAvecJeton).AccessToken.EnHexa();
  for (const auto& LLigne : TDbgXi::ContenusArticles(T, std::vector<uint32_t>{LAvecJeton}))
    for (const std::string& LTexte : LLigne) {
      EXPECT_EQ(LTexte.find("jeton"), std::string::npos) << LTexte;
      EXPECT_TRUE(LTexte.size() < 8 || LHexa.find(LTexte) == std::string::npos) << LTexte;
    }
  EXPECT_THROW(E.Base().FProfessions->Supprimer(std::vector<uint32_t>{LParent}),
               EExceptionReferencementArticleSurSuppression);
}

}  // namespace
}  // namespace qv::essai_tables
