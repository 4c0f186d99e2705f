// Enumerations of the planning's vocabulary stored in tables and base files (the value is
// the position), with their texts and conversions, and two display helpers: the initials
// of a first name and the display form of a memo.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "core/base/Ensemble.h"
#include "core/serialisation/Enregistrement.h"
#include "model/domains/Duree.h"
#include "model/domains/Note.h"

namespace qv {

enum TypeGenreFamilles : uint8_t {
  GF_Matieres, GF_Professeurs, GF_Classes, GF_Groupes, GF_Eleves, GF_Salles, GF_Cursus, GF_Modules, GF_Cours,
  GF_Entreprises, GF_Contacts, GF_PeriodesNotation, GF_PanneauLumineux, GF_CalendriersNotation, GF_Calendriers,
  GF_TypologiesCours, GF_Appariteurs, GF_Stage, GF_Alternance, GF_Utilisateurs, GF_GroupeUtilisateurs,
};
BOOST_DESCRIBE_ENUM(TypeGenreFamilles, GF_Matieres, GF_Professeurs, GF_Classes, GF_Groupes, GF_Eleves, GF_Salles,
                    GF_Cursus, GF_Modules, GF_Cours, GF_Entreprises, GF_Contacts, GF_PeriodesNotation, GF_PanneauLumineux,
                    GF_CalendriersNotation, GF_Calendriers, GF_TypologiesCours, GF_Appariteurs, GF_Stage, GF_Alternance,
                    GF_Utilisateurs, GF_GroupeUtilisateurs)
using TypeGenresFamilles = TEnsemble<TypeGenreFamilles, GF_GroupeUtilisateurs>;
static_assert(sizeof(TypeGenresFamilles) == 4);

// Family genres of base versions before 2022.0.0: values 0..16 as above, then users 17 and
// user groups 18.
using TypeGenreFamillesAvant2022_0_0 = uint8_t;
inline constexpr TypeGenreFamillesAvant2022_0_0 GF_UtilisateursAvant2022_0_0 = 17;
inline constexpr TypeGenreFamillesAvant2022_0_0 GF_GroupeUtilisateursAvant2022_0_0 = 18;

enum TypeGenreFamilleBU : uint8_t { GFBU_Utilisateur, GFBU_GroupeUtilisateurs };
using TypeGenresFamillesBU = TEnsemble<TypeGenreFamilleBU, GFBU_GroupeUtilisateurs>;
enum TypeGenreFamilleOuSousFamille : uint8_t { FOSF_Famille, FOSF_SousFamille };
BOOST_DESCRIBE_ENUM(TypeGenreFamilleOuSousFamille, FOSF_Famille, FOSF_SousFamille)

std::string GenreFamilleEnLibelle(TypeGenreFamilles AGenre);
std::string GenreFamilleEnTexte(TypeGenreFamilles AGenre);
TypeGenreFamilles TexteEnGenreFamille(std::string_view ATexte);
bool EssayerTexteEnGenreFamille(std::string_view ATexte, TypeGenreFamilles& AGenre);
std::string GenresFamillesEnTexte(const TypeGenresFamilles& AGenres);
TypeGenresFamilles GenresFamillesHorsCours();
TypeGenreFamilleBU GenreFamilleEnGenreFamilleBU(TypeGenreFamilles AGenre);
TypeGenresFamillesBU GenresFamillesEnGenresFamillesBU(const TypeGenresFamilles& AGenres);
TypeGenreFamilles GenreFamilleDepuisAvant2022(TypeGenreFamillesAvant2022_0_0 AGenre);

enum TypeGenreRessource : uint8_t { Professeur, Groupe, Classe, TD, Option, Salle };
BOOST_DESCRIBE_ENUM(TypeGenreRessource, Professeur, Groupe, Classe, TD, Option, Salle)
using TypeListeGenreRessource = TEnsemble<TypeGenreRessource, Salle>;
enum TypeGenreRessourceEx : uint8_t {
  ProfesseurEx, GroupeEx, ClasseEx, PartieEx, SalleEx, EleveEx, ResponsableEx, PersonnelEx, MatiereEx, PartitionEx,
  MaterielEx, ClassePrevEx, InvalideEx,
};
TypeGenreRessourceEx GenreRessourceEnGenreRessourceEx(TypeGenreRessource AGenre);
std::string GenreRessourceEnTexte(TypeGenreRessource AGenre);
TypeGenreFamilles GenreRessourceEnGenreFamille(TypeGenreRessource AGenre);

enum TypeMention : uint8_t { PasDeMention, MentionA, MentionB, MentionC, MentionD, MentionE, MentionFX, MentionF };
BOOST_DESCRIBE_ENUM(TypeMention, PasDeMention, MentionA, MentionB, MentionC, MentionD, MentionE, MentionFX, MentionF)
std::string MentionEnLibelle(TypeMention AMention);
std::string MentionEnLettre(TypeMention AMention);
TypeMention MentionSuperieure(TypeMention AMention);
TypeMention MentionInferieure(TypeMention AMention);

enum TypeEvolutionMoyenne : uint8_t { EM_NonRenseigne, EM_EnHausse, EM_Stable, EM_EnBaisse };
enum TypeModeAttributionEvolution : uint8_t { MAE_ASaisir, MAE_MoyenneEtudiant, MAE_MoyennePromotion };
BOOST_DESCRIBE_ENUM(TypeModeAttributionEvolution, MAE_ASaisir, MAE_MoyenneEtudiant, MAE_MoyennePromotion)
struct TypeParamsEvolutionMoyenne {
  TypeNote FTolerance = 0;
  TypeModeAttributionEvolution ModeAttribution = MAE_ASaisir;
  friend bool operator==(const TypeParamsEvolutionMoyenne&, const TypeParamsEvolutionMoyenne&) = default;
};
QV_ENREGISTREMENT(TypeParamsEvolutionMoyenne, FTolerance, ModeAttribution)
std::string ModeAttributionEvolutionEnTexte(TypeModeAttributionEvolution AMode);
TypeNote ToleranceEvolutionBornee(TypeNote ATolerance);

enum TypeGenreAffichageCouleurCours : uint8_t { ACP_Matiere, ACP_Typologie, ACP_Classe, ACP_Site };
enum TypeGenreDevoirFacultatif : uint8_t { GDF_Obligatoire, GDF_Bonus, GDF_Note, GDF_Seuil };

enum TypeParametreAffichage : uint8_t {
  PAI_Couleur, PAI_Civilite, PAI_Code, PAI_LibelleLong, PAI_Nom, PAI_Prenom, PAI_Site, PAI_Partition, PAI_Diplome,
  PAI_CodeTDOpt, PAI_NomTDOpt, PAI_LibelleLongTDOpt, PAI_CouleurTDOpt, PAI_CouleurDiplome, PAI_CodeDiplome,
  PAI_NomDiplome, PAI_LibelleLongDiplome, PAI_InitialeDuPrenom, PAI_PrenomComplet, PAI_EnMajuscule, PAI_GroupeSalle,
  PAI_SansChevrons, PAI_SansValeurParDefaut, PAI_NumeroNational, PAI_Identifiant, PAI_Ville, PAI_Adresse1,
  PAI_CodePostal, PAI_Activite, PAI_Telephone, PAI_NomNaissance, PAI_NomNaissanceEnMajuscule,
};
using TypeParametresAffichage = TEnsemble<TypeParametreAffichage, PAI_NomNaissanceEnMajuscule>;
enum TypeGenreAffichage : uint8_t { GA_Liste, GA_FicheCours, GA_Grille, GA_Selection };
enum TypeCategorieRessource : uint8_t {
  CR_Matieres, CR_Enseignants, CR_Diplomes, CR_Etudiants, CR_Regroupements, CR_Salles, CR_Cursus, CR_Modules, CR_Entreprises,
};
enum TypeParamChampTri : uint8_t {
  CT_Couleur, CT_Code, CT_LibelleLong, CT_Nom, CT_CouleurTDOpt, CT_CodeTDOpt, CT_NomTDOpt, CT_LibelleLongTDOpt, CT_Site,
  CT_NumeroNational, CT_Identifiant, CT_Civilite,
};
using TypeParamsChampTri = TEnsemble<TypeParamChampTri, CT_Civilite>;

struct TypeDureeNbSeance {
  TypeDuree Duree = 0;
  int32_t NbSeance = 0;
};

struct TypeParametresMalusAbsences {
  TypeNote MalusUnitaire = 0;
  int32_t RatioAbsences = 0;
  bool AvecAbsencesJustifiees = false;
  bool AvecAbsencesInjustifiees = false;
  bool UniquementCoursObligatoires = false;
};

struct TypePaireOctetEntier {
  uint8_t Octet = 0;
  int32_t Entier = 0;
};
void MaximumPaireOctetEntier(TypePaireOctetEntier& R, const TypePaireOctetEntier& S);

std::string InitialesPrenom(std::string_view APrenom);
// AMode: 1 on one line, 2 the first line, 3 the line ANumeroLigne; other modes keep the text.
std::string TexteMemoPourAffichage(std::string_view AMemo, int AMode, int ANumeroLigne, std::string_view ASeparateur, bool& ACoupe);

}  // namespace qv
