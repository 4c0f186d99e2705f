#include "model/records/ArticlesInitiaux.h"

#include <gtest/gtest.h>

#include "model/records/XiClientServeurEssai_test.h"

namespace qv {
namespace {
using namespace essai_cs;

// Creates AACreer rooms (or courses) unless checking, raises when told, and notes its calls.
class TGestionnaireEssai : public TGestionnaireArticlesInitiaux {
public:
  TGestionnaireEssai(std::function<void()> ACreer, std::vector<std::string>& AJournal, std::string ANom)
      : FCreer(std::move(ACreer)), FJournal(AJournal), FNom(std::move(ANom)) {}
  bool FLever = false;
  void AvantCreationArticlesInitiaux(bool AVerif) override { Noter("avant", AVerif); }
  void CreerArticlesInitiaux(bool AVerif) override {
    Noter("creer", AVerif);
    if (FLever) throw Exception("échec");
    if (!AVerif) FCreer();
  }
  void ApresCreationArticlesInitiaux(int32_t ANombre) override { FJournal.push_back(FNom + " apres " + std::to_string(ANombre)); }
  int32_t Indicateur() const { return FContexte ? FContexte->Indicateur() : -1; }

private:
  void Noter(const char* A, bool AVerif) { FJournal.push_back(FNom + " " + A + (AVerif ? " v" : "")); }
  std::function<void()> FCreer;
  std::vector<std::string>& FJournal;
  std::string FNom;
};

class ArticlesInitiaux : public ::testing::Test {
protected:
  TBaseEssai FBase;
  std::vector<std::string> FJournal;
  TGestionnairesArticlesInitiaux FGestionnaires;
  TPtr<TGestionArticlesInitiauxEtCommandes> FSuivi{
      Creer<TGestionArticlesInitiauxEtCommandes>([this] { return FBase.Tables(); })};
  TGestionnaireEssai* FSalles = Declarer(&TTableSalles::ClasseStatique(), [this] { FBase.Salle("invité"); }, "salles");
  TGestionnaireEssai* FCours = Declarer(&TTableCours::ClasseStatique(), [] {}, "cours");

  TGestionnaireEssai* Declarer(TClassXiCS AClasse, std::function<void()> ACreer, const std::string& ANom) {
    auto* L = Creer<TGestionnaireEssai>(std::move(ACreer), FJournal, ANom);
    FGestionnaires.DeclarerGestionnaireArticlesInitiaux(AClasse, TRef<IGestionnaireArticlesInitiaux>(L));
    return L;
  }
};

TEST_F(ArticlesInitiaux, CreationPourToutesLesTables) {
  FBase.Salle("existante");
  FGestionnaires.CreerArticlesInitiaux(FBase.Tables(), nullptr, false, FSuivi.get());
  EXPECT_EQ(FJournal, (std::vector<std::string>{"salles avant", "salles creer", "salles apres 1", "cours avant",
                                                "cours creer", "cours apres 0"}));
  EXPECT_EQ(FBase.FSalles->NombreArticles(), 2u);
  EXPECT_FALSE(FSuivi->EstSansArticlesInitiaux(&TTableSalles::ClasseStatique()));
  // The courses' manager ran but created nothing.
  EXPECT_TRUE(FSuivi->EstSansArticlesInitiaux(&TTableCours::ClasseStatique()));
}

TEST_F(ArticlesInitiaux, VerificationSeule) {
  FGestionnaires.CreerArticlesInitiaux(FBase.Tables(), &TTableSalles::ClasseStatique(), true, FSuivi.get());
  EXPECT_EQ(FJournal, (std::vector<std::string>{"salles avant v", "salles creer v"}));
  EXPECT_TRUE(FSuivi->EstSansArticlesInitiaux(&TTableSalles::ClasseStatique()));
}

TEST_F(ArticlesInitiaux, UnGestionnaireEnEchecNArretePasLesAutres) {
  FSalles->FLever = true;
  FGestionnaires.CreerArticlesInitiaux(FBase.Tables(), nullptr, false, nullptr);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"salles avant", "salles creer", "cours avant", "cours creer",
                                                "cours apres 0"}));
}

TEST_F(ArticlesInitiaux, ClasseSansGestionnaireOuSansTable) {
  FGestionnaires.CreerArticlesInitiaux(FBase.Tables(), &TTableEquipes::ClasseStatique(), false, FSuivi.get());
  FGestionnaires.CreerArticlesInitiaux({FBase.FCours.get()}, &TTableSalles::ClasseStatique(), false, FSuivi.get());
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(ArticlesInitiaux, Contexte) {
  EXPECT_EQ(FSalles->Indicateur(), -1);
  FGestionnaires.AffecterContexteArticlesInitiaux(TRef<IContexteArticlesInitiaux>(Creer<TContexteArticlesInitiaux>(7)));
  EXPECT_EQ(FSalles->Indicateur(), 7);
  // Declared afterwards: receives the context at once; it replaces the earlier manager.
  TGestionnaireEssai* LNouveau = Declarer(&TTableSalles::ClasseStatique(), [] {}, "nouveau");
  EXPECT_EQ(LNouveau->Indicateur(), 7);
  FGestionnaires.CreerArticlesInitiaux(FBase.Tables(), &TTableSalles::ClasseStatique(), true, nullptr);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"nouveau avant v", "nouveau creer v"}));
}

}  // namespace
}  // namespace qv
