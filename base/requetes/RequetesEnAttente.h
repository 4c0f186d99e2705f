// The query objects whose classes are not written yet. Each holds its place in the planning
// base with the inputs its row hands it, by class; its operations come with the code that
// calls them. QV_REQUETES_EN_ATTENTE(TRequetesNom) declares one such class.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "CommunProduits/tables/TableEnAttente.h"
#include "base/parametres/RequetesXiQV.h"
#include "core/base/EnsembleTrie.h"
#include "core/base/vocabulary/Cours.h"
#include "model/domains/Calendrier.h"
#include "model/domains/Domaine.h"
#include "model/domains/Duree.h"
#include "model/domains/IntervalDateTime.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

struct IGestionBaseUtilisateurs;
class TFactoryTypeSemaineEtPlace;

template <>
struct TNomEntree<IGestionBaseUtilisateurs> {
  static std::string Nom() { return "IGestionBaseUtilisateurs"; }
};
template <>
struct TNomEntree<TFactoryTypeSemaineEtPlace> {
  static std::string Nom() { return "TFactoryTypeSemaineEtPlace"; }
};

class TRequetesEnAttente : public TRequetesXiQV {
  QV_CLASSE(TRequetesEnAttente, TRequetesXiQV)
  template <class... E>
  explicit TRequetesEnAttente(const E&... AEntrees) : FEntrees{EntreeRecue(AEntrees)...} {}
  const std::vector<TypeEntreeRecue>& Entrees() const { return FEntrees; }
  // The object the row handed for class E; nil when none.
  template <class E>
  E* Entree() const {
    const std::string LNom = TNomEntree<E>::Nom();
    for (const TypeEntreeRecue& L : FEntrees)
      if (L.Classe == LNom) return static_cast<E*>(const_cast<void*>(L.Objet));
    return nullptr;
  }

private:
  std::vector<TypeEntreeRecue> FEntrees;
};

}  // namespace qv

#define QV_REQUETES_EN_ATTENTE(NOM)                        \
  class NOM : public ::qv::TRequetesEnAttente {            \
    QV_CLASSE(NOM, ::qv::TRequetesEnAttente)               \
    using ::qv::TRequetesEnAttente::TRequetesEnAttente;    \
  };

