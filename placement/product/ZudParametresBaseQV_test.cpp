// The stored parameter sets' parent knows the planning base of its loaded base, and
// refuses a loaded base whose tables are not a planning base. The modifier records.
#include <gtest/gtest.h>

#include "base/planning/BaseXiQVEssai_test.h"
#include "core/serialisation/Tableau.h"
#include "model/basefiles/ZurUrizTransEssai_test.h"
#include "placement/product/Modifiants.h"
#include "placement/product/ZudParametresBaseQV.h"

namespace qv {
namespace {

TEST(ModifiantsQV, GenreEtNumero) {
  const struct {
    TypeModifiant Obtenu;
    TypeGenreModifiant Genre;
  } KCas[] = {{ModifiantRessource(7), dmRessource},
              {ModifiantContact(7), dmContact},
              {ModifiantParent(7), dmParent},
              {ModifiantEtudiant(7), dmEtudiant}};
  for (const auto& C : KCas) {
    EXPECT_EQ(C.Obtenu.Genre, C.Genre);
    EXPECT_EQ(C.Obtenu.Numero, 7u);
  }
  // Outside a session there is no connected user.
  essai_base_qv::TComposantsEssai LComposants;
  essai_base_qv::TBasePropre B = essai_base_qv::CreerBase(LComposants);
  const TypeModifiant M = ModifiantUtilisateurConnecte(*B);
  EXPECT_EQ(M.Genre, dmUtilisateur);
  EXPECT_EQ(M.Numero, 0u);
}

// A stored base that declares nothing of its own.
class TBaseFichierNue : public TZurUrizTrans {
public:
  explicit TBaseFichierNue(TBaseXi* ABaseXi)
      : TZurUrizTrans(0, ABaseXi, 0, essai_trans::Application(), ".qvb", ListeZudFormatterClassQV()) {}

protected:
  void DeclarerZudDonnees() override {}
};

TEST(ZudParametresBaseQV, BaseDePlanningDeLaBaseChargee) {
  essai_base_qv::TComposantsEssai LComposants;
  essai_base_qv::TBasePropre B = essai_base_qv::CreerBase(LComposants);
  essai_trans::TPtr<TBaseFichierNue> LFichier(Creer<TBaseFichierNue>(B.get()));
  essai_trans::TPtr<TZudParametresBaseQV> P(
      Creer<TZudParametresBaseQV>(LFichier.get(), "PARAMTEMPS", B->FParametresTemps));
  EXPECT_EQ(P->BaseXiQV(), B.get());
  EXPECT_EQ(P->Nom(), "PARAMTEMPS");
  EXPECT_EQ(P->Parametres(), B->FParametresTemps);

  essai_trans::TPtr<TZudParametresBaseQV> LSansBase(Creer<TZudParametresBaseQV>(nullptr, "PARAMTEMPS", nullptr));
  EXPECT_EQ(LSansBase->BaseXiQV(), nullptr);
}

TEST(ZudParametresBaseQV, RefuseUneBaseQuiNEstPasUneBaseDePlanning) {
  essai_trans::TPtr<TBaseEssai> LTables(Creer<TBaseEssai>());
  essai_trans::TPtr<TBaseFichierNue> LFichier(Creer<TBaseFichierNue>(LTables.get()));
  EXPECT_THROW(Creer<TZudParametresBaseQV>(LFichier.get(), "Grille", nullptr), EInvalidCast);
}

}  // namespace
}  // namespace qv
