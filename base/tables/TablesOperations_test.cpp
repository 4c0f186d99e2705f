// The tables' own operations: the connected user's copy and display names, counterparts and
// counts of marking calendars, periods in date order, subjects by label, curriculum entries
// by genre, families by name and rank; and nested transactions over several tables.
#include <algorithm>
#include <cstdlib>
#include <random>

#include "base/tables/TablesEssai_test.h"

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
  E.FSession->Appelant(Creer<TQuiUTI>(LAnne));
  EXPECT_EQ(T.CopieUtilisateurConnecte(), LCopieAnne);
  EXPECT_EQ(T.ModifiantConnecte().Genre, dmUtilisateur);
  EXPECT_EQ(T.ModifiantConnecte().Numero, LCopieAnne);
  E.FSession->Appelant(Creer<TQuiUTI>(LSansCopie));
  EXPECT_EQ(T.CopieUtilisateurConnecte(), 0u);
  EXPECT_EQ(T.ModifiantConnecte().Numero, 0u);
  E.FSession->Appelant(Creer<TQui>());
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
  E.FSession->Appelant(Creer<TQuiUTI>(4));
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

}  // namespace
}  // namespace qv::essai_tables
