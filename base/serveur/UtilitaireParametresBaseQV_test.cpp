// What the administration reads of base files and archives: the identity card and the grid of
// a written planning base, '' or False for missing, foreign or damaged files, and archives
// made by Python's zipfile.
#include <gtest/gtest.h>

#include "base/serveur/BaseQVEssai_test.h"
#include "base/serveur/UtilitaireParametresBaseQV.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv::essai_serveur {
namespace {

// Makes the transient bases the readers ask for.
class TInstanciateurLecture : public TInstanciateurEssai {
public:
  void CreerBase(int32_t ANumero, TBaseXi*& ABaseXi, TZurUriz*& AZurUriz) override {
    auto* L = Creer<TBaseXiQV>(ANumero, nullptr, nullptr, FComposants.Composants());
    ABaseXi = L;
    AZurUriz = Creer<TZurUrizClientServeurQV>(ANumero, L, 0, ApplicationQV(), InterfaceDe<IPersonnalisationZurUriz>(this));
  }
  essai_base_qv::TComposantsEssai FComposants;
};

// Entries (name, text) zipped by Python's standard library.
void Zipper(const fs::path& AArchive, const std::vector<std::pair<std::string, std::string>>& AEntrees) {
  std::string LScript = "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],\"w\",zipfile.ZIP_DEFLATED)\n";
  for (const auto& [N, C] : AEntrees)
    LScript += C.rfind("@", 0) == 0 ? "z.write(\"" + C.substr(1) + "\",\"" + N + "\")\n"
                                    : "z.writestr(\"" + N + "\",\"" + C + "\")\n";
  LScript += "z.close()\n";
  const fs::path LFichier = AArchive.string() + ".py";
  std::FILE* F = std::fopen(LFichier.c_str(), "w");
  std::fputs(LScript.c_str(), F);
  std::fclose(F);
  test::ExecuterCommande("python3 " + LFichier.string() + " " + AArchive.string());
}

TEST(UtilitaireParametresBaseQV, LitLaCarteEtLaGrilleDUnFichierOuRepondVide) {
  TDossierEssai D("qv_utilparamqv_");
  {
    TBaseQVEssai B;
    ASSERT_EQ(Texte(B.CreerBase(D.Nom("Lycee"))), "");
    B.T().FParametresProprietes->SetCarteIdentite("<Carte Nom=\"Lycée\"/>");
    B.T().FParametresTemps->SetNombreSemaines(37);
    ASSERT_EQ(Texte(B.Enregistrer()), "");
  }
  std::FILE* F = std::fopen(D.Nom("Abime").c_str(), "wb");
  std::fputs("pas une base", F);
  std::fclose(F);
  TRef<TInstanciateurLecture> I(Creer<TInstanciateurLecture>());
  EXPECT_EQ(TUtilitaireParametresBaseQV::CarteIdentiteDeFichier(D.Nom("Lycee"), *I), "<Carte Nom=\"Lycée\"/>");
  for (const std::string& LNom : {D.Nom("Absente"), D.Nom("Abime"), D.Dossier().string()}) {
    std::string LCarte = "avant";
    EXPECT_FALSE(TUtilitaireParametresBaseQV::VerifierCarteIdentiteDeFichier(LNom, LCarte, *I)) << LNom;
    EXPECT_EQ(TUtilitaireParametresBaseQV::CarteIdentiteDeFichier(LNom, *I), "") << LNom;
  }
  TypeParametresGrilleNouvelleBase LGrille, LNeuve;
  LNeuve.InitSelonPays();
  EXPECT_TRUE(TUtilitaireParametresBaseQV::LireGrilleDeFichier(D.Nom("Lycee"), LGrille, *I));
  EXPECT_EQ(LGrille.FNombreSemaines, 37u);
  EXPECT_FALSE(TUtilitaireParametresBaseQV::LireGrilleDeFichier(D.Nom("Absente"), LGrille, *I));
  EXPECT_EQ(LGrille.FNombreSemaines, LNeuve.FNombreSemaines);
  EXPECT_EQ(LGrille.FDatePremierLundi, LNeuve.FDatePremierLundi);

  struct TypeCas {
    const char* Nom;
    std::vector<std::pair<std::string, std::string>> Entrees;
    const char* Carte;
  };
  const std::string LBase = "@" + D.Nom("Lycee");
  for (const TypeCas& C : std::vector<TypeCas>{
           {"cache", {{"CarteIdentiteBase.cache", "<Carte Cache=\\\"1\\\"/>"}, {"Lycee.qvb", LBase}}, "<Carte Cache=\"1\"/>"},
           {"base", {{"lisezmoi.txt", "rien"}, {"dossier/Lycee.QVB", LBase}}, "<Carte Nom=\"Lycée\"/>"},
           {"cache_vide", {{"CarteIdentiteBase.cache", ""}, {"Lycee.qvb", LBase}}, "<Carte Nom=\"Lycée\"/>"},
           {"sans_base", {{"lisezmoi.txt", "rien"}}, ""},
           {"base_abimee", {{"Lycee.qvb", "pas une base"}}, ""}}) {
    const fs::path LArchive = D.Dossier() / (std::string(C.Nom) + ".zip");
    Zipper(LArchive, C.Entrees);
    EXPECT_EQ(TUtilitaireParametresBaseQV::CarteIdentiteDArchive(LArchive.string(), ".qvb", *I), C.Carte) << C.Nom;
  }
  EXPECT_EQ(TUtilitaireParametresBaseQV::CarteIdentiteDArchive(D.Nom("Abime"), ".qvb", *I), "");
  EXPECT_EQ(TUtilitaireParametresBaseQV::CarteIdentiteDArchive(D.Nom("Absente"), ".qvb", *I), "");
  // The extracted copies are gone.
  size_t LRestes = 0;
  for (const auto& E : fs::directory_iterator(fs::temp_directory_path()))
    if (E.path().extension() == ".qvb" && E.path().filename().string().starts_with("{")) ++LRestes;
  EXPECT_EQ(LRestes, 0u);
}

}  // namespace
}  // namespace qv::essai_serveur
