// The course evaluation over small bases: the product resources and their twins, the course
// contexts (evaluated resources, deposits, successions), the catalogue, the elements of the
// overlap, peak, unavailability and holiday rules, and the evaluator's entry points.
#include <gtest/gtest.h>

#include "placement/constraints/CatalogueContraintes.h"
#include "placement/constraints/SupDefContrainteIndispo_.h"
#include "placement/constraints/SupDefContrainteJourFerie_.h"
#include "placement/constraints/SupDefContraintePicOccupation_.h"
#include "placement/constraints/SupDefContrainteSuperposition_.h"
#include "base/serveur/MoteurPlacementBaseQV.h"
#include "placement/product/FixturesEvaluation_test.h"
#include "placement/product/MoteurPlacementQV.h"

namespace qv {
namespace {

using essai_evaluation::json;
using essai_evaluation::TBaseFixture;
using TEvaluationPropre = std::unique_ptr<TEvaluationCours, TLibererObjet>;
using TEvaluateurPropre = std::unique_ptr<TEvaluateurCours, TLibererObjet>;

std::string Fixture(const std::string& ANom) {
  const char* S = std::getenv("QV_SOURCE_DIR");
  return std::string(S ? S : ".") + "/placement/product/fixtures/" + ANom + ".json";
}

TypeDomaine S(std::initializer_list<int> A) { return TypeDomaine::De(A); }

// The evaluated resources of a context by name of their resource.
std::vector<std::string> Noms(const TContexteEvalCours& C) {
  std::vector<std::string> R;
  for (const TRessourceEvalueeQV* E : C.RessourcesEvaluees()) R.push_back(E->FContenu.Nom);
  return R;
}

TEST(CatalogueContraintes, OrdreIgnoresEtSuperposition) {
  const std::vector<std::string> KNoms = {
      "TMetaContrainteSuperposition", "TMetaContraintePicOccupation", "TMetaContrainteIndispo", "TMetaContrainteJourFerie",
      "TMetaContrainteDemiPension", "TMetaContrainteMaxHoraireSemaineMatiere", "TMetaContrainteMaxHoraireJourMatiere",
      "TMetaContrainteIncompatibiliteMatiere", "TMetaContrainteMaxHoraireSemaineRessource",
      "TMetaContrainteMaxHoraireJourRessource", "TMetaContrainteSiteTrajet", "TMetaContrainteSiteTrajetLong",
      "TMetaContrainteSitePauses", "TMetaContrainteSiteNbChangements", "TMetaContrainteValeurPlace",
      "TMetaContrainteSuperposerTD", "TMetaContrainteMaxPresenceAnnuelle", "TMetaContrainteDJT",
      "TMetaContrainteEspacementCours", "TMetaContrainteRecreation", "TMetaContrainteSuccessionCours"};
  std::vector<std::string> LNoms;
  for (const TypeEntreeCatalogue& E : CatalogueContraintes()) {
    LNoms.emplace_back(E.Nom);
    if (E.Meta) {
      EXPECT_EQ(E.Meta->Nom(), E.Nom);
    }
  }
  EXPECT_EQ(LNoms, KNoms);

  auto NomsDe = [](const std::vector<TMetaContrainteClass>& L) {
    std::vector<std::string> R;
    for (TMetaContrainteClass M : L) R.push_back(M->Nom());
    return R;
  };
  const std::vector<std::string> KConstruits = {
      "TMetaContrainteSuperposition", "TMetaContraintePicOccupation", "TMetaContrainteIndispo", "TMetaContrainteJourFerie",
      "TMetaContrainteDemiPension", "TMetaContrainteMaxHoraireSemaineMatiere", "TMetaContrainteMaxHoraireJourMatiere",
      "TMetaContrainteIncompatibiliteMatiere", "TMetaContrainteMaxHoraireSemaineRessource",
      "TMetaContrainteMaxHoraireJourRessource", "TMetaContrainteValeurPlace", "TMetaContrainteSuperposerTD",
      "TMetaContrainteMaxPresenceAnnuelle"};
  EXPECT_EQ(NomsDe(MetaContraintesCompletes({})), KConstruits);
  auto Sauf = [&](std::initializer_list<const char*> AIgnores) {
    std::vector<std::string> R = KConstruits;
    for (const char* N : AIgnores) std::erase(R, N);
    return R;
  };
  // Ignored kinds leave the rest in order; a kind outside the catalogue is ignored.
  struct TInconnue : TObjet {
    QV_CLASSE(TInconnue, TObjet)
    static TListeContraintes GenererContraintes(TContexteEval&) { return {}; }
  };
  EXPECT_EQ(NomsDe(MetaContraintesCompletes({MetaContrainte<TMetaContrainteJourFerie>(), MetaContrainte<TInconnue>(),
                                             MetaContrainte<TMetaContraintePicOccupation>()})),
            Sauf({"TMetaContrainteJourFerie", "TMetaContraintePicOccupation"}));
  EXPECT_EQ(NomsDe(MetaContraintesSuperposition()),
            (std::vector<std::string>{"TMetaContrainteSuperposition", "TMetaContraintePicOccupation"}));

  std::unique_ptr<TBaseFixture> F(TBaseFixture::Lire(Fixture("superposition_professeur")));
  TEvaluateurPropre LComplet(TEvaluateurCours::CreateComplet(*F->B, {MetaContrainte<TMetaContrainteJourFerie>()}, {}));
  EXPECT_EQ(NomsDe(LComplet->MetaContraintes()), Sauf({"TMetaContrainteJourFerie"}));
  TEvaluateurPropre LSuperposition(TEvaluateurCours::CreateSuperposition(*F->B, {}));
  EXPECT_EQ(LSuperposition->MetaContraintes().size(), 2u);
  EXPECT_EQ(LComplet->ContexteMasterQV().PonderationsCalculateur, KPonderationsCalculateurParDefaut);
  TypePonderationsCalculateur P = KPonderationsCalculateurParDefaut;
  P[0] = 99;
  TEvaluateurPropre LPond(TEvaluateurCours::CreateCompletAvecPond(*F->B, {}, {}, P));
  EXPECT_EQ(LPond->ContexteMasterQV().PonderationsCalculateur[0], 99);
  EXPECT_EQ(KPonderationsCalculateurParDefaut, (TypePonderationsCalculateur{10, 30, -10, -10, 50, 0, 15, 50, -10}));
}

TEST(RessourceQV, CategoriesEtCouverture) {
  std::vector<std::unique_ptr<TRessourceQV>> LRessources;
  auto Ressource = [&](TypeGenreRessource G, int32_t ASalles, uint32_t N) -> TRessourceQV& {
    TypeRessource L;
    L.Genre = G;
    L.NombreSalles = ASalles;
    LRessources.push_back(std::make_unique<TRessourceQV>());
    LRessources.back()->Initialiser(N, L);
    return *LRessources.back();
  };
  struct TypeCas {
    TypeGenreRessource Genre;
    int32_t Salles;
    TypeCategorieCousinage Categorie;
  };
  for (const TypeCas& C : {TypeCas{Salle, 1, cParSuperposition}, TypeCas{Salle, 2, cParOccurrences},
                           TypeCas{Professeur, 3, cParSuperposition}}) {
    TRessourceEvalueeQV E;
    E.Initialiser(Ressource(C.Genre, C.Salles, 1), {}, {}, {});
    EXPECT_EQ(E.GetCategorie(), C.Categorie) << int(C.Genre) << " " << C.Salles;
  }
  struct TypeCouverture {
    TypeGenreRessource Evaluee, Cousine;
    bool MemeNumero, Couverte;
  };
  for (const TypeCouverture& C :
       {TypeCouverture{Option, TypeGenreRessource::Classe, false, true}, TypeCouverture{TD, TypeGenreRessource::Classe, false, true},
        TypeCouverture{TypeGenreRessource::Classe, TypeGenreRessource::Classe, false, false},
        TypeCouverture{TypeGenreRessource::Classe, TypeGenreRessource::Classe, true, true},
        TypeCouverture{TD, TD, false, false}, TypeCouverture{Professeur, TypeGenreRessource::Classe, false, false}}) {
    TRessourceEvalueeQV E;
    E.Initialiser(Ressource(C.Evaluee, 1, 1), {}, {}, {});
    const TRessourceQV& LCousine = Ressource(C.Cousine, 1, C.MemeNumero ? 1 : 2);
    EXPECT_EQ(E.CouvertePar(&LCousine), C.Couverte) << int(C.Evaluee) << " " << int(C.Cousine);
  }
  TRessourceEvalueeQV E;
  E.Initialiser(Ressource(TD, 1, 1), {}, {}, {});
  EXPECT_FALSE(E.CouvertePar(nullptr));
}

TEST(RessourceQV, ApplicationDeGenreUn) {
  for (auto [LPays, LAttendu] : {std::pair{FRANCE, false}, std::pair{ITALIE, true}}) {
    essai_base_qv::TComposantsEssai C(LPays);
    essai_base_qv::TBasePropre B = essai_base_qv::CreerBase(C);
    EXPECT_EQ(BaseAvecApplicationDeGenreUn(*B), LAttendu);
  }
}

// A course with one teacher, one class and two rooms of one room group, and a room that
// reports onto the group.
const char* KBaseSalles = R"({
  "grille": {"placesParJour": 4, "semaines": 6},
  "ressources": [{"nom": "P", "genre": 0}, {"nom": "C", "genre": 2}, {"nom": "SG", "genre": 5, "salles": 3},
                 {"nom": "S", "genre": 5}, {"nom": "A", "genre": 5}, {"nom": "B", "genre": 5}],
  "membres": [["S", "SG"]],
  "cours": [{"nom": "K", "etat": "APoser", "semaines": [1, 2, 3, 4]},
            {"nom": "Jumeau", "etat": "APoser", "semaines": [1, 2, 3, 4]},
            {"nom": "Avant", "semaines": [], "potentiel": [2, 5]},
            {"nom": "Apres", "semaines": [], "potentiel": [4, 6]},
            {"nom": "X", "etat": "Pose", "place": 8, "semaines": [1, 2]},
            {"nom": "Y", "etat": "Pose", "place": 9, "semaines": [3]}],
  "relations": [{"cours": "K", "ressource": "P", "semaines": [1, 2, 3, 4]},
                {"cours": "K", "ressource": "C", "semaines": [1, 2]},
                {"cours": "K", "ressource": "SG", "semaines": [1, 2]},
                {"cours": "K", "ressource": "SG", "semaines": [3]},
                {"cours": "K", "ressource": "S", "semaines": [4]},
                {"cours": "Jumeau", "ressource": "P", "semaines": [1, 2, 3, 4]},
                {"cours": "Jumeau", "ressource": "C", "semaines": [1, 2]},
                {"cours": "Jumeau", "ressource": "SG", "semaines": [1, 2]},
                {"cours": "Jumeau", "ressource": "SG", "semaines": [3]},
                {"cours": "Jumeau", "ressource": "S", "semaines": [4]},
                {"cours": "X", "ressource": "P", "semaines": [1, 2]},
                {"cours": "Y", "ressource": "P", "semaines": [3]}],
  "evaluation": {"cours": "K", "semaines": [1, 2, 3, 4]}
})";

