// Every product table through the same rows: defaults, unique indexes refusing a creation
// and a modification, references with 0, a missing number and a deletion of their target,
// the two rules and lookups of absent keys.
#include "base/tables/TablesEssai_test.h"

namespace qv::essai_tables {
namespace {

template <class X>
using TCas = TCasTable<X>;

// A reference to the user copies through Proprietaire, 0 allowed.
template <class X>
typename TCas<X>::TCasReference ReferenceProprietaire() {
  return {"Proprietaire", true, [](auto& R, uint32_t N) { R.Proprietaire = N; },
          [](TEnvironnementEssai& E) { return E.Copie(0, "Cible"); },
          [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FCopies; }};
}

// Both rules answer True for every article.
template <class X>
void ReglesToujours(TEnvironnementEssai& E, X& ATable, const typename X::TypeEnregistrement& ARecord) {
  const uint32_t N = ATable.Ajouter(ARecord);
  EXPECT_TRUE(ATable.PeutModifierArticle(N));
  EXPECT_TRUE(ATable.PeutSupprimerArticle(N));
  (void)E;
}

std::string Nom(int AI) { return "N" + std::to_string(AI); }

TEST(TablesQV, CopiesGroupeUtilisateur) {
  using X = TXiCopieGroupeUtilisateur;
  TCas<X> C;
  C.Tables = {teCopieGroupeUtilisateur};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FCopiesGroupe; };
  C.Exemple = [](TEnvironnementEssai&, int I) { return TypeCopieGroupeUtilisateur{0, 0, 0, Nom(I)}; };
  C.Defauts = [](TEnvironnementEssai&, const TypeCopieGroupeUtilisateur& D) { EXPECT_TRUE(D == TypeCopieGroupeUtilisateur{}); };
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesToujours(E, T, {0, 0, 0, "G"}); };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParNom("G"), 0u);
    EXPECT_EQ(T.NumeroParNoOriginal(3), 0u);
    EXPECT_EQ(T.NumeroParIdentOriginal(3), 0u);
  };
  VerifierTable(C);
}

TEST(TablesQV, CopiesUtilisateur) {
  using X = TXiCopieUtilisateur;
  TCas<X> C;
  C.Tables = {teCopieUtilisateur};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FCopies; };
  C.Exemple = [](TEnvironnementEssai&, int I) {
    TypeCopieUtilisateur L;
    L.Nom = Nom(I);
    return L;
  };
  C.Defauts = [](TEnvironnementEssai&, const TypeCopieUtilisateur& D) {
    EXPECT_EQ(D.EspacePWeb, AccesEspaceZud);
    EXPECT_EQ(D.NoOriginal, 0u);
  };
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesToujours(E, T, {0, 0, 0, "U", "", 0, PasAccesEspaceZud}); };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.ChercherParNoOriginal(4), 0u);
    EXPECT_EQ(T.NumeroParIdentOriginal(4), 0u);
    EXPECT_EQ(T.NumeroParNomPrenom("X", "Y"), 0u);
    EXPECT_TRUE(T.ListeParCopieGroupe(2).empty());
    EXPECT_EQ(T.CopieGroupe(9), 0u);
  };
  VerifierTable(C);
}

