#include "model/basefiles/PatcheursZurUriz.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/base/OptionsLibrairies.h"
#include "model/basefiles/InstanciateurEssai_test.h"

namespace qv {
namespace {

const TypeVersion V2021{{2021, 0, 0}};
const TypeVersion V2022{{2022, 0, 0}};

struct TCasPatcheur {
  const char* Nom;
  TypeProduitsVexorSystemes Produits;
  TypeVersion Min, Max;
  TypeOptionsApplicationPatch Options;
};

// A product's list: its patchers come from a table and note, when they run, their name and
// the counters as they find them.
class TListeEssai : public TListePatcheursZurUriz {
public:
  TListeEssai(std::vector<TCasPatcheur> ACas, TypeVersion AVersion, uint8_t AProduit)
      : TListePatcheursZurUriz(nullptr, std::move(AVersion), AProduit, 0, 0), FCas(std::move(ACas)) {}

  void DeclarerPatcheurs() override {
    for (const TCasPatcheur& C : FCas) {
      const std::string LNom = C.Nom;
      auto LCorps = [this, LNom] {
        FLances.push_back(LNom + ":" + std::to_string(FCompteurs[0]) + std::to_string(FCompteurs[1]));
        FCompteurs = {7, 8};
        if (LNom == "echec") throw Exception("patch impossible");
        if (LNom.starts_with("msg")) AjouterErreur(InterfaceDe<IResultat>(Creer<TErreur>(LNom)).Get(), FResultat, "Corrections");
      };
      if (C.Min.Numeros.empty() && C.Max.Numeros.empty())
        AjouterPatcheur(C.Produits, C.Options, LCorps);
      else
        AjouterPatcheur(C.Produits, C.Min, C.Max, C.Options, LCorps);
    }
  }

  std::vector<TCasPatcheur> FCas;
  std::vector<std::string> FLances;
};

TypeApplicationZurUriz TApplication(std::vector<uint32_t> AVersion) {
  TypeApplicationZurUriz L = test::TInstanciateurEssai::ApplicationEssai();
  L.VersionProduit.Numeros = std::move(AVersion);
  return L;
}

class PatcheursZurUriz : public ::testing::Test {
protected:
  void TearDown() override { GOptionsLibrairies.debug = false; }

