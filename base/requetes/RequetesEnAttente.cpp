#include "base/requetes/RequetesEnAttente.h"

#include "base/parametres/ParametresTemps.h"
#include "base/tables/TableQV_Cours.h"
#include "base/tables/TableQV_RelationCours.h"
#include "base/tables/TableQV_RelationCoutProfesseur.h"
#include "base/tables/TableQV_RelationRessourceEleve.h"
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

}  // namespace qv