TEST(TablesQV, Calendriers) {
  using X = TXiCalendrier;
  TCas<X> C;
  C.Tables = {teCalendrier};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FCalendriers; };
  C.Exemple = [](TEnvironnementEssai&, int I) { return TypeCalendrier{0, Nom(I), false, 0}; };
  C.Defauts = [](TEnvironnementEssai& E, const TypeCalendrier&) {
    const uint32_t LCopie = E.ConnecterUtilisateur();
    TypeCalendrier D;
    E.Base().FCalendriers->InitialiserArticle(D);
    EXPECT_TRUE(D == (TypeCalendrier{0, "", false, LCopie}));
  };
  C.Uniques = {{"Libelle", [](TypeCalendrier& R, const TypeCalendrier& A) { R.Libelle = A.Libelle; }}};
  C.References = {ReferenceProprietaire<X>()};
  C.Regles = [](TEnvironnementEssai&, X& T) {
    const uint32_t A = T.Ajouter({0, "A", false, 0});
    EXPECT_TRUE(T.PeutSupprimerArticle(A)) << "no default calendar: every one may go";
    const uint32_t B = T.Ajouter({0, "B", true, 0});
    const uint32_t D = T.Ajouter({0, "D", true, 0});
    EXPECT_EQ(T.CalendrierParDefaut(), B);
    EXPECT_FALSE(T.PeutSupprimerArticle(B));
    EXPECT_TRUE(T.PeutSupprimerArticle(D)) << "only the first flagged calendar is protected";
    EXPECT_TRUE(T.PeutSupprimerArticle(A));
    EXPECT_TRUE(T.PeutModifierArticle(B));
  };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParLibelle("A"), 0u);
    EXPECT_EQ(T.CalendrierParDefaut(), 0u);
    EXPECT_EQ(T.LibelleCalendrier(0), "");
    EXPECT_TRUE(T.ListeParProprietaire(1).empty());
  };
  VerifierTable(C);
}

TEST(TablesQV, Cursus) {
  using X = TXiCursus;
  TCas<X> C;
  C.Tables = {teCursus};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FCursus; };
  C.Exemple = [](TEnvironnementEssai&, int I) { return TypeCursus{0, Nom(I), "C", 0}; };
  C.Defauts = [](TEnvironnementEssai& E, const TypeCursus& D) {
    EXPECT_EQ(D.Proprietaire, 0u) << "a caller without copy owns nothing";
    const uint32_t LCopie = E.ConnecterUtilisateur();
    TypeCursus L;
    E.Base().FCursus->InitialiserArticle(L);
    EXPECT_TRUE(L == (TypeCursus{0, "", "", LCopie}));
  };
  C.Uniques = {{"Libelle, Code", [](TypeCursus& R, const TypeCursus& A) { R.Libelle = A.Libelle, R.Code = A.Code; }}};
  C.References = {ReferenceProprietaire<X>()};
  C.Regles = [](TEnvironnementEssai& E, X& T) {
    ReglesToujours(E, T, {0, "L", "C", 0});
    EXPECT_NE(T.Ajouter({0, "L", "D", 0}), 0u) << "same label, other code";
    EXPECT_NE(T.Ajouter({0, "M", "C", 0}), 0u) << "same code, other label";
  };
  C.ClesAbsentes = [](X& T) {
    TypeCursus L{0, "L", "C", 0};
    EXPECT_EQ(T.Index(1).NumeroEtArticleDeCle(L), 0u);
    EXPECT_TRUE(T.ListeParProprietaire(0).empty());
  };
  VerifierTable(C);
}

TEST(TablesQV, AnneesHistoriques) {
  using X = TXiAnneeHistorique;
  TCas<X> C;
  C.Tables = {teAnneeHistorique};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FAnnees; };
  C.Exemple = [](TEnvironnementEssai&, int I) { return TypeAnneeHistorique{0, 45000.0 + 365 * I, 45364.0 + 365 * I}; };
  C.Defauts = [](TEnvironnementEssai&, const TypeAnneeHistorique& D) { EXPECT_TRUE(D == TypeAnneeHistorique{}); };
  C.Uniques = {{"DateDebut, DateFin", [](TypeAnneeHistorique& R, const TypeAnneeHistorique& A) {
                  R.DateDebut = A.DateDebut, R.DateFin = A.DateFin;
                }}};
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesToujours(E, T, {0, 1, 2}); };
  C.ClesAbsentes = [](X& T) {
    const uint32_t N = T.Ajouter({0, 45000.25, 45364.0});
    EXPECT_EQ(T.NumeroParDates(45000.25, 45364.0), N);
    EXPECT_EQ(T.NumeroParDates(45000.0, 45364.0), 0u) << "the time of day counts";
  };
  VerifierTable(C);
}

