// Every product table through the same rows: defaults, unique indexes refusing a creation
// and a modification, references with 0, a missing number and a deletion of their target,
// the two rules and lookups of absent keys.
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <map>
#include <type_traits>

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

// The reference lists: a cleared record, a name or a code unique, the rule given, and
// lookups of absent keys answering 0 or the empty text.
template <class X>
TCas<X> CasListe(TypeTableEssai ATable, X* TBaseTablesEssai::*ATableBase,
                 std::function<void(typename X::TypeEnregistrement&, int)> ARemplir) {
  using T = typename X::TypeEnregistrement;
  TCas<X> C;
  C.Tables = {ATable};
  C.Table = [ATableBase](TEnvironnementEssai& E) { return E.Base().*ATableBase; };
  C.Exemple = [ARemplir](TEnvironnementEssai&, int I) {
    T L{};
    ARemplir(L, I);
    return L;
  };
  C.Defauts = [](TEnvironnementEssai&, const T& D) { EXPECT_TRUE(D == T{}); };
  C.Regles = [ARemplir](TEnvironnementEssai& E, X& T) {
    typename X::TypeEnregistrement L{};
    ARemplir(L, 7);
    ReglesToujours(E, T, L);
  };
  return C;
}
template <class T>
void CodeEtNom(T& R, int I) {
  R.Code = "C" + std::to_string(I);
  R.Nom = Nom(I);
}
template <class T>
typename TCas<T>::TCasUnique UniqueSur(std::string ANom, auto T::TypeEnregistrement::*AChamp) {
  return {std::move(ANom), [AChamp](auto& R, const auto& A) { R.*AChamp = A.*AChamp; }};
}
// Deletion refused while another article points to it; every unreferenced article may go.
template <class X>
void ReglesNonReference(TEnvironnementEssai&, X& T, const typename X::TypeEnregistrement& ARecord) {
  const uint32_t N = T.Ajouter(ARecord);
  EXPECT_TRUE(T.PeutModifierArticle(N));
  EXPECT_TRUE(T.PeutSupprimerArticle(N));
  EXPECT_EQ(T.RegleSuppression().Genre(), TRegleArticle::raNonReference);
  EXPECT_EQ(T.RegleModification().Genre(), TRegleArticle::raToujours);
}

TEST(TablesQV, ActivitesEntreprise) {
  using X = TXiActiviteEntreprise;
  auto C = CasListe<X>(teActiviteEntreprise, &TBaseTablesEssai::FActivites, [](auto& R, int I) { R.Nom = Nom(I); });
  C.Uniques = {UniqueSur<X>("Nom", &TypeActiviteEntreprise::Nom)};
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesNonReference(E, T, {0, "A"}); };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParNom("A"), 0u);
    EXPECT_EQ(T.NomActiviteEntreprise(3), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, Amenagements) {
  using X = TXiAmenagement;
  auto C = CasListe<X>(teAmenagement, &TBaseTablesEssai::FAmenagements, CodeEtNom<TypeAmenagement>);
  C.Uniques = {UniqueSur<X>("Code", &TypeAmenagement::Code), UniqueSur<X>("Nom", &TypeAmenagement::Nom)};
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParCode("A"), 0u);
    EXPECT_EQ(T.NumeroParNom("A"), 0u);
    EXPECT_EQ(T.CodeAmenagement(3), "");
    EXPECT_EQ(T.NomAmenagement(3), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, Assurances) {
  using X = TXiAssurance;
  auto C = CasListe<X>(teAssurance, &TBaseTablesEssai::FAssurances, [](auto& R, int I) { R.Nom = Nom(I); });
  C.Uniques = {UniqueSur<X>("Nom", &TypeAssurance::Nom)};
  C.ClesAbsentes = [](X& T) { EXPECT_EQ(T.NomAssurance(3), ""); };
  VerifierTable(C);
}

TEST(TablesQV, AvantagesEnNature) {
  using X = TXiAvantageEnNature;
  auto C = CasListe<X>(teAvantageEnNature, &TBaseTablesEssai::FAvantages, [](auto& R, int I) { R.Libelle = Nom(I); });
  C.Uniques = {UniqueSur<X>("Libelle", &TypeAvantageEnNature::Libelle)};
  C.ClesAbsentes = [](X& T) { EXPECT_EQ(T.NumeroParLibelle("Repas"), 0u); };
  VerifierTable(C);
}

TEST(TablesQV, AvisFinals) {
  using X = TXiAvisFinal;
  auto C = CasListe<X>(teAvisFinal, &TBaseTablesEssai::FAvisFinals, [](auto& R, int I) { R.Libelle = Nom(I); });
  C.Uniques = {UniqueSur<X>("Libelle", &TypeAvisFinal::Libelle)};
  C.ClesAbsentes = [](X& T) { EXPECT_EQ(T.Index(1).NumeroDeCle(TypeAvisFinal{0, "Favorable"}, 0), 0u); };
  VerifierTable(C);
}

TEST(TablesQV, Civilites) {
  using X = TXiCivilite;
  auto C = CasListe<X>(teCivilite, &TBaseTablesEssai::FCivilites, [](auto& R, int I) { R.Nom = Nom(I); });
  C.Uniques = {UniqueSur<X>("Nom", &TypeCivilite::Nom)};
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesNonReference(E, T, {0, "Mme"}); };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParNom("Mme"), 0u);
    EXPECT_EQ(T.NomCivilite(3), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, ClassesPrepaDer) {
  using X = TXiClassePrepaDer;
  auto C = CasListe<X>(teClassePrepaDer, &TBaseTablesEssai::FClassesPrepa, [](auto& R, int I) {
    CodeEtNom(R, I);
    R.Genre = GCP_Scientifique;
    R.Annee = 1;
  });
  C.Uniques = {UniqueSur<X>("Code", &TypeClassePrepaDer::Code),
               UniqueSur<X>("Annee, Genre, Nom", &TypeClassePrepaDer::Nom)};
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParCode("C"), 0u);
    EXPECT_EQ(T.NumeroParAnneeGenreNom(1, GCP_Sans, ""), 0u);
    EXPECT_EQ(T.CodeClassePrepaDer(3), "");
    EXPECT_EQ(T.NomClassePrepaDer(3), "");
    EXPECT_EQ(T.AnneeClassePrepaDer(3), 0);
    EXPECT_EQ(T.LibelleGenreClassePrepaDer(3), "");
  };
  VerifierTable(C);
}

// The coded lists of students' administrative data: a unique code and a unique name, the
// code and name getters empty for a number that does not exist.
template <class X>
TCas<X> CasListeCodee(TypeTableEssai ATable, X* TBaseTablesEssai::*ATableBase) {
  using T = typename X::TypeEnregistrement;
  auto C = CasListe<X>(ATable, ATableBase, CodeEtNom<T>);
  C.Uniques = {UniqueSur<X>("Code", &T::Code), UniqueSur<X>("Nom", &T::Nom)};
  return C;
}
template <class X>
void VerifierListeCodee(TypeTableEssai ATable, X* TBaseTablesEssai::*ATableBase, std::string (X::*ACode)(uint32_t) const,
                        std::string (X::*ANom)(uint32_t) const) {
  auto C = CasListeCodee<X>(ATable, ATableBase);
  C.ClesAbsentes = [ACode, ANom](X& T) {
    EXPECT_EQ(T.NumeroParCode("C1"), 0u);
    EXPECT_EQ(T.NumeroParNom("N1"), 0u);
    EXPECT_EQ((T.*ACode)(3), "");
    EXPECT_EQ((T.*ANom)(3), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, ListesCodees) {
  using B = TBaseTablesEssai;
  VerifierListeCodee(teDepartement, &B::FDepartements, &TXiDepartement::CodeDepartement, &TXiDepartement::NomDepartement);
  VerifierListeCodee(teDiplomeBAC, &B::FDiplomesBAC, &TXiDiplomeBAC::CodeDiplomeBAC, &TXiDiplomeBAC::NomDiplomeBAC);
  VerifierListeCodee(teDureeMOBPCO, &B::FDureesMOBPCO, &TXiDureeMOBPCO::CodeDureeMOBPCO, &TXiDureeMOBPCO::NomDureeMOBPCO);
  VerifierListeCodee(teEnseignementDistance, &B::FEnseignementsDistance, &TXiEnseignementDistance::CodeEnseignementDistance,
                     &TXiEnseignementDistance::NomEnseignementDistance);
  VerifierListeCodee(teFonctionnaire, &B::FFonctionnaires, &TXiFonctionnaire::CodeFonctionnaire,
                     &TXiFonctionnaire::NomFonctionnaire);
}

TEST(TablesQV, EchangesInternationaux) {
  using X = TXiEchangeInternational;
  auto C = CasListe<X>(teEchangeInternational, &TBaseTablesEssai::FEchanges, CodeEtNom<TypeEchangeInternational>);
  C.Uniques = {UniqueSur<X>("Code", &TypeEchangeInternational::Code),
               UniqueSur<X>("Genre, Nom", &TypeEchangeInternational::Nom)};
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParCode("C1"), 0u);
    EXPECT_EQ(T.NumeroParGenreEtNom(GEI_Sans, ""), 0u);
    EXPECT_EQ(T.CodeEchangeInternational(3), "");
    EXPECT_EQ(T.NomEchangeInternational(3), "");
    EXPECT_EQ(T.LibelleGenreDeLEchangeInternational(3), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, Formations) {
  using X = TXiFormation;
  auto C = CasListe<X>(teFormation, &TBaseTablesEssai::FFormations, CodeEtNom<TypeFormation>);
  C.Uniques = {UniqueSur<X>("Nom", &TypeFormation::Nom)};
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParLibelle("N1"), 0u);
    EXPECT_EQ(T.NomFormation(3), "");
    EXPECT_EQ(T.CodeFormation(3), "");
    EXPECT_EQ(T.LibelleLongFormation(3), "");
    EXPECT_EQ(T.RNCPFormation(3), "");
    EXPECT_EQ(T.NbAnneeFormation(3), 0);
    EXPECT_EQ(T.DureeEnseignementFormation(3), 0.0);
    EXPECT_EQ(T.DureeEntrepriseFormation(3), 0.0);
  };
  VerifierTable(C);
}

// The training of that name, created when missing.
uint32_t Formation(TEnvironnementEssai& E, const std::string& ANom) {
  TXiFormation& F = *E.Base().FFormations;
  if (const uint32_t N = F.NumeroParLibelle(ANom)) return N;
  TypeFormation L;
  L.Nom = ANom;
  return F.Ajouter(L);
}

TEST(TablesQV, FormationsAnnee) {
  using X = TXiFormationAnnee;
  TCas<X> C;
  C.Tables = {teFormationAnnee};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FFormationsAnnee; };
  C.Exemple = [](TEnvironnementEssai& E, int I) {
    return TypeFormationAnnee{0, Formation(E, "F"), I};
  };
  C.Defauts = [](TEnvironnementEssai&, const TypeFormationAnnee& D) { EXPECT_TRUE(D == TypeFormationAnnee{}); };
  C.Uniques = {{"NumeroFormation, Annee", [](TypeFormationAnnee& R, const TypeFormationAnnee& A) {
                  R.NumeroFormation = A.NumeroFormation, R.Annee = A.Annee;
                }}};
  C.References = {{"NumeroFormation", false, [](TypeFormationAnnee& R, uint32_t N) { R.NumeroFormation = N; },
                   [](TEnvironnementEssai& E) { return Formation(E, "Cible"); },
                   [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FFormations; }}};
  C.Regles = [](TEnvironnementEssai& E, X& T) {
    ReglesToujours(E, T, {0, Formation(E, "R"), 2});
  };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParFormationEtAnnee(1, 1), 0u);
    EXPECT_TRUE(T.ListeParFormation(1).empty());
    EXPECT_EQ(T.FormationDeLAnnee(3), 0u);
    EXPECT_EQ(T.AnneeFormation(3), 0);
    EXPECT_EQ(T.LibelleFormation(3), "");
    EXPECT_EQ(T.LibelleAnnee(0), "");
    EXPECT_EQ(T.LibelleAnnee(3), "0e année") << "a missing year still gets the suffix";
  };
  VerifierTable(C);
}

