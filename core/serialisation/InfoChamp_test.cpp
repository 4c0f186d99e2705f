#include "core/serialisation/InfoChamp.h"

#include <gtest/gtest.h>

#include <array>

#include "core/base/Enumeration.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {
namespace essai_info_champ {

QV_ENUMERATION(TypeJour, A, B, C)
struct TypeVille {
  std::string Nom;
  int32_t Code = 0;
};
QV_ENREGISTREMENT(TypeVille, Nom, Code)
struct TypeAdresse {
  std::string Rue;
  TypeVille Ville;
};
QV_ENREGISTREMENT(TypeAdresse, Rue, Ville)
struct TypeArticle {
  int32_t Numero = 0;
  std::string Libelle;
  TypeAdresse Adresse;
  TTableauIndexe<TypeJour, int16_t> T;
  std::array<int32_t, 3> Plage{};
  TypeJour Jour = TypeJour::A;
  double DateModification = 0;
  std::vector<uint8_t> Blob;
  std::vector<int32_t> Liste;
};
QV_ENREGISTREMENT(TypeArticle, Numero, Libelle, Adresse, T, Plage, Jour, DateModification, Blob, Liste)

struct TReprVilleDecl : TStringReprDecl {
  static std::string ToStringRepr(const void* A) { return "V:" + static_cast<const TypeVille*>(A)->Nom; }
};

// A value whose comparison depends on who holds it: described without fields, no comparer.
struct TypeJeton {
  int32_t Valeur = 0;
};
struct TypeFicheJetons {
  TypeJeton Premier;
  std::array<TypeJeton, 2> Autres{};
  int32_t Code = 0;
};
QV_ENREGISTREMENT(TypeFicheJetons, Premier, Autres, Code)

}  // namespace essai_info_champ

template <>
struct TDescripteurType<essai_info_champ::TypeJeton> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkRecord;
    L.Nom = "TypeJeton";
    return L;
  }
};

template <>
struct DefaultStringRepr<essai_info_champ::TypeVille> {
  using Decl = essai_info_champ::TReprVilleDecl;
};