TEST(TablesQV, CalendriersNotation) {
  using X = TXiCalendrierNotation;
  TCas<X> C;
  C.Tables = {teCalendrierNotation};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FCalendriersNotation; };
  C.Exemple = [](TEnvironnementEssai&, int I) { return TypeCalendrierNotation{0, Nom(I), GC_CalendrierAnnuel, 0, 0}; };
  C.Defauts = [](TEnvironnementEssai& E, const TypeCalendrierNotation&) {
    const uint32_t LCopie = E.ConnecterUtilisateur();
    TypeCalendrierNotation D;
    E.Base().FCalendriersNotation->InitialiserArticle(D);
    EXPECT_TRUE(D == (TypeCalendrierNotation{0, "", GC_CalendrierAnnuel, LCopie, 0}));
  };
  C.Uniques = {{"Genre, Annee, Libelle", [](TypeCalendrierNotation& R, const TypeCalendrierNotation& A) {
                  R.GenreCalendrierNotation = A.GenreCalendrierNotation, R.NumeroAnnee = A.NumeroAnnee, R.Libelle = A.Libelle;
                }}};
  C.References = {
      {"NumeroAnnee", true, [](TypeCalendrierNotation& R, uint32_t N) { R.NumeroAnnee = N; },
       [](TEnvironnementEssai& E) { return E.Base().FAnnees->Ajouter({0, 1, 2}); },
       [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FAnnees; }},
      ReferenceProprietaire<X>()};
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesToujours(E, T, {0, "A", GC_CalendrierImporte, 0, 0}); };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroCalendrierAnnuelParLibelle("A"), 0u);
    EXPECT_EQ(T.CalendrierCorrespondant(5), 0u);
    EXPECT_EQ(T.GenreCalendrier(5), GC_CalendrierAnnuel);
    EXPECT_FALSE(T.EstCalendrierImporte(5));
    EXPECT_EQ(T.NombreCalendriers(), 0);
    EXPECT_EQ(T.LibelleCalendrierNotation(5), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, PeriodesNotation) {
  using X = TXiPeriodeNotation;
  TCas<X> C;
  C.Tables = {tePeriodeNotation};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FPeriodes; };
  C.Exemple = [](TEnvironnementEssai& E, int I) {
    TypePeriodeNotation L;
    E.Base().FPeriodes->InitialiserArticle(L);
    L.Libelle = Nom(I);
    return L;
  };
  C.Defauts = [](TEnvironnementEssai& E, const TypePeriodeNotation& D) {
    EXPECT_EQ(D.Couleur, 8421504u);
    EXPECT_EQ(D.GenreCalendrierNotation, GC_CalendrierAnnuel);
    EXPECT_EQ(D.Proprietaire, 0u);
    const uint32_t LCopie = E.ConnecterUtilisateur();
    TypePeriodeNotation L;
    E.Base().FPeriodes->InitialiserArticle(L);
    EXPECT_EQ(L.Proprietaire, LCopie);
  };
  C.Uniques = {{"Calendrier, Libelle", [](TypePeriodeNotation& R, const TypePeriodeNotation& A) {
                  R.NumeroCalendrierNotation = A.NumeroCalendrierNotation, R.Libelle = A.Libelle;
                }}};
  C.References = {
      {"NumeroCalendrierNotation", true, [](TypePeriodeNotation& R, uint32_t N) { R.NumeroCalendrierNotation = N; },
       [](TEnvironnementEssai& E) { return E.Base().FCalendriersNotation->Ajouter({0, "K", GC_CalendrierAnnuel, 0, 0}); },
       [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FCalendriersNotation; }},
      ReferenceProprietaire<X>()};
  C.Regles = [](TEnvironnementEssai& E, X& T) {
    TypePeriodeNotation L;
    T.InitialiserArticle(L);
    ReglesToujours(E, T, L);
  };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParCalendrierEtLibelle(0, "S1"), 0u);
    EXPECT_TRUE(T.ListeParCalendrier(3).empty());
    EXPECT_EQ(T.CalendrierDePeriode(7), 0u);
    EXPECT_EQ(T.GenreCalendrierPeriode(7), GC_CalendrierAnnuel);
    EXPECT_FALSE(T.EstPeriodeImportee(7));
    EXPECT_EQ(T.LibellePeriode(7), "");
    EXPECT_EQ(T.DateDebutPeriode(7), 0.0);
    EXPECT_EQ(T.DateFinPeriode(7), 0.0);
    EXPECT_TRUE(T.PeriodesTrieesDuCalendrier(3, false).empty());
    EXPECT_EQ(T.NumeroParLibelleHorsImport("S1"), 0u);
  };
  VerifierTable(C);
}

