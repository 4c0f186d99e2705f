// The skeleton keeper bound to a loaded base: the stored tables of the base hand their
// article offsets to its block definitions while the base writes its file or reads its
// locked copy, and the skeleton then cuts each table at those articles.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "core/base/FichiersEssai_test.h"
#include "core/base/OptionsLibrairies.h"
#include "model/basefiles/CallbackFinFabricationFlux.h"
#include "model/basefiles/DonneeZud.h"
#include "model/basefiles/GestionSqueletteZurUriz.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/records/ZudEssai_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using essai_zud::TypeArticleEssai;
using essai_zud::TXiCSEssai;

// A stored table whose articles' offsets are recorded, 4 articles a block.
using TZudArticles = essai_zud::TZudXiSansCommandes<TypeArticleEssai>;

TypeApplicationZurUriz Application() {
  TypeApplicationZurUriz L;
  L.VersionProduit.Numeros = {2024, 3, 1, 0};
  L.Produit = PVX_QV;
  L.Genre = DIZ_ServeurDonnees;
  return L;
}

class TBaseArticles : public TZurUriz {
public:
  explicit TBaseArticles(uint32_t AOptions = 0) : TZurUriz(1, nullptr, AOptions, Application(), ".qvb", ListeZudFormatterClassQV()) {}
  TZudArticles* Zud() {
    auto* L = static_cast<TDonneeZud*>(Chercher("T"));
    return L ? static_cast<TZudArticles*>(&L->Donnee()) : nullptr;
  }
  std::unique_ptr<TXiCSEssai, TLibererObjet> FXi{Creer<TXiCSEssai>()};

protected:
  // The table lives outside a base of tables: the base empties it before a read.
  void Vider() override {
    TZurUriz::Vider();
    FXi->Vider();
  }
  void DeclarerZudDonnees() override {
    AjouterZudDonnee(std::make_unique<TDonneeZud>(Creer<TZudArticles>(TRef<IInfosZurUriz>(this), FXi.get(), "T", 4000, true)));
  }
};

using TBase = std::unique_ptr<TBaseArticles, TLibererObjet>;

class SqueletteLie : public ::testing::Test {
protected:
  SqueletteLie() {
    FDossier = fs::temp_directory_path() / ("qv_squelettelie_" + std::to_string(::getpid()));
    fs::create_directories(FDossier);
    GOptionsLibrairies.GestionTransfertFlux.OptimisationCacheActivee = true;
  }
  ~SqueletteLie() override {
    std::error_code E;
    fs::remove_all(FDossier, E);
    GOptionsLibrairies.GestionTransfertFlux = OptionsLibrairiesParDefaut().GestionTransfertFlux;
  }
  std::string Nom() const { return (FDossier / "base.qvb").string(); }

  // A base of ANombre articles written to its file.
  TBase Ecrite(int32_t ANombre) {
    TBase L(Creer<TBaseArticles>());
    TRef<IResultat> R;
    L->CreerBaseVide(R, [&](TZurUriz&) {
      for (int32_t I = 1; I <= ANombre; ++I) L->FXi->Ajouter(TypeArticleEssai{static_cast<uint32_t>(I), I, std::string(50, 'a')});
    }, true, true);
    EXPECT_FALSE(R);
    return L;
  }

  fs::path FDossier;
};

// Every recorded offset is the marker of an article record in the file written.
void VerifierOffsets(TGestionSqueletteZurUriz& AGestion, const std::string& AFichier, size_t ANombre) {
  TypeOffsetsDArticle O;
  ASSERT_TRUE(AGestion.DefinitionsBlocs().OffsetsDeZudDonnee("T", O));
  ASSERT_EQ(O.Offsets.size(), ANombre);
  for (size_t I = 0; I < O.Offsets.size(); ++I) {
    EXPECT_EQ(O.Offsets[I].Ident, I + 1);
    EXPECT_EQ(AFichier.compare(static_cast<size_t>(O.PositionPremierArticle + O.Offsets[I].Offset), 4, "ArTi"), 0);
  }
  EXPECT_EQ(AGestion.DefinitionsBlocs().BlocsDeZudDonnee("T").size(), (ANombre + 3) / 4);
}

TEST_F(SqueletteLie, EcritureDuFichierDonneLesOffsetsEtLeSqueletteLesUtilise) {
  TBase B = Ecrite(10);
  auto* LGestion = Creer<TGestionSqueletteZurUriz>(*B);
  TRef<IGestionSqueletteZurUriz> LRef(LGestion);
  TRef<IResultat> R;
  B->CreerFichiers(R, Nom());
  ASSERT_FALSE(R);
  EXPECT_EQ(B->Zud()->DefinitionsBlocs(), static_cast<IGestionDefinitionsBlocsZudXi*>(&LGestion->DefinitionsBlocs()));
  B->FermerFichiers();
  const std::string LFichier = test::LireFichier(Nom());
  VerifierOffsets(*LGestion, LFichier, 10);
  // Written to a stream (not its file), the base records nothing more.
  TFluxMemoire LFlux;
  B->EcrireBaseDansStream(R, LFlux, 0);
  VerifierOffsets(*LGestion, LFichier, 10);

  LGestion->ReconstruireSquelette();
  ASSERT_NE(LGestion->Squelette(), nullptr);
  const TSqueletteZudFichier& S = *LGestion->Squelette();
  bool LTrouve = false;
  for (int32_t I = 0; I < S.GetNombreElements(); ++I) {
    const TElementSquelette& E = S.GetElement(I);
    if (E.Nom() != "T") continue;
    LTrouve = true;
    // The head of the table, then one chunk per block of 4 articles.
    ASSERT_EQ(E.InfosStatiques().size(), 4u);
    EXPECT_EQ(E.InfosStatiques()[1].IdentDebut, 1u);
    EXPECT_EQ(E.InfosStatiques()[3].IdentFin, 10u);
  }
  EXPECT_TRUE(LTrouve);
}