struct TContexteSalles : ::testing::Test {
  TBaseFixture F{json::parse(KBaseSalles)};
  TEvaluateurPropre Ev{TEvaluateurCours::CreateComplet(*F.B, {}, {})};
  TEvaluationPropre Evaluer(const std::string& ACours) const {
    return TEvaluationPropre(Ev->CreerEvaluation(F.C(ACours), 0, S({1, 2, 3, 4}), {}, {}, TypeGrille::CreateVide()));
  }
  static TContexteEvalCours& Contexte(TEvaluationCours& E) { return ContexteEvalCours(E.Contexte()); }
};

TEST_F(TContexteSalles, RessourcesEvalueesEtEcho) {
  TEvaluationPropre E = Evaluer("K");
  TContexteEvalCours& C = Contexte(*E);
  // The group carries both of its relations and the echo of the room reporting onto it.
  EXPECT_EQ(Noms(C), (std::vector<std::string>{"P", "C", "S", "SG"}));
  const TRessourceEvalueeQV& G = *C.RessourcesEvaluees()[3];
  EXPECT_EQ(G.FRelationsAssociees.size(), 3u);
  EXPECT_EQ(G.FDomainePresence, S({1, 2, 3, 4}));
  EXPECT_EQ(G.FDomaineEtenduPresenceParEcho, S({4}));
  ASSERT_EQ(G.SallesReportGroupe().size(), 2u);
  EXPECT_EQ(G.SallesReportGroupe()[0], &G);
  EXPECT_EQ(G.SallesReportGroupe()[1]->FContenu.Nom, "S");
  EXPECT_TRUE(C.RessourcesEvalueesSontConnues());
}