TEST(TablesQV, Matieres) {
  using X = TXiMatiere;
  TCas<X> C;
  C.Tables = {teMatiere};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FMatieres; };
  C.Exemple = [](TEnvironnementEssai&, int I) {
    TypeMatiere L;
    L.Libelle = Nom(I);
    L.CodeMatiere = "C";
    return L;
  };
  C.Defauts = [](TEnvironnementEssai& E, const TypeMatiere& D) {
    EXPECT_EQ(D.EspacePublie.Octets()[0] | D.EspacePublie.Octets()[1] << 8, 511);
    EXPECT_EQ(D.CouleurMatiere, 0x808080u);
    EXPECT_EQ(D.Proprietaire, 0u) << "no user connected";
    EXPECT_FALSE(D.NonImprimable);
    const uint32_t LCopie = E.ConnecterUtilisateur();
    TypeMatiere L;
    E.Base().FMatieres->InitialiserArticle(L);
    EXPECT_EQ(L.Proprietaire, LCopie);
  };
  C.Uniques = {{"Libelle, CodeMatiere", [](TypeMatiere& R, const TypeMatiere& A) {
                  R.Libelle = A.Libelle, R.CodeMatiere = A.CodeMatiere;
                }}};
  C.References = {ReferenceProprietaire<X>()};
  C.Regles = [](TEnvironnementEssai&, X& T) {
    TypeMatiere L;
    L.Libelle = "M";
    const uint32_t N = T.Ajouter(L);
    EXPECT_TRUE(T.PeutModifierArticle(N));
    EXPECT_TRUE(T.PeutSupprimerArticle(N));
    std::vector<uint32_t> LVus;
    EXPECT_FALSE(T.PeutSupprimerSelon(N, [&](uint32_t A, TXiMatiere& M) { return LVus.push_back(A), &M != &T; }));
    EXPECT_EQ(LVus, std::vector<uint32_t>{N});
  };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParLibelle("M"), 0u);
    EXPECT_EQ(T.NumeroParLibelleEtCode("M", ""), 0u);
    EXPECT_EQ(T.LibelleMatiere(4), "");
    EXPECT_EQ(T.CodeMatiere(4), "");
    EXPECT_EQ(T.NameMatiere(4), "");
    EXPECT_TRUE(T.EspacePublieMatiere(4).EstVide());
  };
  VerifierTable(C);
}

TEST(TablesQV, Modules) {
  using X = TXiModule;
  TCas<X> C;
  C.Tables = {teModule};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FModules; };
  C.Exemple = [](TEnvironnementEssai&, int I) { return TypeModule{0, Nom(I), "C", 0}; };
  C.Defauts = [](TEnvironnementEssai& E, const TypeModule&) {
    const uint32_t LCopie = E.ConnecterUtilisateur();
    TypeModule D;
    E.Base().FModules->InitialiserArticle(D);
    EXPECT_TRUE(D == (TypeModule{0, "", "", LCopie}));
  };
  C.Uniques = {{"Libelle, Code", [](TypeModule& R, const TypeModule& A) { R.Libelle = A.Libelle, R.Code = A.Code; }}};
  C.References = {ReferenceProprietaire<X>()};
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesToujours(E, T, {0, "L", "C", 0}); };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParLibelleEtCode("L", "C"), 0u);
    EXPECT_TRUE(T.ListeParProprietaire(0).empty());
  };
  VerifierTable(C);
}

