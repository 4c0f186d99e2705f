#include "model/records/DefinitionsBlocs.h"

#include <gtest/gtest.h>

#include "core/base/Exceptions.h"
#include "core/base/OptionsLibrairies.h"
#include "core/serialisation/BinaryFormatter.h"

namespace qv {
namespace {

using TFormateurPropre = std::unique_ptr<TBinaryFormatter, TLibererObjet>;
TFormateurPropre Formateur(TFlux& AFlux) { return TFormateurPropre(Creer<TBinaryFormatter>(TEncodage::UTF8(), &AFlux, false)); }

// ANombre articles of idents 100, 101, … of 10 bytes each, from position 1000.
void Rapporter(IGestionDefinitionsBlocsZudXi& ADefinitions, const std::string& ANom, int32_t AParBloc, int32_t ANombre) {
  for (int32_t I = 1; I <= ANombre; ++I)
    ADefinitions.ArticleTraite({ANom, AParBloc, true}, 1000 + (I - 1) * 10, 1000 + I * 10, 99 + I, I, ANombre);
}

struct TBloc {
  uint32_t IdentDebut, IdentFin;
  int64_t Debut;
  bool operator==(const TBloc&) const = default;
};

std::vector<TBloc> Blocs(IGestionDefinitionsBlocsZudXi& A, const std::string& ANom) {
  std::vector<TBloc> L;
  for (const TypeBlocArticles& B : A.BlocsDeZudDonnee(ANom)) L.push_back({B.IdentDebut, B.IdentFin, B.Debut});
  return L;
}

TEST(DefinitionsBlocs, LesArticlesSontGroupesParBlocs) {
  const struct {
    int32_t ParBloc, Nombre;
    std::vector<TBloc> Attendus;
  } LCas[] = {
      {1, 3, {{100, 100, 1000}, {101, 101, 1010}, {102, 102, 1020}}},
      {3, 3, {{100, 102, 1000}}},
      {3, 4, {{100, 102, 1000}, {103, 103, 1030}}},
      {10, 25, {{100, 109, 1000}, {110, 119, 1100}, {120, 124, 1200}}},
  };
  for (const auto& C : LCas) {
    auto* L = Creer<TGestionDefinitionBlocsZudXi>();
    TRef<IGestionDefinitionsBlocsZudXi> R(L);
    Rapporter(*R, "Cours", C.ParBloc, C.Nombre);
    EXPECT_EQ(Blocs(*R, "Cours"), C.Attendus) << C.ParBloc << " " << C.Nombre;
    EXPECT_TRUE(R->BlocsDeZudDonnee("Salles").empty());
  }
  EXPECT_EQ(ArticlesParBloc(2000), 8);
  EXPECT_EQ(ArticlesParBloc(20000), 1);
}

TEST(DefinitionsBlocs, LaFormeEnFluxRelitLesMemesBlocs) {
  TRef<IGestionDefinitionsBlocsZudXi> R(Creer<TGestionDefinitionBlocsZudXi>());
  TFluxMemoire LVide;
  R->EcrireDefinitions(*Formateur(LVide));
  EXPECT_EQ(LVide.EnChaine(), "Bloc");
  Rapporter(*R, "Cours", 2, 3);
  Rapporter(*R, "Aa", 5, 1);
  TFluxMemoire LFlux;
  R->EcrireDefinitions(*Formateur(LFlux));
  // Tables in name order: marker, "Aa" with 1 block, "Cours" with 2.
  EXPECT_EQ(LFlux.Taille(), 4 + (4 + 2 + 4 + 16) + (4 + 5 + 4 + 32));
  TRef<IGestionDefinitionsBlocsZudXi> LRelu(Creer<TGestionDefinitionBlocsZudXi>());
  LFlux.SetPosition(0);
  LRelu->LireDefinitions(*Formateur(LFlux));
  EXPECT_EQ(Blocs(*LRelu, "Cours"), Blocs(*R, "Cours"));
  EXPECT_EQ(Blocs(*LRelu, "Aa"), (std::vector<TBloc>{{100, 100, 1000}}));
  LVide.SetPosition(0);
  LRelu->LireDefinitions(*Formateur(LVide));
  EXPECT_TRUE(LRelu->BlocsDeZudDonnee("Cours").empty());

  TFluxMemoire LFaux(std::string("Blop"));
  try {
    LRelu->LireDefinitions(*Formateur(LFaux));
    ADD_FAILURE() << "marqueur faux accepté";
  } catch (const Exception& E) {
    EXPECT_STREQ(E.what(), "Problème canary- Flux invalide");
  }
  // A block count the bytes cannot hold is refused before anything is reserved.
  std::string LDemesure = "Bloc";
  LDemesure += std::string("\x01\0\0\0C\xff\xff\xff\x7f", 9);
  TFluxMemoire LFluxDemesure(LDemesure);
  EXPECT_THROW(LRelu->LireDefinitions(*Formateur(LFluxDemesure)), EReadError);
}

TEST(DefinitionsBlocs, LeServeurNEnregistreQuePendantLaLectureOuLEcritureDuFichier) {
  const struct {
    const char* Nom;
    bool FichierEnCours, VersionCourante, Optimisation;
    size_t Blocs;
    bool Offsets;
  } LCas[] = {
      {"écriture du fichier", true, true, true, 2, true},
      {"hors lecture et écriture", false, true, true, 0, false},
      {"version de structure différente", true, false, true, 0, false},
      {"optimisation coupée", true, true, false, 2, false},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    GOptionsLibrairies.GestionTransfertFlux.OptimisationCacheActivee = C.Optimisation;
    auto* L = Creer<TGestionDefinitionBlocsZudXiServeur>();
    TRef<IGestionDefinitionsBlocsZudXi> R(L);
    L->Reinitialiser(C.VersionCourante);
    L->SetFichierEnCours([&C] { return C.FichierEnCours; });
    Rapporter(*R, "Cours", 3, 5);
    EXPECT_EQ(R->BlocsDeZudDonnee("Cours").size(), C.Blocs);
    TypeOffsetsDArticle O;
    EXPECT_EQ(R->OffsetsDeZudDonnee("Cours", O), C.Offsets);
    EXPECT_EQ(O.NomZudDonnees, "Cours");
    if (!C.Offsets) continue;
    EXPECT_EQ(O.NombreArticlesParBloc, 3u);
    EXPECT_EQ(O.PositionPremierArticle, 1000);
    EXPECT_EQ(O.OffsetApresDernier, 50u);
    ASSERT_EQ(O.Offsets.size(), 5u);
    EXPECT_EQ(O.Offsets[4].Ident, 104u);
    EXPECT_EQ(O.Offsets[4].Offset, 40u);
  }
  GOptionsLibrairies.GestionTransfertFlux = OptionsLibrairiesParDefaut().GestionTransfertFlux;
}

}  // namespace
}  // namespace qv