TEST_F(TContexteSalles, RelationVersUneRessourceAbsente) {
  // A damaged or replayed base: a relation names a resource the table does not hold. It
  // gives no evaluated resource, and no empty slot among them.
  TXiRelationCours& R = *F.B->Table<TXiRelationCours>();
  const uint32_t N = R.RelationsDuCours(F.C("K"))[1];
  TypeRelationCours L = R.GetArticle(N);
  L.NumeroRessource = 999;
  // The table's own checks would refuse it: the record is written as a replay would.
  ASSERT_TRUE(static_cast<TCustomXi&>(R).TCustomXi::ModifierArticle(N, &L));
  ASSERT_EQ(R.GetArticle(N).NumeroRessource, 999u);
  TEvaluationPropre E = Evaluer("K");
  TContexteEvalCours& C = Contexte(*E);
  EXPECT_EQ(C.GetRessourceQV(999), nullptr);
  EXPECT_EQ(Noms(C), (std::vector<std::string>{"P", "S", "SG"}));
  TDiagnosticPlaceAuto D(S({1, 2, 3, 4}));
  E->GetDiagnosticPlace({2, 0}, D);
  EXPECT_EQ(D.DomaineDesSymptomes({_DOccupe}), S({1, 2}));
}

TEST_F(TContexteSalles, JumeauxEtContexteRebranche) {
  TEvaluationPropre E = Evaluer("K");
  TContexteEvalCours& C = Contexte(*E);
  const TRessourceEvalueeQV& P = *C.RessourcesEvaluees()[0];
  ASSERT_EQ(P.GetCousinages(cFixe).Count(), 2);  // X and Y on the teacher
  // The twin course has the same resources on the same weeks: the cousinages move over.
  const TArgsEvalCoursQV LArgs(F.C("Jumeau"), 1, S({1, 2, 3, 4}), {}, {}, TypeGrille::CreateVide());
  C.Rebrancher(LArgs, {});
  EXPECT_TRUE(C.EstRebranche());
  EXPECT_EQ(C.CoursEvalue(), F.C("Jumeau"));
  EXPECT_EQ(Noms(C), (std::vector<std::string>{"P", "C", "S", "SG"}));
  ASSERT_EQ(C.RessourcesEvaluees()[0]->GetCousinages(cFixe).Count(), 2);
  EXPECT_EQ(C.RessourcesEvaluees()[0]->GetCousinages(cFixe)[0]->FRessourceEvaluee, C.RessourcesEvaluees()[0]);

  // A transfer towards a resource that already has a cousinage moves nothing; a third
  // relation on one side only makes two resources no twins.
  TRessourceEvalueeQV& LNouveau = *C.RessourcesEvaluees()[0];
  TRessourceEvalueeQV LAutre;
  LAutre.Initialiser(*C.GetRessourceQV(F.R("P")), LNouveau.FRelationsAssociees, LNouveau.FDomainePresence,
                     LNouveau.FDomaineEtenduPresenceParEcho);
  EXPECT_FALSE(LAutre.TransfererCousinagesSiJumelles(*F.B, F.C("Jumeau"), F.C("K"), LNouveau));
  TRessourceEvalueeQV LVide;
  LVide.Initialiser(*C.GetRessourceQV(F.R("P")), {LNouveau.FRelationsAssociees[0], 777}, LNouveau.FDomainePresence, {});
  EXPECT_FALSE(LNouveau.TransfererCousinagesSiJumelles(*F.B, F.C("Jumeau"), F.C("K"), LVide));
  EXPECT_EQ(LNouveau.GetCousinages(cFixe).Count(), 2);
}

