#include "model/records/ChampTri.h"

#include <gtest/gtest.h>

#include "core/serialisation/Enregistrement.h"

namespace qv {
namespace essai_champ_tri {
struct TypeNoeud {
  int32_t Rang = 0;
  uint32_t Parent = 0;
  std::string Nom;
};
QV_ENREGISTREMENT(TypeNoeud, Rang, Parent, Nom)
}  // namespace essai_champ_tri

namespace {
using namespace essai_champ_tri;
using TTable = TXi<TypeNoeud>;

class THookModifications : public THookXi {
public:
  using THookXi::THookXi;
  int FNombre = 0;
  void ApresModification(uint32_t) override { ++FNombre; }
  TObjet* DebuterTransaction() override { return nullptr; }
  void AnnulerTransaction(TObjet*) override {}
  void ValiderTransaction(TObjet*) override {}
};

int32_t ParNumero(const void* A, const void* B) {
  const uint32_t NA = TCustomXi::NumeroDeContenu(A), NB = TCustomXi::NumeroDeContenu(B);
  return NA < NB ? -1 : (NA > NB ? 1 : 0);
}
int32_t ParNom(const void* A, const void* B) {
  return static_cast<const TypeNoeud*>(A)->Nom.compare(static_cast<const TypeNoeud*>(B)->Nom);
}

class ChampTri : public ::testing::Test {
protected:
  std::unique_ptr<TTable, TLibererObjet> FXi{Creer<TTable>()};
  THookModifications* FHook = nullptr;
  void SetUp() override { FXi->AjouterHook(FHook = Creer<THookModifications>(FXi.get())); }
  std::vector<int32_t> Rangs() const {
    std::vector<int32_t> L;
    for (uint32_t N : *FXi) L.push_back(FXi->Contenu(N).Rang);
    return L;
  }
};

TEST_F(ChampTri, ParentsAvantEnfants) {
  for (uint32_t P : {0u, 1u, 0u, 2u}) FXi->Ajouter({0, P, ""});
  TRef<IChampTri> T = FabriquerChampTriAvecParente(*FXi, "Rang", "Parent", ParNumero);
  T->MettreAJourOrdre();
  EXPECT_EQ(Rangs(), (std::vector<int32_t>{1, 2, 4, 3}));
  EXPECT_EQ(FHook->FNombre, 4);
  T->MettreAJourOrdre();  // already in order: nothing written
  EXPECT_EQ(FHook->FNombre, 4);
}

TEST_F(ChampTri, OrdreDejaJusteNeRienEcrire) {
  FXi->Ajouter({1, 0, "a"});
  FXi->Ajouter({2, 0, "b"});
  FXi->Ajouter({3, 0, "c"});
  TRef<IChampTri> T = FabriquerChampTri(*FXi, "Rang", ParNom);
  T->MettreAJourOrdre();
  EXPECT_EQ(FHook->FNombre, 0);
  FXi->Modifier(1, {1, 0, "z"});
  FHook->FNombre = 0;
  T->MettreAJourOrdre();
  EXPECT_EQ(Rangs(), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(FHook->FNombre, 3);
  EXPECT_THROW(FabriquerChampTri(*FXi, "Nom", ParNom), EArgumentInvalide);
}

TEST_F(ChampTri, BoucleDeParenteRefusee) {
  for (uint32_t P : {3u, 1u, 2u, 4u}) FXi->Ajouter({0, P, ""});  // 1 -> 3 -> 2 -> 1; 4 names itself
  TRef<IChampTri> T = FabriquerChampTriAvecParente(*FXi, "Rang", "Parent", ParNumero);
  try {
    T->MettreAJourOrdre();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_NE(E.Message().find("Boucle de parenté sur l'article"), std::string::npos);
  }
  EXPECT_EQ(NumerosTriesParComparateur(*FXi, std::vector<uint32_t>{4, 9, 2, 2}, ParNumero,
                                       [](uint32_t N, const void*) { return N != 3; }, true),
            (std::vector<uint32_t>{2, 4}));
}

}  // namespace
}  // namespace qv
