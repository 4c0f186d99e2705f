#include "core/base/vocabulary/Sauvegarde.h"

#include <gtest/gtest.h>

#include "core/base/ObjetInterfacable.h"

namespace qv {
namespace {

TEST(Sauvegarde, ChercherIdentProche) {
  TypeOffsetsDArticle L;
  L.Offsets = {{10, 0}, {20, 1}, {30, 2}};
  struct Cas {
    uint32_t Ident;
    int32_t Indice;
    bool Trouve;
    int32_t IndiceFinal;
  };
  for (const Cas& C : {Cas{20, 0, true, 1}, Cas{25, 0, false, 2}, Cas{35, 1, false, 3}, Cas{5, 7, false, 0},
                       Cas{10, -4, true, 0}, Cas{15, 2, false, 1}, Cas{10, 2, true, 0}}) {
    int32_t LIndice = C.Indice;
    EXPECT_EQ(L.ChercherIdentProche(C.Ident, LIndice), C.Trouve) << C.Ident << " depuis " << C.Indice;
    EXPECT_EQ(LIndice, C.IndiceFinal) << C.Ident << " depuis " << C.Indice;
  }
  TypeOffsetsDArticle LVide;
  int32_t LIndice = 5;
  EXPECT_FALSE(LVide.ChercherIdentProche(1, LIndice));
  EXPECT_EQ(LIndice, 0);
}

TEST(Sauvegarde, EnsemblesEtTextes) {
  static_assert(TypeFichiersAnnexesArchives::Taille == 4 && TypeOptionsArchivage::Taille == 1);
  const auto LAnnexes = TMethodesFichiersAnnexesArchives::CardinalEnEnsemble(0x10001);
  EXPECT_TRUE(LAnnexes.Contient(FAA_Photos) && LAnnexes.Contient(FAA_ImagePageEtablissement));
  EXPECT_EQ(TMethodesFichiersAnnexesArchives::EnsembleEnCardinal(LAnnexes), 0x10001u);
  const auto LOptions = TMethodesOptionsArchivage::CardinalEnEnsemble(0xF8);
  EXPECT_EQ(TMethodesOptionsArchivage::EnsembleEnCardinal(LOptions), 0xF8u);
  EXPECT_EQ(TMethodesOptionsArchivage::CardinalEnEnsemble(0x105), (TypeOptionsArchivage{oaAChaqueOuverture, oaAPremiereOuverture}));
  EXPECT_EQ(OrigineConstructionEnChaine(OC_AUTRE), "Autre");
  EXPECT_EQ(OrigineConstructionEnChaine(static_cast<TypeOrigineConstruction>(2)), "");
}

class TGestionnaireEssai : public TAvecInterfaces<TObjetInterfacable, IGestionnaireRepertoire> {
public:
  TGestionnaireEssai() : TAvecInterfaces(true) {}
  std::string Repertoire(const std::string& ATexte) override { return "/srv/" + ATexte; }
};

TEST(Sauvegarde, RepertoireDuGestionnaire) {
  EXPECT_EQ(RepertoireDuGestionnaire(nullptr, "Archives"), "");
  TRef<IGestionnaireRepertoire> L = InterfaceDe<IGestionnaireRepertoire>(Creer<TGestionnaireEssai>());
  EXPECT_EQ(RepertoireDuGestionnaire(L.Get(), "Archives"), "/srv/Archives");
}

}  // namespace
}  // namespace qv
