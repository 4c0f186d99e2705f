// What a backup or an archive of a base holds and when it is made, what the server checks of
// a path it is given, the counts that identify a base's content, and the table of article
// positions that the base files engine keeps per stored table.
#pragma once

#include <string>
#include <vector>

#include "core/base/Interface.h"
#include "core/base/vocabulary/RegleVocabulaire.h"

namespace qv {

using TDateTime = double;

QV_ENUMERATION(TypeFichierAnnexeArchive, FAA_Photos, FAA_LettresTypes, FAA_CourriersArchives, FAA_EnvoiDocumentArchive,
               FAA_DocumentsJoints, FAA_JournalEvt, FAA_FichierProfils, FAA_QCM, FAA_BaseEnMemoireDirecte, FAA_FormatImp,
               FAA_SignatureEmail, FAA_JournalOperations, FAA_FormatImpExp, FAA_RapportDImport, FAA_ImageFondEcran,
               FAA_ModelesDocuments, FAA_ImagePageEtablissement)
using TypeFichiersAnnexesArchives = TEnsembleDe<TypeFichierAnnexeArchive>;
using TMethodesFichiersAnnexesArchives = TMethodesEnsemble<TypeFichiersAnnexesArchives>;

QV_ENUMERATION(TypeOptionArchivage, oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture)
using TypeOptionsArchivage = TEnsembleDe<TypeOptionArchivage>;
using TMethodesOptionsArchivage = TMethodesEnsemble<TypeOptionsArchivage>;

struct TypeParametresArchivage {
  bool ArchivageActif = false;
  TypeOptionsArchivage OptionsArchivage;
  TDateTime HeureArchivage = 0;
  int32_t NombreArchivesMax = 0;
  std::string RepertoireArchivage;
  TDateTime DateProchainArchivage = 0;
  bool AvecPhoto = false;
  bool AvecDocJoint = false;
  bool AvecLettreEnvoyee = false;
};
struct TypeParametresSauvegarde {
  bool SauvegardeActive = false;
  int32_t FrequenceSauvegarde = 0;
  std::string RepertoireSauvegarde;
  int32_t CompteurDerniereSauvegarde = 0;
  TDateTime DateDerniereSauvegarde = 0;
};
QV_ENUMERATION(TypePersistance, epBase, epLocale)
QV_ENUMERATION(TypeOrigineConstruction, OC_NouvelleBase, OC_AUTRE)

// Paths given to the server.
QV_ENUMERATION(TypeExisteAVerifier, eTAV_NomFichierComplet, eTAV_ExisteRepertoire, eTAV_ExisteFichier, eTAV_Local,
               eTAV_UNCOuLocalSiEnServiceWindows, eTAV_DroitReelDEcrire, eTAV_CreerRepertoire)
using TypesExisteAVerifier = TEnsembleDe<TypeExisteAVerifier>;
QV_ENUMERATION(TypeExisteCptr, eTEC_NomRepertoireVide, eTEC_RepertoireNotExiste, eTEC_FichierNotExiste, eTEC_NotLocal,
               eTEC_PasDroitEcriture, eTEC_ErreurLorsDuTraitement)
using TypesExisteCptr = TEnsembleDe<TypeExisteCptr>;
QV_ENUMERATION(TypeEncodageFichier, TEF_Utf8, TEF_Unicode, TEF_ANSI)

struct TypeIdentite {
  int32_t NbMatieres = 0, NbProfs = 0, NbClasses = 0, NbTDs = 0, NbOptions = 0, NbGroupes = 0, NbSalles = 0, NbSites = 0;
  bool AvecSites = false;
  int32_t NbEleves = 0;
  bool AvecEleves = false;
  int32_t NbResponsables = 0, NbCours = 0, NbModules = 0, NbCursus = 0;
  bool AvecCursus = false;
  int32_t NbDemandes = 0, NbProgrammes = 0, NbAbsencesEleves = 0, NbDevoirs = 0, NbNotes = 0, NbAppreciations = 0,
          NbAppariteurs = 0, NbServicesEnseignement = 0, NbQCM = 0, NbEvalutaionsDesCours = 0, NbCalendriersNotation = 0,
          NbRetards = 0, NbDispenses = 0, NbStages = 0, NbEntreprises = 0, NbContacts = 0, NbPanneauxLumineux = 0,
          NbModelesDocuments = 0, NbSMSTypes = 0, NbOraux = 0;
  bool AvecStages = false;
  int32_t NbFamilles = 0, NbCalendriers = 0;
};

struct TypeOffsetDArticle {
  uint32_t Ident = 0;
  uint32_t Offset = 0;
};
struct TypeOffsetsDArticle {
  std::string NomZudDonnees;
  uint32_t NombreArticlesParBloc = 0;
  int64_t PositionPremierArticle = 0;
  uint32_t OffsetApresDernier = 0;
  std::vector<TypeOffsetDArticle> Offsets;  // strictly ascending Ident

  // Finds AIdent walking from the hint AIndice, which it leaves on the position found or
  // on the position where the identifier would be inserted.
  bool ChercherIdentProche(uint32_t AIdent, int32_t& AIndice) const;
};

std::string OrigineConstructionEnChaine(TypeOrigineConstruction AValeur);

// The server's folder manager (implemented with the server configuration): the folder it
// resolves for a text.
struct IGestionnaireRepertoire : IInterface {
  QV_INTERFACE("{60AB9321-C86D-4BFD-BCA5-58547B92FC12}");
  virtual std::string Repertoire(const std::string& ATexte) = 0;
};
// What the manager resolves for ATexte; empty when there is no manager.
std::string RepertoireDuGestionnaire(IGestionnaireRepertoire* AGestionnaire, const std::string& ATexte);

}  // namespace qv
