#include "model/records/ConvertisseursVersion.h"

#include <gtest/gtest.h>

#include "core/base/Conteneurs.h"

namespace qv {
namespace {

// A converter that logs its runs, for the post-read and post-table lists.
class TConvertisseurEssai : public TAvecInterfaces<TObjetInterfacable, IConvertisseurPostLecture, IConvertisseurPostTable> {
public:
  TConvertisseurEssai(std::vector<std::string>& AJournal, std::string ANom, bool AEchec)
      : TAvecInterfaces(false), FJournal(AJournal), FNom(std::move(ANom)), FEchec(AEchec) {}
  TRef<IResultat> Executer() override { return Noter(FNom); }
  TRef<IResultat> Executer(TClasse AClasse) override { return Noter(FNom + "@" + AClasse->Nom()); }

private:
  TRef<IResultat> Noter(const std::string& A) {
    FJournal.push_back(A);
    if (FEchec) throw Exception("échec " + FNom);
    return nullptr;
  }
  std::vector<std::string>& FJournal;
  std::string FNom;
  bool FEchec;
};

class TTableA : public TObjet {
  QV_CLASSE(TTableA, TObjet)
};
class TTableB : public TObjet {
  QV_CLASSE(TTableB, TObjet)
};

TEST(DictionnaireConvertisseurs, Translations) {
  TDictionnaireConvertisseurs D;
  D.AjouterTranslateurCardinal("C_Cvt_Essai");
  D.AjouterTranslation("C_Cvt_Essai", 5, 50);
  D.AjouterConvertisseur("autre", Creer<TObjet>());
  D.AjouterTranslation("autre", 5, 50);  // no translator: left alone
  struct Cas {
    std::string Nom;
    uint32_t Ancienne, Attendue;
  };
  for (const Cas& C : std::vector<Cas>{{"C_Cvt_Essai", 5, 50}, {"C_Cvt_Essai", 6, 0}, {"C_Cvt_Essai", 0, 0}, {"autre", 5, 0}})
    EXPECT_EQ(D.Translater(C.Nom, C.Ancienne), C.Attendue) << C.Nom << C.Ancienne;
  EXPECT_THROW(D.Translater("inconnu", 5), EListError);
  EXPECT_THROW(D.AjouterTranslation("inconnu", 5, 6), EListError);
  EXPECT_THROW(D.AjouterTranslation("C_Cvt_Essai", 5, 51), EListError);
}

TEST(DictionnaireConvertisseurs, PostLectureEtPostTable) {
  std::vector<std::string> J;
  TDictionnaireConvertisseurs D;
  D.AjouterConvertisseur("un", Creer<TConvertisseurEssai>(J, "un", true));
  D.AjouterConvertisseur("deux", Creer<TConvertisseurEssai>(J, "deux", false));
  D.AjouterConvertisseur("trois", Creer<TConvertisseurEssai>(J, "trois", false));
  D.Supprimer("deux");
  D.AjouterConvertisseurPostTable("pt", Creer<TConvertisseurEssai>(J, "pt", false), {ClasseDe<TTableA>(), ClasseDe<TTableB>()});
  TRef<IResultat> R = D.TraiterPostLecture();
  ASSERT_TRUE(R);
  EXPECT_EQ(R->GetMessage(), std::string(39, '-') + "\r\nCONVERTISSEURS TraiterPostLecture");
  EXPECT_EQ(R->GetResultats()[0]->GetMessage(), "échec un");
  EXPECT_FALSE(D.TraiterPostTable(ClasseDe<TTableA>()));
  EXPECT_FALSE(D.TraiterPostTable(ClasseDe<TTableB>()));
  EXPECT_FALSE(D.TraiterPostTable(ClasseDe<TObjet>()));
  EXPECT_EQ(J, (std::vector<std::string>{"un", "trois", "pt@TTableA", "pt@TTableB"}));
  D.Supprimer("pt");
  EXPECT_FALSE(D.TraiterPostTable(ClasseDe<TTableA>()));
  EXPECT_EQ(J.size(), 4u);
}

}  // namespace
}  // namespace qv