TEST_F(TContexteSalles, RebrancherEgaleUneEvaluationNeuve) {
  // The evaluator's sequence over a context re-targeted from K to its twin gives the
  // diagnostics of a fresh evaluation of the twin.
  TEvaluationPropre LNeuve = Evaluer("Jumeau");
  std::unique_ptr<TContexteEval, TLibererObjet> X(
      Ev->CreerContexte(TArgsEvalCoursQV(F.C("K"), 1, S({1, 2, 3, 4}), {}, {}, TypeGrille::CreateVide())));
  std::vector<TContrainte*> P, Su;
  Ev->CreerContraintes(*X, P, Su);
  LibererContraintes(P);
  LibererContraintes(Su);
  X->Rebrancher(TArgsEvalCoursQV(F.C("Jumeau"), 1, S({1, 2, 3, 4}), {}, {}, TypeGrille::CreateVide()), {});
  Ev->CreerContraintes(*X, P, Su);
  TEvaluationPropre LRebranchee(Creer<TEvaluationCours>(X.release(), false));
  Ev->AppliquerContraintes(*LRebranchee, P);
  Ev->AppliquerContraintes(*LRebranchee, Su);
  const TContexteMaster& M = LRebranchee->Contexte().ContexteMaster();
  TDiagnosticPlaceAuto A(S({1, 2, 3, 4})), B(S({1, 2, 3, 4}));
  for (int32_t Pl = 0; Pl < M.GrilleMaster().NbCases(); ++Pl) {
    LNeuve->GetDiagnosticPlace(M.PlaceEnCoord(Pl), A);
    LRebranchee->GetDiagnosticPlace(M.PlaceEnCoord(Pl), B);
    for (int W = 1; W <= 4; ++W) EXPECT_EQ(A.TousSymptomes(W), B.TousSymptomes(W)) << Pl << " " << W;
  }
}