namespace qv {

QV_REQUETES_EN_ATTENTE(TRequetesAdministre)
QV_REQUETES_EN_ATTENTE(TRequetesAdministreUtilisateur)
QV_REQUETES_EN_ATTENTE(TRequetesArchivageDocument)
QV_REQUETES_EN_ATTENTE(TRequetesAuthentifiant)
QV_REQUETES_EN_ATTENTE(TRequetesCursus)
QV_REQUETES_EN_ATTENTE(TRequetesDecharge)
QV_REQUETES_EN_ATTENTE(TRequetesFamille)
QV_REQUETES_EN_ATTENTE(TRequetesIdSourceIdentifiant)
QV_REQUETES_EN_ATTENTE(TRequetesAppariteur)
QV_REQUETES_EN_ATTENTE(TRequetesContact)
QV_REQUETES_EN_ATTENTE(TRequetesInformationsExpediteur)
QV_REQUETES_EN_ATTENTE(TRequetesMessage)
QV_REQUETES_EN_ATTENTE(TRequetesModelesCours)
QV_REQUETES_EN_ATTENTE(TRequetesPeriode)
QV_REQUETES_EN_ATTENTE(TRequetesPhoto)
QV_REQUETES_EN_ATTENTE(TRequetesPublicationSurInternet)
QV_REQUETES_EN_ATTENTE(TRequetesResponsable)
QV_REQUETES_EN_ATTENTE(TRequetesSaisieEleveEnEntreprise)
QV_REQUETES_EN_ATTENTE(TRequetesSalles)
QV_REQUETES_EN_ATTENTE(TRequetesDemandeReservation)
QV_REQUETES_EN_ATTENTE(TRequetesDisponibilite)
QV_REQUETES_EN_ATTENTE(TRequetesLiensPartie)
QV_REQUETES_EN_ATTENTE(TRequetesModeleDocument)
QV_REQUETES_EN_ATTENTE(TRequetesRessourcesCours)
QV_REQUETES_EN_ATTENTE(TRequetesGroupeDeSalles)
QV_REQUETES_EN_ATTENTE(TRequetesServiceEnseignement)
QV_REQUETES_EN_ATTENTE(TRequetesProgression)
QV_REQUETES_EN_ATTENTE(TRequetesSites)
QV_REQUETES_EN_ATTENTE(TRequetesAnnulationCours)
QV_REQUETES_EN_ATTENTE(TRequetesDispenseEleve)
QV_REQUETES_EN_ATTENTE(TRequetesMatieres)
QV_REQUETES_EN_ATTENTE(TRequetesCoursCursus)
QV_REQUETES_EN_ATTENTE(TRequetesOral)
QV_REQUETES_EN_ATTENTE(TRequetesCoursProtectionDemande)
QV_REQUETES_EN_ATTENTE(TRequetesPanneauLumineux)
QV_REQUETES_EN_ATTENTE(TRequetesRetardEleve)
QV_REQUETES_EN_ATTENTE(TRequetesFinancementEtudiant)
QV_REQUETES_EN_ATTENTE(TRequetesSondages)
QV_REQUETES_EN_ATTENTE(TRequetesStage)
QV_REQUETES_EN_ATTENTE(TRequetesCompetences)
QV_REQUETES_EN_ATTENTE(TRequetesInfoSondage)
QV_REQUETES_EN_ATTENTE(TRequetesNotationHistorique)
QV_REQUETES_EN_ATTENTE(TRequetesQCM)
QV_REQUETES_EN_ATTENTE(TRequetesTauxOccupation)
QV_REQUETES_EN_ATTENTE(TRequetesTravailEleve)
QV_REQUETES_EN_ATTENTE(TRequetesVisuAppariteur)
QV_REQUETES_EN_ATTENTE(TRequetesVisuCalculMoyenne)
QV_REQUETES_EN_ATTENTE(TRequetesVisuCalendrier)
QV_REQUETES_EN_ATTENTE(TRequetesVisuClasse)
QV_REQUETES_EN_ATTENTE(TRequetesVisuCursus)
QV_REQUETES_EN_ATTENTE(TRequetesVisuDispenseEleve)
QV_REQUETES_EN_ATTENTE(TRequetesVisuEntreprise)
QV_REQUETES_EN_ATTENTE(TRequetesVisuContact)
QV_REQUETES_EN_ATTENTE(TRequetesVisuFamille)
QV_REQUETES_EN_ATTENTE(TRequetesVisuFinancementEtudiant)
QV_REQUETES_EN_ATTENTE(TRequetesVisuGroupe)
QV_REQUETES_EN_ATTENTE(TRequetesVisuMatiere)
QV_REQUETES_EN_ATTENTE(TRequetesVisuAbsenceEleve)
QV_REQUETES_EN_ATTENTE(TRequetesVisuOral)
QV_REQUETES_EN_ATTENTE(TRequetesVisuOrganisme)
QV_REQUETES_EN_ATTENTE(TRequetesVisuPanneauLumineux)
QV_REQUETES_EN_ATTENTE(TRequetesVisuParametresTemps)
QV_REQUETES_EN_ATTENTE(TRequetesVisuProfesseur)
QV_REQUETES_EN_ATTENTE(TRequetesVisuProgression)
QV_REQUETES_EN_ATTENTE(TRequetesVisuResponsable)
QV_REQUETES_EN_ATTENTE(TRequetesVisuResponsableEntreprise)
QV_REQUETES_EN_ATTENTE(TRequetesVisuRetardEleve)
QV_REQUETES_EN_ATTENTE(TRequetesVisuSalle)
QV_REQUETES_EN_ATTENTE(TRequetesVisuRessources)
QV_REQUETES_EN_ATTENTE(TRequetesVisuCoursRessource)
QV_REQUETES_EN_ATTENTE(TRequetesVisuDecharge)
QV_REQUETES_EN_ATTENTE(TRequetesVisuEleve)
QV_REQUETES_EN_ATTENTE(TRequetesVisuAuthentifiant)
QV_REQUETES_EN_ATTENTE(TRequetesVisuIndividu)
QV_REQUETES_EN_ATTENTE(TRequetesVisuInfoSondage)
QV_REQUETES_EN_ATTENTE(TRequetesVisuModifiant)
QV_REQUETES_EN_ATTENTE(TRequetesVisuNotation)
QV_REQUETES_EN_ATTENTE(TRequetesVisuServiceEnseignement)
QV_REQUETES_EN_ATTENTE(TRequetesVisuSites)
QV_REQUETES_EN_ATTENTE(TRequetesVisuSondages)
QV_REQUETES_EN_ATTENTE(TRequetesVisuStage)
QV_REQUETES_EN_ATTENTE(TRequetesVisuCompetences)
QV_REQUETES_EN_ATTENTE(TRequetesVisuTravailEleve)
QV_REQUETES_EN_ATTENTE(TRequetesVisuAnnulationCours)
QV_REQUETES_EN_ATTENTE(TRequetesVisuCours)
QV_REQUETES_EN_ATTENTE(TRequetesVisuDemandeReservation)


// The first operations of three of them, over the tables their rows hand them.
#define QV_REQUETES_PARTIELLES(NOM)                        \
  QV_CLASSE(NOM, ::qv::TRequetesEnAttente)                 \
  using ::qv::TRequetesEnAttente::TRequetesEnAttente;

class TRequetesCours : public TRequetesEnAttente {
public:
  QV_REQUETES_PARTIELLES(TRequetesCours)
  // The courses linked to the resource whose relation weeks, within the course's own weeks
  // (DomaineCours when placed, else DomainePotentiel), meet ADomaine, of one of the states
  // and parenthoods; ascending, once each.
  std::vector<uint32_t> CoursDeLaRessourceSurDomaine(uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                                     TypeEnsembleEtatCours AEtats, TEnsembleDe<TypeParenteCours> AParentes) const;
  // The resources of the course of those kinds whose relation weeks meet ADomaine; ascending.
  std::vector<uint32_t> RessourcesDuCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                    TypeListeGenreRessource AGenres) const;
};