TEST(TablesQV, EvenementsStage) {
  using X = TXiEvenementStage;
  auto C = CasListe<X>(teEvenementStage, &TBaseTablesEssai::FEvenementsStage, [](auto& R, int I) { R.Libelle = Nom(I); });
  C.Defauts = [](TEnvironnementEssai&, const TypeEvenementStage& D) {
    EXPECT_TRUE(D == (TypeEvenementStage{0, "", 0xFFFFFF})) << "a new kind is white";
  };
  C.Uniques = {UniqueSur<X>("Libelle", &TypeEvenementStage::Libelle)};
  C.Regles = [](TEnvironnementEssai&, X& T) {
    const uint32_t LEnvoi = T.Ajouter({0, "Envoi courrier", 0x808000});
    const uint32_t LVisite = T.Ajouter({0, "Visite entreprise", 0x008000});
    EXPECT_TRUE(T.PeutSupprimerArticle(LEnvoi)) << "not protected before the initial articles";
    T.NumeroEnvoiCourrier = LEnvoi;
    EXPECT_FALSE(T.PeutSupprimerArticle(LEnvoi));
    EXPECT_TRUE(T.PeutModifierArticle(LEnvoi));
    EXPECT_TRUE(T.PeutSupprimerArticle(LVisite));
  };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.LibelleEvenementStage(3), "");
    EXPECT_EQ(T.NumeroEnvoiCourrier, 0u);
  };
  VerifierTable(C);
}

TEST(TablesQV, FonctionsDansEntreprise) {
  using X = TXiFonctionDansEntreprise;
  auto C = CasListe<X>(teFonctionDansEntreprise, &TBaseTablesEssai::FFonctions, [](auto& R, int I) { R.Nom = Nom(I); });
  C.Uniques = {UniqueSur<X>("Nom", &TypeFonctionDansEntreprise::Nom)};
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesNonReference(E, T, {0, "Tuteur"}); };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParNom("Tuteur"), 0u);
    EXPECT_EQ(T.NomFonctionDansEntreprise(3), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, EchellesSondage) {
  using X = TXiEchelleSondage;
  auto C = CasListe<X>(teEchelleSondage, &TBaseTablesEssai::FEchelles, [](auto& R, int I) { R.Libelle = Nom(I); });
  C.Uniques = {UniqueSur<X>("Libelle", &TypeEchelleSondage::Libelle)};
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParLibelle("Accord"), 0u);
    EXPECT_EQ(T.EchelleParDefaut(), 0u);
  };
  VerifierTable(C);
}

// Profiles, costs, message tables, print formats, history, holidays, reasons, translations,
// logos, programmes ----------------------------------------------------------------------

// Every Boolean and count of a rubric of rights, named "Section.Membre" ("Acces" for the
// rubric's own), with its value; walking the description misses no member.
template <class R>
void MembresNonNuls(const R& ARubrique, const std::string& APrefixe, std::map<std::string, uint32_t>& AMembres) {
  boost::mp11::mp_for_each<boost::describe::describe_members<R, boost::describe::mod_public>>([&](auto D) {
    using M = std::remove_cvref_t<decltype(ARubrique.*D.pointer)>;
    const std::string LNom = APrefixe + D.name;
    if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, uint32_t>) {
      if (ARubrique.*D.pointer) AMembres[LNom] = static_cast<uint32_t>(ARubrique.*D.pointer);
    } else {
      MembresNonNuls(ARubrique.*D.pointer, LNom + ".", AMembres);
    }
  });
}

TEST(TablesQV, AutorisationsProfesseur) {
  using X = TXiAutorisationProfesseur;
  using T = TypeAutorisationProfesseur;
  TCas<X> C;
  C.Tables = {teAutorisationProfesseur};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FAutorisations; };
  C.Exemple = [](TEnvironnementEssai& E, int I) {
    T L;
    E.Base().FAutorisations->InitialiserArticle(L);
    L.Libelle = Nom(I);
    return L;
  };
  C.Defauts = [](TEnvironnementEssai&, const T& D) {
    EXPECT_EQ(D.OrigineCreation, OCAPr_Utilisateur);
    std::map<std::string, uint32_t> LQV, LZud;
    MembresNonNuls(D.Autorisations[MCP_QV], "", LQV);
    MembresNonNuls(D.Autorisations[MCP_Zud], "", LZud);
    EXPECT_TRUE(LQV.empty()) << "the desktop client grants nothing";
    const std::map<std::string, uint32_t> KAttendu = {
        {"Acces", 1},
        {"Accueil.Afficher", 1},
        {"Cours.AutoriserEDTICal", 1},
        {"Cours.ConsulterRecapitulatifCours", 1},
        {"Cours.ConsulterCoursAnnules", 1},
        {"Cours.AutoriserSaisieOraux", 1},
        {"Cours.LimiterSaisieIndisponibilitesNombreSemaines", 2},
        {"Enseignements.SaisirProgressions", 1},
        {"Enseignements.AutoriserConsultationEvaluations", 1},
        {"Enseignements.TailleMaxPieceJointe", 40},
        {"InfoPerso.ModifierInfosPerso", 1},
        {"Notation.CreerSousServices", 1},
        {"Notation.ModifierParametresCalculMoyenne", 1},
        {"Notation.CreerDevoirs", 1},
        {"Notation.SaisieNotes", 1},
        {"Notation.ConsulterReleveDeNotes", 1},
        {"Notation.ConsulterBulletin", 1},
        {"Notation.SaisieAppreciation", 1},
        {"Notation.ConsulterResultats", 1},
        {"Notation.ConsulterSuivPluriannuel", 1},
        {"Notation.AfficherTousLesServices", 1},
        {"Absence.AutoriserSaisie", 1},
        {"Absence.AutoriserSaisieAbsences", 1},
        {"Absence.AutoriserSaisieRetards", 1},
        {"Absence.AutoriserSaisieDispenses", 1},
        {"Absence.LimiterSaisieJoursPrecedents", 1},
        {"Absence.ConsulterReleveAbsences", 1},
        {"Absence.AutoriserSaisieSurAbsenceSecretaire", 1},
        {"Absence.NombreLimiteJoursPrecedents", 3},
        {"Autre.EDTEtRecapClasses", 1},
        {"Autre.TrombinoscopeClasses", 1},
        {"Autre.EDTEtRecapEleves", 1},
        {"Autre.ListeEleves", 1},
        {"Autre.EDTSalles", 1},
        {"Autre.AccederLimiteClassesElevesConcernes", 1},
        {"Communication.ConsulterInfosSondages", 1},
        {"Communication.SaisirInfosSondages", 1},
    };
    EXPECT_EQ(LZud, KAttendu);
  };
  C.Uniques = {UniqueSur<X>("Libelle", &T::Libelle)};
  C.Regles = [LExemple = C.Exemple](TEnvironnementEssai& E, X& X_) {
    T LPredefini = LExemple(E, 1);
    LPredefini.OrigineCreation = OCAPr_Pre_Profil1;
    const uint32_t LGeneral = X_.Ajouter(LPredefini);
    const uint32_t LUtilisateur = X_.Ajouter(LExemple(E, 2));
    EXPECT_EQ(X_.AutorisationGenerale(), LGeneral);
    EXPECT_EQ(X_.NumeroParOrigineCreation(OCAPr_Utilisateur), 0u) << "user profiles are not in index 2";
    EXPECT_FALSE(X_.PeutModifierArticle(LGeneral));
    EXPECT_FALSE(X_.PeutSupprimerArticle(LGeneral));
    EXPECT_TRUE(X_.PeutModifierArticle(LUtilisateur));
    EXPECT_TRUE(X_.PeutSupprimerArticle(LUtilisateur));
    EXPECT_FALSE(X_.PeutModifierArticle(99));
    EXPECT_FALSE(X_.PeutSupprimerArticle(99));
    for (const std::string& LLibelle : {std::string("Autre"), Nom(1)}) {
      T LSecond = LExemple(E, 3);
      LSecond.Libelle = LLibelle;
      LSecond.OrigineCreation = OCAPr_Pre_Profil1;
      EXPECT_THROW(X_.Ajouter(LSecond), EExceptionCreationImpossible) << LLibelle;
    }
    T LDevenuPredefini = X_.GetArticle(LUtilisateur);
    LDevenuPredefini.OrigineCreation = OCAPr_Pre_Profil1;
    EXPECT_THROW(X_.Modifier(LUtilisateur, LDevenuPredefini), EExceptionModificationImpossible);
    EXPECT_EQ(X_.NombreArticles(), 2u);
  };
  C.ClesAbsentes = [](X& X_) {
    EXPECT_EQ(X_.NumeroParLibelle("P"), 0u);
    EXPECT_EQ(X_.AutorisationGenerale(), 0u);
    EXPECT_EQ(X_.LibelleAutorisationProfesseur(3), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, CoutsHoraires) {
  using X = TXiCoutHoraire;
  auto C = CasListe<X>(teCoutHoraire, &TBaseTablesEssai::FCoutsHoraires, [](auto& R, int I) { R.Libelle = Nom(I); });
  C.Uniques = {{"Genre, Libelle", [](TypeCoutHoraire& R, const TypeCoutHoraire& A) {
                  R.Genre = A.Genre, R.Libelle = A.Libelle;
                }}};
  C.Regles = [](TEnvironnementEssai& E, X& T) {
    ReglesNonReference(E, T, {0, gch_Salle, "Standard", 12.5});
    EXPECT_NE(T.Ajouter({0, gch_Prof, "Standard", 40}), 0u) << "one label per kind";
  };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParGenreLibelle(gch_Prof, "Standard"), 0u);
    EXPECT_TRUE(T.ListeParGenre(gch_Salle).empty());
  };
  VerifierTable(C);
}

TEST(TablesQV, FormatsImpression) {
  using X = TXiFormatImpression;
  using T = TypeFormatImpression;
  auto Fichier = [](TEnvironnementEssai& E) {
    TypeFichierExterne L;
    L.CheminRelatif_ = "Formats\\" + std::to_string(E.Base().FFichiersExternes->NombreArticles());
    return E.Base().FFichiersExternes->Ajouter(L);
  };
  TCas<X> C;
  C.Tables = {teFormatImpression};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FFormatsImpression; };
  C.Exemple = [Fichier](TEnvironnementEssai& E, int I) { return T{0, Nom(I), GFI_Modele, Fichier(E), 45000.0 + I}; };
  C.Defauts = [](TEnvironnementEssai&, const T& D) { EXPECT_TRUE(D == T{}); };
  C.Uniques = {{"GenreFormat, NomDuFormat", [](T& R, const T& A) {
                  R.GenreFormat = A.GenreFormat, R.NomDuFormat = A.NomDuFormat;
                }}};
  C.References = {{"NumeroFichierExterne", false, [](T& R, uint32_t N) { R.NumeroFichierExterne = N; }, Fichier,
                   [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FFichiersExternes; }}};
  C.Regles = [LExemple = C.Exemple](TEnvironnementEssai& E, X& X_) {
    ReglesToujours(E, X_, LExemple(E, 1));
    T LPerso = LExemple(E, 1);
    LPerso.GenreFormat = GFI_FormatPerso;
    EXPECT_NE(X_.Ajouter(LPerso), 0u) << "a model and a personal format may share a name";
  };
  C.ClesAbsentes = [](X& X_) { EXPECT_EQ(X_.Index(1).NumeroDeCle(T{0, "F", GFI_Modele, 0, 0}), 0u); };
  VerifierTable(C);
}