TEST_F(TContexteSalles, DepotsEtPlacements) {
  TContexteMasterQV& M = Ev->ContexteMasterQV();
  M.Deposer({}, S({1}));
  M.Deposer({F.C("X")}, {});
  EXPECT_EQ(M.PlacementsTmp(), nullptr);
  M.Deposer({F.C("X")}, S({1}));
  M.Deposer({F.C("X")}, S({1}));
  TypeDomaine U, T;
  EXPECT_TRUE(M.PlacementsTmp()->GetPlacementsExplicites(F.C("X"), S({1, 2}), U, T).empty());
  EXPECT_EQ(U, S({1}));
  EXPECT_EQ(T, S({1}));
  // Placed: its other weeks stay placed, the deposited ones are unplaced.
  std::vector<TypeNumeroEtDomaineCycle> P = M.GetPlacements(F.C("X"), S({1, 2, 3}), U);
  ASSERT_EQ(P.size(), 1u);
  EXPECT_EQ(P[0].Numero, 8u);
  EXPECT_EQ(P[0].Domaine, S({2}));
  EXPECT_EQ(U, S({1}));
  M.Deposer({F.C("X")}, S({2}));
  EXPECT_TRUE(M.GetPlacements(F.C("X"), S({1, 2, 3}), U).empty());
  EXPECT_EQ(U, S({1, 2}));
  // Not placed: its potential weeks within the domain.
  EXPECT_TRUE(M.GetPlacements(F.C("Avant"), S({1, 2, 3}), U).empty());
  EXPECT_EQ(U, S({2}));
  // A caller's store stays its own.
  TPlacementsTemporaires LStore;
  M.SetPlacementsTmp(&LStore);
  EXPECT_EQ(M.PlacementsTmp(), &LStore);
  M.SetPlacementsTmp(nullptr);
}

