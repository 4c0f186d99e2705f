#include <gtest/gtest.h>

#include "core/base/Exceptions.h"
#include "core/base/vocabulary/DefinitionFiltre.h"
#include "core/base/vocabulary/ListeRessourceImp.h"
#include "core/base/vocabulary/ServiceMonoInstance.h"
#include "core/base/vocabulary/Tableaux.h"
#include "core/base/vocabulary/TypesParcours.h"

namespace qv {
namespace {

TypeRessourceImp R(uint32_t N, TypeGenreRessourceImp G = SalleImp) { return TypeRessourceImp::Create(N, G); }

TEST(Tableaux, Construction) {
  EXPECT_TRUE(TableauChaines({}).empty());
  EXPECT_EQ(TableauChaines({"a", "b", "c"}), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(TableauCardinaux({3, 1}), (std::vector<uint32_t>{3, 1}));
  std::shared_ptr<std::vector<int>> LVide;
  EXPECT_EQ(CompteurReferencesTableau(LVide), 0);
}

TEST(ListeRessourceImp, CroissanceEtPartage) {
  TypeListeRessourceImp L;
  for (uint32_t I = 1; I <= 8; ++I) L.Append(R(I));
  EXPECT_EQ(L.Capacite(), 8u);
  L.Append(R(9));
  EXPECT_EQ(L.Capacite(), 12u);
  const TypeListeRessourceImp LCopie = L;
  EXPECT_EQ(CompteurReferencesTableau(L.Stockage()), 2);
  L.Append(R(10));
  EXPECT_EQ(LCopie.Count(), 9);
  EXPECT_EQ(LCopie.IndexOf(R(10)), -10);
  EXPECT_EQ(L.GetVal(-1), R(10));
  L.Clear();
  EXPECT_EQ(L.Count(), 0);
  EXPECT_EQ(L.Capacite(), 12u);
  L.Append(L);  // appending an empty list to itself
  EXPECT_EQ(L.Count(), 0);
}

TEST(ListeRessourceImp, RechercheEtPositions) {
  TypeListeRessourceImp L{R(1), R(2), R(1)};
  EXPECT_EQ(L.IndexOf(R(7)), -4);
  EXPECT_EQ(L.IndexOf(R(1), 1), 2);
  EXPECT_EQ(L.IndexOf(R(1), -1), 2);
  EXPECT_EQ(L.IndexOf(R(2), -1), -4);
  EXPECT_TRUE(L.Contains(R(2)));
  EXPECT_FALSE(L.Contains(R(2, ClasseImp)));
  EXPECT_EQ(L.GetVal(-3), R(1));
  try {
    L.GetVal(3);
    FAIL();
  } catch (const ERangeError& E) {
    EXPECT_STREQ(E.what(), "Erreur de vérification d'étendue");
  }
  EXPECT_THROW(L.GetVal(-4), ERangeError);

  auto LIterateur = L.GetEnumerator();
  L.Append(R(5));  // not seen by the iterator taken before
  std::vector<uint32_t> LNumeros;
  while (LIterateur.MoveNext()) LNumeros.push_back(LIterateur.Current().Numero);
  EXPECT_EQ(LNumeros, (std::vector<uint32_t>{1, 2, 1}));
  EXPECT_EQ(L.Items().size(), 4u);
  const auto LPartage = L._ItemsByRef();
  EXPECT_EQ(LPartage->size(), 4u);
  L.Append(R(6));
  EXPECT_EQ(LPartage->size(), 4u);  // the caller's storage is left alone
}

TEST(ListeRessourceImp, RessourcesDistinctes) {
  const auto L = TypeListeRessourceImp::RessourcesDistinctes({R(1, ClasseImp), R(2, ClasseImp), R(1, ClasseImp), R(1, SalleImp)});
  EXPECT_EQ(L.Items(), (TypeListeRessourceImp::TStockage{R(1, ClasseImp), R(2, ClasseImp), R(1, SalleImp)}));
}

TEST(TypesParcours, Croissance) {
  TypeListeNumerosEtDomainesCycle L;
  std::vector<size_t> LCapacites{L.Capacite()};
  for (int32_t I = 0; I < 131; ++I) {
    L.Ajouter(static_cast<uint32_t>(I), TypeDomaine(2), 1);
    if (L.Capacite() != LCapacites.back()) LCapacites.push_back(L.Capacite());
  }
  EXPECT_EQ(LCapacites, (std::vector<size_t>{0, 10, 20, 30, 130, 230}));
  EXPECT_EQ(L.Item(130).Numero, 130u);
  EXPECT_THROW(L.Item(131), ERangeError);
}

TEST(ServiceMonoInstance, Identifiant) {
  EXPECT_EQ(ClasseSite("site2.invalid"), 2u);
  EXPECT_EQ(ClasseSite("site4.invalid"), 4u);
  EXPECT_EQ(ClasseSite("site5.invalid"), 3u);
  EXPECT_EQ(ClasseSite("exemple.fr"), 1u);
  EXPECT_EQ(IdentifiantServiceMonoInstance(0x12, 0x34, "site3.invalid"), 0x30003412u);
  EXPECT_EQ(IdentifiantServiceMonoInstance(1, 0, "") >> 28, 1u);
  EXPECT_NO_THROW(DomaineDnsMachine());
  const auto F = TypeDefinitionsFiltre::Create({TypeDefinitionFiltre::Create("Images", "*.png", "Fichiers")}, true);
  EXPECT_TRUE(F.FAvecFiltreTous && F.FDefinitions[0].Extension == "*.png");
}

}  // namespace
}  // namespace qv
