// The option sets of the templates (validity, integers checked against Python), the banner
// models' references and the default header banner new templates take.
#include <random>
#include <sstream>

#include "base/tables/TablesEssai_test.h"
#include "core/base/Exceptions.h"
#include "core/base/OutilExterne_test.h"

namespace qv::essai_tables {
namespace {

TEST(OptionsMaquettes, AffichageMatiereValides) {
  using E = TypeEnsembleOptionsAffichageMatierePourReleveEtBulletin;
  struct TCas {
    const char* Nom;
    E Options;
    bool Valide;
  };
  const TCas KCas[] = {
      {"nothing", {}, false},
      {"the international label in addition only", {TOAM_AfficherLibelleInternationalEnPlus}, false},
      {"the code", {TOAM_UniquementCodeMatiere}, true},
      {"the code and the international label", {TOAM_UniquementCodeMatiere, TOAM_AfficherLibelleInternationalEnPlus}, true},
      {"two ways", {TOAM_UniquementCodeMatiere, TOAM_UniquementLibelleMatiere}, false},
      {"two ways and the international label",
       {TOAM_UniquementLibelleLongMatiere, TOAM_UniquementLibelleMatiere, TOAM_AfficherLibelleInternationalEnPlus}, false},
      {"the default", OptionsAffichageMatiereParDefaut(), true},
  };
  for (const TCas& K : KCas) EXPECT_EQ(OptionsAffichageMatiereValides(K.Options), K.Valide) << K.Nom;
}

TEST(OptionsMaquettes, CalculNoteFinaleValides) {
  using E = TypeEnsembleOptionCalculNoteFinaleBulletinMultiAnnee;
  const E LDefaut = OptionsCalculNoteFinaleParDefaut();
  struct TCas {
    const char* Nom;
    E Options;
    bool Valide;
  };
  const TCas KCas[] = {
      {"the default", LDefaut, true},
      {"the bonus alone", {TOCNFMA_NoteFinaleAvecBonus}, false},
      {"both levels added to the default",
       LDefaut + E{TOCNFMA_NiveauDeNotationALaPlaceDesNotes, TOCNFMA_NiveauDeNotationEnPlusDesNotes}, false},
      {"one level and the bonus", LDefaut + E{TOCNFMA_NiveauDeNotationEnPlusDesNotes, TOCNFMA_NoteFinaleAvecBonus}, true},
      {"both ways of computing",
       {TOCNFMA_NoteFinaleEstMoyenneDesMoyennesGeneralesAnnuelles, TOCNFMA_NoteFinaleEstMoyenneDesMoyennesAnnuellesDesModules},
       false},
      {"the modules' way", {TOCNFMA_NoteFinaleEstMoyenneDesMoyennesAnnuellesDesModules}, true},
  };
  for (const TCas& K : KCas) EXPECT_EQ(OptionsCalculNoteFinaleValides(K.Options), K.Valide) << K.Nom;
}

template <class E, E D>
std::string MembresDe(const TEnsemble<E, D>& AEnsemble) {
  std::string L;
  for (size_t I = 0; I < TEnsemble<E, D>::NbValeurs; ++I)
    if (AEnsemble.Contient(static_cast<E>(I))) L += std::to_string(I) + " ";
  return L + "\n";
}

// The defaults' integers and random 35-member sets, each computed by Python from its list of
// members.
TEST(OptionsMaquettes, EnEntierSelonPython) {
  const unsigned KGraine = 20261217;
  SCOPED_TRACE("seed " + std::to_string(KGraine));
  std::mt19937 LAlea(KGraine);
  std::string LEntree = MembresDe(OptionsAffichageMatiereParDefaut()) + MembresDe(OptionsCalculNoteFinaleParDefaut()) +
                        MembresDe(OptionsDetailsParBlocsParDefaut()) + MembresDe(OptionsEvaluationCompetencesParDefaut());
  std::vector<uint64_t> LAttendus = {EnsembleOptionsMaquetteEnEntier(OptionsAffichageMatiereParDefaut()),
                                     EnsembleOptionsMaquetteEnEntier(OptionsCalculNoteFinaleParDefaut()),
                                     EnsembleOptionsMaquetteEnEntier(OptionsDetailsParBlocsParDefaut()),
                                     EnsembleOptionsMaquetteEnEntier(OptionsEvaluationCompetencesParDefaut())};
  EXPECT_EQ(LAttendus, (std::vector<uint64_t>{4, 1, 154133, 13}));
  for (int I = 0; I < 40; ++I) {
    TypeEnsembleOptionServiceEtMoyennePourBulletin L;
    for (int M = 0; M < 35; ++M)
      if (LAlea() % 2) L.Inclure(static_cast<TypeOptionsServiceEtMoyennePourBulletin>(M));
    // Whatever the storage holds past the last member stays out of the integer.
    L.Octets().back() |= 0xF0;
    LEntree += MembresDe(L);
    const uint64_t LEntier = EnsembleOptionsMaquetteEnEntier(L);
    static_assert(std::is_same_v<decltype(LEntier), const uint64_t>);
    EXPECT_EQ(LEntier >> 35, 0u);
    LAttendus.push_back(LEntier);
  }
  const std::string LSortie = test::EnTexte(test::ExecuterOutil(
      "python3 -c 'import sys\nfor l in sys.stdin: print(sum(1 << int(m) for m in l.split()))'",
      TypeOctets(LEntree.begin(), LEntree.end())));
  std::istringstream LLecture(LSortie);
  std::vector<uint64_t> LPython;
  for (uint64_t V; LLecture >> V;) LPython.push_back(V);
  EXPECT_EQ(LPython, LAttendus);
}

// A base holding banner models of this product and of another one.
struct TModelesBanniere : ::testing::Test {
  TEnvironnementEssai E{{teModeleBanniere, teMaquetteBulletin, teMaquetteReleveDeCompetences}};
  TXiModeleBanniere& M = *E.Base().FModelesBanniere;
  uint32_t Modele(TypeOrigineCreationModeleBanniere AOrigine, const std::string& ALibelle,
                  TypeCategorieModeleBanniere ACategorie = TCMB_Libre, uint32_t AProduits = TXiModeleBanniere::KProduitsQV) {
    return M.Ajouter({0, AOrigine, 0, ALibelle, AProduits, ACategorie, {}});
  }
};

TEST_F(TModelesBanniere, ReferencesParOrigineOuLibelle) {
  const uint32_t LAutreProduit = Modele(OCMB_Entete, "Logo école", TCMB_EnteteFige, 1);
  const uint32_t LPied = Modele(OCMB_PiedDePage, "Pied de page");
  const uint32_t LEntete = Modele(OCMB_Entete, "Logo école", TCMB_EnteteFige);
  const uint32_t LSecondEntete = Modele(OCMB_Entete, "Bandeau");
  struct TCas {
    const char* Nom;
    std::string Reference;
    uint32_t Modele;
    bool EnteteFige;
  };
  const TCas KCas[] = {
      {"origin 1, whatever the label", "x|1|Pied de page", LEntete, true},
      {"origin 2", "x|2|", LPied, false},
      {"origin 0 falls back on the label", "x|0|Pied de page", LPied, false},
      {"an origin that is no number", "x|entête|Pied de page", LPied, false},
      {"an origin without model", "x|3|Bandeau", LSecondEntete, false},
      {"broken bars for spaces", "x|0|Pied\u00A6de\u00A6page", LPied, false},
      {"an empty first part", "|0|Logo école", LEntete, true},
      {"a blank label", "x|0| \t", 0, false},
      {"an unknown label", "x|0|Inconnu", 0, false},
      {"two parts", "x|1", 0, false},
      {"four parts", "x|1|Bandeau|", 0, false},
      {"hexadecimal origin", "x|$2|", LPied, false},
  };
  for (const TCas& K : KCas) {
    SCOPED_TRACE(K.Nom);
    bool LEnteteFige = !K.EnteteFige;
    EXPECT_EQ(M.ModeleDeReference(K.Reference, LEnteteFige), K.Modele);
    EXPECT_EQ(LEnteteFige, K.EnteteFige);
  }
  EXPECT_NE(LAutreProduit, LEntete);
  EXPECT_EQ(M.ModeleDeLibelle("Logo école"), LEntete) << "another product's model is never found";
  EXPECT_EQ(M.ModelesDOrigine(OCMB_Entete), (std::vector<uint32_t>{LEntete, LSecondEntete}));
  EXPECT_EQ(M.ModeleEnteteParDefaut(), LEntete);
}

TEST_F(TModelesBanniere, OrigineHorsLimites) {
  for (const char* LReference : {"x|7|Bandeau", "x|-1|", "x|260|"}) {
    SCOPED_TRACE(LReference);
    bool LEnteteFige = false;
    try {
      M.ModeleDeReference(LReference, LEnteteFige);
      ADD_FAILURE() << "no exception";
    } catch (const ERangeError& X) {
      EXPECT_STREQ(X.what(), "Valeur hors limites");
    }
  }
  bool LEnteteFige = true;
  EXPECT_EQ(M.ModeleDeReference("x|256|", LEnteteFige), 0u) << "low byte 0: no origin";
  EXPECT_FALSE(LEnteteFige);
}

TEST_F(TModelesBanniere, LesNouvellesMaquettesPrennentLEnteteParDefaut) {
  Modele(OCMB_Entete, "Autre produit", TCMB_Libre, 1);
  Modele(OCMB_PiedDePage, "Pied");
  TypeMaquetteBulletin L;
  E.Base().FMaquettesBulletin->InitialiserArticle(L);
  EXPECT_EQ(L.NumeroModeleBanniereEntete, 0u) << "no header model of this product";
  const uint32_t LEntete = Modele(OCMB_Entete, "Logo");
  E.Base().FMaquettesBulletin->InitialiserArticle(L);
  EXPECT_EQ(L.NumeroModeleBanniereEntete, LEntete);
  EXPECT_EQ(L.NumeroModeleBannierePied, 0u);
  TypeMaquetteReleveDeCompetences LReleve;
  E.Base().FMaquettesReleveDeCompetences->InitialiserArticle(LReleve);
  EXPECT_EQ(LReleve.NumeroModeleBanniereEntete, LEntete);
}

}  // namespace
}  // namespace qv::essai_tables
