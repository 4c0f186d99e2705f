// The reasons a planning-base operation refuses or cancels a change, one result class
// each, re-created by class at the caller from their serialised form. Two of them cancel
// rather than fail: a service that meets them drops the whole operation quietly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/basefiles/ResultatBase.h"

namespace qv {

// A refusal whose message is a cancellation.
#define QV_RESULTAT_ANNULATION(NOM, PARENT, MESSAGE)                \
  class NOM : public PARENT {                                        \
    QV_CLASSE_SERIALISABLE(NOM, PARENT)                              \
    explicit NOM(bool AAutoLiberation = true) : PARENT(AAutoLiberation) {} \
    std::string GetMessage() override { return MESSAGE; }            \
    bool EstUneAnnulation() override { return true; }                \
  }

QV_RESULTAT_MESSAGE(TResultatBaseArticleProtege, TResultatBase,
                    "Article protégé");
QV_RESULTAT_MESSAGE(TResultatBaseIdentifiantDejaAffecte, TResultatBase,
                    "Cet identifiant est déjà affecté à un autre élément");
QV_RESULTAT_MESSAGE(TResultatBaseCreationTDOuOptionSansPartition, TResultatBase,
                    "Impossible de créer un TD ou une option sans partition");
QV_RESULTAT_MESSAGE(TResultatBaseRessourceDansGroupe, TResultatBase,
                    "La ressource est déjà dans un groupe");
QV_RESULTAT_MESSAGE(TResultatBaseRessourceErronnee, TResultatBase,
                    "La ressource est érronée");
QV_RESULTAT_MESSAGE(TResultatBaseNombreSallesTropFaible, TResultatBase,
                    "Le nombre de salles est trop faible");
QV_RESULTAT_MESSAGE(TResultatBaseNombreSallesTropImportant, TResultatBase,
                    "Le groupe de salles a déjà toutes ses salles");
QV_RESULTAT_MESSAGE(TResultatBaseCapaciteSalleInsuffisante, TResultatBase,
                    "Cette salle a une capacité insuffisante pour appartenir au groupe.");
QV_RESULTAT_MESSAGE(TResultatBasePlusDUneSalleUtilisee, TResultatBase,
                    "Plus d'une salle est utilisée");
QV_RESULTAT_MESSAGE(TResultatBasePlusDUneSalleSimultanee, TResultatBase,
                    "Plus d'une salle simultanée");
QV_RESULTAT_MESSAGE(TResultatBaseGroupeDeSalleNonVide, TResultatBase,
                    "Le groupe de salles est non vide");
QV_RESULTAT_MESSAGE(TResultatBaseMatiereExisteDansCursus, TResultatBase,
                    "Le cursus contient déjà au moins une matière de ce module");
QV_RESULTAT_MESSAGE(TResultatBaseLibelleMatiereExisteDansCursus, TResultatBase,
                    "Le libellé existe déjà dans les cursus liés");
QV_RESULTAT_MESSAGE(TResultatBaseLiensPartieEntreClasseEtTDOption, TResultatBase,
                    "On ne peut pas créer de lien manuel entre une promotion et un de ses TD/options");
QV_RESULTAT_MESSAGE(TResultatBaseLiensPartieSansEtudiantsEnCommun, TResultatBase,
                    "On ne peut pas créer de lien manuel entre deux publics de classes différentes si ceux-ci n'ont pas d'étudiant en commun.");
QV_RESULTAT_MESSAGE(TResultatBaseIncompatibiliteAffiliationLiensPartie, TResultatBase,
                    "Incompatibilité d'affiliation");
QV_RESULTAT_MESSAGE(TResultatBaseIncompatibiliteKrtLiensPartie, TResultatBase,
                    "Les ressources ont un emploi du temps incompatible");
QV_RESULTAT_MESSAGE(TResultatBaseElementAffecteAAutreElement, TResultatBase,
                    "L'élement est déjà affecté");
QV_RESULTAT_ANNULATION(TResultatBaseAnnulationElementAffecteAAutreElement, TResultatBase,
                    "L'élement est déjà affecté");
QV_RESULTAT_MESSAGE(TResultatBaseModificationHorsDomaine, TResultatBase,
                    "La modification demandée est inefficace sur le domaine");
QV_RESULTAT_MESSAGE(TResultatBaseCompactageImpossible, TResultatBase,
                    "Les cours fils ne sont pas compactables");
QV_RESULTAT_MESSAGE(TResultatBaseFractionnementImpossible, TResultatBase,
                    "Le cours n'est pas fractionnable avec les paramètres passés");
QV_RESULTAT_ANNULATION(TResultatBaseDepassementNbMaxProfesseurs, TResultatBase,
                    "Le nombre maximal d'enseignants est déjà atteint.");
QV_RESULTAT_MESSAGE(TResultatBaseModifArticleParDefautFamilles, TResultatBaseArticleParDefaut,
                    "Pour la famille CFA, \"Matière\" est obligatoire");
QV_RESULTAT_MESSAGE(TResultatBaseSMSimpossibleResponsableSansNoTelephone, TResultatBaseArticleParDefaut,
                    "Seuls les parents ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.");
QV_RESULTAT_MESSAGE(TResultatBaseSMSimpossibleProfSansNoTelephone, TResultatBaseArticleParDefaut,
                    "Seuls les enseignants ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.");
QV_RESULTAT_MESSAGE(TResultatBaseSMSimpossiblePersonneSansNoTelephone, TResultatBaseArticleParDefaut,
                    "Seuls les personnes ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.");
QV_RESULTAT_MESSAGE(TResultatBaseSMSimpossibleEtudiantSansNoTelephone, TResultatBaseArticleParDefaut,
                    "Seuls les étudiants ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS.");
QV_RESULTAT_MESSAGE(TResultatBaseReceptionEmailimpossibleSansEmail, TResultatBaseArticleParDefaut,
                    "Il est impossible d'autoriser une personne sans e-mail à recevoir des e-mails.");
QV_RESULTAT_MESSAGE(TResultatBaseAffectationSiteParDefaut, TResultatBase,
                    "Pour modifier le site par défaut, vous devez désigner le nouveau.");
QV_RESULTAT_MESSAGE(TResultatBaseNommerRegroupementImpossibleCauseDomaine, TResultatBase,
                    "Les promotions, TD et options de ce cours n'ont aucune semaine commune dans la période active.");
QV_RESULTAT_MESSAGE(TResultatBaseNommerRegroupementImpossiblePasPublics, TResultatBase,
                    "Ce cours n'a pas au moins 2 promotions, TD ou options simultanément sur la période active.");
QV_RESULTAT_MESSAGE(TResultatBaseNommerRegroupementImpossibleCausePasCree, TResultatBase,
                    "La création du regroupement a échoué.");
QV_RESULTAT_MESSAGE(TResultatBaseIdentifiantCASDejaAffecte, TResultatBase,
                    "Modification de l'identifiant CAS interdite car une valeur est déjà renseignée");
QV_RESULTAT_MESSAGE(TResultatBasePasAccesAuCours, TResultatBase,
                    "Vous n'avez pas accès au cours");
QV_RESULTAT_MESSAGE(TResultatBaseSuperpositionDeCours, TResultatBase,
                    "La modification entraînerait une superposition de certains cours");
QV_RESULTAT_MESSAGE(TResultatBaseNoteHorsLimite, TResultatBase,
                    "La note doit être comprise entre 0 et le bramème de notation.");
QV_RESULTAT_MESSAGE(TResultatBaseDroitsInsuffisantsQV, TResultatBase,
                    "Vos droits sont insuffisants.");
QV_RESULTAT_MESSAGE(TResultatBaseDoublonNumeroOrdre, TResultatBase,
                    "Ce numéro d'ordre est déjà utilisé pour un autre étudiant.");
QV_RESULTAT_MESSAGE(TResultatBaseDoublonHorsBaseUTI, TResultatBase,
                    "Ce nom est déjà utilisé.");
QV_RESULTAT_MESSAGE(TResultatBaseDoublonLibelle, TResultatBase,
                    "Ce libellé est déjà utilisé.");
QV_RESULTAT_MESSAGE(TResultatErreurVerificationBase, TResultatBase,
                    "Erreur lors de la verification de la base");
// The limit travels with the result: 4 bytes after the inherited data.
class TResultatErreurNombreArticleLimite : public TResultatBase {
  QV_CLASSE_SERIALISABLE(TResultatErreurNombreArticleLimite, TResultatBase)
  explicit TResultatErreurNombreArticleLimite(bool AAutoLiberation = true) : TResultatBase(AAutoLiberation) {}
  explicit TResultatErreurNombreArticleLimite(uint32_t ANombreMaximum) : TResultatBase(true), NombreMaximum(ANombreMaximum) {}

  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  std::string GetMessage() override;

  uint32_t NombreMaximum = 0;
};
QV_RESULTAT_MESSAGE(TResultatReferenceDejaUtilise, TResultatBase,
                    "La réference est déjà existante");

#undef QV_RESULTAT_ANNULATION

// The classes in the order of their registration.
const std::vector<TClasse>& ClassesResultatBaseQV();
// Registers the classes for re-creation by name (once; later calls do nothing).
void DeclarerResultatsBaseQV();

}  // namespace qv
