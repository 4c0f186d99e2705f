#include "base/serveur/UtilitaireQV_EditionEtudiant.h"

#include <gtest/gtest.h>

#include "base/serveur/UtilitairesEssai_test.h"

namespace qv {
namespace {
using namespace essai_utilitaires;

TDateTime Date(int AAnnee, int AMois, int AJour) { return EncoderDate(AAnnee, AMois, AJour); }

// Student 7 in class FClasse from September to December; a course of the class in week 2
// (September), one in week 20 (January), one in week 30 (March) that is not placed; the
// engine says every course it is asked about is blocked by FGenant.
struct EditionEtudiant : ::testing::Test, TBaseUtilitairesEssai {
  static constexpr uint32_t KEtudiant = 7;
  TRef<TMoteurEssai> FMoteur = InstallerMoteur();
  uint32_t FClasse = Ressource(Classe), FTD = Ressource(TD), FGroupe = Ressource(Groupe), FProf = Ressource(Professeur),
           FSalle = Ressource(Salle);
  uint32_t FSeptembre = Cours(TypeDomaine::De({2}), 4), FJanvier = Cours(TypeDomaine::De({20}), 6),
           FNonPlace = Cours(TypeDomaine::De({30}), 8, 2, TypeParenteCours::CoursSimple, TypeEtatCours::APoser);
  uint32_t FGenant = Cours(TypeDomaine::De({2, 20}), 4);
  uint32_t FMembre = Membre(KEtudiant, FClasse, {{Date(2025, 9, 1), Date(2025, 12, 31)}});
  std::vector<uint32_t> FCoursDemandes;