TEST(TablesQV, LibellesMatiereCursus) {
  using X = TXiLibelleMatiereCursus;
  TCas<X> C;
  C.Tables = {teLibelleMatiereCursus};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FLibelles; };
  C.Exemple = [](TEnvironnementEssai&, int I) { return TypeLibelleMatiereCursus{0, Nom(I)}; };
  C.Defauts = [](TEnvironnementEssai&, const TypeLibelleMatiereCursus& D) { EXPECT_TRUE(D == TypeLibelleMatiereCursus{}); };
  C.Regles = [](TEnvironnementEssai& E, X& T) {
    ReglesToujours(E, T, {0, "L"});
    const uint32_t LDouble = T.Ajouter({0, "L"});
    EXPECT_EQ(T.ListeParLibelle("L").size(), 2u) << "the same text may be entered twice";
    EXPECT_EQ(T.LibelleLibelleMatiereCursus(LDouble), "L");
  };
  C.ClesAbsentes = [](X& T) {
    EXPECT_TRUE(T.ListeParLibelle("L").empty());
    EXPECT_EQ(T.LibelleLibelleMatiereCursus(3), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, ModelesLibelleMatiereCursus) {
  using X = TXiModeleLibelleMatiereCursus;
  TCas<X> C;
  C.Tables = {teModeleLibelleMatiereCursus};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FModelesLibelle; };
  C.Exemple = [](TEnvironnementEssai&, int I) { return TypeModeleLibelleMatiereCursus{0, Nom(I)}; };
  C.Defauts = [](TEnvironnementEssai&, const TypeModeleLibelleMatiereCursus& D) {
    EXPECT_TRUE(D == TypeModeleLibelleMatiereCursus{});
  };
  C.Uniques = {{"Libelle", [](TypeModeleLibelleMatiereCursus& R, const TypeModeleLibelleMatiereCursus& A) {
                  R.Libelle = A.Libelle;
                }}};
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesToujours(E, T, {0, "L"}); };
  C.ClesAbsentes = [](X& T) { EXPECT_EQ(T.Index(1).NumeroDeCle(TypeModeleLibelleMatiereCursus{0, "L"}), 0u); };
  VerifierTable(C);
}

TEST(TablesQV, MatieresCursus) {
  using X = TXiMatiereCursus;
  TCas<X> C;
  C.Tables = {teMatiereCursus};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FMatieresCursus; };
  C.Exemple = [](TEnvironnementEssai& E, int I) {
    // Targets of their own at each call.
    TypeMatiere M;
    M.Libelle = Nom(I);
    M.CodeMatiere = std::to_string(E.Base().FMatieres->NombreArticles());
    const uint32_t LMatiere = E.Base().FMatieres->Ajouter(M);
    const uint32_t LCursus = E.Base().FCursus->Ajouter({0, Nom(I), M.CodeMatiere, 0});
    return TypeMatiereCursus{0, LMatiere, ApportCursus, LCursus, NA_Obligatoire, 0};
  };
  C.Defauts = [](TEnvironnementEssai&, const TypeMatiereCursus& D) {
    EXPECT_TRUE(D == (TypeMatiereCursus{0, 0, ApportCursus, 0, NA_Obligatoire, 0}));
  };
  C.Uniques = {{"Genre, Element, Matiere", [](TypeMatiereCursus& R, const TypeMatiereCursus& A) {
                  R.GenreApport = A.GenreApport, R.NumeroElement = A.NumeroElement, R.NumeroMatiere = A.NumeroMatiere;
                }}};
  C.References = {
      {"NumeroLibelle", true, [](TypeMatiereCursus& R, uint32_t N) { R.NumeroLibelle = N; },
       [](TEnvironnementEssai& E) { return E.Base().FLibelles->Ajouter({0, "L"}); },
       [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FLibelles; }},
      {"NumeroMatiere", false, [](TypeMatiereCursus& R, uint32_t N) { R.NumeroMatiere = N; },
       [](TEnvironnementEssai& E) {
         TypeMatiere M;
         M.Libelle = "Cible";
         return E.Base().FMatieres->Ajouter(M);
       },
       [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FMatieres; }},
      {"NumeroElement (curriculum)", false, [](TypeMatiereCursus& R, uint32_t N) { R.NumeroElement = N; },
       [](TEnvironnementEssai& E) { return E.Base().FCursus->Ajouter({0, "Cible", "", 0}); },
       [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FCursus; }},
      {"NumeroElement (module)", false,
       [](TypeMatiereCursus& R, uint32_t N) { R.GenreApport = ApportModule, R.NumeroElement = N; },
       [](TEnvironnementEssai& E) { return E.Base().FModules->Ajouter({0, "Cible", "", 0}); },
       [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FModules; }},
  };
  C.Regles = [LExemple = C.Exemple](TEnvironnementEssai& E, X& T) { ReglesToujours(E, T, LExemple(E, 3)); };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParElementEtMatiere(ApportCursus, 1, 1), 0u);
    EXPECT_TRUE(T.ListeParElement(1, ApportModule).empty());
    EXPECT_EQ(T.NombreParMatiere(1), 0);
    EXPECT_TRUE(T.ListeParLibelle(1).empty());
  };
  VerifierTable(C);
}