TEST(TablesQV, HistoriqueDeBase) {
  using X = TXiInformationBase;
  using T = TypeInformationBase;
  TCas<X> C;
  C.Tables = {teInformationBase};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FInformationsBase; };
  C.Exemple = [](TEnvironnementEssai&, int I) {
    T L;
    L.Date = 45000.0 + I;
    return L;
  };
  // The defaults depend on the clock and the application: see the operations.
  C.Defauts = [](TEnvironnementEssai&, const T& D) { EXPECT_EQ(D.Operation, IBO_NonDefini); };
  C.Regles = [LExemple = C.Exemple](TEnvironnementEssai& E, X& X_) {
    ReglesToujours(E, X_, LExemple(E, 1));
    EXPECT_NE(X_.Ajouter(LExemple(E, 1)), 0u) << "two operations may share an instant";
  };
  C.ClesAbsentes = [](X& X_) { EXPECT_EQ(X_.LibelleOperation(3), ""); };
  VerifierTable(C);
}

TEST(TablesQV, JoursFeries) {
  using X = TXiJourFerie;
  auto C = CasListe<X>(teJourFerie, &TBaseTablesEssai::FJoursFeries, [](auto& R, int I) {
    R.DateDebut = 45000.0 + 10 * I;
    R.DateFin = R.DateDebut + 5;
  });
  C.Uniques = {UniqueSur<X>("DateDebut", &TypeJourFerie::DateDebut)};
  C.Regles = [](TEnvironnementEssai& E, X& T) {
    ReglesToujours(E, T, {0, 45000, 45005});
    EXPECT_NE(T.Ajouter({0, 45001, 45003}), 0u) << "a period that starts a day later and overlaps";
  };
  C.ClesAbsentes = [](X& T) { EXPECT_FALSE(T.EstFerie(45000)); };
  VerifierTable(C);
}

TEST(TablesQV, LieuxEvenement) {
  using X = TXiLieuEvenement;
  auto C = CasListe<X>(teLieuEvenement, &TBaseTablesEssai::FLieuxEvenement, [](auto& R, int I) { R.Nom = Nom(I); });
  C.Uniques = {UniqueSur<X>("Nom", &TypeLieuEvenement::Nom)};
  C.ClesAbsentes = [](X& T) { EXPECT_EQ(T.Index(1).NumeroDeCle(TypeLieuEvenement{0, "Entreprise"}), 0u); };
  VerifierTable(C);
}

TEST(TablesQV, MotifsAnnulation) {
  using X = TXiMotifAnnulation;
  using T = TypeMotifAnnulation;
  auto C = CasListe<X>(teMotifAnnulation, &TBaseTablesEssai::FMotifsAnnulation,
                       [](auto& R, int I) { R.Libelle = Nom(I); });
  C.Defauts = [](TEnvironnementEssai&, const T& D) {
    T LAttendu;
    LAttendu.EstUtilisableParLesProfs = true;
    EXPECT_TRUE(D == LAttendu);
  };
  C.Uniques = {UniqueSur<X>("Libelle", &T::Libelle)};
  C.ClesAbsentes = [](X& X_) {
    EXPECT_EQ(X_.NumeroParLibelle("Grève"), 0u);
    EXPECT_EQ(X_.NumeroMotifParDefaut(), 0u);
    EXPECT_EQ(X_.LibelleMotifAnnulation(3), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, MotifsAUnLibelle) {
  using B = TBaseTablesEssai;
  {
    SCOPED_TRACE("contribution");
    auto C = CasListe<TXiMotifCotisation>(teMotifCotisation, &B::FMotifsCotisation,
                                          [](auto& R, int I) { R.Nom = Nom(I); });
    C.Uniques = {UniqueSur<TXiMotifCotisation>("Nom", &TypeMotifCotisation::Nom)};
    C.ClesAbsentes = [](TXiMotifCotisation& T) { EXPECT_EQ(T.NomMotifCotisation(3), ""); };
    VerifierTable(C);
  }
  {
    SCOPED_TRACE("discharge");
    auto C = CasListe<TXiMotifDecharge>(teMotifDecharge, &B::FMotifsDecharge,
                                        [](auto& R, int I) { R.Libelle = Nom(I); });
    C.Uniques = {UniqueSur<TXiMotifDecharge>("Libelle", &TypeMotifDecharge::Libelle)};
    C.ClesAbsentes = [](TXiMotifDecharge& T) { EXPECT_EQ(T.NumeroParLibelle("N1"), 0u); };
    VerifierTable(C);
  }
  {
    SCOPED_TRACE("exemption");
    auto C = CasListe<TXiMotifDispense>(teMotifDispense, &B::FMotifsDispense,
                                        [](auto& R, int I) { R.Libelle = Nom(I); });
    C.Uniques = {UniqueSur<TXiMotifDispense>("Libelle", &TypeMotifDispense::Libelle)};
    C.ClesAbsentes = [](TXiMotifDispense& T) { EXPECT_EQ(T.NumeroParLibelle("N1"), 0u); };
    VerifierTable(C);
  }
}

TEST(TablesQV, MotifsRupture) {
  using X = TXiMotifRupture;
  using T = TypeMotifRupture;
  auto C = CasListe<X>(teMotifRupture, &TBaseTablesEssai::FMotifsRupture, [](auto& R, int I) { R.Motif = Nom(I); });
  C.Uniques = {{"Motif, ALInitiativeDe", [](T& R, const T& A) {
                  R.Motif = A.Motif, R.ALInitiativeDe = A.ALInitiativeDe;
                }}};
  C.Regles = [](TEnvironnementEssai& E, X& X_) {
    ReglesToujours(E, X_, {0, "Démission", RI_Etudiant});
    EXPECT_NE(X_.Ajouter({0, "Démission", RI_Entreprise}), 0u) << "the same reason on the other side";
    EXPECT_THROW(X_.Ajouter({0, "Démission", RI_Etudiant}), EExceptionCreationImpossible);
  };
  C.ClesAbsentes = [](X& X_) { EXPECT_EQ(X_.LibelleMotifRupture(3), ""); };
  VerifierTable(C);
}

TEST(TablesQV, GenresNotationLiensParenteModalitesAdmission) {
  using B = TBaseTablesEssai;
  {
    SCOPED_TRACE("grading kinds");
    using X = TXiGenreNotation;
    auto C = CasListe<X>(teGenreNotation, &B::FGenresNotation, [](auto& R, int I) { R.Libelle = Nom(I); });
    C.Uniques = {UniqueSur<X>("Libelle", &TypeGenreNotation::Libelle)};
    C.ClesAbsentes = [](X& T) {
      EXPECT_EQ(T.NumeroParLibelle("Oral"), 0u);
      EXPECT_EQ(T.LibelleGenreNotation(0), "");
      EXPECT_TRUE(T.GenresNotationParDefaut().IsEmpty());
    };
    VerifierTable(C);
  }
  {
    SCOPED_TRACE("family links");
    using X = TXiLienParente;
    auto C = CasListe<X>(teLienParente, &B::FLiensParente, [](auto& R, int I) { R.Libelle = Nom(I); });
    C.Uniques = {UniqueSur<X>("Libelle", &TypeLienParente::Libelle)};
    C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesNonReference(E, T, {0, "Mère"}); };
    C.ClesAbsentes = [](X& T) {
      EXPECT_EQ(T.NumeroParLibelle("Mère"), 0u);
      EXPECT_EQ(T.LibelleLienParente(0), "");
    };
    VerifierTable(C);
  }
  {
    SCOPED_TRACE("admission modes");
    using X = TXiModaliteAdmission;
    auto C = CasListe<X>(teModaliteAdmission, &B::FModalitesAdmission, [](auto& R, int I) { R.Libelle = Nom(I); });
    C.Uniques = {UniqueSur<X>("Libelle", &TypeModaliteAdmission::Libelle)};
    C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesNonReference(E, T, {0, "Concours"}); };
    C.ClesAbsentes = [](X& T) { EXPECT_EQ(T.LibelleModaliteAdmission(0), ""); };
    VerifierTable(C);
  }
}

TEST(TablesQV, ModificationsTraduction) {
  using X = TXiModificationTraduction;
  using T = TypeModificationTraduction;
  auto C = CasListe<X>(teModificationTraduction, &TBaseTablesEssai::FModificationsTraduction, [](auto& R, int I) {
    R.ValeurDefaut = Nom(I);
    R.IdLangue = "1036";
  });
  C.Uniques = {{"ValeurDefaut, IdLangue", [](T& R, const T& A) {
                  R.ValeurDefaut = A.ValeurDefaut, R.IdLangue = A.IdLangue;
                }}};
  C.Regles = [](TEnvironnementEssai& E, X& X_) {
    ReglesToujours(E, X_, {0, "Salle", "Local", "1036"});
    const uint32_t LAnglais = X_.Ajouter({0, "Salle", "Room", "2057"});
    EXPECT_EQ(X_.NumeroParValeurEtLangue("Salle", "2057"), LAnglais);
    EXPECT_EQ(X_.NumeroParValeurEtLangue("Salle", "1031"), 0u);
    EXPECT_EQ(X_.ListeParLangue("2057"), std::vector<uint32_t>{LAnglais});
  };
  C.ClesAbsentes = [](X& X_) {
    EXPECT_EQ(X_.NumeroParValeurEtLangue("Salle", "1036"), 0u);
    EXPECT_TRUE(X_.ListeParLangue("1036").empty());
  };
  VerifierTable(C);
}

TEST(TablesQV, Programmes) {
  using X = TXiProgramme;
  auto C = CasListe<X>(teProgramme, &TBaseTablesEssai::FProgrammes, [](auto& R, int I) { R.Nom = Nom(I); });
  C.Regles = [](TEnvironnementEssai& E, X& T) {
    ReglesToujours(E, T, {0, "Algèbre"});
    const uint32_t LSecond = T.Ajouter({0, "Algèbre"});
    EXPECT_EQ(T.ListeParNom("Algèbre").size(), 2u) << "names need not be unique";
    EXPECT_EQ(T.NomProgramme(LSecond), "Algèbre");
  };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NomProgramme(0), "");
    EXPECT_TRUE(T.ListeParNom("Algèbre").empty());
  };
  VerifierTable(C);
}

TEST(TablesQV, ContenusDeProgramme) {
  using X = TXiProgrammeContenu;
  using T = TypeProgrammeContenu;
  auto Programme = [](TEnvironnementEssai& E) { return E.Base().FProgrammes->Ajouter({0, "P"}); };
  TCas<X> C;
  C.Tables = {teProgrammeContenu};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FProgrammesContenu; };
  C.Exemple = [Programme](TEnvironnementEssai& E, int I) { return T{0, Programme(E), Nom(I), "", 0, I}; };
  C.Defauts = [](TEnvironnementEssai&, const T& D) { EXPECT_TRUE(D == T{}); };
  C.References = {{"NoProgramme", false, [](T& R, uint32_t N) { R.NoProgramme = N; }, Programme,
                   [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FProgrammes; }}};
  C.Regles = [LExemple = C.Exemple](TEnvironnementEssai& E, X& X_) { ReglesToujours(E, X_, LExemple(E, 1)); };
  C.ClesAbsentes = [](X& X_) {
    EXPECT_TRUE(X_.ListeParProgramme(1).empty());
    EXPECT_EQ(X_.NombreContenus(1), 0);
    EXPECT_EQ(X_.NumeroParProgrammeEtOrdre(1, 0), 0u);
    EXPECT_EQ(X_.NomContenu(4), "");
    EXPECT_EQ(X_.DescriptionContenu(4), "");
    EXPECT_EQ(X_.ProgrammeDeContenu(4), 0u);
    EXPECT_EQ(X_.NoOrdreContenu(4), 0);
    EXPECT_EQ(X_.DelaiContenu(4), -1);
    EXPECT_EQ(X_.RangDuContenu(4), 1u);
  };
  VerifierTable(C);
}

