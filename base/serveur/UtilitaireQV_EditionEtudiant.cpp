#include "base/serveur/UtilitaireQV_EditionEtudiant.h"

#include "base/planning/BaseXiQV.h"
#include "base/requetes/RequetesEnAttente.h"
#include "base/serveur/EssaiTransaction.h"
#include "base/serveur/MoteurPlacementBaseQV.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_RelationRessourceEleve.h"
#include "base/tables/TableQV_Ressource.h"
#include "core/base/EnsembleTrie.h"

namespace qv {

namespace {

bool EstPromotion(TypeGenreRessource AGenre) { return AGenre == Classe || AGenre == TD || AGenre == Option; }

void SupprimerRelation(TXiRelationRessourceEleve& ARelations, uint32_t ANumero) {
  if (ANumero == 0) return;
  const uint32_t LNumeros[] = {ANumero};
  ARelations.Supprimer(LNumeros);
}

}  // namespace

bool TUtilitaireEditionEtudiant::OnPeutAjouterLEtudiantALaPromoAuxDates(TBaseXiQV& ABaseXi, uint32_t ANumeroEtudiant,
                                                                       uint32_t ANumeroRessourceDest,
                                                                       std::span<const TypeIntervalDateTime> AIntervallesDeDate,
                                                                       bool AArreterPremierCoursAvecProbleme,
                                                                       std::vector<uint32_t>& AListeCours) {
  AListeCours.clear();
  const TypeGenreRessource LGenre = ABaseXi.Table<TXiRessource>()->GenreRessource(ANumeroRessourceDest);
  if (!EstPromotion(LGenre)) return true;

  const TRef<IMoteurPlacementBase> LMoteur = MoteurPlacement(ABaseXi);
  TypeEnsemble<uint32_t> LCoursEnConflit;
  bool LResultat = true;
  // Whatever the way out: the list, the cancellation, then the links of the restored base.
  struct TRemplirListe {
    TypeEnsemble<uint32_t>& Ensemble;
    std::vector<uint32_t>& Liste;
    ~TRemplirListe() { Liste = Ensemble.Items(); }
  } LRemplir{LCoursEnConflit, AListeCours};
  TEssaiTransaction LEssai(ABaseXi, [&] { LMoteur->ActualiserLiensPourLaRessource(ANumeroRessourceDest); });

  TXiRelationRessourceEleve& LRelations = *ABaseXi.Table<TXiRelationRessourceEleve>();
  if (const uint32_t N = LRelations.ChercherRelation(ANumeroEtudiant, ANumeroRessourceDest)) {
    TypeRelationRessourceEleve L = LRelations.ArticleExistant(N);
    L.Dates.insert(L.Dates.end(), AIntervallesDeDate.begin(), AIntervallesDeDate.end());
    L.Dates = FusionnerIntervalles(L.Dates);
    LRelations.Modifier(N, L);
  } else {
    TypeRelationRessourceEleve L{0, LGenre, ANumeroRessourceDest, ANumeroEtudiant, {AIntervallesDeDate.begin(), AIntervallesDeDate.end()}};
    LRelations.AjouterArticleAvecNouvelIdent(&L);
  }
  LMoteur->ActualiserLiensPourLaRessource(ANumeroRessourceDest);

  const TXiCours& LTableCours = *ABaseXi.Table<TXiCours>();
  const std::vector<uint32_t> LCours = ABaseXi.Requete<TRequetesCours>()->CoursDeLaRessourceSurDomaine(
      ANumeroRessourceDest, ABaseXi.FParametresTemps->DomaineAnnee(),
      TypeEnsembleEtatCours{TypeEtatCours::Impose, TypeEtatCours::TjsPose, TypeEtatCours::Pose},
      TEnsembleDe<TypeParenteCours>{TypeParenteCours::CoursFils, TypeParenteCours::CoursSimple});
  const TRequetesElevesCours& LElevesCours = *ABaseXi.Requete<TRequetesElevesCours>();
  for (uint32_t C : LCours) {
    const TypeCours* LCoursLu = LTableCours.ArticleDeNumero(C, mlNil);
    if (!LCoursLu) continue;
    if (LElevesCours.DomaineDeLEleveDansLeCours(ANumeroEtudiant, ANumeroRessourceDest, C).EstVide()) continue;
    const std::vector<TypeCardinalDomaine> LGenants = LMoteur->GetGenantsDirects(
        C, LCoursLu->DomaineCours, LCoursLu->Place, TypeDomaine(), TypeOptionsEvaluation{oePourPlacementManuel, oeProtegerFilsVerrouilles});
    if (LGenants.empty()) continue;
    LResultat = false;
    LCoursEnConflit.Add(C);
    if (AArreterPremierCoursAvecProbleme) {
      LCoursEnConflit.Add(LGenants.front().Numero);
      break;
    }
    for (const TypeCardinalDomaine& G : LGenants) LCoursEnConflit.Add(G.Numero);
  }
  LEssai.Annuler();
  return LResultat;
}

void TUtilitaireEditionEtudiant::ModifierDatesIntervallesDate(TIntervalDatetimeDynArray& AIntervallesDates, TDateTime ADateEntree,
                                                              TDateTime ADateSortie,
                                                              TypeGenreModificationEtudiant AGenreModification) {
  TIntervalDatetimeDynArray L;
  switch (AGenreModification) {
    case GME_DateEntree: {
      if (IntervallesContiennent(AIntervallesDates, ADateEntree)) return;
      bool LDeplace = false;
      for (TypeIntervalDateTime I : AIntervallesDates) {
        if (I.DateDebut > ADateEntree && !LDeplace) {
          I.DateDebut = ADateEntree;
          LDeplace = true;
        }
        L.push_back(I);
      }
      if (!LDeplace) L.push_back({ADateEntree, TXiRelationRessourceEleve_Base::DateFinIllimitee()});
      break;
    }
    case GME_DateSortie:
      for (TypeIntervalDateTime I : AIntervallesDates) {
        if (I.DateDebut == ADateEntree)
          L.push_back({ADateEntree, ADateSortie});
        else if (I.DateDebut < ADateEntree || I.DateDebut > ADateSortie)
          L.push_back(I);
      }
      break;
    default: return;  // a transfer alone, or a value outside the enumeration
  }
  AIntervallesDates = FusionnerIntervalles(L);
}

bool TUtilitaireEditionEtudiant::OnPeutAjouterOuTransfererLEtudiantALaPromo(
    TBaseXiQV& ABaseXi, uint32_t ANumeroEtudiant, uint32_t ANumeroRessourceOrigine, uint32_t ANumeroRessourceDest,
    TDateTime ADateEntree, TDateTime ADateSortie, TypeGenreModificationEtudiant AGenreModification,
    bool AArreterPremierCoursAvecProbleme, std::vector<uint32_t>& AListeCours) {
  AListeCours.clear();
  const TRef<IMoteurPlacementBase> LMoteur = MoteurPlacement(ABaseXi);
  TEssaiTransaction LEssai(ABaseXi, [&] { LMoteur->ActualiserLiensPourLaRessource(ANumeroRessourceOrigine); });

  TXiRelationRessourceEleve& LRelations = *ABaseXi.Table<TXiRelationRessourceEleve>();
  const uint32_t LOrigine = LRelations.ChercherRelation(ANumeroEtudiant, ANumeroRessourceOrigine);
  TIntervalDatetimeDynArray LIntervalles;
  if (LOrigine != 0) LIntervalles = LRelations.ArticleExistant(LOrigine).Dates;
  ModifierDatesIntervallesDate(LIntervalles, ADateEntree, ADateSortie, AGenreModification);
  SupprimerRelation(LRelations, LOrigine);
  SupprimerRelation(LRelations, LRelations.ChercherRelation(ANumeroEtudiant, ANumeroRessourceDest));
  LMoteur->ActualiserLiensPourLaRessource(ANumeroRessourceOrigine);

  const bool LResultat = OnPeutAjouterLEtudiantALaPromoAuxDates(ABaseXi, ANumeroEtudiant, ANumeroRessourceDest, LIntervalles,
                                                                AArreterPremierCoursAvecProbleme, AListeCours);
  LEssai.Annuler();
  return LResultat;
}

}  // namespace qv
