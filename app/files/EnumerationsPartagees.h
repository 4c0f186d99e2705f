// Three enumerations of the product's vocabulary shared by the SMS sending code, the mail
// models and the identification sources (CAS, partners), with their conversions and labels;
// and TRegistre, which reads one integer setting and keeps the error instead of raising it.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/enum.hpp>

namespace qv {

enum TypeEtatSMS : uint8_t {
  ES_Inconnu,
  ES_NonEnvoye,
  ES_SMSEnAttente,
  ES_SMSEnvoye,
  ES_SMSRecu,
  ES_SMSInconnu,
  ES_SMSRejeteAvantEnvoi,
  ES_SMSAbandonne,
  ES_DestinataireInjoignable,
  ES_EnErreur,
  ES_ErreurInconnue,
  ES_SMSServeurProduit,
  ES_SMSServeurRetente,
  ES_SMSFinPersistance,
  ES_SMSServeurEchec,
};

// The state of a status code of the SMS sending service; codes outside the table give
// ES_ErreurInconnue.
TypeEtatSMS EtatSMSDepuisCode(int32_t ACode);
// ES_Inconnu and ES_ErreurInconnue give -3.
int32_t CodeDepuisEtatSMS(TypeEtatSMS AEtat);
std::string LibelleEtatSMS(TypeEtatSMS AEtat, int32_t ACode, const std::string& ATexteErreur, bool ADetaille);

enum TypeCategorieModeleMail : uint8_t {
  CMM_FicheCours,
  CMM_FicheConseils,
  CMM_FicheCoursSemaine,
  CMM_Divers,
  CMM_Annulation,
  CMM_DemandeResa,
  CMM_FicheRencontre,
  CMM_ServiceSondage,
  CMM_Aucune,
  CMM_Inscriptions,
  CMM_NotifModifCours,
  CMM_NotifCoursAnnule,
  CMM_NotifDocEleve,
  CMM_SeanceRattrapage,
  CMM_NotifSeanceRattrapage,
  CMM_NotifNouveauDoc,
  CMM_FicheAbsenceClasse,
  CMM_NotifDocEtab,
  CMM_NotifDossierAlternance,
  CMM_NotifDossierStage,
  CMM_AnnulationRattrape,
  CMM_NotifAnnulationRattrape,
  CMM_NotifDevoir,
};

// Raises ERangeError "Valeur hors limites" for a value outside the enumeration.
int32_t CategorieModeleMailEnEntier(TypeCategorieModeleMail ACategorie);
std::string LibelleCategorieModeleMail(TypeCategorieModeleMail ACategorie);

enum TypeGenreRessourceSourceIdentifiant : uint8_t {
  RP_Professeur,
  RP_Groupe,
  RP_Classe,
  RP_Partie,
  RP_Salle,
  RP_Eleve,
  RP_Responsable,
  RP_Personnel,
  RP_Matiere,
  RP_Partition,
  RP_Materiel,
  RP_MaitreDeStage,
  RP_Inspecteur,
  RP_EleveHistorique,
  RP_EntiteSync,
  RP_Administratif,
  RP_AliasAgentCollectivite,
};
BOOST_DESCRIBE_ENUM(TypeGenreRessourceSourceIdentifiant, RP_Professeur, RP_Groupe, RP_Classe, RP_Partie, RP_Salle, RP_Eleve,
                    RP_Responsable, RP_Personnel, RP_Matiere, RP_Partition, RP_Materiel, RP_MaitreDeStage, RP_Inspecteur,
                    RP_EleveHistorique, RP_EntiteSync, RP_Administratif, RP_AliasAgentCollectivite)

// The earlier form: the same names and ordinals 0 to 15 with the prefix RPAvAAM_.
enum TypeGenreRessourceSourceIdentifiantAvantAAM : uint8_t {
  RPAvAAM_Professeur,
  RPAvAAM_Groupe,
  RPAvAAM_Classe,
  RPAvAAM_Partie,
  RPAvAAM_Salle,
  RPAvAAM_Eleve,
  RPAvAAM_Responsable,
  RPAvAAM_Personnel,
  RPAvAAM_Matiere,
  RPAvAAM_Partition,
  RPAvAAM_Materiel,
  RPAvAAM_MaitreDeStage,
  RPAvAAM_Inspecteur,
  RPAvAAM_EleveHistorique,
  RPAvAAM_EntiteSync,
  RPAvAAM_Administratif,
};

// "RP_Professeur" ...; empty outside the enumeration.
std::string NomGenreRessourceSourceIdentifiant(TypeGenreRessourceSourceIdentifiant AGenre);
TypeGenreRessourceSourceIdentifiant GenreSourceIdentifiantDepuisAvantAAM(TypeGenreRessourceSourceIdentifiantAvantAAM AGenre);
// Sets as their stored bits: bit n is the value of ordinal n.
uint32_t GenresSourceIdentifiantDepuisAvantAAM(uint16_t AGenres);

class TRegistre {
public:
  // AFichierReglages: the settings file read (empty: the machine settings).
  explicit TRegistre(std::string ARacine = {}, std::string AFichierReglages = {})
      : Racine(std::move(ARacine)), FFichierReglages(std::move(AFichierReglages)) {}
  // The integer value AValeur of the key Racine, ADefaut when it cannot be read; the error is
  // kept, never raised. AVue (the platform's registry views) changes nothing here.
  int32_t LireValeurEntiere(const std::string& AValeur, int32_t ADefaut, uint8_t AVue = 0);
  bool Erreur() const { return FErreur; }
  const std::string& TexteErreur() const { return FTexteErreur; }

  std::string Racine;

private:
  void SetTexteErreur(std::string ATexte) {
    FTexteErreur = std::move(ATexte);
    FErreur = !FTexteErreur.empty();
  }
  std::string FFichierReglages;
  bool FErreur = false;
  std::string FTexteErreur;
};

}  // namespace qv