TEST(TablesQV, ParcoursTypesMutuellesProfessions) {
  using B = TBaseTablesEssai;
  {
    SCOPED_TRACE("typical paths");
    using X = TXiParcoursType;
    auto C = CasListe<X>(teParcoursType, &B::FParcoursTypes, CodeEtNom<TypeParcoursType>);
    C.Uniques = {UniqueSur<X>("Code", &TypeParcoursType::Code), UniqueSur<X>("Nom", &TypeParcoursType::Nom)};
    C.ClesAbsentes = [](X& T) {
      EXPECT_EQ(T.NumeroParCode("C1"), 0u);
      EXPECT_EQ(T.NumeroParNom("N1"), 0u);
      EXPECT_EQ(T.CodeParcoursType(3), "");
      EXPECT_EQ(T.NomParcoursType(3), "");
    };
    VerifierTable(C);
  }
  {
    SCOPED_TRACE("mutual insurers");
    using X = TXiMutuelle;
    auto C = CasListe<X>(teMutuelle, &B::FMutuelles, [](auto& R, int I) { R.Nom = Nom(I); });
    C.Uniques = {UniqueSur<X>("Nom", &TypeMutuelle::Nom)};
    C.ClesAbsentes = [](X& T) { EXPECT_EQ(T.LibelleMutuelle(0), ""); };
    VerifierTable(C);
  }
  {
    SCOPED_TRACE("professions");
    using X = TXiProfession;
    auto C = CasListe<X>(teProfession, &B::FProfessions, [](auto& R, int I) {
      R.Code = "C";
      R.Libelle = Nom(I);
    });
    C.Uniques = {UniqueSur<X>("Libelle", &TypeProfession::Libelle)};
    C.Regles = [](TEnvironnementEssai& E, X& T) {
      ReglesNonReference(E, T, {0, "31", "Médecin"});
      EXPECT_NE(T.Ajouter({0, "31", "Pharmacien"}), 0u) << "codes may repeat";
    };
    C.ClesAbsentes = [](X& T) { EXPECT_EQ(T.NumeroParLibelle("Médecin"), 0u); };
    VerifierTable(C);
  }
}

// Weightings, levels, geography, companies, ushers, decisions, former students ------------

// A reference of the record, 0 allowed unless said, to a table whose new article the
// routine creates.
template <class X, class M>
typename TCas<X>::TCasReference ReferenceVers(std::string AChamp, M X::TypeEnregistrement::*AMembre,
                                              std::function<uint32_t(TEnvironnementEssai&)> ACreer,
                                              std::function<TXiClientServeur_*(TEnvironnementEssai&)> ACible,
                                              bool ANullAutorise = true) {
  return {std::move(AChamp), ANullAutorise, [AMembre](auto& R, uint32_t N) { R.*AMembre = N; }, std::move(ACreer),
          std::move(ACible)};
}
// A reference through the address's place, country or province.
template <class X>
std::vector<typename TCas<X>::TCasReference> ReferencesAdresse() {
  using T = typename X::TypeEnregistrement;
  return {{"Adresse.Ville", true, [](T& R, uint32_t N) { R.Adresse.Ville = N; },
           [](TEnvironnementEssai& E) { return E.Base().FLieux->Ajouter({0, "", 0, "Lyon"}); },
           [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FLieux; }},
          {"Adresse.NumeroPays", true, [](T& R, uint32_t N) { R.Adresse.NumeroPays = N; },
           [](TEnvironnementEssai& E) { return E.Base().FPays->Ajouter({0, "FR", "France", "française"}); },
           [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FPays; }},
          {"Adresse.NumeroProvince", true, [](T& R, uint32_t N) { R.Adresse.NumeroProvince = N; },
           [](TEnvironnementEssai& E) { return E.Base().FProvinces->Ajouter({0, "Rhône"}); },
           [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FProvinces; }}};
}
uint32_t NouvelleCivilite(TEnvironnementEssai& E) { return E.Base().FCivilites->Ajouter({0, "Mme"}); }
TXiClientServeur_* TableCivilites(TEnvironnementEssai& E) { return E.Base().FCivilites; }

TEST(TablesQV, Ponderations) {
  using X = TXiPonderation;
  TCas<X> C;
  C.Tables = {tePonderation};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FPonderations; };
  C.Exemple = [](TEnvironnementEssai&, int I) { return TypePonderation{0, I, 100 + I}; };
  C.Defauts = [](TEnvironnementEssai&, const TypePonderation& D) { EXPECT_TRUE(D == (TypePonderation{0, 1, 1})); };
  C.Uniques = {{"Denominateur, Numerateur", [](TypePonderation& R, const TypePonderation& A) {
                  R.Denominateur = A.Denominateur, R.Numerateur = A.Numerateur;
                }}};
  C.Regles = [](TEnvironnementEssai&, X& T) {
    const uint32_t LReference = T.Ajouter({0, 60, 60});
    const uint32_t LDemi = T.Ajouter({0, 30, 60});
    EXPECT_TRUE(T.PeutSupprimerArticle(LReference)) << "nothing protected before the initial articles";
    T.NumeroPonderationReference = LReference;
    EXPECT_FALSE(T.PeutModifierArticle(LReference));
    EXPECT_FALSE(T.PeutSupprimerArticle(LReference));
    EXPECT_TRUE(T.PeutModifierArticle(LDemi));
    EXPECT_TRUE(T.PeutSupprimerArticle(LDemi));
    int LAppels = 0;
    const auto LAutorisation = [&LAppels](uint32_t, TXiPonderation&) { return ++LAppels > 1; };
    EXPECT_FALSE(T.PeutSupprimerPonderation(LReference, LAutorisation));
    EXPECT_EQ(LAppels, 0) << "the caller is not asked about the reference";
    EXPECT_FALSE(T.PeutSupprimerPonderation(LDemi, LAutorisation));
    EXPECT_TRUE(T.PeutSupprimerPonderation(LDemi, LAutorisation));
    T.Vider();
    EXPECT_EQ(T.NumeroPonderationReference, 0u);
    EXPECT_TRUE(T.PeutSupprimerArticle(T.Ajouter({0, 60, 60}))) << "emptied: no reference until set again";
  };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParDenominateurEtNumerateur(60, 60), 0u);
    EXPECT_EQ(T.IndexParValeur->NumeroDeCle(TypePonderation{0, 1, 2}), 0u);
    EXPECT_EQ(T.IndexParValeurArrondie->NumeroDeCle(TypePonderation{0, 1, 2}), 0u);
  };
  VerifierTable(C);
}

TEST(TablesQV, NiveauxAcquisition) {
  using X = TXiNiveauAcquisition;
  auto C = CasListe<X>(teNiveauAcquisition, &TBaseTablesEssai::FNiveauxAcquisition, [](auto& R, int I) {
    R.Ordre = I;
    R.Code = "C" + std::to_string(I);
    R.Libelle = Nom(I);
    R.NbPoints = 10.0 * I;
  });
  C.Uniques = {UniqueSur<X>("Ordre", &TypeNiveauAcquisition::Ordre)};
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParOrdre(1), 0u);
    EXPECT_FALSE(T.NbPointsEstNumerique(3));
    EXPECT_EQ(BitsNote(T.NbPointsNiveau(3)), KNoteManquante);
    EXPECT_EQ(T.NiveauDeNbPoints(10), 0u);
    EXPECT_FALSE(T.NbPointsAutorise(3, 10));
    double LMin = 0, LMax = 0;
    T.BornesNbPoints(3, LMin, LMax);
    EXPECT_EQ(BitsNote(LMin), KNoteManquante);
    EXPECT_EQ(BitsNote(LMax), KNoteManquante);
    EXPECT_THROW(T.BorneSuperieureNiveau(3), EExceptionArticleInexistant);
    EXPECT_THROW(T.BorneInferieureNiveau(3), EExceptionArticleInexistant);
    EXPECT_FALSE(T.ExisteCode(""));
    EXPECT_FALSE(T.ExisteLibelle(""));
  };
  VerifierTable(C);
}

TEST(TablesQV, Pays) {
  using X = TXiPays;
  auto C = CasListe<X>(tePays, &TBaseTablesEssai::FPays, [](auto& R, int I) {
    R.Code = "FR";
    R.Nom = Nom(I);
    R.Nationalite = "Nat" + std::to_string(I);
  });
  C.Uniques = {UniqueSur<X>("Nom", &TypePays::Nom), UniqueSur<X>("Nationalite", &TypePays::Nationalite)};
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesNonReference(E, T, {0, "FR", "France", "française"}); };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParLibelle(""), 0u);
    EXPECT_EQ(T.NumeroParNationalite("française"), 0u);
    EXPECT_EQ(T.NomPays(0), "");
    EXPECT_EQ(T.NationalitePays(3), "");
    EXPECT_EQ(T.CodePays(3), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, Provinces) {
  using X = TXiProvince;
  auto C = CasListe<X>(teProvince, &TBaseTablesEssai::FProvinces, [](auto& R, int I) { R.Nom = Nom(I); });
  C.Uniques = {UniqueSur<X>("Nom", &TypeProvince::Nom)};
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesNonReference(E, T, {0, "Savoie"}); };
  C.ClesAbsentes = [](X& T) { EXPECT_EQ(T.NomProvince(3), ""); };
  VerifierTable(C);
}

TEST(TablesQV, Lieux) {
  using X = TXiLieu;
  auto C = CasListe<X>(teLieu, &TBaseTablesEssai::FLieux, [](auto& R, int I) {
    R.Code = "69";
    R.Libelle = Nom(I);
  });
  C.Uniques = {UniqueSur<X>("Libelle", &TypeLieu::Libelle)};
  C.References = {ReferenceVers<X>(
      "NumeroPays", &TypeLieu::NumeroPays, [](TEnvironnementEssai& E) { return E.Base().FPays->Ajouter({0, "IT", "Italie", "italienne"}); },
      [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FPays; })};
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesNonReference(E, T, {0, "69", 0, "Lyon"}); };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParLibelle("Lyon"), 0u);
    EXPECT_EQ(T.LibelleLieu(3), "");
    EXPECT_EQ(T.CodeLieu(3), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, NiveauxMention) {
  using X = TXiNiveauMention;
  auto C = CasListe<X>(teNiveauMention, &TBaseTablesEssai::FNiveauxMention, [](auto& R, int I) {
    R.Niveau = static_cast<TypeMention>(I);
    R.Mention = Nom(I);
  });
  C.Uniques = {UniqueSur<X>("Niveau", &TypeNiveauMention::Niveau)};
  C.ClesAbsentes = [](X& T) { EXPECT_EQ(T.NumeroParNiveau(MentionFX), 0u); };
  VerifierTable(C);
}

// The survey scale of that name, created when missing.
uint32_t Echelle(TEnvironnementEssai& E, const std::string& ALibelle) {
  TXiEchelleSondage& S = *E.Base().FEchelles;
  if (const uint32_t N = S.NumeroParLibelle(ALibelle)) return N;
  return S.Ajouter({0, ALibelle, false});
}