namespace {
using namespace essai_info_champ;

class InfoChamp : public ::testing::Test {
protected:
  std::unique_ptr<TInfosChamps> FInfos = TInfosChamps::CreerInfosChamps<TypeArticle>();
  const TInfoChamp& Champ(const std::string& ANom) {
    const TInfoChamp* C = FInfos->GetInfoChamp(ANom);
    if (!C) throw std::logic_error(ANom);
    return *C;
  }
};

TEST_F(InfoChamp, NomsPointesEtIndexesAvecLeursOffsets) {
  const size_t KAdresse = offsetof(TypeArticle, Adresse), KT = offsetof(TypeArticle, T);
  const std::pair<const char*, size_t> KCas[] = {
      {"Numero", offsetof(TypeArticle, Numero)},
      {"adresse.ville.NOM", KAdresse + offsetof(TypeAdresse, Ville) + offsetof(TypeVille, Nom)},
      {"Adresse.Ville", KAdresse + offsetof(TypeAdresse, Ville)},
      {"T", KT},
      {"T[A]", KT},
      {"T[B]", KT + 2},
      {"T[C]", KT + 4},
      {"Plage[2]", offsetof(TypeArticle, Plage) + 8},
  };
  for (const auto& [Nom, Offset] : KCas) EXPECT_EQ(Champ(Nom).Offset(), static_cast<int32_t>(Offset)) << Nom;
  EXPECT_EQ(Champ("Adresse.Ville.Code").Parent(), &Champ("Adresse.Ville"));
  EXPECT_EQ(Champ("T[B]").Parent(), &Champ("T"));
  EXPECT_EQ(FInfos->GetInfoChamp("Inconnu"), nullptr);
  EXPECT_EQ(GetInfoChamp(nullptr, "Numero"), nullptr);
  const auto LElements = FInfos->GetChamps("T[*]");
  ASSERT_EQ(LElements.size(), 3u);
  EXPECT_EQ(LElements[1], &Champ("T[B]"));
  EXPECT_TRUE(FInfos->GetChamps("Numero[*]").empty());
  EXPECT_EQ(Champ("Numero").ToString(), "Numero @0 : tkInteger");
}

TEST_F(InfoChamp, ContenusEnTexteEtValeursEnumerees) {
  TypeArticle R;
  R.Numero = 42;
  R.Adresse.Ville.Nom = "Lyon";
  R.T[TypeJour::B] = -3;
  R.Liste = {1, 2};
  R.DateModification = 1.5;
  EXPECT_EQ(Champ("Numero").StrContenuChamp(&R), "42");
  EXPECT_EQ(Champ("Adresse.Ville").StrContenuChamp(&R), "V:Lyon");
  EXPECT_EQ(Champ("T").StrContenuChamp(&R), "[0,-3,0]");
  EXPECT_EQ(Champ("Liste").StrContenuChamp(&R), "[1,2]");
  EXPECT_EQ(Champ("Blob").StrContenuChamp(&R), "[]");
  EXPECT_EQ(Champ("DateModification").StrContenuChamp(&R), "1.5");
  EXPECT_EQ(Champ("Jour").StrContenuChamp(&R), "A");
  EXPECT_TRUE(Champ("Jour").CheckValue(&R));
  reinterpret_cast<uint8_t&>(R.Jour) = 3;  // one past the highest value
  EXPECT_FALSE(Champ("Jour").CheckValue(&R));
  EXPECT_EQ(Champ("Jour").StrContenuChamp(&R), "<Invalide, exception dans TInfoChamp.StrContenuChamp>");
  EXPECT_TRUE(Champ("Numero").CheckValue(&R));
}

TEST_F(InfoChamp, LeFiltreStandardMontreUnEnregistrementAvecSaFormeTexteEnEntier) {
  const auto LNoms = FInfos->NomsChamps(mfStd);
  auto Contient = [&](const std::string& ADebut) {
    for (const auto& N : LNoms)
      if (N.rfind(ADebut + " @", 0) == 0) return true;
    return false;
  };
  EXPECT_TRUE(Contient("Adresse.Ville"));
  EXPECT_FALSE(Contient("Adresse.Ville.Nom"));
  EXPECT_FALSE(Contient("Adresse"));
  EXPECT_TRUE(Contient("Adresse.Rue"));
  EXPECT_EQ(FInfos->NomsChamps(mfRaw).size(), FInfos->GetListeChamps().size());
  TypeArticle R;
  EXPECT_EQ(FInfos->ContenuInexistant(mfStd).size(), FInfos->StrContenuSimple(&R, mfStd).size());
}

TEST_F(InfoChamp, ComparateurSurUneListeDeChamps) {
  TComparateurChamps C;
  C.CreerDepuisChamps({"Numero", "!DateModification", "Libelle^"}, *FInfos);
  EXPECT_EQ(C.ToString(), "[Numero, !DateModification, Libelle]");
  TypeArticle X, Y;
  X.Numero = Y.Numero = 1;
  X.DateModification = 2;
  Y.DateModification = 1;
  EXPECT_LT(C.ComparerArticles(&X, &Y), 0);  // descending
  EXPECT_EQ(C.ComparerArticles(&X, &Y, 1), 0);
  Y.DateModification = 2;
  X.Libelle = "Élève";
  Y.Libelle = "eleve";
  EXPECT_EQ(C.ComparerArticles(&X, &Y), 0);
  Y.Numero = 2;
  EXPECT_EQ(C.CompareContenusGaranti_(&X, &Y), std::vector<const TInfoChamp*>{&Champ("Numero")});
}

TEST_F(InfoChamp, ErreursDeCreationDIndex) {
  struct Cas {
    const char* Champ;
    const char* Message;
  };
  const Cas KCas[] = {
      {"!Absent", "Erreur lors de la création de l'index : Champ \"Absent\" inexistant ou infos RTTI non renseignées ! : "},
      {"Adresse", "Erreur lors de la création de l'index : pas de comparateur pour le champ \"Adresse\""},
  };
  for (const Cas& K : KCas) {
    TComparateurChamps C;
    try {
      C.CreerDepuisChamps({"Numero", K.Champ}, *FInfos);
      ADD_FAILURE() << K.Champ;
    } catch (const EExceptionErreurCreationIndex& E) {
      EXPECT_STREQ(E.what(), K.Message);
    }
    EXPECT_EQ(C.NbChamps(), 0);
  }
  TComparateurChamps B;
  B.CreerDepuisInfosChamps({&Champ("Blob")});
  TypeArticle X, Y;
  Y.Blob = {1};
  EXPECT_LT(B.ComparerArticles(&X, &Y), 0);
  EXPECT_TRUE(ChampsEnCommun(B.GetChamps(), {&Champ("Numero"), &Champ("Blob")}));
  EXPECT_FALSE(ChampsEnCommun(B.GetChamps(), {&Champ("Numero")}));
}

TEST(InfoChampComparateurDonne, SeulsLesChampsDuTypeSansComparateurLeRecoivent) {
  auto LInfos = TInfosChamps::CreerInfosChamps<TypeFicheJetons>();
  const TRef<IComparateurNonType> LPremier = ComparateurDeFonction(&TBaseComparer::ComparerInteger);
  const TRef<IComparateurNonType> LSecond = ComparateurDeFonction(&TBaseComparer::ComparerCardinal);
  const TInfoChamp* LCode = LInfos->GetInfoChamp("Code");
  const TRef<IComparateurNonType> LComparateurCode = LCode->Comparateur();
  ASSERT_TRUE(LComparateurCode);
  const char* KJetons[] = {"Premier", "Autres[0]", "Autres[1]"};
  for (const char* N : KJetons) EXPECT_FALSE(LInfos->GetInfoChamp(N)->Comparateur()) << N;

  LInfos->DonnerComparateurAuxChampsSansComparateur(InfoType<TypeJeton>(), LPremier);
  LInfos->DonnerComparateurAuxChampsSansComparateur(InfoType<TypeJeton>(), LSecond);
  for (const char* N : KJetons) EXPECT_EQ(LInfos->GetInfoChamp(N)->Comparateur().Get(), LPremier.Get()) << N;
  EXPECT_EQ(LCode->Comparateur().Get(), LComparateurCode.Get());
  EXPECT_FALSE(LInfos->GetInfoChamp("Autres")->Comparateur());

  TComparateurChamps C;
  C.CreerDepuisChamps({"Autres[1]"}, *LInfos);
  TypeFicheJetons X, Y;
  X.Autres[1].Valeur = 2;
  Y.Autres[1].Valeur = 1;
  EXPECT_GT(C.ComparerArticles(&X, &Y), 0);
}

}  // namespace
}  // namespace qv
