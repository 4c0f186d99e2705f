#include "base/requetes/RequetesEnAttente.h"

#include "base/parametres/ParametresTemps.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_Partition.h"
#include "base/tables/TableQV_RelationCours.h"
#include "base/tables/TableQV_RelationCoutProfesseur.h"
#include "base/tables/TableQV_RelationRessourceEleve.h"
#include "base/tables/TableQV_RelationRessourcePartition.h"
#include "base/tables/TableQV_Ressource.h"
#include "core/base/EnsembleTrie.h"

namespace qv {

std::vector<uint32_t> TRequetesCours::CoursDeLaRessourceSurDomaine(uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                                                   TypeEnsembleEtatCours AEtats,
                                                                   TEnsembleDe<TypeParenteCours> AParentes) const {
  const TXiCours& LCours = *Entree<TXiCours>();
  const TXiRelationCours& LRelations = *Entree<TXiRelationCours>();
  TypeEnsemble<uint32_t> L;
  for (uint32_t R : LRelations.RelationsDeLaRessource(ANumeroRessource)) {
    const TypeRelationCours& LRelation = LRelations.ArticleExistant(R);
    const TypeCours* C = LCours.ArticleDeNumero(LRelation.NumeroCours, mlNil);
    if (!C || !AEtats.Contient(C->Etat) || !AParentes.Contient(C->ParenteCours)) continue;
    const TypeDomaine LSemaines = TXiCours::EtatEstPlace(C->Etat) ? C->DomaineCours : C->DomainePotentiel;
    if (!(LRelation.DomaineRelation * LSemaines * ADomaine).EstVide()) L.Add(LRelation.NumeroCours);
  }
  return L.Items();
}

std::vector<uint32_t> TRequetesCours::RessourcesDuCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                  TypeListeGenreRessource AGenres) const {
  const TXiRessource& LRessources = *Entree<TXiRessource>();
  const TXiRelationCours& LRelations = *Entree<TXiRelationCours>();
  TypeEnsemble<uint32_t> L;
  for (uint32_t R : LRelations.RelationsDuCours(ANumeroCours)) {
    const TypeRelationCours& LRelation = LRelations.ArticleExistant(R);
    const TypeRessource* LRessource = LRessources.ArticleDeNumero(LRelation.NumeroRessource, mlNil);
    if (LRessource && AGenres.Contient(LRessource->Genre) && !(LRelation.DomaineRelation * ADomaine).EstVide())
      L.Add(LRelation.NumeroRessource);
  }
  return L.Items();
}

TypeDomaine TRequetesElevesCours::DomaineDeLEleveDansLeCours(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                                             uint32_t ANumeroCours) const {
  const TXiCours& LCours = *Entree<TXiCours>();
  const TXiRelationRessourceEleve& LMembres = *Entree<TXiRelationRessourceEleve>();
  if (!LCours.ArticleDeNumero(ANumeroCours, mlNil)) return {};
  const TypeRelationRessourceEleve* LMembre = LMembres.ArticleDeNumero(LMembres.ChercherRelation(ANumeroEleve, ANumeroRessource), mlNil);
  if (!LMembre) return {};
  return LCours.DomaineEffectif(ANumeroCours) *
         Entree<TXiRelationCours>()->DomaineRelationRessourceCours(ANumeroCours, ANumeroRessource) *
         Entree<TParametresTemps>()->IntervallesDeDatesEnDomaine(LMembre->Dates);
}

uint32_t TRequetesProfesseurs::CoutHoraireDuProfesseur(uint32_t ANumeroProfesseur, uint32_t ANumeroPromotion) const {
  const TXiRessource& LRessources = *Entree<TXiRessource>();
  const TypeRessource* LProfesseur = LRessources.ArticleDeNumero(ANumeroProfesseur, mlNil);
  if (!LProfesseur) return 0;
  const TXiRelationCoutProfesseur& LCouts = *Entree<TXiRelationCoutProfesseur>();
  if (const uint32_t R = LCouts.NumeroParProfesseurPromotion(ANumeroProfesseur, ANumeroPromotion))
    return LCouts.ChampDe(R, &TypeRelationCoutProfesseur::NumeroCout);
  return LProfesseur->NumeroCoutHoraire;
}

TypeEnsemble<uint32_t> TRequetesClasses::EnsembleTDEtOptionsDeClasse(uint32_t AClasse) const {
  const TXiRessource& LRessources = *Entree<TXiRessource>();
  TypeEnsemble<uint32_t> L;
  if (!LRessources.Existe(AClasse) || LRessources.GenreRessource(AClasse) != qv::Classe) return L;
  const TXiRelationRessourcePartition& LRelations = *Entree<TXiRelationRessourcePartition>();
  for (uint32_t P : Entree<TXiPartition>()->ListeParClasse(AClasse))
    for (uint32_t R : LRelations.RessourcesDeLaPartition(P)) {
      const TypeRessource* LRessource = LRessources.ArticleDeNumero(R, mlNil);
      if (LRessource && (LRessource->Genre == TD || LRessource->Genre == Option)) L.Add(R);
    }
  return L;
}

TypeEnsemble<uint32_t> TRequetesClasses::EnsembleTDDeClasse(uint32_t AClasse) const {
  const TXiRessource& LRessources = *Entree<TXiRessource>();
  TypeEnsemble<uint32_t> L;
  for (uint32_t R : EnsembleTDEtOptionsDeClasse(AClasse))
    if (LRessources.GenreRessource(R) == TD) L.Add(R);
  return L;
}