TEST(TablesQV, NiveauxSondage) {
  using X = TXiNiveauSondage;
  TCas<X> C;
  C.Tables = {teNiveauSondage};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FNiveauxSondage; };
  C.Exemple = [](TEnvironnementEssai& E, int I) { return TypeNiveauSondage{0, Echelle(E, "S"), "A", Nom(I), I, false}; };
  C.Defauts = [](TEnvironnementEssai&, const TypeNiveauSondage& D) { EXPECT_TRUE(D == TypeNiveauSondage{}); };
  C.Uniques = {{"Echelle, Libelle", [](auto& R, const auto& A) { R.Libelle = A.Libelle; }},
               {"Echelle, Ordre", [](auto& R, const auto& A) { R.Ordre = A.Ordre; }}};
  C.References = {ReferenceVers<X>(
      "NumeroEchelleSondage", &TypeNiveauSondage::NumeroEchelleSondage, [](TEnvironnementEssai& E) { return Echelle(E, "Cible"); },
      [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FEchelles; }, false)};
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesToujours(E, T, {0, Echelle(E, "R"), "A", "Oui", 1, true}); };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParEchelleEtOrdre(1, 1), 0u);
    EXPECT_TRUE(T.ListeParEchelle(1).empty());
    EXPECT_EQ(T.NiveauSansAvis(1), 0u);
    EXPECT_EQ(T.SeuilDeLEchelle(1), 0u);
    EXPECT_FALSE(T.EstNiveauSansAvis(3));
    EXPECT_EQ(T.LibelleNiveauSondage(3), "");
    EXPECT_EQ(T.NombreNiveauxHorsSansAvis(1), 0);
    EXPECT_FALSE(T.EstNiveauSatisfaisant(3));
  };
  VerifierTable(C);
}

TEST(TablesQV, Contacts) {
  using X = TXiContact;
  using T = TypeContact;
  TCas<X> C;
  C.Tables = {teContact};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FContacts; };
  C.Exemple = [](TEnvironnementEssai& E, int I) {
    T L;
    L.Nom = Nom(I);
    L.Prenoms = "Anne";
    L.Email = E.Base().ChiffrerChaine("anne@exemple.fr");
    L.CodeFiscal = E.Base().ChiffrerChaine("MRTNNA80A01H501U");
    return L;
  };
  C.Defauts = [](TEnvironnementEssai& E, const T& D) {
    EXPECT_TRUE(D == T{}) << "a caller without copy owns nothing";
    const uint32_t LCopie = E.ConnecterUtilisateur();
    T L;
    E.Base().FContacts->InitialiserArticle(L);
    EXPECT_EQ(L.Proprietaire, LCopie);
  };
  C.Uniques = {{"Nom, Prenoms, Email", [](T& R, const T& A) { R.Nom = A.Nom, R.Prenoms = A.Prenoms, R.Email = A.Email; }}};
  C.References = {
      ReferenceVers<X>("NumeroCivilite", &T::NumeroCivilite, NouvelleCivilite, TableCivilites),
      ReferenceProprietaire<X>(),
      ReferenceVers<X>(
          "NumeroFonction", &T::NumeroFonction, [](TEnvironnementEssai& E) { return E.Base().FFonctions->Ajouter({0, "Tuteur"}); },
          [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FFonctions; }),
      ReferenceVers<X>(
          "NumeroLieuNaissance", &T::NumeroLieuNaissance, [](TEnvironnementEssai& E) { return E.Base().FLieux->Ajouter({0, "", 0, "Rome"}); },
          [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FLieux; })};
  C.Regles = [](TEnvironnementEssai& E, X& X_) {
    T L;
    L.Nom = "Martin";
    ReglesToujours(E, X_, L);
  };
  C.ClesAbsentes = [](X& T_) {
    EXPECT_EQ(T_.NumeroParNomPrenomsEmail("Martin", "Anne", T_.ChiffrerChaine("a@b.fr")), 0u);
    EXPECT_TRUE(T_.ListeParCivilite(1).empty());
    EXPECT_TRUE(T_.ListeParProprietaire(0).empty());
    EXPECT_EQ(T_.NumeroParIdentifiant(TypeChaineChiffree()), 0u);
  };
  VerifierTable(C);
}

TEST(TablesQV, Entreprises) {
  using X = TXiEntreprise;
  using T = TypeEntreprise;
  TCas<X> C;
  C.Tables = {teEntreprise};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FEntreprises; };
  C.Exemple = [](TEnvironnementEssai& E, int I) {
    T L;
    L.Nom = Nom(I);
    L.SIRET = "3623" + std::to_string(I);
    L.Email = E.Base().ChiffrerChaine("contact@exemple.fr");
    L.Adresse.Adresse1 = E.Base().ChiffrerChaine("1 rue de la Paix");
    return L;
  };
  C.Defauts = [](TEnvironnementEssai& E, const T& D) {
    EXPECT_TRUE(D == T{});
    const uint32_t LCopie = E.ConnecterUtilisateur();
    T L;
    E.Base().FEntreprises->InitialiserArticle(L);
    EXPECT_EQ(L.Proprietaire, LCopie);
  };
  C.Uniques = {{"SIRET", [](T& R, const T& A) { R.SIRET = A.SIRET; }}};
  C.References = {
      ReferenceVers<X>(
          "NumeroActiviteEntreprise", &T::NumeroActiviteEntreprise,
          [](TEnvironnementEssai& E) { return E.Base().FActivites->Ajouter({0, "Industrie"}); },
          [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FActivites; }),
      ReferenceVers<X>(
          "NumeroAssurance", &T::NumeroAssurance, [](TEnvironnementEssai& E) { return E.Base().FAssurances->Ajouter({0, "Mutuelle"}); },
          [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FAssurances; }),
      ReferenceProprietaire<X>()};
  for (auto& R : ReferencesAdresse<X>()) C.References.push_back(std::move(R));
  C.Regles = [](TEnvironnementEssai& E, X& X_) { ReglesToujours(E, X_, T{}); };
  C.ClesAbsentes = [](X& T_) {
    EXPECT_EQ(T_.NumeroParSIRET("36231"), 0u);
    EXPECT_TRUE(T_.ListeParSIRET("36231").empty());
    EXPECT_TRUE(T_.ListeParProprietaire(0).empty());
    EXPECT_EQ(T_.NumeroParIdentifiant(TypeChaineChiffree()), 0u);
    EXPECT_EQ(T_.NomEntreprise(3), "");
    EXPECT_EQ(T_.SIRETEntreprise(3), "");
    EXPECT_EQ(T_.APEEntreprise(3), "");
    EXPECT_EQ(T_.EffectifEntreprise(3), "");
    EXPECT_FALSE(T_.EstSiegeSocial(3));
  };
  VerifierTable(C);
}

TEST(TablesQV, Appariteurs) {
  using X = TXiAppariteur;
  using T = TypeAppariteur;
  TCas<X> C;
  C.Tables = {teAppariteur};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FAppariteurs; };
  C.Exemple = [](TEnvironnementEssai& E, int I) {
    T L;
    L.Nom = Nom(I);
    L.Prenoms = "Paul";
    L.Email = E.Base().ChiffrerChaine("paul@exemple.fr");
    return L;
  };
  C.Defauts = [](TEnvironnementEssai&, const T& D) {
    EXPECT_TRUE(D == T{});
    EXPECT_EQ(D.EspacePWeb, AccesEspaceZud);
  };
  C.Uniques = {{"Nom, Prenoms", [](T& R, const T& A) { R.Nom = A.Nom, R.Prenoms = A.Prenoms; }}};
  C.References = {ReferenceVers<X>("NumeroCivilite", &T::NumeroCivilite, NouvelleCivilite, TableCivilites)};
  for (auto& R : ReferencesAdresse<X>()) C.References.push_back(std::move(R));
  C.Regles = [](TEnvironnementEssai& E, X& X_) { ReglesToujours(E, X_, T{}); };
  C.ClesAbsentes = [](X& T_) {
    EXPECT_EQ(T_.NumeroParNomPrenoms("N1", "Paul"), 0u);
    EXPECT_TRUE(T_.ListeParCivilite(1).empty());
    EXPECT_EQ(T_.EmailAppariteur(3), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, Decisions) {
  using X = TXiDecision;
  auto C = CasListe<X>(teDecision, &TBaseTablesEssai::FDecisions, [](auto& R, int I) { R.Libelle = Nom(I); });
  C.Uniques = {UniqueSur<X>("Libelle", &TypeDecision::Libelle)};
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParLibelle("Année validée"), 0u);
    EXPECT_EQ(T.LibelleDecision(0), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, DecisionsCompetence) {
  using X = TXiDecisionCompetence;
  using T = TypeDecisionCompetence;
  TCas<X> C;
  C.Tables = {teDecisionCompetence};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FDecisionsCompetence; };
  // The two built-in origins, so that both unique keys are tried.
  C.Exemple = [](TEnvironnementEssai&, int I) {
    return T{0, I == 1 ? OCDC_ValideParDefaut : OCDC_NonValideParDefaut, Nom(I), false};
  };
  C.Defauts = [](TEnvironnementEssai&, const T& D) { EXPECT_TRUE(D == (T{0, OCDC_ArticleSupplementaire, "", false})); };
  C.Uniques = {UniqueSur<X>("Libelle", &T::Libelle), UniqueSur<X>("OrigineCreation", &T::OrigineCreation)};
  C.Regles = [](TEnvironnementEssai& E, X& X_) { ReglesToujours(E, X_, T{0, OCDC_ValideParDefaut, "Acquis", true}); };
  C.ClesAbsentes = [](X& T_) {
    EXPECT_EQ(T_.DecisionValideParDefaut(), 0u);
    EXPECT_EQ(T_.DecisionNonValideParDefaut(), 0u);
    EXPECT_EQ(T_.DecisionParOrigine(OCDC_ArticleSupplementaire), 0u);
  };
  VerifierTable(C);
}

TEST(TablesQV, ElevesHistoriques) {
  using X = TXiEleveHistorique;
  using T = TypeEleveHistorique;
  TCas<X> C;
  C.Tables = {teEleveHistorique};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FElevesHistoriques; };
  C.Exemple = [](TEnvironnementEssai& E, int I) {
    return T{0, Nom(I), "", "Lea", 38000, E.Base().ChiffrerChaine("INE" + std::to_string(I))};
  };
  C.Defauts = [](TEnvironnementEssai&, const T& D) { EXPECT_TRUE(D == T{}); };
  C.Uniques = {{"Nom, Prenom, DateNaissance, NumeroNational", [](T& R, const T& A) {
                  R.Nom = A.Nom, R.Prenom = A.Prenom, R.DateNaissance = A.DateNaissance, R.NumeroNational = A.NumeroNational;
                }}};
  C.Regles = [](TEnvironnementEssai& E, X& X_) { ReglesToujours(E, X_, T{0, "Petit", "", "Lea", 1, {}}); };
  C.ClesAbsentes = [](X& T_) { EXPECT_EQ(T_.NumeroParIdentite("Petit", "Lea", 1, {}), 0u); };
  VerifierTable(C);
}

TEST(TablesQV, EtablissementsExt) {
  using X = TXiEtablissementExt;
  auto C = CasListe<X>(teEtablissementExt, &TBaseTablesEssai::FEtablissementsExt, [](auto& R, int I) { R.Nom = Nom(I); });
  C.Uniques = {UniqueSur<X>("Nom", &TypeEtablissementExt::Nom)};
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesNonReference(E, T, {0, "Lycée Ampère", {}}); };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParNom("Lycée Ampère"), 0u);
    EXPECT_EQ(T.NomEtablissementExt(0), "");
    EXPECT_EQ(T.EmailEtablissementExt(3), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, GenresEtablissement) {
  using X = TXiGenreEtablissement;
  auto C = CasListe<X>(teGenreEtablissement, &TBaseTablesEssai::FGenresEtablissement, [](auto& R, int I) { R.Libelle = Nom(I); });
  C.Uniques = {UniqueSur<X>("Libelle", &TypeGenreEtablissement::Libelle)};
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesNonReference(E, T, {0, "Université"}); };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.NumeroParLibelle("Université"), 0u);
    EXPECT_EQ(T.LibelleGenreEtablissement(0), "");
  };
  VerifierTable(C);
}

// Sites, typologies, guardians, teacher statuses, students, report templates ------------