TEST_F(TContexteSalles, BornesDeSuccession) {
  {
    TEvaluationPropre E = Evaluer("K");
    EXPECT_EQ(Contexte(*E).Ordonnancement().MaxSemaineBloqueurAvant, 1);
    EXPECT_EQ(Contexte(*E).Ordonnancement().MinSemaineBloqueurApres, 62);
  }
  SourcesEnAttente(*F.B).Successions = {{F.C("Avant"), F.C("K")}, {F.C("K"), F.C("Apres")}, {F.C("X"), F.C("Y")}};
  TEvaluationPropre E = Evaluer("K");
  EXPECT_EQ(Contexte(*E).Ordonnancement().MaxSemaineBloqueurAvant, 5);
  EXPECT_EQ(Contexte(*E).Ordonnancement().MinSemaineBloqueurApres, 4);
}

TEST_F(TContexteSalles, CoursQuiDepasseLaGrille) {
  for (TypeHoraire LDuree : {5, 9}) {
    try {
      TEvaluationPropre E(Ev->CreerEvaluation(F.C("K"), LDuree, S({1}), {}, {}, TypeGrille::CreateVide()));
      ADD_FAILURE() << LDuree;
    } catch (const EArgumentException& X) {
      EXPECT_STREQ(X.what(), "Cours et contexte incompatibles: le cours dépasse la grille");
    }
  }
  // A course of the whole day fits at the first slot only; the later places are out of grid.
  TEvaluationPropre E(Ev->CreerEvaluation(F.C("K"), 4, S({1, 2}), {}, {}, TypeGrille::CreateVide()));
  TDiagnosticPlaceAuto D(S({1, 2}));
  E->GetDiagnosticPlace({0, 1}, D);
  EXPECT_EQ(D.Symptomes(), TypeSymptomes{_DHorsGrille});
  EXPECT_EQ(D.DomaineDesSymptomes({_DHorsGrille}), S({1, 2}));
}

TEST_F(TContexteSalles, GenantsDirects) {
  const TypeOptionsContrainteQV O = OptionsContrainte(false, true, true);
  // A free place blocks nothing; the teacher's course blocks on its weeks only; the class's
  // course on week 3. Ascending numbers.
  EXPECT_TRUE(TEvaluateurCours::GetGenantsDirects(*F.B, F.C("K"), S({1, 2, 3, 4}), 12, {}, O).empty());
  const std::vector<TypeCardinalDomaine> G = TEvaluateurCours::GetGenantsDirects(*F.B, F.C("K"), S({1, 2, 3, 4}), 8, {}, O);
  ASSERT_EQ(G.size(), 1u);
  EXPECT_EQ(G[0].Numero, F.C("X"));
  EXPECT_EQ(G[0].Domaine, S({1, 2}));
  // Two blocking courses at one place come in ascending order of number.
  TXiCours& LCours = *F.B->Table<TXiCours>();
  TypeCours Y = LCours.GetArticle(F.C("Y"));
  Y.Place = 8;
  LCours.Modifier(F.C("Y"), Y);
  const std::vector<TypeCardinalDomaine> G2 = TEvaluateurCours::GetGenantsDirects(*F.B, F.C("K"), S({1, 2, 3, 4}), 8, {}, O);
  ASSERT_EQ(G2.size(), 2u);
  EXPECT_LT(G2[0].Numero, G2[1].Numero);
  EXPECT_EQ(G2[1].Domaine, S({3}));
  // Depositing a course on all its weeks makes it vanish from the cousins, the base untouched.
  TEvaluationPropre E(EvaluationCoursAvecDepots(*F.B, F.C("K"), S({1, 2, 3, 4}), 0, {}, {F.C("X"), 4242}, {}, {},
                                                KPonderationsCalculateurParDefaut, true, false));
  TDiagnosticPlaceManuel D;
  E->GetDiagnosticPlace({2, 0}, D);
  EXPECT_TRUE(D.Symptomes().Contient(_DOccupe));  // Y on week 3
  EXPECT_EQ(D.DomaineDesSymptomes({_DOccupe}), S({3}));
  EXPECT_EQ(LCours.GetArticle(F.C("X")).DomaineCours, S({1, 2}));
}

