#include "model/records/XiClientServeur.h"

#include <gtest/gtest.h>


#include "model/records/EmpreinteBaseXi.h"
#include "model/records/XiClientServeurEssai_test.h"

namespace qv {
namespace {
using namespace essai_cs;

class TRefusCreation : public THookXi {
public:
  using THookXi::THookXi;
  bool FRefuser = true;
  bool AvantCreation(uint32_t, const void*) override { return !FRefuser; }
  TObjet* DebuterTransaction() override { return nullptr; }
  void AnnulerTransaction(TObjet*) override {}
  void ValiderTransaction(TObjet*) override {}
};

// Records the writes handed over and applies creations itself, as a stored table does.
class TPersistanceEssai : public TAvecInterfaces<TObjetInterfacable, IPersistanceXi> {
public:
  explicit TPersistanceEssai(TXiClientServeur_* AXi) : TAvecInterfaces(true), FXi(AXi) {}
  std::vector<std::string> FAppels;
  uint32_t Ajouter(const void* ARecord) override {
    FAppels.push_back("A");
    TBufferTmpXi L(*FXi);
    FXi->CopierContenu(ARecord, L.Get());
    return FXi->AjouterArticleAvecNouvelIdent(L.Get());
  }
  void Modifier(uint32_t ANumero, const void*) override { FAppels.push_back("M" + std::to_string(ANumero)); }
  void Supprimer(TypeNumeros ANumeros) override { FAppels.push_back("S" + std::to_string(ANumeros.size())); }
  std::string Nom() override { return "essai"; }

private:
  TXiClientServeur_* FXi;
};

class XiClientServeur : public ::testing::Test {
protected:
  TBaseEssai FBase;
  TTableSalles& Salles() { return *FBase.FSalles; }
  TTableCours& Cours() { return *FBase.FCours; }
};

TEST_F(XiClientServeur, IdentDonneParLaTableEtJamaisParLAppelant) {
  EXPECT_EQ(Salles().Ajouter(TypeSalle{77, "A"}), 1u);
  EXPECT_EQ(Salles().Ajouter(TypeSalle{0, "B"}), 2u);
  EXPECT_EQ(Salles().GetArticle(1).Ident, 1u);
  EXPECT_EQ(Salles().GetArticle(2).Ident, 2u);
  EXPECT_EQ(Salles().NumeroDeIdent(2), 2u);
  EXPECT_EQ(Salles().NumeroDeIdent(77), 0u);
  EXPECT_EQ(Salles().IdentsDeNumeros(std::vector<uint32_t>{2, 5, 1}), (std::vector<uint32_t>{2, 0, 1}));
  EXPECT_EQ(Salles().ClasseTable(), &TTableSalles::ClasseStatique());
  EXPECT_TRUE(Interroger<IXiClientServeur>(Salles().EnInterface()));
}

TEST_F(XiClientServeur, TableSansIdent) {
  TPtr<TTableSansIdent> LXi(Creer<TTableSansIdent>());
  EXPECT_FALSE(LXi->AvecIdent());
  EXPECT_EQ(LXi->OffsetIdent(), -1);
  const uint32_t N = LXi->Ajouter(TypeSansIdent{-5, 3});
  EXPECT_EQ(LXi->GetArticle(N).Ident, -5);
  EXPECT_EQ(LXi->IdentDeNumero(N), 0u);
  const TypeSansIdent LLu = LXi->GetArticle(N);
  EXPECT_EQ(LXi->IdentDeArticle(&LLu), 0u);
  EXPECT_EQ(LXi->NumeroDeIdent(1), 0u);
  EXPECT_EQ(LXi->CompteurIdent(), 0u);
}

TEST_F(XiClientServeur, IdentsExistantsOuException) {
  Salles().Ajouter(TypeSalle{0, "A"});
  EXPECT_EQ(Salles().NumeroDeIdentExistant(0), 0u);
  EXPECT_EQ(Salles().IdentDeNumeroExistant(0), 0u);
  EXPECT_EQ(Salles().NumeroDeIdentExistant(1), 1u);
  EXPECT_THROW(Salles().NumeroDeIdentExistant(9), EExceptionArticleInexistant);
  EXPECT_THROW(Salles().IdentDeNumeroExistant(9), EExceptionArticleInexistant);
}

TEST_F(XiClientServeur, CreationRefuseeRendSonIdent) {
  Salles().Ajouter(TypeSalle{0, "A"});
  auto* LHook = Creer<TRefusCreation>(&Salles());
  Salles().AjouterHook(LHook);
  {
    TOptionTemporaire LDebug(GOptionsLibrairies.debug, true);
    try {
      Salles().Ajouter(TypeSalle{0, "B"});
      FAIL();
    } catch (const EExceptionCreationImpossible& E) {
      EXPECT_EQ(E.Message(), "Erreur : création de l'article impossible\n\rTTableSalles");
      EXPECT_EQ(E.Table(), &Salles());
    }
  }
  EXPECT_EQ(Salles().CompteurIdent(), 1u);
  EXPECT_EQ(Salles().NombreArticles(), 1u);
  LHook->FRefuser = false;
  EXPECT_EQ(Salles().IdentDeNumero(Salles().Ajouter(TypeSalle{0, "B"})), 2u);
}

TEST_F(XiClientServeur, CompteurIdentSuitLesTransactions) {
  Salles().Ajouter(TypeSalle{0, "A"});
  TypeTransactionXi LExterne = Salles().TransactionImbriquee();
  Salles().Ajouter(TypeSalle{0, "B"});
  TypeTransactionXi LInterne = Salles().TransactionImbriquee();
  Salles().Ajouter(TypeSalle{0, "C"});
  LInterne.Rollback();
  EXPECT_EQ(Salles().CompteurIdent(), 2u);
  LExterne.Rollback();
  EXPECT_EQ(Salles().CompteurIdent(), 1u);
  EXPECT_EQ(Salles().IdentDeNumero(Salles().Ajouter(TypeSalle{0, "D"})), 2u);
}

TEST_F(XiClientServeur, ModifierNeTestQueLesReferencesChangees) {
  const uint32_t S1 = FBase.Salle("S1"), S2 = FBase.Salle("S2");
  const uint32_t C = FBase.Cours({0, S1, 0, 0, gcSalle, 0, "c"});
  // The room disappears behind the table's back: the course's reference is now invalid.
  ASSERT_TRUE(Salles().SupprimerArticles(std::vector<uint32_t>{S1}));
  TypeCours L = Cours().GetArticle(C);
  L.Libelle = "changé";
  EXPECT_TRUE(Cours().Modifier(C, L));
  EXPECT_EQ(Cours().GetArticle(C).Libelle, "changé");
  L.Salle = 99;
  EXPECT_THROW(Cours().Modifier(C, L), EExceptionReferencementInvalide);
  L.Salle = S2;
  EXPECT_TRUE(Cours().Modifier(C, L));
  EXPECT_EQ(Cours().GetArticle(C).Salle, S2);
}

TEST_F(XiClientServeur, ModifierRefuseLeChangementDIdent) {
  const uint32_t C = FBase.Cours({0, 0, 0, 0, gcSalle, 0, "c"});
  TypeCours L = Cours().GetArticle(C);
  L.Ident = 5;
  L.Libelle = "x";
  try {
    Cours().Modifier(C, L);
    FAIL();
  } catch (const EExceptionModificationIdent& E) {
    EXPECT_EQ(E.Message(), "Tentative de modification d'un champ protégé (ident)");
  }
  EXPECT_EQ(Cours().GetArticle(C).Libelle, "c");
  EXPECT_THROW(Cours().Modifier(42, L), EExceptionArticleInexistant);
}

TEST_F(XiClientServeur, ControleDesModificationsDirectes) {
  const uint32_t S1 = FBase.Salle("S1"), S2 = FBase.Salle("S2");
  const uint32_t C = FBase.Cours({0, S1, 0, 0, gcSalle, 0, "c"});
  const TypeCours LActuel = Cours().GetArticle(C);
  TypeCours LAutreSalle = LActuel, LInvalide = LActuel, LAutreIdent = LActuel, LLibelle = LActuel;
  LAutreSalle.Salle = S2;
  LInvalide.Salle = 50;
  LAutreIdent.Ident = 9;
  LLibelle.Libelle = "l";
  struct Cas {
    const TypeCours* Record;
    uint32_t Options;
    bool Attendu;
  };
  const Cas LCas[] = {
      {&LLibelle, 0, true},
      {&LAutreSalle, 0, false},
      {&LAutreSalle, KModifReferenceValideAcceptee, true},
      {&LInvalide, KModifReferenceValideAcceptee, false},
      {&LAutreIdent, 0, false},
      {&LAutreIdent, KModifIdentAcceptee, true},
  };
  for (const Cas& K : LCas) {
    EXPECT_EQ(Cours().ControlerModification(C, K.Record, K.Options), K.Attendu) << K.Options;
    EXPECT_EQ(Cours().ControlerModification(99, K.Record, K.Options), true);
  }
  // The table's own ModifierArticle is the direct path: no reference may change.
  EXPECT_FALSE(Cours().ModifierArticle(C, LAutreSalle));
  EXPECT_TRUE(Cours().ModifierArticleControle(C, &LAutreSalle, KModifReferenceValideAcceptee));
  EXPECT_EQ(Cours().GetArticle(C).Salle, S2);
}

TEST_F(XiClientServeur, SuppressionsEtReferences) {
  // Courses: 1 -> 1, 2 <-> 3, 4 -> 5, 5.
  const uint32_t LParents[] = {1, 3, 2, 5, 0};
  enum TypeIssue { Supprime, Faux, Refuse };
  struct Cas {
    std::vector<uint32_t> Supprimes;
    TypeIssue Issue;
  };
  const Cas LCas[] = {
      {{1}, Supprime},     {{2, 3}, Supprime}, {{3, 2}, Supprime}, {{2}, Refuse},      {{3}, Refuse},
      {{5}, Refuse},       {{4, 5}, Supprime}, {{5, 4}, Supprime}, {{}, Supprime},     {{1, 2, 3}, Supprime},
      {{1, 5}, Refuse},    {{0}, Faux},        {{9}, Faux},        {{4, 9}, Faux},
  };
  for (const Cas& K : LCas) {
    TBaseEssai B;
    for (uint32_t I = 0; I < 5; ++I) B.Cours({0, 0, 0, 0, gcSalle, 0, std::to_string(I + 1)});
    for (uint32_t N = 1; N <= 5; ++N) {
      TypeCours L = B.FCours->GetArticle(N);
      L.Parent = LParents[N - 1];
      ASSERT_TRUE(B.FCours->Modifier(N, L));
    }
    const std::string LNom = ::testing::PrintToString(K.Supprimes);
    const uint32_t LAvant = B.FCours->NombreArticles();
    if (K.Issue == Refuse) {
      EXPECT_THROW(B.FCours->Supprimer(K.Supprimes), EExceptionReferencementArticleSurSuppression) << LNom;
      EXPECT_EQ(B.FCours->NombreArticles(), LAvant) << LNom;
      continue;
    }
    EXPECT_EQ(B.FCours->Supprimer(K.Supprimes), K.Issue == Supprime) << LNom;
    EXPECT_EQ(B.FCours->NombreArticles(), LAvant - (K.Issue == Supprime ? K.Supprimes.size() : 0)) << LNom;
  }
}

TEST_F(XiClientServeur, ArticlePointeParUneAutreTable) {
  const uint32_t S = FBase.Salle("S");
  const uint32_t C = FBase.Cours({0, S, 0, 0, gcSalle, 0, "c"});
  EXPECT_TRUE(Salles().EstReference(S));
  EXPECT_TRUE(Salles().EstReferenceParTable(S, &Cours()));
  EXPECT_FALSE(Salles().EstReferenceParTable(S, FBase.FEquipes.get()));
  EXPECT_EQ(Salles().NombreReferences(S), 1);
  {
    TOptionTemporaire LDebug(GOptionsLibrairies.debug, true);
    try {
      Salles().Supprimer(std::vector<uint32_t>{S});
      FAIL();
    } catch (const EExceptionReferencementArticleSurSuppression& E) {
      EXPECT_EQ(E.Message(), "Tentative de suppression d'un article référencé : TTableCours : (null_ok) Salle -> "
                             "TTableSalles[" + std::to_string(C) + "]");
      EXPECT_EQ(E.NumeroArticle(), S);
      ASSERT_EQ(E.ReferencementsInverses().size(), 1u);
    }
  }
  try {
    Salles().Supprimer(std::vector<uint32_t>{S, 7});
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& E) {
    EXPECT_EQ(E.Message(), "Tentative de suppression d'un article référencé");
    EXPECT_TRUE(E.ReferencementsInverses().empty());
  }
  EXPECT_TRUE(Cours().Supprimer(std::vector<uint32_t>{C}));
  EXPECT_TRUE(Salles().Supprimer(std::vector<uint32_t>{S}));
  EXPECT_FALSE(Salles().Supprimer(std::vector<uint32_t>{S}));
}

TEST_F(XiClientServeur, CreationAvecReferenceInvalide) {
  const uint32_t S = FBase.Salle("S");
  TOptionTemporaire LDebug(GOptionsLibrairies.debug, true);
  try {
    FBase.Cours({0, 9, 8, 0, gcCours, 7, "c"});
    FAIL();
  } catch (const EExceptionReferencementInvalide& E) {
    EXPECT_EQ(E.Message(),
              "Erreur de référencement : TTableCours : (null_ok) Salle -> TTableSalles, TTableCours : (par_ident, "
              "null_ok) IdentSalle -> TTableSalles, TTableCours : (null_ok) Cible -> Table du genre Genre");
    EXPECT_EQ(E.Referencements().size(), 3u);
  }
  EXPECT_EQ(Cours().NombreArticles(), 0u);
  EXPECT_EQ(Cours().CompteurIdent(), 0u);
  EXPECT_EQ(FBase.Cours({0, S, 1, 0, gcSalle, S, "c"}), 1u);
}

TEST_F(XiClientServeur, IdentLibreDepuis) {
  for (int I = 0; I < 10; ++I) FBase.Salle("s");
  ASSERT_TRUE(Salles().SupprimerArticles(std::vector<uint32_t>{3, 7}));
  struct Cas {
    uint32_t Depart, Attendu;
  };
  const Cas LCas[] = {{10, 7}, {9, 7}, {7, 7}, {6, 3}, {2, 0}, {11, 11}, {0, 0}};
  for (const Cas& K : LCas) EXPECT_EQ(Salles().IdentLibreDepuis(K.Depart), K.Attendu) << K.Depart;
  EXPECT_EQ(Salles().IdentLibreMaximal(), 0xFFFFFFFFu);
}

TEST_F(XiClientServeur, DelegueDePersistance) {
  const uint32_t S = FBase.Salle("S");
  auto* LDelegue = Creer<TPersistanceEssai>(&Cours());
  const TRef<IPersistanceXi> LTenu(LDelegue);
  Cours().SetDelegueModifications(LDelegue);
  EXPECT_EQ(Cours().GetDelegueModifications(), static_cast<IPersistanceXi*>(LDelegue));
  const uint32_t C = FBase.Cours({0, S, 0, 0, gcSalle, 0, "c"});
  EXPECT_EQ(Cours().IdentDeNumero(C), 1u);
  EXPECT_THROW(FBase.Cours({0, 9, 0, 0, gcSalle, 0, "c"}), EExceptionReferencementInvalide);
  TypeCours L = Cours().GetArticle(C);
  L.Libelle = "x";
  EXPECT_TRUE(Cours().Modifier(C, L));
  EXPECT_EQ(Cours().GetArticle(C).Libelle, "c");  // the delegate applies it, or not
  EXPECT_TRUE(Cours().Supprimer(std::vector<uint32_t>{C}));
  EXPECT_TRUE(Salles().EstReference(S));
  EXPECT_EQ(LDelegue->FAppels, (std::vector<std::string>{"A", "M1", "S1"}));
  Cours().SetDelegueModifications(nullptr);
}

TEST_F(XiClientServeur, ValeursChampsDUnMasqueDeRecherche) {
  const uint32_t S = FBase.Salle("S");
  const std::vector<const TInfoChamp*> LChamps{Cours().InfosChamps().GetInfoChamp("Salle"),
                                               Cours().InfosChamps().GetInfoChamp("Libelle")};
  struct Cas {
    uint32_t Salle;
    int32_t Limite;
    bool AutoriseZero, Attendu;
  };
  const Cas LCas[] = {{S, 0, false, true}, {0, 0, false, true}, {9, 0, true, false}, {9, 0, false, false},
                      {9, 2, false, false}, {9, 1, false, false}};
  for (const Cas& K : LCas) {
    TOptionTemporaire LOption(GOptionsLibrairies.xi.autoriseZeroDansMasqueRecherche, K.AutoriseZero);
    const TypeCours L{0, K.Salle, 0, 0, gcSalle, 0, ""};
    EXPECT_EQ(Cours().VerifierValeursChamps(&L, LChamps, K.Limite), K.Attendu) << K.Salle;
  }
  // A field outside the tested ones is not checked.
  const TypeCours L{0, 9, 0, 0, gcSalle, 0, ""};
  EXPECT_TRUE(Cours().VerifierValeursChamps(&L, {Cours().InfosChamps().GetInfoChamp("Libelle")}, 0));
}

TEST_F(XiClientServeur, DebugNumeroEnIdent) {
  FBase.Salle("A");
  const std::string L = Salles().DebugNumeroEnIdent(1);
  EXPECT_EQ(L, "Entrée DebugNumeroEnIdent numero=1\r\n  Index par idents :\r\n"
               "  rang 1, numdurang = 1, numviaarticle = 1, ident = 1");
  // An article inserted behind the table's back has no ident.
  TTableEquipes& LEquipes = *FBase.FEquipes;
  const TypeEquipe LSansIdent{0, {0, 0}};
  const uint32_t N = LEquipes.AjouterArticle(&LSansIdent);
  const std::string LZero = LEquipes.DebugNumeroEnIdent(N);
  EXPECT_NE(LZero.find("\r\nTBufferXi.GetNumeroAOffset_ = 0 (TTableEquipes)\r\n  Contenu.Ident = $00 $00 $00 $00\r\n"),
            std::string::npos)
      << LZero;
  EXPECT_NE(LZero.find("ident = 0"), std::string::npos) << LZero;
  const std::string LEtoiles(24, '*');
  EXPECT_EQ(ContenuIdentsBaseXi({&LEquipes}),
            "TTableEquipes\r\n0\r\n" + LEtoiles + "\r\n" + LZero + "\r\n" + LEtoiles + "\r\nFin de TTableEquipesTTableEquipes\r\n");
  const std::string LManquant = Salles().DebugNumeroEnIdent(5);
  EXPECT_NE(LManquant.find("\r\nLPtrContenu = NIL\r\nTrace du contenu de la table"), std::string::npos) << LManquant;
}

}  // namespace
}  // namespace qv

