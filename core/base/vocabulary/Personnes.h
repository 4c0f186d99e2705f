// How a person's name is written, contacts, diplomas, preparatory classes and exchanges of
// students, attendance and absence listings, distribution into groups and orals, families,
// apprenticeships and internship entry steps, currencies, and the company-register answer.
#pragma once

#include <string>

#include "core/base/vocabulary/RegleVocabulaire.h"

namespace qv {

// People and families.
QV_ENUMERATION(TypeModeNomEtPrenom, MNP_Nom, MNP_Civ_Nom, MNP_Nom_PrenomNaissance, MNP_Nom_Prenom,
               MNP_Civ_Nom_PrenomNaissance, MNP_Civ_Nom_Prenom, MNP_Nom_IPrenomNaissance, MNP_Nom_IPrenom,
               MNP_Civ_Nom_IPrenomNaissance, MNP_Civ_Nom_IPrenom, MNP_IPrenomNaissance, MNP_IPrenom,
               MNP_IPrenomNaissance_Nom, MNP_IPrenom_Nom, MNP_Civ_IPrenomNaissance_Nom, MNP_Civ_IPrenom_Nom,
               MNP_PrenomNaissance_Nom, MNP_Prenom_Nom, MNP_Civ_PrenomNaissance_Nom, MNP_Civ_Prenom_Nom, MNP_1er_Prenom,
               MNP_2eme_Prenom, MNP_3eme_Prenom, MNP_Prenom, MNP_Prenoms, MNP_Nom_Prenoms, MNP_Civ_Nom_Prenoms, MNP_Civ)
QV_ENUMERATION(TypeGenreIndividuAuteur, GIA_Enseignant, GIA_Etudiant, GIA_Parent, GIA_Personnel,
               GIA_ResponsableEntreprise, GIA_MaitreDeStage, GIA_Utilisateur)
QV_ENUMERATION(TypeAutorisationIndividu, AI_DiffusionPhotoAutorisee)
using TypeAutorisationsIndividu = TEnsembleDe<TypeAutorisationIndividu>;
QV_ENUMERATION(TypeModeEditionFamille, mefRubrique, mefLibre)
QV_ENUMERATION(TypeGenreFiltreFamilles, FF_Sans, FF_Visibilite, FF_AccesLimite)
QV_ENUMERATION(TypeGenreTableHistorique, TH_Eleve, TH_EleveHistorique, TH_Promo, TH_PromoHistorique)
QV_ENUMERATION(TypeOptionMiseEnConformite, OMEC_UniquementLiensAuto, OMEC_SimulerChangementLienAuSeinClasse,
               OMEC_SimulerChangementLienHorsClasse, OMEC_SimulerRetourGestionEleve, OMEC_ArretAuPremierProbleme)
using TypeEnsembleOptionsMiseEnConformite = TEnsembleDe<TypeOptionMiseEnConformite>;
QV_ENUMERATION(TypeTableReference, TR_MaitreDeStage, TR_OffreDeStage, TR_Stage, TR_Utilisateur)

// Students.
QV_ENUMERATION(TypeGenreDiplomeBAC, GDB_BAC_GEN, GDB_BAC_TEC, GDB_BAC_PRO, GDB_EQUIVAL, GDB_AUTRES)
QV_ENUMERATION(TypeGenreClassePrepa, GCP_Sans, GCP_Scientifique, GCP_Economique, GCP_Litteraire)
QV_ENUMERATION(TypeGenreEchangeInternational, GEI_Sans, GEI_DansEtabl, GEI_HorsEtabl)
QV_ENUMERATION(TypeAssiduite, A_SansProbleme, A_Absent, A_EnStage, A_DispensePRequise, A_DispensePNonRequise,
               A_NonUniforme, A_EnAlternance)
struct TypeEleveEtAssiduite {
  uint32_t NumeroEleve = 0;
  uint32_t NumeroClasse = 0;
  TypeAssiduite Assiduite = A_SansProbleme;
};
QV_ENUMERATION(TypeOptionAbsenceEleve, TOAE_AvecJustifie, TOAE_AvecInjustifie, TOAE_AvecFiltrePromo, TOAE_AvecFiltreMotif,
               TOAE_AvecAbsAujOnly)
using TypeEnsOptionAbsenceEleve = TEnsembleDe<TypeOptionAbsenceEleve>;
QV_ENUMERATION(TypeListingAbsence, LA_Toutes, LA_Justifiees, LA_Injustifiees)
QV_ENUMERATION(TypeOptionCreationParties, OCP_PartitionACreer, OCP_TDsACreer, OCP_NombreEtudiantsMax, OCP_NombreTDsACreer,
               OCP_CodePrefixeParCodePromo, OCP_NomPrefixeParNomPromo, OCP_NomPrefixeParNomPartition)
using TypeEnsembleOptionsCreationParties = TEnsembleDe<TypeOptionCreationParties>;
QV_ENUMERATION(TypeOptionRepartitionEtudiant, ORE_TDAuNomDeLEtudiant, ORE_OptionAuNomDeLEtudiant,
               ORE_RepartitionAlphabetique, ORE_RepartitionAleatoire, ORE_RepartitionAleatoireEquilibreParGenre)
struct TypeRepartitionEtudiantDansTD {
  TypeEnsembleOptionsCreationParties OptionsCreationPartie;
  TypeOptionRepartitionEtudiant OptionRepartition = ORE_TDAuNomDeLEtudiant;
  int32_t NombreARespecter = 0;
  std::string NomPartition;
  std::string CodeTDs;
  std::string NomTDs;
};
QV_ENUMERATION(TypeRepartitionOral, ro_alphabetique, ro_aleatoire)
struct TypeParametrageGenererOral {
  uint32_t NumeroOralDetail = 0;
  TypeRepartitionOral RepartitionOral = ro_alphabetique;
  void Assign(uint32_t ANumeroOralDetail, TypeRepartitionOral ARepartitionOral) {
    NumeroOralDetail = ANumeroOralDetail;
    RepartitionOral = ARepartitionOral;
  }
};

// Companies, contacts, apprenticeships and internships.
QV_ENUMERATION(TypeGenreContact, TGC_Responsable, TGC_MaitreTuteur, TGC_ChargeContrat)
using TypeGenresContact = TEnsembleDe<TypeGenreContact>;
QV_ENUMERATION(TypeTypeContratAlternance, TCA_Professionnalisation, TCA_Apprentissage, TCA_Indefini, TCA_Autre)
QV_ENUMERATION(TypeRuptureALInitiative, RI_Entreprise, RI_Etudiant)
QV_ENUMERATION_QUALIFIEE(TypeSaisieEleveEnEntrepriseRefEtapeEcran, EtudiantEntreprise, EtudiantContact, EtudiantHoraires,
                         EtudiantRecap, SecretariatEntreprise, SecretariatContact, SecretariatHoraires, FormulaireValide)
QV_ENUMERATION(TypeSaisieEleveEtatDeLaPriseEnCompte, TE_SaisieEtudiante, TE_ValidationSecretariat, TE_Valide)
QV_ENUMERATION(TypeDevise, DCH_Euro, DCH_Dollar, DCH_LivreSterling, DCH_EuroEnLettres, DCH_FrancSuisse, DCH_FrancPacifique,
               DCH_RoupieIndienne, DCH_RealBresilien)

// The answer of the company-register service; the field names are the keys of its answer.
struct TypeAdresseEntreprise {
  std::string complement_adresse, numero_voie, indice_repetition, type_voie, libelle_voie, code_postal, libelle_commune,
      libelle_commune_etranger, distribution_speciale, code_commune, code_cedex, libelle_cedex, code_pays_etranger,
      libelle_pays_etranger;
};
struct TypeDirigeant {
  std::string sexe, prenom, nom, nom_usage;
};
struct TypeResultatAPIInfoEntreprise {
  std::string siren, nic, siret, denomination, denomination_usuelle;
  bool etablissement_siege = false;
  std::string activite_principale;
  TypeAdresseEntreprise Adresse;
  TypeDirigeant Dirigeant;
  bool EntrepriseTrouvee = false;
  bool ErreurAPI = false;
  std::string MessageErreur;
};
// 0 for the principal establishment, 1 for a secondary one.
using TypeRangEtablissement = int32_t;

TypeGenreClassePrepa ChaineEnGenreClassePrepa(std::string_view ATexte);
std::string GenresContactEnChaine(const TypeGenresContact& AValeur);
std::string AutorisationsIndividuEnChaine(const TypeAutorisationsIndividu& AValeur);
std::string RangEtablissementEnChaine(TypeRangEtablissement AValeur);
std::string GenreContactEnChaine(TypeGenreContact AValeur);
std::string GenreDiplomeBACEnChaine(TypeGenreDiplomeBAC AValeur);
std::string GenreClassePrepaEnChaine(TypeGenreClassePrepa AValeur);
std::string GenreEchangeInternationalEnChaine(TypeGenreEchangeInternational AValeur);
std::string TypeContratAlternanceEnChaine(TypeTypeContratAlternance AValeur);
std::string RuptureALInitiativeEnChaine(TypeRuptureALInitiative AValeur);
std::string GenreFiltreFamillesEnChaine(TypeGenreFiltreFamilles AValeur);
std::string RepartitionOralEnChaine(TypeRepartitionOral AValeur);

}  // namespace qv