uint32_t TRequetesClasses::ClasseDeTDOuOption(uint32_t ARessource) const {
  return Entree<TXiPartition>()->ClasseDeLaPartition(Entree<TXiRelationRessourcePartition>()->PartitionDeLaRessource(ARessource));
}

uint32_t TRequetesRessources::NumeroRessourcePrincipale(uint32_t ARessource) const {
  const TypeRessource* L = Entree<TXiRessource>()->ArticleDeNumero(ARessource, mlNil);
  if (!L) return 0;
  if (L->Genre == TD || L->Genre == Option) return Entree<TRequetesClasses>()->ClasseDeTDOuOption(ARessource);
  return ARessource;
}

std::vector<uint32_t> TRequetesRessources::ListeRessourcesComposantes(uint32_t ARessource) const {
  return Entree<TRequetesClasses>()->EnsembleTDEtOptionsDeClasse(ARessource).Items();
}

namespace {
// The dates of a membership; none stored means the whole year.
TIntervalDatetimeDynArray DatesDuMembre(const TypeRelationRessourceEleve& AMembre) {
  if (!AMembre.Dates.empty()) return AMembre.Dates;
  return {{TXiRelationRessourceEleve::DateDebutIllimitee(), TXiRelationRessourceEleve::DateFinIllimitee()}};
}
}  // namespace

TypeEnsemble<uint32_t> TRequetesEleves::ElevesDeLaRessource(uint32_t ARessource, TIntervalles AIntervalles) const {
  const TXiRelationRessourceEleve& LMembres = *Entree<TXiRelationRessourceEleve>();
  TypeEnsemble<uint32_t> L;
  for (uint32_t R : LMembres.RelationsDeLaRessource(ARessource)) {
    const TypeRelationRessourceEleve& LMembre = LMembres.ArticleExistant(R);
    if (IntervallesSeChevauchent(DatesDuMembre(LMembre), AIntervalles)) L.Add(LMembre.NumeroEleve);
  }
  return L;
}

bool TRequetesEleves::EleveDansRessourceEntreDates(uint32_t AEleve, uint32_t ARessource, TDateTime ADebut, TDateTime AFin) const {
  const TXiRelationRessourceEleve& LMembres = *Entree<TXiRelationRessourceEleve>();
  const TypeRelationRessourceEleve* LMembre = LMembres.ArticleDeNumero(LMembres.ChercherRelation(AEleve, ARessource), mlNil);
  if (!LMembre) return false;
  const TypeIntervalDateTime LIntervalle{ADebut, AFin};
  return IntervallesSeChevauchent(DatesDuMembre(*LMembre), TIntervalles(&LIntervalle, 1));
}

namespace {
// Calls AVisiteur(dates in the first, dates in the second) for each student of both.
template <class F>
void PourElevesCommuns(const TXiRelationRessourceEleve& AMembres, uint32_t ARessource1, uint32_t ARessource2, F AVisiteur) {
  for (uint32_t R : AMembres.RelationsDeLaRessource(ARessource1)) {
    const TypeRelationRessourceEleve& LMembre1 = AMembres.ArticleExistant(R);
    const TypeRelationRessourceEleve* LMembre2 =
        AMembres.ArticleDeNumero(AMembres.ChercherRelation(LMembre1.NumeroEleve, ARessource2), mlNil);
    if (LMembre2 && AVisiteur(LMembre1.NumeroEleve, DatesDuMembre(LMembre1), DatesDuMembre(*LMembre2))) return;
  }
}
}  // namespace

bool TRequetesEleves::ElevesEnCommun(uint32_t ARessource1, uint32_t ARessource2, uint32_t AEleveExclu) const {
  bool L = false;
  PourElevesCommuns(*Entree<TXiRelationRessourceEleve>(), ARessource1, ARessource2,
                    [&](uint32_t AEleve, const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B) {
                      L = AEleve != AEleveExclu && IntervallesSeChevauchent(A, B);
                      return L;
                    });
  return L;
}

TIntervalDatetimeDynArray TRequetesEleves::IntervallesElevesEnCommun(uint32_t ARessource1, uint32_t ARessource2) const {
  TIntervalDatetimeDynArray L;
  PourElevesCommuns(*Entree<TXiRelationRessourceEleve>(), ARessource1, ARessource2,
                    [&](uint32_t, const TIntervalDatetimeDynArray& A, const TIntervalDatetimeDynArray& B) {
                      const TIntervalDatetimeDynArray LCommun = IntersectionsIntervalles(A, B);
                      L.insert(L.end(), LCommun.begin(), LCommun.end());
                      return false;
                    });
  return FusionnerIntervalles(L);
}

TypeDureesSeances TRequetesSeance::DureeSeancesEleveEntreDates(uint32_t, std::span<const uint32_t>, uint32_t, TDateTime,
                                                               TDateTime) const {
  return {};
}

void TRequetesAbsenceEleve::DureesAbsencesEntreDates(uint32_t, std::span<const uint32_t>, uint32_t, TDateTime, TDateTime,
                                                     TypeDuree& ADureeNonReglees, TypeDuree& ADureeAppelNonReglees,
                                                     TypeDuree& ADureeReglees, TypeDuree& ADureeAppelReglees) const {
  ADureeNonReglees = ADureeAppelNonReglees = ADureeReglees = ADureeAppelReglees = 0;
}

}  // namespace qv