TEST(TablesQV, Sites) {
  using X = TXiSite;
  TCas<X> C;
  C.Tables = {teSite};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FSites; };
  C.Exemple = [](TEnvironnementEssai&, int I) { return TypeSite{0, Nom(I), 0x00FF00u + I, false}; };
  C.Defauts = [](TEnvironnementEssai&, const TypeSite& D) {
    EXPECT_TRUE(D == (TypeSite{0, "", 0xFF00000Fu, false}));
  };
  C.Uniques = {UniqueSur<X>("Nom", &TypeSite::Nom)};
  C.Regles = [](TEnvironnementEssai&, X& T) {
    const uint32_t LSeul = T.Ajouter({0, "Annexe", 1, false});
    EXPECT_TRUE(T.PeutSupprimerArticle(LSeul)) << "the only site, not the default one";
    const uint32_t LDefaut = T.Ajouter({0, "Principal", 1, true});
    const uint32_t LSecond = T.Ajouter({0, "Campus", 1, true});
    EXPECT_FALSE(T.PeutSupprimerArticle(LDefaut));
    EXPECT_FALSE(T.PeutSupprimerArticle(LSecond)) << "every flagged site is a default one";
    EXPECT_TRUE(T.PeutModifierArticle(LDefaut));
    EXPECT_TRUE(T.PeutSupprimerArticle(999));
    EXPECT_EQ(T.SiteParDefaut(usTrajets), LDefaut) << "the first flagged in index order";
    EXPECT_EQ(T.SiteParDefaut(usSalle), LDefaut);
    EXPECT_EQ(T.SiteParDefaut(usCours), 0u) << "a new course gets no site";
    T.Modifier(LDefaut, {T.GetArticle(LDefaut).Ident, "Principal", 1, false});
    EXPECT_TRUE(T.PeutSupprimerArticle(LDefaut)) << "no longer flagged";
    EXPECT_EQ(T.SiteParDefaut(usTrajets), LSecond);
    EXPECT_EQ(T.SiteDeNom("Campus"), LSecond);
    EXPECT_EQ(T.NomDuSite(LSeul), "Annexe");
  };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.SiteDeNom("Principal"), 0u);
    EXPECT_EQ(T.SiteParDefaut(usTrajets), 0u);
    EXPECT_FALSE(T.EstSiteParDefaut(3));
    EXPECT_EQ(T.NomDuSite(0), "");
  };
  VerifierTable(C);
}

TEST(TablesQV, TrajetsSite) {
  using X = TXiTrajetSite;
  const auto Site = [](TEnvironnementEssai& E, const std::string& ANom) {
    const uint32_t L = E.Base().FSites->SiteDeNom(ANom);
    return L ? L : E.Base().FSites->Ajouter({0, ANom, 0, false});
  };
  const auto TableSites = [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FSites; };
  TCas<X> C;
  C.Tables = {teTrajetSite};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FTrajetsSite; };
  C.Exemple = [Site](TEnvironnementEssai& E, int I) {
    return TypeTrajetSite{0, Site(E, "A"), Site(E, Nom(I)), 10 * I};
  };
  C.Defauts = [](TEnvironnementEssai&, const TypeTrajetSite& D) { EXPECT_TRUE(D == TypeTrajetSite{}); };
  C.Uniques = {{"NumeroSiteA, NumeroSiteB", [](TypeTrajetSite& R, const TypeTrajetSite& A) {
                  R.NumeroSiteA = A.NumeroSiteA, R.NumeroSiteB = A.NumeroSiteB;
                }}};
  C.References = {{"NumeroSiteA", false, [](auto& R, uint32_t N) { R.NumeroSiteA = N; },
                   [Site](TEnvironnementEssai& E) { return Site(E, "Cible"); }, TableSites},
                  {"NumeroSiteB", false, [](auto& R, uint32_t N) { R.NumeroSiteB = N; },
                   [Site](TEnvironnementEssai& E) { return Site(E, "Cible"); }, TableSites}};
  C.Regles = [Site](TEnvironnementEssai& E, X& T) {
    const uint32_t A = Site(E, "A"), B = Site(E, "B"), LAutre = Site(E, "Autre");
    const uint32_t LAller = T.Ajouter({0, A, B, 5});
    const uint32_t LAutreTrajet = T.Ajouter({0, LAutre, B, 7});
    const uint32_t LRetour = T.Ajouter({0, B, A, -1});
    EXPECT_TRUE(T.PeutSupprimerArticle(LAller));
    EXPECT_EQ(T.TrajetsDuSite(A), (std::vector<uint32_t>{LAller, LRetour})) << "both directions, ascending";
    EXPECT_EQ(T.TrajetsDuSite(B), (std::vector<uint32_t>{LAller, LAutreTrajet, LRetour}));
    EXPECT_EQ(T.TrajetDe(B, A), LRetour);
    EXPECT_TRUE(X::EstDureeDefinie(0));
    EXPECT_FALSE(X::EstDureeDefinie(-1));
  };
  C.ClesAbsentes = [](X& T) {
    EXPECT_TRUE(T.TrajetsDuSite(1).empty());
    EXPECT_EQ(T.TrajetDe(1, 2), 0u);
  };
  VerifierTable(C);
}

TEST(TablesQV, TypologiesCours) {
  using X = TXiTypologieCours;
  TCas<X> C;
  C.Tables = {teTypologieCours};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FTypologies; };
  C.Exemple = [](TEnvironnementEssai&, int I) { return TypeTypologieCours{0, 0x10u + I, Nom(I), 0}; };
  C.Defauts = [](TEnvironnementEssai& E, const TypeTypologieCours& D) {
    EXPECT_TRUE(D == (TypeTypologieCours{0, 0xFF00000Fu, "", 0})) << "no session caller: no owner";
    const uint32_t LCopie = E.ConnecterUtilisateur();
    TypeTypologieCours L;
    E.Base().FTypologies->InitialiserArticle(L);
    EXPECT_EQ(L.Proprietaire, LCopie);
  };
  C.Uniques = {UniqueSur<X>("Nom", &TypeTypologieCours::Nom)};
  C.References = {ReferenceProprietaire<X>()};
  C.Regles = [](TEnvironnementEssai& E, X& T) {
    const uint32_t LAucun = T.Ajouter({0, 1, "Aucun", 0});
    const uint32_t LCasse = T.Ajouter({0, 1, "Aucune", 0});
    const uint32_t LTD = T.Ajouter({0, 1, "TD", 0});
    EXPECT_TRUE(T.PeutModifierArticle(LAucun));
    EXPECT_TRUE(T.PeutSupprimerArticle(LAucun)) << "the refusal lives in SupprimerTypologie";
    EXPECT_TRUE(T.EstTypologieAucune(LAucun));
    EXPECT_FALSE(T.EstTypologieAucune(LCasse));
    int LAppels = 0;
    const auto LAction = [&LAppels](uint32_t, X&) { return ++LAppels > 0; };
    EXPECT_FALSE(T.SupprimerTypologie(LAucun, LAction));
    EXPECT_EQ(LAppels, 0);
    EXPECT_TRUE(T.SupprimerTypologie(LCasse, LAction));
    EXPECT_EQ(LAppels, 1);

    EXPECT_TRUE(T.DeclarerArticleInitial(LAucun));
    EXPECT_FALSE(T.DeclarerArticleInitial(LAucun));
    T.FNumeroTypologieAucune = LAucun;
    EXPECT_EQ(T.TypologiesHorsAucune(), (std::vector<uint32_t>{LCasse, LTD})) << "name order, without Aucun";
    T.Modifier(LAucun, {T.GetArticle(LAucun).Ident, 1, "Sans", 0});
    EXPECT_FALSE(T.EstTypologieAucune(LAucun));
    EXPECT_FALSE(T.SupprimerTypologie(LAucun, LAction)) << "the kept built-in number, renamed";
    EXPECT_EQ(T.TypologiesHorsAucune(), (std::vector<uint32_t>{LCasse, LTD}));

    TRequetesVisuTypologieCours& R = *E.Base().FRequetesTypologie;
    EXPECT_EQ(R.LibelleTypologie(LAucun, true), "Sans") << "renamed, shown by its name";
    T.Modifier(LAucun, {T.GetArticle(LAucun).Ident, 1, "Aucun", 0});
    EXPECT_EQ(R.LibelleTypologie(LAucun, true), "");
    EXPECT_EQ(R.LibelleTypologie(LAucun, false), "Aucun");
    EXPECT_EQ(R.LibelleTypologie(LTD, true), "TD");
    EXPECT_EQ(R.CouleurTypologie(LTD), 1u);

    T.Vider();
    EXPECT_EQ(T.FArticlesInitiaux.Count(), 0);
    EXPECT_EQ(T.FNumeroTypologieAucune, LAucun) << "emptying keeps the built-in number";
  };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.TypologieDeNom("Aucun"), 0u);
    EXPECT_TRUE(T.TypologiesDuProprietaire(0).empty());
    EXPECT_FALSE(T.EstTypologieAucune(0));
    EXPECT_TRUE(T.TypologiesHorsAucune().empty());
    EXPECT_EQ(X::NomTypologieAucune(), "Aucun");
    EXPECT_EQ(X::CouleurTypologieAucune(), 0xFF00000Fu);
  };
  VerifierTable(C);
}

TEST(TablesQV, Situations) {
  using X = TXiSituation;
  auto C = CasListe<X>(teSituation, &TBaseTablesEssai::FSituations, [](auto& R, int I) { R.Libelle = Nom(I); });
  C.Tables = {teSituation, teResponsable};
  C.Uniques = {UniqueSur<X>("Libelle", &TypeSituation::Libelle)};
  C.Regles = [](TEnvironnementEssai& E, X& T) {
    ReglesNonReference(E, T, {0, "Veuf"});
    const uint32_t LMarie = T.Ajouter({0, "Marié"});
    TypeResponsable L;
    L.Nom = "Durand";
    L.NumeroSituation = LMarie;
    E.Base().FResponsables->Ajouter(L);
    EXPECT_FALSE(T.PeutSupprimerArticle(LMarie)) << "held by a guardian";
  };
  C.ClesAbsentes = [](X& T) { EXPECT_EQ(T.NumeroParLibelle("Marié"), 0u); };
  VerifierTable(C);
}

TEST(TablesQV, Responsables) {
  using X = TXiResponsable;
  using T = TypeResponsable;
  TCas<X> C;
  C.Tables = {teResponsable};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FResponsables; };
  C.Exemple = [](TEnvironnementEssai& E, int I) {
    T L;
    L.Nom = Nom(I);
    L.Prenoms = "Claire";
    L.Adresse.Adresse1 = E.Base().ChiffrerChaine("1 rue Haute");
    L.EMail = E.Base().ChiffrerChaine(" claire@exemple.fr\t");
    return L;
  };
  C.Defauts = [](TEnvironnementEssai&, const T& D) {
    EXPECT_TRUE(D == T{});
    EXPECT_EQ(D.DroitAccesEspaces, AccesEspaceWeb);
  };
  C.Uniques = {{"Nom, Prenoms, Adresse.Adresse1, NumeroCivilite", [](T& R, const T& A) {
                  R.Nom = A.Nom, R.Prenoms = A.Prenoms, R.Adresse.Adresse1 = A.Adresse.Adresse1,
                  R.NumeroCivilite = A.NumeroCivilite;
                }}};
  C.References = {ReferenceVers<X>("NumeroCivilite", &T::NumeroCivilite, NouvelleCivilite, TableCivilites)};
  for (auto& R : ReferencesAdresse<X>()) C.References.push_back(std::move(R));
  C.References.push_back(ReferenceVers<X>(
      "NumeroProfession", &T::NumeroProfession, [](TEnvironnementEssai& E) { return E.Base().FProfessions->Ajouter({0, "P", "Pilote"}); },
      [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FProfessions; }));
  C.References.push_back(ReferenceVers<X>(
      "NumeroSituation", &T::NumeroSituation, [](TEnvironnementEssai& E) { return E.Base().FSituations->Ajouter({0, "Marié"}); },
      [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FSituations; }));
  C.Regles = [](TEnvironnementEssai& E, X& X_) {
    ReglesToujours(E, X_, T{});
    T L;
    L.Nom = "Durand";
    L.Prenoms = "Luc";
    L.Adresse.Adresse1 = E.Base().ChiffrerChaine("1 rue Haute");
    const uint32_t N = X_.Ajouter(L);
    EXPECT_EQ(X_.ChercherResponsable("Durand", "Luc", E.Base().ChiffrerChaine("1 rue Haute"), 0), N);
  };
  C.ClesAbsentes = [](X& T_) {
    EXPECT_EQ(T_.ChercherResponsable("N1", "Claire", {}, 0), 0u);
    EXPECT_TRUE(T_.ResponsablesDeLaCivilite(1).empty());
    EXPECT_EQ(T_.NumeroDeIdentifiant({}), 0u);
    EXPECT_EQ(T_.EMailEnClair(3), "");
    EXPECT_FALSE(T_.MemeAdresse(3, 3));
  };
  VerifierTable(C);
}

