#include "model/records/Referencement.h"

#include <gtest/gtest.h>

#include "model/records/XiClientServeurEssai_test.h"

namespace qv {
namespace {
using namespace essai_cs;

class Referencement : public ::testing::Test {
protected:
  TBaseEssai FBase;
  TTableSalles& Salles() { return *FBase.FSalles; }
  TTableCours& Cours() { return *FBase.FCours; }
  // The reference declared on a course field.
  TReferencement* Ref(const std::string& AChamp) {
    for (TReferencement* R : Cours().Referencements())
      if (R->Champ()->NomChamp() == AChamp) return R;
    return nullptr;
  }
  std::vector<uint32_t> Liste(const std::string& AChamp, TXiClientServeur_* ADest, uint32_t N, bool AIgnorer) {
    return Ref(AChamp)->ListeNumerosReferencant(ADest, N, AIgnorer).Items();
  }
};

TEST_F(Referencement, Validite) {
  // Room 1 has ident 5: numbers and idents differ.
  for (int I = 0; I < 4; ++I) FBase.Salle("x");
  ASSERT_TRUE(Salles().SupprimerArticles(std::vector<uint32_t>{1, 2, 3, 4}));
  ASSERT_EQ(FBase.Salle("S"), 1u);
  ASSERT_EQ(Salles().IdentDeNumero(1), 5u);
  TPtr<TReferencementSimple> LObligatoire(Creer<TReferencementSimple>(&Cours(), Ref("Salle")->Champ(), &Salles(), false));
  TPtr<TReferencementSimple> LSansCible(Creer<TReferencementSimple>(&Cours(), Ref("Salle")->Champ(), nullptr, false));
  struct Cas {
    const char* Nom;
    TReferencement* R;
    TypeCours Record;
    bool Valide;
  };
  const Cas LCas[] = {
      {"0 permis", Ref("Salle"), {0, 0, 0, 0, gcSalle, 0, ""}, true},
      {"0 interdit", LObligatoire.get(), {0, 0, 0, 0, gcSalle, 0, ""}, false},
      {"numéro existant", LObligatoire.get(), {0, 1, 0, 0, gcSalle, 0, ""}, true},
      {"numéro absent", LObligatoire.get(), {0, 5, 0, 0, gcSalle, 0, ""}, false},
      {"sans table cible", LSansCible.get(), {0, 77, 0, 0, gcSalle, 0, ""}, true},
      {"ident existant", Ref("IdentSalle"), {0, 0, 5, 0, gcSalle, 0, ""}, true},
      {"ident pris pour un numéro", Ref("IdentSalle"), {0, 0, 1, 0, gcSalle, 0, ""}, false},
      {"genre sans table", Ref("Cible"), {0, 0, 0, 0, gcSansTable, 1234, ""}, true},
      {"genre hors énumération", Ref("Cible"), {0, 0, 0, 0, static_cast<TypeGenreCible>(200), 1234, ""}, true},
      {"genre salle", Ref("Cible"), {0, 0, 0, 0, gcSalle, 1, ""}, true},
      {"genre salle bis", Ref("Cible"), {0, 0, 0, 0, gcSalleBis, 2, ""}, false},
      {"genre cours absent", Ref("Cible"), {0, 0, 0, 0, gcCours, 1, ""}, false},
  };
  for (const Cas& K : LCas) {
    EXPECT_EQ(K.R->EstValide(&K.Record, false), K.Valide) << K.Nom;
    EXPECT_EQ(K.R->EstValide(&K.Record, true), K.Valide) << K.Nom;
  }
  const TypeCours LParIdent{0, 0, 5, 0, gcSalle, 0, ""};
  EXPECT_EQ(Ref("IdentSalle")->NumeroCible(&LParIdent), 1u);
  EXPECT_EQ(Ref("IdentSalle")->TableCible(&LParIdent), &Salles());
  const TypeCours LSansTable{0, 0, 0, 0, gcSansTable, 3, ""};
  EXPECT_EQ(Ref("Cible")->TableCible(&LSansTable), nullptr);
}

TEST_F(Referencement, ArticlesQuiPointent) {
  const uint32_t S1 = FBase.Salle("S1"), S2 = FBase.Salle("S2");
  const uint32_t C1 = FBase.Cours({0, S1, 0, 0, gcSalle, S1, "1"});
  const uint32_t C2 = FBase.Cours({0, S1, S1, C1, gcSalleBis, S1, "2"});
  const uint32_t C3 = FBase.Cours({0, S2, 0, C2, gcCours, C1, "3"});
  TypeCours L = Cours().GetArticle(C1);
  L.Parent = C1;
  ASSERT_TRUE(Cours().Modifier(C1, L));

  EXPECT_EQ(Liste("Salle", &Salles(), S1, true), (std::vector<uint32_t>{C1, C2}));
  EXPECT_EQ(Liste("Salle", &Cours(), S1, true), (std::vector<uint32_t>{}));
  EXPECT_EQ(Liste("IdentSalle", &Salles(), S1, true), (std::vector<uint32_t>{C2}));
  // Self-pointing article left out only when asked.
  EXPECT_EQ(Liste("Parent", &Cours(), C1, true), (std::vector<uint32_t>{C2}));
  EXPECT_EQ(Liste("Parent", &Cours(), C1, false), (std::vector<uint32_t>{C1, C2}));
  // Two genre values of the same table: both searched.
  EXPECT_EQ(Liste("Cible", &Salles(), S1, true), (std::vector<uint32_t>{C1, C2}));
  EXPECT_EQ(Liste("Cible", &Cours(), C1, true), (std::vector<uint32_t>{C3}));

  EXPECT_EQ(Salles().NombreReferences(S1), 5);  // C1, C2 by Salle; C2 by IdentSalle; C1, C2 by Cible
  EXPECT_EQ(Salles().NumerosReferencant(S1, &Cours()).Items(), (std::vector<uint32_t>{C1, C2, C2, C1, C2}));
  EXPECT_EQ(Cours().NombreReferences(C1), 2);  // C2 by Parent, C3 by Cible
  EXPECT_TRUE(Cours().EstReferenceParTables(C1, {&Cours()}));
  EXPECT_FALSE(Cours().EstReference(C3));
  EXPECT_EQ(Cours().CiblesDeArticle(C3),
            (std::vector<TypeCibleArticle>{{&Salles(), S2}, {&Cours(), C2}, {&Cours(), C1}}));
  EXPECT_TRUE(Cours().CiblesDeArticle(99).empty());
  EXPECT_EQ(Salles().TablesReferencantes(),
            (std::vector<TXiClientServeur_*>{&Cours(), &Cours(), &Cours()}));  // Cible once for its two genres

  TXiClientServeur_* LTable = nullptr;
  uint32_t LNumero = 0;
  EXPECT_TRUE(Cours().ReferenceDuChamp(Ref("IdentSalle")->Champ(), &Cours().ArticleExistant(C2), LTable, LNumero));
  EXPECT_EQ(LTable, &Salles());
  EXPECT_EQ(LNumero, S1);
  EXPECT_FALSE(Cours().ReferenceDuChamp(Cours().InfosChamps().GetInfoChamp("Libelle"), &Cours().ArticleExistant(C2),
                                        LTable, LNumero));
  EXPECT_EQ(LTable, nullptr);
  EXPECT_TRUE(Cours().TableReferencee(&TTableSalles::ClasseStatique(), LTable));
  EXPECT_EQ(LTable, &Salles());
  EXPECT_FALSE(Salles().TableReferencee(&TTableCours::ClasseStatique(), LTable));
  EXPECT_EQ(Cours().ChampsAutoReference(),
            (std::vector<const TInfoChamp*>{Ref("Parent")->Champ(), Ref("Cible")->Champ()}));
}

TEST_F(Referencement, ChampsDUnTableauDeclaresUnParUn) {
  const uint32_t C1 = FBase.Cours({0, 0, 0, 0, gcSalle, 0, "1"});
  const uint32_t C2 = FBase.Cours({0, 0, 0, 0, gcSalle, 0, "2"});
  TTableEquipes& LEquipes = *FBase.FEquipes;
  ASSERT_EQ(LEquipes.Referencements().size(), 2u);
  EXPECT_EQ(LEquipes.Referencements()[1]->Champ()->NomChamp(), "Membres[1]");
  TypeEquipe L{0, {C1, 9}};
  EXPECT_THROW(LEquipes.Ajouter(L), EExceptionReferencementInvalide);
  L.Membres = {C1, C2};
  LEquipes.Ajouter(L);
  EXPECT_TRUE(Cours().EstReferenceParTable(C2, &LEquipes));
}

TEST_F(Referencement, DeclarationsRefusees) {
  const size_t LAvant = Cours().Referencements().size();
  EXPECT_THROW(Cours().DeclarerReferencement("Libelle", &Salles(), true), EArgumentInvalide);
  EXPECT_THROW(Cours().DeclarerReferencement("Genre", &Salles(), true), EArgumentInvalide);
  EXPECT_THROW(Cours().DeclarerReferencementParGenre(&InfoType<TypeGenreCible>(), false, "Cible", "Salle", true),
               EArgumentInvalide);
  EXPECT_THROW(Cours().DeclarerReferencementParGenre(&InfoType<TypeGenreCible>(), false, "Cible", "Absent", true),
               EArgumentInvalide);
  Cours().DeclarerReferencement("Absent", &Salles(), true);  // designates no field
  EXPECT_EQ(Cours().Referencements().size(), LAvant);
}

TEST_F(Referencement, Textes) {
  TPtr<TReferencementSimple> LNiUnNiLAutre(Creer<TReferencementSimple>(&Cours(), Ref("Salle")->Champ(), nullptr, false));
  TPtr<TReferencementSimple> LParIdent(
      TReferencementSimple::CreateParIdent(&Cours(), Ref("Salle")->Champ(), &Salles(), false));
  struct Cas {
    TReferencement* R;
    const char* Texte;
  };
  const Cas LCas[] = {
      {Ref("Salle"), "TTableCours : (null_ok) Salle -> TTableSalles"},
      {Ref("IdentSalle"), "TTableCours : (par_ident, null_ok) IdentSalle -> TTableSalles"},
      {LParIdent.get(), "TTableCours : (par_ident) Salle -> TTableSalles"},
      {LNiUnNiLAutre.get(), "TTableCours : Salle -> NIL"},
      {Ref("Cible"), "TTableCours : (null_ok) Cible -> Table du genre Genre"},
  };
  for (const Cas& K : LCas) EXPECT_EQ(K.R->ToString(), K.Texte);
  EXPECT_EQ(Ref("Salle")->ToStringAvecNumeros(std::vector<uint32_t>{3, 12}),
            "TTableCours : (null_ok) Salle -> TTableSalles[3, 12]");
  EXPECT_EQ(Ref("Salle")->ToStringAvecNumeros({}), "TTableCours : (null_ok) Salle -> TTableSalles[]");
}

TEST_F(Referencement, TransformationVersUneAutreBase) {
  const uint32_t S = FBase.Salle("S");
  const uint32_t C = FBase.Cours({0, S, S, 0, gcSalle, S, "c"});
  std::vector<std::string> LAppels;
  // Rooms become courses of number 40 + n; the genre reference accepts the change of class.
  const TTraducteurReference LTraducteur = [&](TXiClientServeur_* ATable, uint32_t N, bool AParIdent, bool ANull,
                                               const TAccepterClasseCible& AAccepter) -> uint32_t {
    LAppels.push_back(ATable->NomTable() + " " + std::to_string(N) + (AParIdent ? " i" : "") + (ANull ? " n" : ""));
    if (ATable == &Salles() && AAccepter(ATable->ClasseTable(), &TTableCours::ClasseStatique())) return 40 + N;
    return 10 + N;
  };
  TypeCours L = Cours().GetArticle(C);
  Cours().TransformerReferences(&L, LTraducteur, true);
  EXPECT_EQ(LAppels, (std::vector<std::string>{"TTableSalles 1 n", "TTableSalles 1 i n", "TTableCours 0 n",
                                               "TTableSalles 1 n"}));
  EXPECT_EQ(L.Salle, 11u);       // a fixed target refuses another class
  EXPECT_EQ(L.IdentSalle, 11u);  // the ident's number is handed over
  EXPECT_EQ(L.Cible, 41u);
  EXPECT_EQ(L.Genre, gcCours);
  EXPECT_EQ(L.Parent, 10u);  // the translator decides for 0 as well
  // A record whose references are invalid is refused before any change when asked.
  TypeCours LInvalide{0, 9, 0, 0, gcSalle, 0, "x"};
  EXPECT_THROW(Cours().TransformerReferences(&LInvalide, LTraducteur, true), EExceptionReferencementInvalide);
  EXPECT_EQ(LInvalide.Salle, 9u);
}

TEST_F(Referencement, AssociationsDeGenres) {
  EXPECT_EQ(FBase.FAssoc->Tables(&InfoType<TypeGenreCible>()),
            (std::vector<TXiClientServeur_*>{&Salles(), &Cours(), nullptr, &Salles()}));
  EXPECT_TRUE(FBase.FAssoc->Tables(&InfoType<TypeModeIndexation>()).empty());
  // A genre type never associated gives a reference without target tables.
  TPtr<TReferencementParGenre> LSansAssoc(Creer<TReferencementParGenre>(
      &Cours(), &InfoType<TypeModeIndexation>(), Ref("Cible")->Champ(), Cours().InfosChamps().GetInfoChamp("Genre"), false));
  const TypeCours L{0, 0, 0, 0, gcSalle, 0, ""};
  EXPECT_TRUE(LSansAssoc->EstValide(&L, false));
  EXPECT_TRUE(LSansAssoc->TablesCibles().empty());
  EXPECT_FALSE(LSansAssoc->EstAutoReference());
}

}  // namespace
}  // namespace qv
