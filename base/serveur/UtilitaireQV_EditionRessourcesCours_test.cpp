#include "base/serveur/UtilitaireQV_EditionRessourcesCours.h"

#include <gtest/gtest.h>

#include "base/serveur/UtilitairesEssai_test.h"

namespace qv {
namespace {
using namespace essai_utilitaires;

TypeElementDiagnosticCours Element(TypeSymptome ASymptome, uint32_t ARessource, TypeDomaine ADomaine) {
  TypeElementDiagnosticCours L;
  L.Symptome = ASymptome;
  L.NumeroRessource = ARessource;
  L.SymptomeCours = ARessource == 0;
  L.Domaine = ADomaine;
  return L;
}

constexpr uint32_t Masque(std::initializer_list<TypeSymptome> ASymptomes) {
  uint32_t L = 0;
  for (TypeSymptome S : ASymptomes) L |= uint32_t{1} << S;
  return L;
}

// A course placed on weeks 1 to 6 with subject 3; with subject 9 the engine reports the
// teacher taken in week 3, a daily subject limit in week 4, a weekly subject limit of the
// course itself in week 5 and an unavailability in week 6.
struct MatiereDansCours : ::testing::Test, TBaseUtilitairesEssai {
  TRef<TMoteurEssai> FMoteur = InstallerMoteur();
  uint32_t FCours = Cours(TypeDomaine::De({1, 2, 3, 4, 5, 6}));
  std::vector<TypeDomaine> FDomainesDiagnostiques;
  MatiereDansCours() {
    TypeCours L = B.Table<TXiCours>()->ArticleExistant(FCours);
    L.NumeroMatiere = 3;
    B.Table<TXiCours>()->Modifier(FCours, L);
    FMoteur->FDiagnostic = [this](uint32_t ACours, const TypeDomaine& ADomaine) {
      FDomainesDiagnostiques.push_back(ADomaine);
      if (B.Table<TXiCours>()->ArticleExistant(ACours).NumeroMatiere != 9) return std::vector<TypeElementDiagnosticCours>{};
      return std::vector<TypeElementDiagnosticCours>{
          Element(_DOccupe, 5, TypeDomaine::De({3})), Element(_DMaxHeureJourMatiere, 5, TypeDomaine::De({4})),
          Element(_DMaxHeureHebdoMatiere, 0, TypeDomaine::De({5})), Element(_DIndispoRessource, 5, TypeDomaine::De({6}))};
    };
  }
  TypeDomaine Libre(uint32_t ACours, TypeDomaine ARecherche, uint32_t AAcceptes) {
    return TUtilitaireQVEditionRessourcesCours::DomaineLibertePourMatiereDansCours(B, 9, ACours, ARecherche, {AAcceptes});
  }
};

TEST_F(MatiereDansCours, SymptomesInviolablesEtSymptomesDeMatiere) {
  const std::string LAvant = Empreinte();
  const TypeDomaine LRecherche = TypeDomaine::De({1, 2, 3, 4, 5, 6, 7});
  // Taken (inviolable) and the subject limit of a resource go; the course's own symptom and
  // the unavailability stay.
  EXPECT_EQ(Libre(FCours, LRecherche, 0), TypeDomaine::De({1, 2, 5, 6, 7}));
  EXPECT_EQ(Libre(FCours, LRecherche, Masque({_DMaxHeureJourMatiere})), TypeDomaine::De({1, 2, 4, 5, 6, 7}));
  EXPECT_EQ(Libre(FCours, LRecherche, Masque({_DOccupe, _DMaxHeureJourMatiere})), TypeDomaine::De({1, 2, 4, 5, 6, 7}));
  // The course is diagnosed over the search domain within its weeks; it keeps its subject.
  EXPECT_EQ(FDomainesDiagnostiques.front(), TypeDomaine::De({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(B.Table<TXiCours>()->ArticleExistant(FCours).NumeroMatiere, 3u);
  EXPECT_EQ(Empreinte(), LAvant);
  EXPECT_EQ(B.TransactionBase()->GetTransactionCourante(), nullptr);
}

TEST_F(MatiereDansCours, CoursPereNonPlaceOuAbsent) {
  const TypeDomaine LRecherche = TypeDomaine::De({1, 2, 3});
  EXPECT_TRUE(Libre(Cours(TypeDomaine::De({1, 2}), 0, 2, TypeParenteCours::CoursPere), LRecherche, 0).EstVide());
  EXPECT_EQ(Libre(Cours(TypeDomaine::De({1, 2}), 0, 2, TypeParenteCours::CoursSimple, TypeEtatCours::APoser), LRecherche, 0),
            LRecherche);
  EXPECT_EQ(Libre(999, LRecherche, 0), LRecherche);
  EXPECT_TRUE(Libre(FCours, TypeDomaine(), 0).EstVide());
  EXPECT_TRUE(FDomainesDiagnostiques.empty());
}

TEST_F(MatiereDansCours, LeMoteurQuiEchoueLaisseLaMatiere) {
  FMoteur->FDiagnostic = [](uint32_t, const TypeDomaine&) -> std::vector<TypeElementDiagnosticCours> {
    throw Exception("évaluation impossible");
  };
  EXPECT_THROW(Libre(FCours, TypeDomaine::De({1, 2}), 0), Exception);
  EXPECT_EQ(B.Table<TXiCours>()->ArticleExistant(FCours).NumeroMatiere, 3u);
  EXPECT_EQ(B.TransactionBase()->GetTransactionCourante(), nullptr);
}

}  // namespace
}  // namespace qv