  // The names of the patchers run for a base of AProduit read in AVersion.
  static std::vector<std::string> Lances(const TCasPatcheur& ACas, const TypeVersion& AVersion, bool AConversion,
                                         uint8_t AProduit = PVX_QV) {
    TListeEssai* L = Creer<TListeEssai>(std::vector<TCasPatcheur>{ACas}, AVersion, AProduit);
    TRef<IListePatcheursZurUriz> LRef(L);
    LRef->Appliquer(AConversion);
    std::vector<std::string> LNoms;
    for (const std::string& N : L->FLances) LNoms.push_back(N.substr(0, N.find(':')));
    return LNoms;
  }
};

TEST_F(PatcheursZurUriz, ChoixSelonProduitVersionEtOptions) {
  const TypeProduitsVexorSystemes QV{PVX_QV};
  struct TCas {
    TCasPatcheur Patcheur;
    TypeVersion Lue;
    bool Conversion;
    uint8_t Produit;
    bool Debug;
    bool Lance;
  } LCas[] = {
      {{"toujours", QV, {}, {}, {}}, V2021, false, PVX_QV, false, true},
      {{"toujours", QV, {}, {}, {}}, V2021, true, PVX_QV, false, true},
      {{"autreproduit", {PVX_KRT}, {}, {}, {}}, V2021, false, PVX_QV, false, false},
      {{"produit32", TypeProduitsVexorSystemes::Tout(), {}, {}, {}}, V2021, false, 32, false, false},
      {{"produit200", TypeProduitsVexorSystemes::Tout(), {}, {}, {}}, V2021, false, 200, false, false},
      {{"produit20", TypeProduitsVexorSystemes::Tout(), {}, {}, {}}, V2021, false, 20, false, false},
      {{"dedans", QV, V2021, V2022, {}}, {{2021, 5, 0}}, false, PVX_QV, false, true},
      {{"debut", QV, V2021, V2022, {}}, V2021, false, PVX_QV, false, true},
      {{"fin", QV, V2021, V2022, {}}, V2022, false, PVX_QV, false, false},
      {{"avant", QV, V2021, V2022, {}}, {{2020, 9, 9}}, false, PVX_QV, false, false},
      {{"finconversion", QV, V2021, V2022, {}}, V2022, true, PVX_QV, false, false},
      {{"surconv", QV, V2021, V2022, {OAP_SurConversionBase}}, V2022, true, PVX_QV, false, true},
      {{"surconvdedans", QV, V2021, V2022, {OAP_SurConversionBase}}, {{2021, 5}}, false, PVX_QV, false, true},
      {{"surconvdehors", QV, V2021, V2022, {OAP_SurConversionBase}}, V2022, false, PVX_QV, false, false},
      {{"sansversionconv", QV, {}, {}, {OAP_SurConversionBase}}, V2021, true, PVX_QV, false, true},
      {{"sansversionlecture", QV, {}, {}, {OAP_SurConversionBase}}, V2021, false, PVX_QV, false, false},
      {{"debughors", QV, {}, {}, {OAP_DebugSeulement}}, V2021, false, PVX_QV, false, false},
      {{"debug", QV, {}, {}, {OAP_DebugSeulement}}, V2021, false, PVX_QV, true, true},
      {{"videmax", QV, V2021, {}, {}}, V2022, false, PVX_QV, false, false},
  };
  for (const TCas& C : LCas) {
    GOptionsLibrairies.debug = C.Debug;
    const auto LNoms = Lances(C.Patcheur, C.Lue, C.Conversion, C.Produit);
    EXPECT_EQ(LNoms.size(), C.Lance ? 1u : 0u) << C.Patcheur.Nom << " lu en " << C.Lue.EnChaine();
  }
}

TEST_F(PatcheursZurUriz, OrdreCompteursEtMessagesRassembles) {
  const TypeProduitsVexorSystemes QV{PVX_QV};
  TListeEssai* L = Creer<TListeEssai>(
      std::vector<TCasPatcheur>{{"msg1", QV, {}, {}, {}}, {"muet", QV, {}, {}, {}}, {"msg2", QV, {}, {}, {}}}, V2021,
      PVX_QV);
  TRef<IListePatcheursZurUriz> LRef(L);
  TRef<IResultat> R = LRef->Appliquer(false);
  // Each patcher finds both counters at zero, whatever the previous one left.
  EXPECT_EQ(L->FLances, (std::vector<std::string>{"msg1:00", "muet:00", "msg2:00"}));
  ASSERT_TRUE(R);
  EXPECT_TRUE(R->EstUneErreur());
  EXPECT_EQ(R->GetMessage(), "------------------------------------");
  ASSERT_EQ(R->NbResultats(), 1);
  TRef<IResultat> LSous = R->GetResultats()[0];
  EXPECT_EQ(LSous->GetMessage(), "Corrections");
  ASSERT_EQ(LSous->NbResultats(), 2);
  EXPECT_EQ(LSous->GetResultats()[0]->GetMessage(), "msg1");
  EXPECT_EQ(LSous->GetResultats()[1]->GetMessage(), "msg2");
}

TEST_F(PatcheursZurUriz, SansMessageOuSansPatcheurLeResultatEstNil) {
  const TypeProduitsVexorSystemes QV{PVX_QV};
  for (const auto& LCas : {std::vector<TCasPatcheur>{}, std::vector<TCasPatcheur>{{"muet", QV, {}, {}, {}}}}) {
    TRef<IListePatcheursZurUriz> L(Creer<TListeEssai>(LCas, V2021, PVX_QV));
    EXPECT_FALSE(L->Appliquer(true));
  }
}

TEST_F(PatcheursZurUriz, ExceptionDuPatcheurArreteLaListe) {
  const TypeProduitsVexorSystemes QV{PVX_QV};
  TListeEssai* L = Creer<TListeEssai>(
      std::vector<TCasPatcheur>{{"msg1", QV, {}, {}, {}}, {"echec", QV, {}, {}, {}}, {"msg2", QV, {}, {}, {}}}, V2021,
      PVX_QV);
  TRef<IListePatcheursZurUriz> LRef(L);
  EXPECT_THROW(LRef->Appliquer(false), Exception);
  EXPECT_EQ(L->FLances.size(), 2u);
}

TEST_F(PatcheursZurUriz, RapportRegroupeLesArticlesParMessage) {
  std::unique_ptr<TRapportPatcheur, TLibererObjet> R(Creer<TRapportPatcheur>());
  const TRapportPatcheur::TEntreeLog A{"Cours corrigés", "debug A"}, B{"Cours corrigés", "debug B"};
  R->Ajouter(A, nullptr, 4);
  R->Ajouter(B, nullptr, 5);
  R->Ajouter(A, nullptr, 9);
  ASSERT_EQ(R->Dict().size(), 2u);
  EXPECT_EQ(R->Dict().at(A).Idents, (std::vector<uint32_t>{4, 9}));
  EXPECT_EQ(R->Dict().at(B).Idents, (std::vector<uint32_t>{5}));
}

// The reading says "conversion" when the structure version is older than the product's in
// its first three numbers, and files a non-nil answer under its heading.
TEST_F(PatcheursZurUriz, AppliquesALaLecture) {
  const TypeProduitsVexorSystemes QV{PVX_QV};
  struct TCas {
    TypeVersion Base, Produit;
    bool Conversion;
  } LCas[] = {
      {{{2024, 3, 1, 9}}, {{2024, 3, 1, 0}}, false},
      {{{2024, 3, 0, 9}}, {{2024, 3, 1, 0}}, true},
      {{{2024, 3}}, {{2024, 3, 0, 5}}, false},
      {{{2025, 1, 0}}, {{2024, 3, 1}}, false},
  };
  for (const TCas& C : LCas) {
    TRef<IListePatcheursZurUriz> L(Creer<TListeEssai>(
        std::vector<TCasPatcheur>{{"msgconv", QV, {}, {}, {OAP_SurConversionBase}}}, V2021, PVX_QV));
    TRef<IResultat> R;
    AppliquerPatcheurs(L.Get(), C.Base, C.Produit, R);
    ASSERT_EQ(static_cast<bool>(R), C.Conversion) << C.Base.EnChaine();
    if (!R) continue;
    EXPECT_EQ(R->GetMessage(), "PATCHS CORRECTIFS");
    ASSERT_EQ(R->NbResultats(), 1);
    EXPECT_EQ(R->GetResultats()[0]->GetMessage(), "------------------------------------");
  }
  TRef<IResultat> R;
  AppliquerPatcheurs(nullptr, V2021, V2022, R);
  EXPECT_FALSE(R);
}

// The instanciator of a product whose bases get a list of patchers on every reading.
class TInstanciateurPatchs : public test::TInstanciateurEssai {
public:
  TRef<IListePatcheursZurUriz> CreerListePatcheurs(TZurUriz* AZurUriz) override {
    ++FDemandes;
    const TypeProduitsVexorSystemes QV{PVX_QV};
    return InterfaceDe<IListePatcheursZurUriz>(Creer<TListeEssai>(
        std::vector<TCasPatcheur>{{"msglecture", QV, {}, {}, {}}, {"msgconversion", QV, {}, {}, {OAP_SurConversionBase}}},
        AZurUriz->VersionBaseLue(), PVX_QV));
  }
  int FDemandes = 0;
};

TEST_F(PatcheursZurUriz, AppliquesParLaBaseApresSaLecture) {
  namespace fs = std::filesystem;
  const fs::path LDossier = fs::temp_directory_path() / ("qv_patchs_" + std::to_string(::getpid()));
  fs::create_directories(LDossier);
  const std::string LNom = (LDossier / "base.qvb").string();
  TRef<IResultat> R;
  {
    std::unique_ptr<TZurUriz, TLibererObjet> B(
        Creer<TZurUriz>(0, nullptr, 0u, TApplication({2024, 3, 1, 0}), ".qvb", ListeZudFormatterClassQV()));
    B->CreerBaseVide(R, nullptr, true, false);
    B->CreerFichiers(R, LNom);
    ASSERT_FALSE(R);
  }
  // Read by the same version, then by a later one: only the latter converts.
  for (const auto& [LVersion, LPatchs] :
       std::vector<std::pair<std::vector<uint32_t>, std::vector<std::string>>>{
           {{2024, 3, 1, 7}, {"msglecture"}}, {{2024, 4, 0, 0}, {"msglecture", "msgconversion"}}}) {
    TInstanciateurPatchs* LInst = Creer<TInstanciateurPatchs>();
    std::unique_ptr<TZurUriz, TLibererObjet> B(Creer<TZurUriz>(0, nullptr, 0u, TApplication(LVersion), ".qvb",
                                                               ListeZudFormatterClassQV(), InterfaceDe<IPersonnalisationZurUriz>(LInst)));
    B->LireBaseDepuisFichiers(R, LNom, {GOF_LectureSeule});
    EXPECT_EQ(LInst->FDemandes, 1);
    EXPECT_TRUE(B->EstChargee());
    ASSERT_TRUE(R);
    // The answer of the list sits under its own heading in the reading's result.
    TRef<IResultat> LTitre;
    for (const TRef<IResultat>& L : R->GetTousLesResultats())
      if (L->GetMessage() == "PATCHS CORRECTIFS") LTitre = L;
    ASSERT_TRUE(LTitre);
    std::vector<std::string> LVus;
    for (const TRef<IResultat>& L : LTitre->GetTousLesResultats())
      if (L->GetMessage().starts_with("msg")) LVus.push_back(L->GetMessage());
    EXPECT_EQ(LVus, LPatchs);
  }
  fs::remove_all(LDossier);
}

}  // namespace
}  // namespace qv