// The elements of the peak rule: per reporting room, with the blocking cousins of every slot.
TEST(PicOccupation, ElementsParSalleDeReport) {
  std::unique_ptr<TBaseFixture> F(TBaseFixture::Lire(Fixture("groupe_salles_et_echo")));
  TEvaluationPropre E(F->Evaluer(true));
  TDiagnosticPlaceManuel D;
  E->GetDiagnosticPlace({0, 0}, D);
  // Weeks 1 and 2: A, B and the course itself on slots 0 and 1, one element per room.
  std::vector<std::string> LRessources;
  for (int32_t I = 0; I < D.NbElements(); ++I) {
    const TypeElementDiagnostic& X = D.Element(I);
    if (X.Symptome != _DGroupeSature) continue;
    LRessources.push_back(static_cast<TRessourceEvalueeQV*>(X.Ressource)->FContenu.Nom);
    EXPECT_EQ(X.Domaine, S({1, 2}));
    std::set<uint32_t> LGenants;
    for (const TInfoGenant* G : X.GetGenants()) LGenants.insert(G->NumeroCousin);
    EXPECT_EQ(LGenants, (std::set<uint32_t>{F->C("A"), F->C("B")}));
  }
  // The room that reports onto the group is present on week 4 only: no element for it.
  EXPECT_EQ(LRessources, (std::vector<std::string>{"SG"}));
  // Day 1: C on the group and D through the room that reports onto it saturate week 3.
  E->GetDiagnosticPlace({1, 0}, D);
  EXPECT_EQ(D.DomaineDesSymptomes({_DGroupeSature}), S({3}));
  E->GetDiagnosticPlace({1, 2}, D);
  EXPECT_TRUE(D.Symptomes().Contient(_DHorsGrille));
}

TEST(Indisponibilites, ElementsValeursEtFeries) {
  std::unique_ptr<TBaseFixture> F(TBaseFixture::Lire(Fixture("indisponibilites_et_feries")));
  TEvaluationPropre E(F->Evaluer(false));
  TDiagnosticPlaceAuto D(S({1, 2, 3, 5}));
  // Day 2, slot 1: the teacher's wish and unavailability, two elements; a wish alone leaves
  // the place possible.
  E->GetDiagnosticPlace({2, 1}, D);
  EXPECT_EQ(D.DomaineDesSymptomes({_DVoeuRessource}), S({1, 2}));
  EXPECT_EQ(D.DomaineDesSymptomes({_DIndispoRessource}), S({2, 3}));
  TDiagnosticPlaceAuto D1(S({1}));
  E->GetDiagnosticPlace({2, 0}, D1);
  EXPECT_EQ(D1.Symptomes(), (TypeSymptomes{_DVoeuRessource}));
  EXPECT_TRUE(D1.PlacePossible());
  // The course's own record holds on every week of the year.
  E->GetDiagnosticPlace({0, 0}, D);
  EXPECT_EQ(D.DomaineDesSymptomes({_DIndispoCours}), S({1, 2, 3, 4, 5}));
  // The unavailability of 3 slots shares 2 with a course starting on its second slot.
  TValeurPlaceCours V;
  E->GetValeurPlace({2, 2}, V, false);
  EXPECT_EQ(V.Valeur(GVP_IndisposDuresRessource, 2), 2);
  EXPECT_EQ(V.Valeur(GVP_IndisposDuresRessource, 3), 2);
  EXPECT_EQ(V.Valeur(GVP_IndisposDuresRessource, 1), 0);
  EXPECT_EQ(V.Valeur(GVP_VoeuxRessource, 1), 0);
  // Holidays: Wednesday of week 2 and Friday of week 3 (its Saturday and Sunday are no
  // working days); Monday of week 4 is not evaluated.
  E->GetDiagnosticPlace({2, 0}, D);
  EXPECT_EQ(D.DomaineDesSymptomes({_DJourFerie}), S({2}));
  E->GetDiagnosticPlace({4, 0}, D);
  EXPECT_EQ(D.DomaineDesSymptomes({_DJourFerie}), S({3}));
  E->GetDiagnosticPlace({0, 1}, D);
  EXPECT_FALSE(D.Symptomes().Contient(_DJourFerie));
  // Without week 2 nor 3, the holiday rule is dropped.
  std::unique_ptr<TEvaluateurCours, TLibererObjet> LEv(TEvaluateurCours::CreateComplet(*F->B, {}, {}));
  TEvaluationPropre E1(LEv->CreerEvaluation(F->C("K0"), 0, S({1, 5}), {}, {}, TypeGrille::CreateVide()));
  for (TContrainte* C : E1->ContraintesAppliquees()) EXPECT_EQ(dynamic_cast<TContrainteJourFerie*>(C), nullptr);
}