TEST(TablesQV, StatutsProfesseur) {
  using X = TXiStatutProfesseur;
  using T = TypeStatutProfesseur;
  TCas<X> C;
  C.Tables = {teStatutProfesseur};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FStatutsProfesseur; };
  C.Exemple = [](TEnvironnementEssai&, int I) {
    T L;
    L.Nom = Nom(I);
    return L;
  };
  C.Defauts = [](TEnvironnementEssai& E, const T& D) {
    EXPECT_EQ(D.Nom, "");
    EXPECT_EQ(DoubleEnBits(D.QuotiteHebdo), 0x3FF7555555555555u);
    EXPECT_EQ(D.QuotiteAnnuelle + D.QuotiteT1 + D.QuotiteT2Forfait + D.QuotiteT3 + D.MaximunT1ParSemaine +
                  D.MaximunT1ParCycle, 0);
    EXPECT_FALSE(D.Defaut);
    EXPECT_EQ(D.DomaineApplication.Valeur, 0u) << "a grid of no week";
    // Weeks 1 to N, N at most 41 for an apprentice-training base.
    X& LTable = *E.Base().FStatutsProfesseur;
    E.Base().FTemps->SetNombreSemaines(52);
    T L;
    LTable.InitialiserArticle(L);
    EXPECT_EQ(L.DomaineApplication.Valeur, ((uint64_t{1} << 53) - 1) & ~uint64_t{1});
    E.Base().FConfiguration->SetCFAActive(true);
    LTable.InitialiserArticle(L);
    EXPECT_EQ(L.DomaineApplication.Valeur, ((uint64_t{1} << 42) - 1) & ~uint64_t{1});
  };
  C.Uniques = {UniqueSur<X>("Nom", &T::Nom)};
  C.Regles = [](TEnvironnementEssai&, X& X_) {
    constexpr double H = 1.0 / 24;
    T L;
    L.Nom = "Certifié";
    L.QuotiteAnnuelle = 192 * H, L.QuotiteT1 = 96 * H, L.QuotiteT3 = 48 * H;
    const uint32_t N = X_.Ajouter(L);
    L.Nom = "Vacataire", L.QuotiteT1 = 0, L.Defaut = true;
    const uint32_t LSansT1 = X_.Ajouter(L);
    EXPECT_DOUBLE_EQ(X_.RapportQuotitesT1(N), 0.5);
    EXPECT_DOUBLE_EQ(X_.AppliquerRapportQuotitesT1(N, 10), 5);
    EXPECT_DOUBLE_EQ(X_.QuotiteRestante(N), 48 * H);
    EXPECT_EQ(X_.RapportQuotitesT1(LSansT1), 0);
    EXPECT_EQ(X_.StatutParDefaut(), LSansT1);
    EXPECT_EQ(X_.StatutDeNomSansCasse("Certifié"), N);

    EXPECT_TRUE(X_.PeutModifierArticle(N));
    X_.ProtegerStatut(N);
    X_.ProtegerStatut(N);
    EXPECT_FALSE(X_.PeutModifierArticle(N));
    EXPECT_FALSE(X_.PeutSupprimerArticle(N));
    EXPECT_TRUE(X_.PeutSupprimerArticle(LSansT1));
    X_.Vider();
    EXPECT_TRUE(X_.PeutModifierArticle(N));
    EXPECT_TRUE(X_.PeutSupprimerArticle(N));
  };
  C.ClesAbsentes = [](X& X_) {
    EXPECT_EQ(X_.StatutDeNom("Certifié"), 0u);
    EXPECT_EQ(X_.StatutDeNomSansCasse("Certifié"), 0u);
    EXPECT_EQ(X_.StatutParDefaut(), 0u);
    EXPECT_EQ(X_.RapportQuotitesT1(0), 0);
    EXPECT_THROW(X_.RapportQuotitesT1(3), EExceptionArticleInexistant);
    EXPECT_THROW(X_.AppliquerRapportQuotitesT1(3, 1), EExceptionArticleInexistant);
    EXPECT_EQ(X_.QuotiteRestante(3), 0);
  };
  VerifierTable(C);
}

TEST(TablesQV, TypologiesCoursAffichees) {
  TEnvironnementEssai E{{teTypologieCours}};
  const TRequetesVisuTypologieCours& R = *E.Base().FRequetesTypologie;
  EXPECT_EQ(R.LibelleTypologie(0, false), "");
  EXPECT_EQ(R.LibelleTypologie(4, false), "");
  EXPECT_EQ(R.CouleurTypologie(0), 0xFF00000Fu);
}

// Report-card and transcript templates, banner models -------------------------------------

TEST(TablesQV, ModelesBanniere) {
  using X = TXiModeleBanniere;
  TCas<X> C;
  C.Tables = {teModeleBanniere};
  C.Table = [](TEnvironnementEssai& E) { return E.Base().FModelesBanniere; };
  C.Exemple = [](TEnvironnementEssai& E, int I) {
    TypeModeleBanniereCP L;
    E.Base().FModelesBanniere->InitialiserArticle(L);
    L.Libelle = Nom(I);
    return L;
  };
  C.Defauts = [](TEnvironnementEssai&, const TypeModeleBanniereCP& D) {
    EXPECT_EQ(D.ProduitsUtilisateurs, 16u) << "this product only";
    EXPECT_EQ(D._OrigineCreation, OCMB_Utilisateur);
    EXPECT_EQ(D.Libelle, "");
    EXPECT_EQ(D.Categorie, TCMB_Libre);
  };
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesToujours(E, T, TypeModeleBanniereCP{0, 0, 0, "A", 16, TCMB_Libre, {}}); };
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.ModeleDeLibelle("A"), 0u);
    EXPECT_EQ(T.ModeleEnteteParDefaut(), 0u);
    EXPECT_FALSE(T.ExisteModeleDOrigine(OCMB_Entete));
  };
  VerifierTable(C);
}

// The rows the five template tables share: a unique label, the two banner models and the two
// signatures, 0 allowed for all four; the searches by banner model.
template <class X>
TCas<X> CasMaquette(TypeTableEssai ATable, X* TBaseTablesEssai::*AChamp) {
  using T = typename X::TypeEnregistrement;
  TCas<X> C;
  C.Tables = {ATable};
  C.Table = [AChamp](TEnvironnementEssai& E) { return E.Base().*AChamp; };
  C.Exemple = [AChamp](TEnvironnementEssai& E, int I) {
    T L;
    (E.Base().*AChamp)->InitialiserArticle(L);
    L.Libelle = Nom(I);
    return L;
  };
  C.Uniques = {UniqueSur<X>("Libelle", &T::Libelle)};
  const auto NouveauModele = [](TEnvironnementEssai& E) {
    return E.Base().FModelesBanniere->Ajouter({0, OCMB_Entete, 0, "Cible", 16, TCMB_Libre, {}});
  };
  const auto Modeles = [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FModelesBanniere; };
  const auto NouvelleSignature = [](TEnvironnementEssai& E) { return E.Base().FSignatures->Ajouter(TypeArticleEnAttente{}); };
  const auto Signatures = [](TEnvironnementEssai& E) -> TXiClientServeur_* { return E.Base().FSignatures; };
  C.References = {ReferenceVers<X>("NumeroModeleBanniereEntete", &T::NumeroModeleBanniereEntete, NouveauModele, Modeles),
                  ReferenceVers<X>("NumeroModeleBannierePied", &T::NumeroModeleBannierePied, NouveauModele, Modeles),
                  ReferenceVers<X>("NumeroSignature1", &T::NumeroSignature1, NouvelleSignature, Signatures),
                  ReferenceVers<X>("NumeroSignature2", &T::NumeroSignature2, NouvelleSignature, Signatures)};
  C.ClesAbsentes = [](X& T) {
    EXPECT_EQ(T.MaquetteDeLibelle("N1"), 0u);
    EXPECT_TRUE(T.MaquettesDeBanniereEntete(1).empty());
    EXPECT_TRUE(T.MaquettesDeBannierePied(1).empty());
  };
  return C;
}

// A model used as the header and the footer of one template is in both answers; a model no
// template uses is in none.
template <class X>
void VerifierRecherchesBanniere(TEnvironnementEssai& E, X& ATable) {
  const uint32_t LModele = E.Base().FModelesBanniere->Ajouter({0, OCMB_Entete, 0, "Modèle", 16, TCMB_Libre, {}});
  const uint32_t LAutre = E.Base().FModelesBanniere->Ajouter({0, OCMB_Entete, 0, "Autre", 16, TCMB_Libre, {}});
  typename X::TypeEnregistrement L;
  ATable.InitialiserArticle(L);
  L.Libelle = "Bannières";
  L.NumeroModeleBanniereEntete = LModele;
  L.NumeroModeleBannierePied = LModele;
  const uint32_t N = ATable.Ajouter(L);
  EXPECT_EQ(ATable.MaquettesDeBanniereEntete(LModele), std::vector<uint32_t>{N});
  EXPECT_EQ(ATable.MaquettesDeBannierePied(LModele), std::vector<uint32_t>{N});
  EXPECT_TRUE(ATable.MaquettesDeBanniereEntete(LAutre).empty());
  EXPECT_EQ(ATable.MaquetteDeLibelle("Bannières"), N);
}

// One default template: every template may go while none is flagged; the flagged one may not
// until its flag is cleared; with two flagged, the first in index order is the default.
template <class X>
void ReglesUnDefaut(TEnvironnementEssai& E, X& ATable) {
  const auto Maquette = [&](const std::string& ALibelle, bool ADefaut) {
    typename X::TypeEnregistrement L;
    ATable.InitialiserArticle(L);
    L.Libelle = ALibelle;
    L.EstParDefaut = ADefaut;
    return ATable.Ajouter(L);
  };
  const uint32_t A = Maquette("A", false);
  EXPECT_EQ(ATable.MaquetteParDefaut(), 0u);
  EXPECT_TRUE(ATable.PeutSupprimerArticle(A)) << "no template is flagged";
  const uint32_t B = Maquette("B", true);
  const uint32_t LSecond = Maquette("C", true);
  EXPECT_EQ(ATable.MaquetteParDefaut(), B) << "the first flagged in index order";
  EXPECT_FALSE(ATable.PeutSupprimerArticle(B));
  EXPECT_TRUE(ATable.PeutSupprimerArticle(LSecond)) << "flagged, but not the default one";
  EXPECT_TRUE(ATable.PeutSupprimerArticle(A));
  EXPECT_TRUE(ATable.PeutModifierArticle(B));
  auto LB = ATable.GetArticle(B);
  LB.EstParDefaut = false;
  ATable.Modifier(B, LB);
  EXPECT_TRUE(ATable.PeutSupprimerArticle(B)) << "its flag cleared";
  EXPECT_EQ(ATable.MaquetteParDefaut(), LSecond);
  VerifierRecherchesBanniere(E, ATable);
}