  EditionEtudiant() {
    for (uint32_t C : {FSeptembre, FJanvier, FNonPlace}) Relation(FClasse, C, B.Table<TXiCours>()->DomaineEffectif(C));
    FMoteur->FGenants = [this](uint32_t ACours, const TypeDomaine& ADomaine, int32_t) {
      FCoursDemandes.push_back(ACours);
      return std::vector<TypeCardinalDomaine>{{FGenant, ADomaine}};
    };
  }
  TIntervalDatetimeDynArray Dates(uint32_t ARessource) {
    const uint32_t N = B.Table<TXiRelationRessourceEleve>()->ChercherRelation(KEtudiant, ARessource);
    return N ? B.Table<TXiRelationRessourceEleve>()->ArticleExistant(N).Dates : TIntervalDatetimeDynArray{};
  }
  // What the trials must leave as it was: the idents of every table, and the memberships.
  struct TypeEtat {
    std::string Empreinte;
    std::vector<TypeRelationRessourceEleve> Membres;
    bool operator==(const TypeEtat&) const = default;
  };
  TypeEtat Etat() {
    TypeEtat L{Empreinte(), {}};
    for (uint32_t N : *B.Table<TXiRelationRessourceEleve>()) L.Membres.push_back(B.Table<TXiRelationRessourceEleve>()->ArticleExistant(N));
    return L;
  }
  bool Ajouter(uint32_t ARessource, TIntervalDatetimeDynArray AIntervalles, bool AArreter, std::vector<uint32_t>& AListe) {
    return TUtilitaireEditionEtudiant::OnPeutAjouterLEtudiantALaPromoAuxDates(B, KEtudiant, ARessource, AIntervalles, AArreter, AListe);
  }
};

TEST_F(EditionEtudiant, DestinationQuiNEstPasUnePromotion) {
  const TypeEtat LAvant = Etat();
  for (uint32_t R : {FGroupe, FProf, FSalle, uint32_t{999}}) {
    std::vector<uint32_t> LListe{1, 2};
    EXPECT_TRUE(Ajouter(R, {{Date(2026, 1, 1), Date(2026, 6, 30)}}, false, LListe)) << R;
    EXPECT_TRUE(LListe.empty());
  }
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_EQ(FMoteur->FAppelsGenants, 0);
  EXPECT_TRUE(FMoteur->FLiensActualises.empty());
  EXPECT_EQ(B.TransactionBase()->GetTransactionCourante(), nullptr);
}

TEST_F(EditionEtudiant, AppartenanceFusionneePendantLEssaiSeulement) {
  const TypeEtat LAvant = Etat();
  std::vector<uint32_t> LListe;
  // January to June joins September to December: both placed courses are checked, the
  // course not placed is not.
  EXPECT_FALSE(Ajouter(FClasse, {{Date(2026, 1, 1), Date(2026, 6, 30)}}, false, LListe));
  EXPECT_EQ(FCoursDemandes, (std::vector<uint32_t>{FSeptembre, FJanvier}));
  EXPECT_EQ(LListe, (std::vector<uint32_t>{FSeptembre, FJanvier, FGenant}));
  // The stored membership still ends in December; the links followed the trial and its end.
  EXPECT_EQ(Dates(FClasse), (TIntervalDatetimeDynArray{{Date(2025, 9, 1), Date(2025, 12, 31)}}));
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_EQ(FMoteur->FLiensActualises, (std::vector<uint32_t>{FClasse, FClasse}));
  EXPECT_EQ(B.TransactionBase()->GetTransactionCourante(), nullptr);

  // Stopping at the first clash: one course and its blocker.
  FCoursDemandes.clear();
  EXPECT_FALSE(Ajouter(FClasse, {{Date(2026, 1, 1), Date(2026, 6, 30)}}, true, LListe));
  EXPECT_EQ(LListe, (std::vector<uint32_t>{FSeptembre, FGenant}));
  EXPECT_EQ(FCoursDemandes, (std::vector<uint32_t>{FSeptembre}));

  // A new membership of the TD group only in weeks without its courses: nothing to check.
  FCoursDemandes.clear();
  Relation(FTD, FJanvier, TypeDomaine::De({20}));
  EXPECT_TRUE(Ajouter(FTD, {{Date(2025, 9, 1), Date(2025, 10, 31)}}, false, LListe));
  EXPECT_TRUE(LListe.empty());
  EXPECT_TRUE(FCoursDemandes.empty());
  EXPECT_TRUE(Dates(FTD).empty());
  EXPECT_EQ(Etat().Membres, LAvant.Membres);
}

TEST_F(EditionEtudiant, UneExceptionDuMoteurLaisseLaBaseCommeAvant) {
  const TypeEtat LAvant = Etat();
  FMoteur->FGenants = [this](uint32_t ACours, const TypeDomaine& ADomaine, int32_t) -> std::vector<TypeCardinalDomaine> {
    if (ACours == FJanvier) throw Exception("évaluation impossible");
    return {{FGenant, ADomaine}};
  };
  std::vector<uint32_t> LListe;
  EXPECT_THROW(Ajouter(FClasse, {{Date(2026, 1, 1), Date(2026, 6, 30)}}, false, LListe), Exception);
  // What was found before the failure is handed back; the trial is cancelled and the links
  // recomputed after it.
  EXPECT_EQ(LListe, (std::vector<uint32_t>{FSeptembre, FGenant}));
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_EQ(FMoteur->FLiensActualises, (std::vector<uint32_t>{FClasse, FClasse}));
  EXPECT_EQ(B.TransactionBase()->GetTransactionCourante(), nullptr);
  // The same through a transfer: the nested trial and the outer one are both cancelled.
  EXPECT_THROW(TUtilitaireEditionEtudiant::OnPeutAjouterOuTransfererLEtudiantALaPromo(
                   B, KEtudiant, FTD, FClasse, Date(2026, 1, 5), 0, GME_DateEntree, false, LListe),
               Exception);
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_EQ(B.TransactionBase()->GetTransactionCourante(), nullptr);
}

TEST_F(EditionEtudiant, TransfertSansToucherAuxRelations) {
  // The student was in the TD group from January and in the class from September.
  Membre(KEtudiant, FTD, {{Date(2026, 1, 5), Date(2026, 3, 31)}});
  const TypeEtat LAvant = Etat();
  TIntervalDatetimeDynArray LDatesClassePendantLEssai;
  bool LTDPendantLEssai = true;
  FMoteur->FGenants = [&](uint32_t, const TypeDomaine&, int32_t) {
    LDatesClassePendantLEssai = Dates(FClasse);
    LTDPendantLEssai = !Dates(FTD).empty();
    return std::vector<TypeCardinalDomaine>{};
  };
  std::vector<uint32_t> LListe;
  // From the TD group to the class, dates unchanged: the class gets the TD's intervals
  // alone (its own September membership is not merged in), and the TD loses the student.
  EXPECT_TRUE(TUtilitaireEditionEtudiant::OnPeutAjouterOuTransfererLEtudiantALaPromo(B, KEtudiant, FTD, FClasse, 0, 0,
                                                                                    GME_TransfertSeul, false, LListe));
  EXPECT_TRUE(LListe.empty());
  EXPECT_EQ(LDatesClassePendantLEssai, (TIntervalDatetimeDynArray{{Date(2026, 1, 5), Date(2026, 3, 31)}}));
  EXPECT_FALSE(LTDPendantLEssai);
  // Afterwards both memberships are as they were, and the links of both were recomputed.
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_EQ(FMoteur->FLiensActualises, (std::vector<uint32_t>{FTD, FClasse, FClasse, FTD}));
}

TEST(ModifierDatesIntervallesDate, DatesDEntreeEtDeSortie) {
  const TDateTime LFin = TXiRelationRessourceEleve_Base::DateFinIllimitee();
  const TIntervalDatetimeDynArray LDeux = {{Date(2025, 9, 1), Date(2025, 12, 31)}, {Date(2026, 2, 1), Date(2026, 6, 30)}};
  struct TypeCas {
    const char* Nom;
    TypeGenreModificationEtudiant Genre;
    TDateTime Entree, Sortie;
    TIntervalDatetimeDynArray Attendu;
  };
  const std::vector<TypeCas> LCas = {
      {"transfert seul", GME_TransfertSeul, Date(2026, 1, 10), Date(2026, 1, 20), LDeux},
      {"entree dans un intervalle", GME_DateEntree, Date(2025, 10, 1), 0, LDeux},
      {"entree avant tout", GME_DateEntree, Date(2025, 8, 15), 0,
       {{Date(2025, 8, 15), Date(2025, 12, 31)}, {Date(2026, 2, 1), Date(2026, 6, 30)}}},
      // Between the two: the second starts earlier.
      {"entree entre deux", GME_DateEntree, Date(2026, 1, 10), 0,
       {{Date(2025, 9, 1), Date(2025, 12, 31)}, {Date(2026, 1, 10), Date(2026, 6, 30)}}},
      {"entree apres tout", GME_DateEntree, Date(2026, 7, 15), 0,
       {{Date(2025, 9, 1), Date(2025, 12, 31)}, {Date(2026, 2, 1), Date(2026, 6, 30)}, {Date(2026, 7, 15), LFin}}},
      // The day after the last one: the open interval joins it.
      {"entree le lendemain", GME_DateEntree, Date(2026, 7, 1), 0,
       {{Date(2025, 9, 1), Date(2025, 12, 31)}, {Date(2026, 2, 1), LFin}}},
      {"sortie au 15 janvier", GME_DateSortie, Date(2025, 9, 1), Date(2026, 1, 15),
       {{Date(2025, 9, 1), Date(2026, 1, 15)}, {Date(2026, 2, 1), Date(2026, 6, 30)}}},
      {"sortie au 15 mars", GME_DateSortie, Date(2025, 9, 1), Date(2026, 3, 15), {{Date(2025, 9, 1), Date(2026, 3, 15)}}},
      {"valeur inconnue", static_cast<TypeGenreModificationEtudiant>(9), Date(2025, 8, 15), 0, LDeux},
  };
  for (const TypeCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TIntervalDatetimeDynArray L = LDeux;
    TUtilitaireEditionEtudiant::ModifierDatesIntervallesDate(L, C.Entree, C.Sortie, C.Genre);
    EXPECT_EQ(L, C.Attendu);
  }
  // An entry date into an empty membership opens it to the end of the year.
  TIntervalDatetimeDynArray LVide;
  TUtilitaireEditionEtudiant::ModifierDatesIntervallesDate(LVide, Date(2026, 1, 5), 0, GME_DateEntree);
  EXPECT_EQ(LVide, (TIntervalDatetimeDynArray{{Date(2026, 1, 5), LFin}}));
}

}  // namespace
}  // namespace qv
