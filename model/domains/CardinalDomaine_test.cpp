#include "model/domains/CardinalDomaine.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/base/Exceptions.h"
#include "core/serialisation/BinaryFormatter.h"

namespace qv {
namespace {

TEST(CardinalDomaine, Paires) {
  EXPECT_LT(ComparerCardinalDomaine({5, TypeDomaine::De({1})}, {5, TypeDomaine::De({2})}), 0);
  EXPECT_GT(ComparerCardinalDomaine({5, TypeDomaine::De({1, 2})}, {5, TypeDomaine::De({2})}), 0);
  EXPECT_LT(ComparerCardinalDomaine({5, TypeDomaine::De({62})}, {0x80000000u, TypeDomaine()}), 0);
  EXPECT_LT(ComparerDomainesParCycles(TypeDomaine::De({1}), TypeDomaine::De({2, 3})), 0);
  EXPECT_GT(ComparerDomainesParCycles(TypeDomaine::De({3}), TypeDomaine::De({2})), 0);
}

std::vector<uint32_t> Cles(TMappingCardinalDomaine::TIterateurMappingClef I) {
  std::vector<uint32_t> L;
  while (I.MoveNext()) L.push_back(I.Current());
  return L;
}

TEST(CardinalDomaine, Mapping) {
  TMappingCardinalDomaine M;
  M.SetValue(7, TypeDomaine::De({1}));
  M.SetValue(3, TypeDomaine::De({2}));
  auto LAvant = M.Keys();
  M.SetValue(5, TypeDomaine::De({3}));
  M.SetValue(7, TypeDomaine::De({4}));
  EXPECT_EQ(Cles(LAvant), (std::vector<uint32_t>{3, 7}));  // the state when it was made
  EXPECT_EQ(Cles(M.Keys()), (std::vector<uint32_t>{3, 5, 7}));
  EXPECT_EQ(Cles(M.Keys(false, true)), (std::vector<uint32_t>{7, 5, 3}));
  EXPECT_EQ(M.GetValue(7), TypeDomaine::De({4}));
  EXPECT_EQ(M.GetValue(8), TypeDomaine());
  EXPECT_TRUE(M.HasKey(5));
  EXPECT_EQ(M.Count(), 3);
  M.Clear();
  EXPECT_EQ(M.Count(), 0);

  TMappingCardinalDomaine LInverse(true);
  LInverse.SetValue(1, TypeDomaine::De({1}));
  LInverse.SetValue(2, TypeDomaine::De({1}));
  EXPECT_EQ(Cles(LInverse.Keys(true)), (std::vector<uint32_t>{2, 1}));
}

class TAssociationJournal : public TAssociationCardinalDomaine_BASE {
public:
  TAssociationJournal() : TAssociationCardinalDomaine_BASE(true, true, true, TypeDomaine()) {}
  std::vector<TypeDomaine> Liberees;

protected:
  void LibererValeur(const TypeDomaine& V) override { Liberees.push_back(V); }
};

TEST(CardinalDomaine, Association) {
  auto& A = *Creer<TAssociationCardinalDomaine>();
  const TRef<IInterface> LRef = EnInterface(&A);
  EXPECT_EQ(A.AjouterDomaine(4, TypeDomaine::De({1})), TypeDomaine::De({1}));
  A.AjouterDomaine(4, TypeDomaine::De({2}));
  A.SetValeur(2, TypeDomaine::De({2, 3}));
  A.SetValeur(9, TypeDomaine::De({5}));
  EXPECT_EQ(A.GetValeur(4), TypeDomaine::De({1, 2}));
  A.SetValeur(9, TypeDomaine());
  EXPECT_EQ(A.GetValeur(9), TypeDomaine());
  EXPECT_EQ(A.NombreCles(), 2);
  EXPECT_EQ(A.EnleverDomaine(TypeDomaine::De({1, 2})), 1);  // key 4 becomes empty
  EXPECT_EQ(A.VersTableau(), (std::vector<TypeCardinalDomaine>{{2, TypeDomaine::De({3})}}));
  A.SetValeur(1, TypeDomaine::De({8}));
  uint32_t K;
  TypeDomaine D;
  std::vector<uint32_t> LCles;
  for (bool B = A.PremiereCle(K); B; B = A.CleSuivante(K)) LCles.push_back(K);
  EXPECT_EQ(LCles, (std::vector<uint32_t>{1, 2}));
  ASSERT_TRUE(A.PremierCouple(K, D));
  EXPECT_EQ(D, TypeDomaine::De({8}));
  ASSERT_TRUE(A.CoupleSuivant(K, D));
  EXPECT_FALSE(A.CoupleSuivant(K, D));
  EXPECT_EQ(A.SupprimerCle(1), 1);
  EXPECT_EQ(A.SupprimerCle(1), 0);

  auto& J = *Creer<TAssociationJournal>();
  const TRef<IInterface> LRefJ = EnInterface(&J);
  J.SetValeur(1, TypeDomaine::De({3}));
  J.SetValeur(2, TypeDomaine::De({3}));
  J.SetValeur(3, TypeDomaine::De({1}));
  std::vector<TypeDomaine> LValeurs;
  for (bool B = J.PremiereValeur(D); B; B = J.ValeurSuivante(D)) LValeurs.push_back(D);
  EXPECT_EQ(LValeurs, (std::vector<TypeDomaine>{TypeDomaine::De({1}), TypeDomaine::De({3})}));
  J.SupprimerCle(1);
  EXPECT_TRUE(J.Liberees.empty());  // {3} is still held by key 2
  J.Vider();
  EXPECT_EQ(J.Liberees, (std::vector<TypeDomaine>{TypeDomaine::De({1}), TypeDomaine::De({3})}));
}

TEST(CardinalDomaine, VecteurCycle) {
  TVecteurCycleCardinal V;
  V.SetValeurs(TypeDomaine::De({2, 3, 0, 63}), 0x80000000u);
  EXPECT_EQ(V.GetValeur(2), 0x80000000u);
  EXPECT_EQ(V.GetValeur(63), 0u);
  EXPECT_EQ(V.OuEstPlusGrand(0), TypeDomaine::De({2, 3}));
  EXPECT_EQ(V.OuEstPlusGrand(5), TypeDomaine::De({2, 3}));
  uint32_t H = 9;
  EXPECT_TRUE(V.ValeurHomogene(TypeDomaine::De({2, 3}), H));
  EXPECT_EQ(H, 0x80000000u);
  EXPECT_FALSE(V.ValeurHomogene(TypeDomaine::De({1, 2}), H));
  EXPECT_TRUE(V.ValeurHomogene(TypeDomaine(), H));
  EXPECT_EQ(H, 0u);
  EXPECT_FALSE(V.ValeurHomogene(TypeDomaine::De({0, 63}), H));
}

using TTableau = std::unique_ptr<TTableauIndices, TLibererObjet>;
TTableau Tableau(int32_t APas = 16) { return TTableau(Creer<TTableauIndices>(APas)); }

TEST(CardinalDomaine, TableauIndices) {
  TTableau T = Tableau(4);
  EXPECT_TRUE(T->AjouterTrie(0x90000000u));
  EXPECT_TRUE(T->AjouterTrie(5));
  EXPECT_TRUE(T->AjouterTrie(7));
  EXPECT_FALSE(T->AjouterTrie(5));
  EXPECT_EQ(T->Nombre(), 3);
  EXPECT_EQ(T->Element(3), 0x90000000u);
  EXPECT_THROW(T->Element(0), ERangeError);
  int32_t P;
  EXPECT_TRUE(T->Chercher(7, P));
  EXPECT_EQ(P, 2);
  EXPECT_FALSE(T->Chercher(6, P));
  EXPECT_EQ(P, 2);
  EXPECT_FALSE(Tableau()->Chercher(6, P));
  EXPECT_EQ(P, 1);

  T->Ajouter(5);
  T->SupprimerDoublons();
  EXPECT_EQ(T->Nombre(), 3);

  TTableau C = Tableau(8);
  C->AjouterTableau(*T);
  EXPECT_EQ(C->Nombre(), 3);
  C->AjouterTableau(*T);
  EXPECT_EQ(C->Nombre(), 6);
  EXPECT_TRUE(C->ChercherLineaire(7, P));
  EXPECT_EQ(P, 2);
}

TEST(CardinalDomaine, TableauIndicesSerialisable) {
  TTableau T = Tableau(4);
  for (uint32_t V : {5u, 7u, 0x90000000u}) T->Ajouter(V);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F{Creer<TBinaryFormatter>()};
  T->Serialiser(*F, TFSTout::Instance());
  auto& LFlux = static_cast<TFluxMemoire&>(F->GetStream());
  const std::string LOctets = LFlux.EnChaine();
  EXPECT_EQ(LOctets, std::string("\3\0\0\0\5\0\0\0\7\0\0\0\0\0\0\x90", 16));

  TTableau L = Tableau(16);
  LFlux.SetPosition(0);
  L->Deserialiser(*F, TFSTout::Instance());
  EXPECT_EQ(LFlux.Position(), 16);
  EXPECT_EQ(L->Nombre(), 3);
  EXPECT_EQ(L->Capacite(), 16);
  EXPECT_EQ(L->Element(3), 0x90000000u);

  // A count that the remaining bytes cannot hold is refused before anything is allocated.
  for (const std::string& LFaux : {std::string("\xFF\xFF\xFF\x7F\1\2\3\4", 8), std::string("\2\0\0\0\1\0\0\0", 8),
                                   std::string("\xFF\xFF\xFF\xFF", 4), std::string("\2\0", 2)}) {
    TFluxMemoire LLecture(LFaux);
    std::unique_ptr<TBinaryFormatter, TLibererObjet> R{Creer<TBinaryFormatter>(TEncodage::UTF8(), &LLecture, false)};
    EXPECT_THROW(L->Deserialiser(*R, TFSTout::Instance()), EReadError);
  }

  // Written as an object, it is re-created by name.
  std::unique_ptr<TBinaryFormatter, TLibererObjet> O{Creer<TBinaryFormatter>()};
  O->EcrireObjet(T.get(), TFSTout::Instance());
  static_cast<TFluxMemoire&>(O->GetStream()).SetPosition(0);
  TTableau LRelu(dynamic_cast<TTableauIndices*>(O->LireObjet(TFSTout::Instance(), &TTableauIndices::ClasseStatique())));
  ASSERT_TRUE(LRelu);
  EXPECT_EQ(LRelu->Nombre(), 3);
  EXPECT_EQ(LRelu->Element(1), 5u);
}

TEST(CardinalDomaine, OrdreDesListesEtEnsemblesDePaires) {
  // The order is installed at start; a second one is refused.
  EXPECT_THROW(TypeListe<TypeCardinalDomaine>::ReassignComparator(&ComparerCardinalDomaine), ENotSupportedException);
  EXPECT_THROW(TypeEnsemble<TypeCardinalDomaine>::ReassignComparator(&ComparerCardinalDomaine), ENotSupportedException);
  TypeEnsemble<TypeCardinalDomaine> E;
  E.Add(TypeCardinalDomaine::Create(0x80000000u, TypeDomaine::De({1})));
  E.Add(TypeCardinalDomaine::Create(1, TypeDomaine::De({2})));
  E.Add(TypeCardinalDomaine::Create(1, TypeDomaine::De({1})));
  EXPECT_EQ(E.Items(), (std::vector<TypeCardinalDomaine>{TypeCardinalDomaine::Create(1, TypeDomaine::De({1})),
                                                         TypeCardinalDomaine::Create(1, TypeDomaine::De({2})),
                                                         TypeCardinalDomaine::Create(0x80000000u, TypeDomaine::De({1}))}));
}

}  // namespace
}  // namespace qv