// Reading records only from the locked copy (state 11); an auxiliary base is not followed.
TEST_F(SqueletteLie, LectureDesFichiersSaufBaseAuxiliaire) {
  {
    TBase B = Ecrite(6);
    TRef<IResultat> R;
    B->CreerFichiers(R, Nom());
    ASSERT_FALSE(R);
  }
  const std::string LFichier = test::LireFichier(Nom());
  const struct {
    const char* Nom;
    bool CopieVerrouillee;
    uint32_t Options;
    bool Offsets;
  } LCas[] = {{"copie verrouillée", true, 0, true}, {"lecture des fichiers", false, 0, true}, {"base auxiliaire", true, 1, false}};
  // A read from the files goes through the locked copy of the file, whose offsets hold.
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TBase L(Creer<TBaseArticles>(C.Options));
    auto* LGestion = Creer<TGestionSqueletteZurUriz>(*L);
    TRef<IGestionSqueletteZurUriz> LRef(LGestion);
    if (C.CopieVerrouillee) L->AjouterEtat(11);
    TRef<IResultat> R;
    L->LireBaseDepuisFichiers(R, Nom(), {GOF_LectureSeule});
    EXPECT_FALSE(R);
    EXPECT_EQ(L->FXi->NombreArticles(), 6u);
    L->RetirerEtat(11);
    TypeOffsetsDArticle O;
    EXPECT_EQ(LGestion->DefinitionsBlocs().OffsetsDeZudDonnee("T", O), C.Offsets);
    if (C.Offsets) VerifierOffsets(*LGestion, LFichier, 6);
  }
}

// The keeper going first leaves the tables without definitions; the base going first
// leaves the keeper unbound.
TEST_F(SqueletteLie, LiaisonDefaiteDansLesDeuxOrdres) {
  TBase B = Ecrite(2);
  {
    TRef<IGestionSqueletteZurUriz> LRef(InterfaceDe<IGestionSqueletteZurUriz>(Creer<TGestionSqueletteZurUriz>(*B)));
    TRef<IResultat> R;
    B->CreerFichiers(R, Nom());
    EXPECT_NE(B->Zud()->DefinitionsBlocs(), nullptr);
  }
  EXPECT_EQ(B->Zud()->DefinitionsBlocs(), nullptr);
  TRef<IResultat> R;
  B->Enregistrer(R);
  EXPECT_FALSE(R);
  auto* LGestion = Creer<TGestionSqueletteZurUriz>(*B);
  TRef<IGestionSqueletteZurUriz> LRef(LGestion);
  // A complete stream without some tables is refused, not sent with them.
  bool LComplet = false;
  EXPECT_THROW(LGestion->ProduireFluxMinimal({}, {"T"}, LComplet), Exception);
  EXPECT_FALSE(LGestion->ProduireFluxMinimal({}, {}, LComplet).empty());
  B.reset();
  LGestion->ReconstruireSquelette();
  EXPECT_EQ(LGestion->Squelette(), nullptr);
  EXPECT_THROW(LGestion->ProduireFluxMinimal({}, {}, LComplet), Exception);
}

class TInterlocuteurEssai : public TInterlocuteur {
public:
  TInterlocuteurEssai() : TInterlocuteur(0, nullptr, nullptr, false) {}
  void ViderNotificationsEnAttente() override { ++FVidages; }
  int FVidages = 0;
};

// Each end of a flow makes the interlocutor drop its waiting notifications once; without an
// interlocutor there is nothing to drop.
TEST(CallbackFinFabricationFlux, VideLesNotificationsEnAttenteUneFoisParAppel) {
  auto* LInterlocuteur = Creer<TInterlocuteurEssai>();
  TRef<IInterlocuteur> LRef = InterfaceDe<IInterlocuteur>(LInterlocuteur);
  TRef<ICallbackFinFabricationFlux> LCallback =
      InterfaceDe<ICallbackFinFabricationFlux>(Creer<TCallbackFinFabricationFluxZurUriz>(LRef));
  EXPECT_EQ(LInterlocuteur->FVidages, 0);
  LCallback->SurFinTraitementServeur();
  EXPECT_EQ(LInterlocuteur->FVidages, 1);
  LCallback->SurFinTraitementServeur();
  EXPECT_EQ(LInterlocuteur->FVidages, 2);
  TRef<ICallbackFinFabricationFlux> LSansAttente = InterfaceDe<ICallbackFinFabricationFlux>(
      Creer<TCallbackFinFabricationFluxZurUriz>(nullptr));
  EXPECT_NO_THROW(LSansAttente->SurFinTraitementServeur());
}

}  // namespace
}  // namespace qv
