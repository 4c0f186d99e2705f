#include "core/serialisation/Tableau.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/FormateurXml.h"

namespace qv {
namespace {

using TChaines = std::unique_ptr<TArrayOfString, TLibererObjet>;
using TObjets = std::unique_ptr<TArrayOfObject, TLibererObjet>;
TChaines Chaines() { return TChaines(Creer<TArrayOfString>(0, 100)); }
std::vector<std::string> Contenu(const TArrayOfString& A) { return A.Elements(); }

int GLiberes = 0;
class TElement : public TObjetSerialisable {
  QV_CLASSE_SERIALISABLE(TElement, TObjetSerialisable)
  explicit TElement(bool AAuto = false) : TObjetSerialisable(AAuto) {}
  ~TElement() override { ++GLiberes; }
  int32_t Valeur = 0;
  void Serialiser(IFormatter& F, TypeClasseFormatSerialisation) override { F.EcrireEntier(Valeur); }
  void Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) override { Valeur = F.LireEntier(); }
};
QV_DECLARER_CLASSES_SERIALISABLES(TElement);

TEST(Tableau, NouveauEtAjouts) {
  TChaines A = Chaines();
  EXPECT_TRUE(A->Trie);
  EXPECT_TRUE(A->DoublonsAutorises);
  EXPECT_EQ(A->GetNombreElements(), 0);
  EXPECT_EQ(A->Ajouter("b"), 0);
  EXPECT_FALSE(A->Trie);
  EXPECT_EQ(A->GetTaille(), 100);
  A->SetTaille(0);  // below the count: nothing
  EXPECT_EQ(A->GetTaille(), 100);
  EXPECT_EQ(A->GetElement(5), "");
  A->SetElement(5, "x");
  A->Inserer("x", 3);
  EXPECT_EQ(Contenu(*A), std::vector<std::string>{"b"});
  A->Inserer("a", 0);
  A->Supprimer(9);
  EXPECT_EQ(Contenu(*A), (std::vector<std::string>{"a", "b"}));
  A->Deplacer(0, 1);
  EXPECT_EQ(Contenu(*A), (std::vector<std::string>{"b", "a"}));
  A->Echanger(0, 1);
  EXPECT_EQ(Contenu(*A), (std::vector<std::string>{"a", "b"}));
  // A full array grows by its increment; an increment of 0 still lets it grow.
  TChaines P(Creer<TArrayOfString>(1, 0));
  P->Ajouter("1");
  P->Ajouter("2");
  EXPECT_EQ(P->GetTaille(), 2);
}

TEST(Tableau, ToujoursTrie) {
  TChaines A = Chaines();
  A->ToujoursTrie = true;
  A->DoublonsAutorises = false;
  EXPECT_EQ(A->Ajouter("b"), 0);
  EXPECT_EQ(A->Ajouter("a"), 0);
  EXPECT_EQ(A->Ajouter("B"), 1);
  EXPECT_EQ(Contenu(*A), (std::vector<std::string>{"a", "b"}));
  A->SetElement(0, "z");
  A->Inserer("z", 0);
  A->Deplacer(0, 1);
  EXPECT_EQ(Contenu(*A), (std::vector<std::string>{"a", "b"}));

  TChaines D = Chaines();
  D->ToujoursTrie = true;
  D->Ajouter("b");
  D->Ajouter("c");
  D->SetElement(0, "x");
  EXPECT_EQ(D->Ajouter("B"), 0);  // the first position not below the value
  EXPECT_EQ(Contenu(*D), (std::vector<std::string>{"B", "b", "c"}));
}

TEST(Tableau, RechercheSelonLeModeEtRetraits) {
  TChaines A = Chaines();
  A->ToujoursTrie = true;
  for (const char* S : {"a", "c", "c", "e", "c"}) A->Ajouter(S);
  int32_t P;
  EXPECT_TRUE(A->RechercherSelonTri("c", P, 0, true));
  EXPECT_EQ(P, 1);
  EXPECT_TRUE(A->RechercherSelonTri("c", P, 4, false));
  EXPECT_EQ(P, 3);
  EXPECT_FALSE(A->RechercherSelonTri("d", P, 0, true));
  EXPECT_EQ(P, 4);
  // Another mode reverses the order: a halving search would miss, the linear one finds.
  EXPECT_TRUE(A->Rechercher("e", 1, nullptr, P, 0, true));
  EXPECT_EQ(P, 4);
  EXPECT_FALSE(A->Rechercher("z", 1, nullptr, P, 0, true));
  EXPECT_EQ(P, 5);
  EXPECT_FALSE(A->Rechercher("a", 0, nullptr, P, 9, true));
  EXPECT_EQ(P, 9);

  EXPECT_EQ(A->Retirer("c", 2), 2);
  EXPECT_EQ(Contenu(*A), (std::vector<std::string>{"a", "c", "e"}));
  EXPECT_TRUE(A->RetirerTout("c"));
  EXPECT_FALSE(A->RetirerTout("c"));
  EXPECT_EQ(A->Retirer("a", 0), 0);
}

TEST(Tableau, ObjetsPossedes) {
  GLiberes = 0;
  {
    TObjets A(Creer<TArrayOfObject>(0, 10));
    A->LibererElements = true;
    for (int I = 0; I < 4; ++I) A->Ajouter(Creer<TElement>());
    A->Supprimer(0);
    EXPECT_EQ(GLiberes, 1);
    A->SetElement(0, Creer<TElement>());
    EXPECT_EQ(GLiberes, 2);
    A->Deplacer(0, 2);
    EXPECT_EQ(GLiberes, 2);
    // A clone shares the references without owning them.
    TObjets C(static_cast<TArrayOfObject*>(A->Cloner()));
    EXPECT_FALSE(C->LibererElements);
    EXPECT_EQ(C->Elements(), A->Elements());
    C.reset();
    EXPECT_EQ(GLiberes, 2);
  }
  EXPECT_EQ(GLiberes, 5);
}

TEST(Tableau, FormesParametrees) {
  TChaines A = Chaines();
  TRef<IParametreString> P = CreerParametreString("v", "p");
  EXPECT_EQ(A->AjouterParametre(P.Get()), 0);
  P->SetValeur("");
  A->GetElementParametre(0, P.Get());
  EXPECT_EQ(P->GetValeur(), "v");
  TRef<IParametreInteger> LMauvais = CreerParametreInteger(1, "i");
  EXPECT_THROW(A->AjouterParametre(LMauvais.Get()), Exception);
  TObjets O(Creer<TArrayOfObject>(0, 10));
  EXPECT_THROW(A->AjouterTableau(*O), EInvalidCast);
  TChaines B = Chaines();
  B->Ajouter("w");
  A->AjouterTableau(*B);
  A->AjouterTableau(*A);
  EXPECT_EQ(Contenu(*A), (std::vector<std::string>{"v", "w", "v", "w"}));
  A->RetirerTableau(*B);
  EXPECT_EQ(Contenu(*A), (std::vector<std::string>{"v", "v"}));
  std::string LTout;
  for (const std::string& S : *A) LTout += S;
  EXPECT_EQ(LTout, "vv");
}

TEST(Tableau, AllerRetourBinaire) {
  TChaines A(Creer<TArrayOfString>(7, 3));
  A->ToujoursTrie = true;
  A->DoublonsAutorises = false;
  A->ModeComparaison = 0;
  for (const char* S : {"pomme", "abricot", "zeste"}) A->Ajouter(S);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  F->EcrireObjet(A.get(), TFSTout::Instance());
  const std::string LOctets = static_cast<TFluxMemoire&>(F->GetStream()).EnChaine();

  TFluxMemoire LFlux(LOctets);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> L(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TChaines B(static_cast<TArrayOfString*>(L->LireObjet(TFSTout::Instance(), &TCustomArray::ClasseStatique())));
  ASSERT_TRUE(B);
  EXPECT_EQ(B->GetTaille(), 7);
  EXPECT_EQ(B->IncrementTaille, 3);
  EXPECT_TRUE(B->ToujoursTrie);
  EXPECT_FALSE(B->DoublonsAutorises);
  EXPECT_TRUE(B->Trie);
  EXPECT_EQ(Contenu(*B), (std::vector<std::string>{"abricot", "pomme", "zeste"}));

  // A count beyond the bytes left is refused before anything is sized.
  std::string LHostile = LOctets;
  const size_t LPosCompte = LHostile.size() - (4 + 7) - (4 + 5) - (4 + 5) - 4;
  LHostile[LPosCompte + 3] = 0x7F;
  TFluxMemoire LFluxHostile(LHostile);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> H(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFluxHostile, false));
  EXPECT_THROW(H->LireObjet(TFSTout::Instance()), EReadError);
}

TEST(Tableau, ObjetsAllerRetourEtDescription) {
  TObjets A(Creer<TArrayOfObject>(0, 10));
  A->LibererElements = true;
  for (int I = 1; I <= 2; ++I) {
    TElement* E = Creer<TElement>();
    E->Valeur = I * 10;
    A->Ajouter(E);
  }
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  F->EcrireObjet(A.get(), TFSTout::Instance());
  TFluxMemoire LFlux(static_cast<TFluxMemoire&>(F->GetStream()).EnChaine());
  std::unique_ptr<TBinaryFormatter, TLibererObjet> L(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TObjets B(static_cast<TArrayOfObject*>(L->LireObjet(TFSTout::Instance(), &TArrayOfObject::ClasseStatique())));
  ASSERT_EQ(B->GetNombreElements(), 2);
  EXPECT_EQ(static_cast<TElement*>(B->GetElement(1))->Valeur, 20);

  const std::string LTexte = DecrireObjetEnTexte(A.get());
  EXPECT_NE(LTexte.find("    Element 1\r\n      Objet\r\n        NomMetaInfo\r\n          TELEMENT\r\n        20\r\n"),
            std::string::npos)
      << LTexte;
}

}  // namespace
}  // namespace qv