TEST(TablesQV, Familles) {
  using X = TXiFamille;
  TCas<X> C;
  C.Tables = {teFamille};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FFamilles; };
  C.Exemple = [](TEnvironnementEssai&, int I) {
    TypeFamille L;
    L.Nom = Nom(I);
    return L;
  };
  C.Defauts = [](TEnvironnementEssai& E, const TypeFamille& D) {
    EXPECT_TRUE(D.EstPublie);
    EXPECT_TRUE(D.Genres.EstVide());
    EXPECT_EQ(D.GenreFiltre, FF_Sans);
    EXPECT_EQ(D.ModeEdition, mefRubrique);
    EXPECT_TRUE(D.GUID == TGUID{});
    const uint32_t LCopie = E.ConnecterUtilisateur();
    TypeFamille L;
    E.Base().FFamilles->InitialiserArticle(L);
    EXPECT_EQ(L.Proprietaire, LCopie);
  };
  C.Uniques = {{"Nom, GUID", [](TypeFamille& R, const TypeFamille& A) { R.Nom = A.Nom, R.GUID = A.GUID; }}};
  C.References = {ReferenceProprietaire<X>()};
  C.Regles = [](TEnvironnementEssai& E, X& T) {
    TypeFamille L;
    L.Nom = "CFA";
    const uint32_t LCFA = T.Ajouter(L);
    L.Nom = "Autre";
    const uint32_t LAutre = T.Ajouter(L);
    for (bool LActive : {false, true}) {
      SCOPED_TRACE(LActive ? "CFAActive" : "CFA inactive");
      E.Base().FConfiguration->SetCFAActive(LActive);
      EXPECT_EQ(T.PeutModifierArticle(LCFA), !LActive);
      EXPECT_EQ(T.PeutSupprimerArticle(LCFA), !LActive);
      EXPECT_TRUE(T.PeutModifierArticle(LAutre));
      EXPECT_TRUE(T.PeutSupprimerArticle(LAutre));
    }
  };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroFamilleCFA(), 0u);
    EXPECT_EQ(T.NumeroParGUID(TGUID::De("{11111111-2222-3333-4444-555555555555}")), 0u);
    EXPECT_EQ(T.ModeEditionFamille(3), mefRubrique);
    EXPECT_TRUE(T.GenresFamille(3).EstVide());
    EXPECT_TRUE(T.EnsembleParGenre(GF_Salles).empty());
  };
  VerifierTable(C);
}

}  // namespace
}  // namespace qv::essai_tables