class TRequetesElevesCours : public TRequetesEnAttente {
public:
  QV_REQUETES_PARTIELLES(TRequetesElevesCours)
  // The weeks of the course in which the student belongs to the resource and the resource
  // takes part in the course; empty when the course or the membership is missing.
  TypeDomaine DomaineDeLEleveDansLeCours(uint32_t ANumeroEleve, uint32_t ANumeroRessource, uint32_t ANumeroCours) const;
};

class TRequetesProfesseurs : public TRequetesEnAttente {
public:
  QV_REQUETES_PARTIELLES(TRequetesProfesseurs)
  // The cost of the teacher-cost relation of the teacher and the promotion when there is
  // one, else the teacher's own; 0 when the teacher does not exist.
  uint32_t CoutHoraireDuProfesseur(uint32_t ANumeroProfesseur, uint32_t ANumeroPromotion) const;
};

// What the grading queries read of the resources: the resource that owns a TD group or an
// option (its class), and what a class is made of.
class TRequetesClasses : public TRequetesEnAttente {
public:
  QV_REQUETES_PARTIELLES(TRequetesClasses)
  // The TD groups and options of a class, found through its partitions; empty for a resource
  // that is not a class.
  TypeEnsemble<uint32_t> EnsembleTDEtOptionsDeClasse(uint32_t AClasse) const;
  // Its TD groups only.
  TypeEnsemble<uint32_t> EnsembleTDDeClasse(uint32_t AClasse) const;
  // The class whose partition holds the TD group or option; 0 when it has none.
  uint32_t ClasseDeTDOuOption(uint32_t ARessource) const;
};

class TRequetesRessources : public TRequetesEnAttente {
public:
  QV_REQUETES_PARTIELLES(TRequetesRessources)
  // The class of a TD group or option (0 when it has none), 0 for a missing resource, any
  // other resource itself.
  uint32_t NumeroRessourcePrincipale(uint32_t ARessource) const;
  // The TD groups and options of a class, ascending; empty for any other resource.
  std::vector<uint32_t> ListeRessourcesComposantes(uint32_t ARessource) const;
};

class TRequetesEleves : public TRequetesEnAttente {
public:
  QV_REQUETES_PARTIELLES(TRequetesEleves)
  // The students of a resource whose membership dates meet the intervals; ascending.
  TypeEnsemble<uint32_t> ElevesDeLaRessource(uint32_t ARessource, TIntervalles AIntervalles) const;
  // Whether the student belongs to the resource at some moment of [ADebut, AFin].
  bool EleveDansRessourceEntreDates(uint32_t AEleve, uint32_t ARessource, TDateTime ADebut, TDateTime AFin) const;
  bool EleveDansRessourceALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const {
    return EleveDansRessourceEntreDates(AEleve, ARessource, ADate, ADate);
  }
  // Whether a student other than AEleveExclu belongs to both resources with overlapping
  // membership dates.
  bool ElevesEnCommun(uint32_t ARessource1, uint32_t ARessource2, uint32_t AEleveExclu = 0) const;
  // The merged union, over the students of both, of the intersections of each one's
  // membership dates in the two resources; empty when they share no one.
  TIntervalDatetimeDynArray IntervallesElevesEnCommun(uint32_t ARessource1, uint32_t ARessource2) const;
};

// The time of a student's lessons over dates: all lessons, and those with a compulsory roll
// call.
struct TypeDureesSeances {
  TypeDuree Duree = 0;
  TypeDuree DureeAppelObligatoire = 0;
};

// The lessons of a student between two dates. Until the lessons of a student are measured
// here, nothing is counted; the measurement is virtual so that the grading tests can choose
// its answers.
class TRequetesSeance : public TRequetesEnAttente {
public:
  QV_REQUETES_PARTIELLES(TRequetesSeance)
  // The duration of the student's lessons inside [ADu, AAu], of the subject (0: all) and of
  // one of the resources (none: all).
  virtual TypeDureesSeances DureeSeancesEleveEntreDates(uint32_t ANumeroEleve, std::span<const uint32_t> ARessources,
                                                        uint32_t ANumeroMatiere, TDateTime ADu, TDateTime AAu) const;
};

// The absences of a student between two dates, in the same way.
class TRequetesAbsenceEleve : public TRequetesEnAttente {
public:
  QV_REQUETES_PARTIELLES(TRequetesAbsenceEleve)
  // Unjustified (all lessons, compulsory lessons), then justified (the same); all 0 when a
  // date is 0.
  virtual void DureesAbsencesEntreDates(uint32_t ANumeroEleve, std::span<const uint32_t> ARessources, uint32_t ANumeroMatiere,
                                        TDateTime ADu, TDateTime AAu, TypeDuree& ADureeNonReglees,
                                        TypeDuree& ADureeAppelNonReglees, TypeDuree& ADureeReglees,
                                        TypeDuree& ADureeAppelReglees) const;
};

}  // namespace qv