namespace qv {
namespace essai_cs {

struct TypeContact {
  uint32_t Ident = 0;
  TypeChaineChiffree Nom;
};
QV_ENREGISTREMENT(TypeContact, Ident, Nom)

class TTableContacts : public TXiClientServeur<TypeContact> {
  QV_CLASSE(TTableContacts, TXiClientServeur<TypeContact>)
};

}  // namespace essai_cs

namespace {

// A table under a base cipher of its own key.
essai_cs::TPtr<essai_cs::TTableContacts> TableContacts() {
  essai_cs::TPtr<essai_cs::TTableContacts> LXi(Creer<essai_cs::TTableContacts>());
  TRef<IChiffreurBase> LBase = Creer<TChiffreurBase>();
  LBase->SetInfosChiffrement(TypeInfosChiffrementBase::Create({}, {}, true));
  LXi->AffecterChiffreurBase(LBase);
  return LXi;
}

uint32_t AjouterContact(essai_cs::TTableContacts& AXi, const std::string& ANom) {
  return AXi.Ajouter(essai_cs::TypeContact{0, AXi.ChiffrerChaine(ANom)});
}

// The stored bytes start with a random prefix: only deciphering gives the order of the texts.
TEST(XiClientServeurChiffrement, IndexSurChaineChiffreeSelonLeTexteEnClair) {
  const std::vector<std::string> KNoms = {"Martin", "bernard", "Dupont", "Zola", "alain", "Petit", "Lefèvre"};
  const std::vector<std::string> KOrdre = {"alain", "bernard", "Dupont", "Lefèvre", "Martin", "Petit", "Zola"};
  // Two tables with two keys: each one compares with its own cipher.
  for (int LTable = 0; LTable < 2; ++LTable) {
    auto LXi = TableContacts();
    TIndexComparaison<essai_cs::TypeContact>* LIndex = LXi->CreerIndex(false, {"Nom"});
    for (const std::string& N : KNoms) AjouterContact(*LXi, N);
    std::vector<std::string> LLus;
    for (uint32_t N : LIndex->Numeros()) LLus.push_back(LXi->DechiffrerChaine(LXi->GetArticle(N).Nom));
    EXPECT_EQ(LLus, KOrdre) << LTable;
    const essai_cs::TypeContact LCle{0, LXi->ChiffrerChaine("DUPONT")};
    EXPECT_EQ(LIndex->NumeroDeCle(LCle), 3u) << LTable;
  }
}

TEST(XiClientServeurChiffrement, IndexUniqueSurChaineChiffreeRefuseLeMemeTexte) {
  auto LXi = TableContacts();
  LXi->CreerIndex(true, {"Nom"});
  EXPECT_EQ(AjouterContact(*LXi, "Dupont"), 1u);
  EXPECT_THROW(AjouterContact(*LXi, " DUPONT "), EExceptionCreationImpossible);
  EXPECT_EQ(AjouterContact(*LXi, "Durand"), 2u);
  EXPECT_EQ(LXi->CompteurIdent(), 2u);
}

TEST(XiClientServeurChiffrement, ChainesAvecLeChiffreurDeLaBase) {
  essai_cs::TPtr<essai_cs::TTableSalles> LXi(Creer<essai_cs::TTableSalles>());
  EXPECT_FALSE(LXi->Chiffreur());
  TRef<IChiffreurBase> LBase = Creer<TChiffreurBase>();
  LBase->SetInfosChiffrement(TypeInfosChiffrementBase::Create({}, {}, true));
  LXi->AffecterChiffreurBase(LBase);
  ASSERT_TRUE(LXi->Chiffreur());
  EXPECT_EQ(LXi->Chiffreur().Get(), LBase->GetChiffreur(KGenreChiffreurEcriture).Get());
  const TypeChaineChiffree A = LXi->ChiffrerChaine("Dupont"), B = LXi->ChiffrerChaine("DUPONT"),
                           C = LXi->ChiffrerChaine("Martin");
  EXPECT_EQ(LXi->DechiffrerChaine(A), "Dupont");
  EXPECT_EQ(TypeChaineChiffree::Comparer(A, B, LBase->GetChiffreur(KGenreChiffreurEcriture)), 0);
  TRef<IComparateurNonType> LComparateur = Creer<TComparateurChaineChiffreeXi>(LXi.get());
  EXPECT_EQ(LComparateur->Comparer(&A, &B), 0);
  EXPECT_LT(LComparateur->Comparer(&A, &C), 0);
}

// The clear texts kept between comparisons give the same answers as deciphering each time,
// and a table given another cipher compares its new values with it.
TEST(XiClientServeurChiffrement, ClairsOubliesQuandLeChiffreurChange) {
  essai_cs::TPtr<essai_cs::TTableSalles> LXi(Creer<essai_cs::TTableSalles>());
  TRef<IChiffreurBase> LPremier = Creer<TChiffreurBase>(), LSecond = Creer<TChiffreurBase>();
  LPremier->SetInfosChiffrement(TypeInfosChiffrementBase::Create({}, {}, true));
  LSecond->SetInfosChiffrement(TypeInfosChiffrementBase::Create({}, {}, true));
  LXi->AffecterChiffreurBase(LPremier);
  TRef<IComparateurNonType> LComparateur = Creer<TComparateurChaineChiffreeXi>(LXi.get());
  const TypeChaineChiffree A = LXi->ChiffrerChaine("Dupont"), B = LXi->ChiffrerChaine("Martin");
  EXPECT_LT(LComparateur->Comparer(&A, &B), 0);
  EXPECT_LT(LComparateur->Comparer(&A, &B), 0) << "from the kept texts";
  LXi->AffecterChiffreurBase(LSecond);
  const TypeChaineChiffree C = LXi->ChiffrerChaine("Bernard"), D = LXi->ChiffrerChaine("bernard"),
                           E = LXi->ChiffrerChaine("Albert");
  EXPECT_EQ(LComparateur->Comparer(&C, &D), 0);
  EXPECT_GT(LComparateur->Comparer(&C, &E), 0);
  EXPECT_LT(LComparateur->Comparer(&E, &D), 0);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {
using namespace essai_cs;

// A unique key that may be empty: rooms without a name stay out of the index.
TEST(XiClientServeurIndex, IndexSelonUneRoutineDeMode) {
  std::unique_ptr<TTableSalles, TLibererObjet> T(Creer<TTableSalles>());
  TIndexComparaison<TypeSalle>* I =
      T->CreerIndex({"Nom"}, [](const TypeSalle& S) { return S.Nom.empty() ? modeNonIndexe : modeUnique; });
  const uint32_t A = T->Ajouter(TypeSalle{0, ""});
  const uint32_t B = T->Ajouter(TypeSalle{0, ""});
  const uint32_t C = T->Ajouter(TypeSalle{0, "C"});
  EXPECT_NE(A, B);
  EXPECT_THROW(T->Ajouter(TypeSalle{0, "C"}), EExceptionCreationImpossible);
  EXPECT_EQ(I->Numeros(), std::vector<uint32_t>{C});
  EXPECT_THROW(T->Modifier(A, TypeSalle{T->GetArticle(A).Ident, "C"}), EExceptionModificationImpossible);
  EXPECT_EQ(T->GetArticle(A).Nom, "");
  T->Modifier(B, TypeSalle{T->GetArticle(B).Ident, "B"});
  EXPECT_EQ(I->NumeroDeCle(TypeSalle{0, "B"}), B);
}

// The order is the routine's alone: here the length of the name, then nothing else.
TEST(XiClientServeurIndex, IndexSelonUneRoutineDeComparaison) {
  std::unique_ptr<TTableSalles, TLibererObjet> T(Creer<TTableSalles>());
  TIndexComparaison<TypeSalle>* I = T->CreerIndex(true, [](const TypeSalle& A, const TypeSalle& B) {
    return static_cast<int32_t>(A.Nom.size()) - static_cast<int32_t>(B.Nom.size());
  });
  EXPECT_TRUE(I->ChampsCles().empty());
  const uint32_t LLong = T->Ajouter(TypeSalle{0, "Amphi"});
  const uint32_t LCourt = T->Ajouter(TypeSalle{0, "B2"});
  EXPECT_THROW(T->Ajouter(TypeSalle{0, "C3"}), EExceptionCreationImpossible) << "same length: an equal key";
  EXPECT_EQ(I->Numeros(), (std::vector<uint32_t>{LCourt, LLong}));
  EXPECT_EQ(I->NumeroDeCle(TypeSalle{0, "xyzzy"}), LLong);
  TypeSalle LCle{0, "zz"};
  EXPECT_EQ(I->NumeroEtArticleDeCle(LCle), LCourt);
  EXPECT_EQ(LCle.Nom, "B2");
}

}  // namespace
}  // namespace qv