// The values a new template shows of the student, the recipient and the signatories.
template <class T>
void VerifierDefautsCommuns(const T& D, const std::string& ATitre, uint32_t ADestinataire) {
  EXPECT_EQ(D.Libelle, "");
  EXPECT_FALSE(D.EstParDefaut);
  EXPECT_EQ(D.Titre, ATitre);
  EXPECT_EQ(D.OptionEnteteEtablissement, TOEERB_EnteteDefiniDansParametre);
  EXPECT_EQ(D.NomEntete, "VEXOR SYSTEMES");
  EXPECT_EQ(D.NumeroModeleBanniereEntete, 0u) << "no banner model of header origin";
  EXPECT_EQ(D.NumeroModeleBannierePied, 0u);
  EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageEleve), 0x0241u);
  EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageDestinataire), ADestinataire);
  EXPECT_TRUE(D.OptionsAffichageMentionParticuliere.EstVide());
  EXPECT_EQ(D.LibelleMention, "");
  EXPECT_FALSE(D.AvecSignataire1);
  EXPECT_FALSE(D.AvecSignataire2);
  EXPECT_EQ(D.NomSignataire1, "Le chef d'établissement");
  EXPECT_EQ(D.NomSignataire2, "Le chef d'établissement-adjoint");
  EXPECT_EQ(D.NumeroSignature1, 0u);
  EXPECT_EQ(D.NumeroSignature2, 0u);
}

// The options the three report-card tables share.
template <class T>
void VerifierDefautsBulletin(const T& D) {
  EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageMatiere), 4u);
  EXPECT_TRUE(D.AvecServices);
  EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageQuelsServices), 255u);
  EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageQuelsSousServices), 255u);
  EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageAppreciation), 7u);
  EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageLegende), 1u);
}

uint64_t Membres(std::initializer_list<int> AMembres) {
  uint64_t L = 0;
  for (int M : AMembres) L |= uint64_t{1} << M;
  return L;
}

TEST(TablesQV, MaquettesBulletin) {
  using X = TXiMaquetteBulletin;
  TCas<X> C = CasMaquette<X>(teMaquetteBulletin, &TBaseTablesEssai::FMaquettesBulletin);
  C.Defauts = [](TEnvironnementEssai&, const TypeMaquetteBulletin& D) {
    VerifierDefautsCommuns(D, "Bulletin du <<Période>>", 13);
    VerifierDefautsBulletin(D);
    EXPECT_EQ(D.LibelleAppreciation, "Appréciations");
    EXPECT_FALSE(D.AvecValidationECTS);
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageEnseignant), 22u);
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageServiceEtMoyenne), Membres({3, 5, 6, 11, 24, 26, 27}));
    EXPECT_EQ(D.LibelleCorrection, "Correction");
    EXPECT_EQ(D.LibelleMoyenneCorrigee, "Moyenne corrigée");
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageDodOdezuzid), 3u);
    EXPECT_TRUE(D.ParamsEvolutionMoyenne == TypeParamsEvolutionMoyenne{});
  };
  C.Regles = [](TEnvironnementEssai& E, X& T) {
    ReglesUnDefaut(E, T);
    TypeMaquetteBulletin L;
    T.InitialiserArticle(L);
    L.Libelle = "Correction seule";
    L.OptionsAffichageServiceEtMoyenne = {TOSMB_AutoriserCorrection};
    const uint32_t LSeule = T.Ajouter(L);
    L.Libelle = "Correction de la moyenne générale";
    L.OptionsAffichageServiceEtMoyenne = {TOSMB_AutoriserCorrection, TOSMB_AfficherMoyenneGeneraleEleve};
    const uint32_t LGenerale = T.Ajouter(L);
    EXPECT_FALSE(T.AvecCorrectionMoyenneGenerale(LSeule));
    EXPECT_TRUE(T.AvecCorrectionMoyenneGenerale(LGenerale));
  };
  const auto LClesAbsentes = C.ClesAbsentes;
  C.ClesAbsentes = [LClesAbsentes](X& T) {
    LClesAbsentes(T);
    EXPECT_EQ(T.MaquetteParDefaut(), 0u);
    EXPECT_FALSE(T.AvecCorrectionMoyenneGenerale(999));
  };
  VerifierTable(C);
}

TEST(TablesQV, MaquettesBulletinMultiAnnee) {
  using X = TXiMaquetteBulletinMultiAnnee;
  TCas<X> C = CasMaquette<X>(teMaquetteBulletinMultiAnnee, &TBaseTablesEssai::FMaquettesBulletinMultiAnnee);
  C.Defauts = [](TEnvironnementEssai& E, const TypeMaquetteBulletinMultiAnnee& D) {
    VerifierDefautsCommuns(D, "Bulletin multiannée", 13);
    VerifierDefautsBulletin(D);
    EXPECT_EQ(D.OptionMiseEnPage, TOMPBMA_UnTableauParPeriode);
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsDetailsParBlocs), 154133u);
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsCalculNoteFinale), 1u);
    EXPECT_EQ(D.BaremeNoteFinale, E.Base().FNotation->GetBaremeNotation());
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageInfosComplementaires), 4u);
    EXPECT_EQ(D.TexteLibre, "");
  };
  C.Regles = [](TEnvironnementEssai& E, X& T) {
    ReglesUnDefaut(E, T);
    // The scale of the time of creation: a later change leaves existing templates alone.
    E.Base().FNotation->SetBaremeNotation(30);
    TypeMaquetteBulletinMultiAnnee L;
    T.InitialiserArticle(L);
    EXPECT_EQ(L.BaremeNoteFinale, 30);
    L.Libelle = "Sur 30";
    const uint32_t N = T.Ajouter(L);
    E.Base().FNotation->SetBaremeNotation(20);
    EXPECT_EQ(T.GetArticle(N).BaremeNoteFinale, 30);
    T.InitialiserArticle(L);
    EXPECT_EQ(L.BaremeNoteFinale, 20);
  };
  const auto LClesAbsentes = C.ClesAbsentes;
  C.ClesAbsentes = [LClesAbsentes](X& T) {
    LClesAbsentes(T);
    EXPECT_EQ(T.MaquetteParDefaut(), 0u);
  };
  VerifierTable(C);
}

TEST(TablesQV, MaquettesRecapECTS) {
  using X = TXiMaquetteRecapECTS;
  TCas<X> C = CasMaquette<X>(teMaquetteRecapECTS, &TBaseTablesEssai::FMaquettesRecapECTS);
  C.Defauts = [](TEnvironnementEssai&, const TypeMaquetteRecapECTS& D) {
    VerifierDefautsCommuns(D, "Récapitulatif du <<Période>>", 13);
    VerifierDefautsBulletin(D);
    EXPECT_TRUE(D.AvecValidationECTS);
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageServiceEtMoyenne),
              Membres({0, 3, 5, 6, 11, 24, 26, 27, 31, 32}));
    EXPECT_EQ(D.LibelleCorrection, "Correction");
    EXPECT_EQ(D.LibelleMoyenneCorrigee, "Moyenne corrigée");
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageDodOdezuzid), 3u);
  };
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesUnDefaut(E, T); };
  const auto LClesAbsentes = C.ClesAbsentes;
  C.ClesAbsentes = [LClesAbsentes](X& T) {
    LClesAbsentes(T);
    EXPECT_EQ(T.MaquetteParDefaut(), 0u);
  };
  VerifierTable(C);
}

TEST(TablesQV, MaquettesReleveDeNotes) {
  using X = TXiMaquetteReleveDeNotes;
  TCas<X> C = CasMaquette<X>(teMaquetteReleveDeNotes, &TBaseTablesEssai::FMaquettesReleveDeNotes);
  C.Defauts = [](TEnvironnementEssai&, const TypeMaquetteReleveDeNotes& D) {
    VerifierDefautsCommuns(D, "Relevé de notes du <<Période>>", 5);
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageEnseignant), 22u);
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageMatiere), 4u);
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageDevoirs), 280u);
    EXPECT_EQ(D.LibelleCorrection, "Correction");
    EXPECT_EQ(D.LibelleMoyenneCorrigee, "Moyenne corrigée");
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageQuelsServices), 255u);
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageQuelsSousServices), 255u);
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageDodOdezuzid), 3u);
    EXPECT_TRUE(D.OptionsAffichageLegende.EstVide());
  };
  C.Regles = [](TEnvironnementEssai& E, X& T) { ReglesUnDefaut(E, T); };
  const auto LClesAbsentes = C.ClesAbsentes;
  C.ClesAbsentes = [LClesAbsentes](X& T) {
    LClesAbsentes(T);
    EXPECT_EQ(T.MaquetteParDefaut(), 0u);
  };
  VerifierTable(C);
}

TEST(TablesQV, MaquettesReleveDeCompetences) {
  using X = TXiMaquetteReleveDeCompetences;
  using T = TypeMaquetteReleveDeCompetences;
  TCas<X> C = CasMaquette<X>(teMaquetteReleveDeCompetences, &TBaseTablesEssai::FMaquettesReleveDeCompetences);
  C.Defauts = [](TEnvironnementEssai&, const T& D) {
    VerifierDefautsCommuns(D, "Relevé de compétences du <<Période>>", 5);
    EXPECT_EQ(D.GenreMaquette, GMRC_RelevePeriodique);
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageEvaluation), 13u);
    EXPECT_EQ(D.OptionsAffichageEvaluationAnnuelle, TOECA_MeilleurePeriode);
    EXPECT_EQ(EnsembleOptionsMaquetteEnEntier(D.OptionsAffichageAppreciation), 3u);
    EXPECT_EQ(D.AppellationAppreciationEnseignement, "");
    EXPECT_EQ(D.AppellationAppreciationEntreprise, "");
    EXPECT_TRUE(D.OptionsAffichageLegende.EstVide());
  };
  C.Regles = [](TEnvironnementEssai& E, X& ATable) {
    const auto Maquette = [&](const std::string& ALibelle, TypeGenreMaquetteReleveDeCompetences AGenre, bool ADefaut) {
      T L;
      ATable.InitialiserArticle(L);
      L.Libelle = ALibelle;
      L.GenreMaquette = AGenre;
      L.EstParDefaut = ADefaut;
      return ATable.Ajouter(L);
    };
    const uint32_t LPeriodique = Maquette("Périodique", GMRC_RelevePeriodique, true);
    EXPECT_EQ(ATable.NumeroParDefaut(GMRC_RelevePeriodique), LPeriodique);
    EXPECT_EQ(ATable.NumeroParDefaut(GMRC_RecapitulatifAnnuel), 0u) << "a periodic default is not an annual one";
    const uint32_t LAnnuel = Maquette("Annuel", GMRC_RecapitulatifAnnuel, true);
    const uint32_t LLibre = Maquette("Libre", GMRC_RecapitulatifAnnuel, false);
    EXPECT_EQ(ATable.NumeroParDefaut(GMRC_RecapitulatifAnnuel), LAnnuel);
    EXPECT_FALSE(ATable.PeutSupprimerArticle(LPeriodique));
    EXPECT_FALSE(ATable.PeutSupprimerArticle(LAnnuel)) << "whatever its kind";
    EXPECT_TRUE(ATable.PeutSupprimerArticle(LLibre));
    EXPECT_FALSE(ATable.PeutSupprimerArticle(999)) << "a missing template cannot be deleted either";
    EXPECT_TRUE(ATable.PeutModifierArticle(LAnnuel));
    VerifierRecherchesBanniere(E, ATable);
  };
  const auto LClesAbsentes = C.ClesAbsentes;
  C.ClesAbsentes = [LClesAbsentes](X& T) {
    LClesAbsentes(T);
    EXPECT_EQ(T.NumeroParDefaut(GMRC_RelevePeriodique), 0u);
  };
  VerifierTable(C);
}

}  // namespace
}  // namespace qv::essai_tables