TEST(EvaluateurCours, FilsVerrouillesEtDepots) {
  std::unique_ptr<TBaseFixture> F(TBaseFixture::Lire(Fixture("depot_et_fils_verrouilles")));
  for (bool LProteger : {false, true}) {
    F->F["evaluation"]["protegerFilsVerrouilles"] = LProteger;
    TEvaluationPropre E(F->Evaluer(true));
    TDiagnosticPlaceManuel D;
    // A free child is never a cousin of its parent; an imposed one only when protected.
    E->GetDiagnosticPlace({0, 0}, D);
    EXPECT_FALSE(D.Symptomes().Contient(_DOccupe));
    E->GetDiagnosticPlace({1, 0}, D);
    EXPECT_EQ(D.Symptomes().Contient(_DOccupeVerrouille), LProteger);
    // The deposited weeks of a course do not block; the wholly deposited course never does.
    E->GetDiagnosticPlace({2, 0}, D);
    EXPECT_EQ(D.DomaineDesSymptomes({_DOccupe}), S({1, 4}));
    E->GetDiagnosticPlace({3, 0}, D);
    EXPECT_EQ(D.Symptomes(), TypeSymptomes{});
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The base's utilities reach the evaluator through the engine registered in the base.
TEST(MoteurPlacementQV, DiagnosticEtGenantsParLaBase) {
  std::unique_ptr<TBaseFixture> F(TBaseFixture::Lire(Fixture("superposition_professeur")));
  EXPECT_TRUE(MoteurPlacement(*F->B)->GetGenantsDirects(F->C("K0"), S({1, 2, 3}), 1, {}, {}).empty());
  EnregistrerMoteurPlacement(*F->B);
  const TRef<IMoteurPlacementBase> M = MoteurPlacement(*F->B);
  const std::vector<TypeCardinalDomaine> G = M->GetGenantsDirects(F->C("K0"), S({1, 2, 3}), 1, {}, {});
  ASSERT_EQ(G.size(), 1u);
  EXPECT_EQ(G[0].Numero, F->C("Libre"));
  EXPECT_EQ(G[0].Domaine, S({1, 2}));
  // A placed course that overlaps nothing has an empty diagnostic; a course of P1 placed
  // over Libre is blocked by it on Libre's weeks.
  EXPECT_TRUE(M->DiagnostiquerCours(F->C("Autre"), S({1, 2, 3, 4})).empty());
  EXPECT_TRUE(M->DiagnostiquerCours(F->C("K0"), S({1})).empty());  // not placed
  TXiCours& LCours = *F->B->Table<TXiCours>();
  TypeCours K = LCours.GetArticle(F->C("K0"));
  K.Etat = TypeEtatCours::Pose;
  K.Place = 0;
  K.DomaineCours = S({1, 2, 3});
  LCours.Modifier(F->C("K0"), K);
  const std::vector<TypeElementDiagnosticCours> D = M->DiagnostiquerCours(F->C("K0"), S({1, 2, 3}));
  ASSERT_EQ(D.size(), 1u);
  EXPECT_EQ(D[0].Symptome, _DOccupe);
  EXPECT_EQ(D[0].NumeroRessource, F->R("P1"));
  EXPECT_EQ(D[0].Genants, std::vector<uint32_t>{F->C("Libre")});
  EXPECT_EQ(D[0].Domaine, S({1, 2}));
  EXPECT_TRUE(M->EstSymptomeMatiere(_DMaxHeureJourMatiere));
}

}  // namespace
}  // namespace qv
