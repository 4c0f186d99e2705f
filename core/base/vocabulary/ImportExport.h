// Sources, kinds, options, filters, triggers and reports of imports and exports, the dialects
// of the SQL script export, the resource kinds that imports handle, and the export status of
// courses towards the marks product.
#pragma once

#include <string>

#include "core/base/vocabulary/RegleVocabulaire.h"
#include "core/base/vocabulary/Sauvegarde.h"

namespace qv {

QV_ENUMERATION(TypeSourceImport, tsiTexteAvecSeparateur, tsiClipboard, tsiLDAP, tsiSQL, tsiBaseVexor, tsiStandard,
               tsiLettreType)
QV_ENUMERATION(TypeParametreImportExport, tpieTexte, tpieSQL, tpieLDAP)
QV_ENUMERATION(TypeGenreExport, tgeTexte, tgeICAL, tgeEStar, tgeBase, tgeXMLEnt, tgeSISE)
QV_ENUMERATION(TypeGenreRapportImportExport, tgrieRapportImportDetaille, tgrieRapportImportArchive, tgrieRapportExport)
QV_ENUMERATION(TypeImportBaseAuxiliaire, IBA_NotationPrecedente, IBA_NotationMultiAnnee, IBA_Rubriques, IBA_NotationParIdent)
QV_ENUMERATION(TypeParcoursExtraction, TPE_PourAnalyseCoherence, TPE_PourExtraction, TPE_PourMiseTags, TPE_PourSimulation)
QV_ENUMERATION(TypeFormatSpecifiqueSQL, FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle, FSSQL_TransactSQL)
// Kind of data of an automatic iCal export; held and looked up by its text only, so it
// carries no description of its own.
enum class TypeGenreDonneeExport : uint8_t { Enseignants, Promotions, Regroupements, Etudiants, Salles, Matieres };

struct typeInfoImportDeporte {
  TypeSourceImport GenreImport = tsiTexteAvecSeparateur;
  std::string GenreDonnee;
};
struct typeInfoExportDeporte {
  TypeGenreExport GenreExport = tgeTexte;
  std::string GenreDonnee;
};

// Configured exchanges and their triggers.
QV_ENUMERATION_QUALIFIEE(TypeExportTache, Aucune, Manuel, Automatique)
QV_ENUMERATION_QUALIFIEE(TypeExportGenre, Aucune, ImportENT, ExportENT, ImportAscii, ExportAscii, ImportSql, ExportSql,
                         ImportLDAP, ImportICal, ExportICal, Torveld, Torveld2012, TorveldHeberge, Torveld2012Heberge,
                         SocleENTPayant, ExportIdTVL)
QV_ENUMERATION_QUALIFIEE(TypeExportDestination, Chemin, URL, VoirEtabPrincipal)
QV_ENUMERATION(TypeFiltreImportExport, Modif_Krt, Modif_Abs, Modif_Gaev, Modif_Ress, Std_KrtAnnuel, Imp_SansCreationEleve,
               ExpStd_CoursDuJour, ExpStd_CoursAnnule, ExpStd_DepuisDate, ExpStd_DepuisDernierExport,
               ExpStd_CoursPeriode, ExpStd_Extraction, ExpStd_ElevePartenaire, ExpStd_AvecNomPartition)
using TypeFiltresImportExport = TEnsembleDe<TypeFiltreImportExport>;
QV_ENUMERATION(TypeFrequenceImportExport, FE_Fermeture, FE_Enregistrement, FE_HeureFixe, FE_IntervalleRegulier)
struct TypeDeclencheurTacheAuto {
  bool Actif = false;
  TypeFrequenceImportExport Frequence = FE_Fermeture;
  TDateTime Heure = 0;
  int32_t Intervalle = 0;
  std::string IDServiceExecution;
};

// Standard exchange format.
QV_ENUMERATION_QUALIFIEE(TypeGenreRessourceSTD, Etiquette, Professeur, Classe, Partie, Groupe, Salle, Personnel, Materiel,
                         Eleve)
QV_ENUMERATION_QUALIFIEE(TypeGenreRessourceAbsenceSTD, Professeur, Classe, Partie, Personnel, Eleve)
QV_ENUMERATION_QUALIFIEE(TypeGenreComposanteSTD, Classe, Partie, Eleve)
QV_ENUMERATION_QUALIFIEE(TypeOptionExportSTD, KrtAnnuel, AvecPeriode, AvecIdPartenaire, AvecAbsencesEleve, AvecCommentaire,
                         TraiterRemplacement, AvecInclusionEleve, AvecIdBaseVexor, DeKRTVersQV, AvecOptions)
using TSetOptionsExportSTD = TEnsembleDe<TypeOptionExportSTD>;
struct TypeAdresseSTD {
  bool EstImportee = false;
  std::string Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville, Pays;
};
QV_ENUMERATION(TypeBooleenEtendu, beIndefini, beTrue, beFalse)

QV_ENUMERATION(TypeGenreRessourceImp, ProfesseurImp, GroupeImp, ClasseImp, TDImp, OptionImp, PartieImp, SalleImp, EleveImp,
               ParentImp, PersonnelImp, RespEntrepriseImp, MaitreDeStageImp, ParticipantConseilImp, ResponsableImp,
               PresidentImp, AutreImp, MatiereImp, PartitionImp, AucunImp, MaterielImp, UtilisateurImp, InspecteurImp,
               EntrepriseImp, CoursImp, DemandeInscriptionImp, PostulantRespImp, OrganismeImp)

QV_ENUMERATION(TypeStatusExportationTorVeld, STVL_ExporterNotation, STVL_ExporterEDT, STVL_NonExporte,
               STVL_ExporterSeulementNotation)

std::string FormatSpecifiqueSQLEnChaine(TypeFormatSpecifiqueSQL AValeur);
TypeFormatSpecifiqueSQL ChaineEnFormatSpecifiqueSQL(std::string_view ATexte);
std::string GenreRessourceImpEnChaine(TypeGenreRessourceImp AValeur);
TypeBooleenEtendu BooleenEnBooleenEtendu(bool AValeur);
std::string GenreRapportImportExportEnChaine(TypeGenreRapportImportExport AValeur);
std::string ParametreImportExportEnChaine(TypeParametreImportExport AValeur);
std::string StatusExportationTorVeldEnChaine(TypeStatusExportationTorVeld AValeur);
std::string GenreDonneeExportEnChaine(TypeGenreDonneeExport AValeur);
TypeGenreDonneeExport ChaineEnGenreDonneeExport(std::string_view ATexte);
// Kind of data of an old automatic iCal export, from the resource kind it was stored with.
std::string GenreDonneeExportDepuisGenreRessource(TypeGenreRessourceImp AGenre);

}  // namespace qv
