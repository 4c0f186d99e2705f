#include "base/serveur/EmplacementsBaseQV.h"

#include <array>
#include <map>

#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

namespace {

// The services every opened planning base offers, in the order they are declared.
constexpr std::array<std::string_view, 199> KServicesCommuns = {
    "TServiceArchivage", "TServiceSauvegarde", "TServiceParametresStatutProfesseur",
    "TServiceParametresConfiguration", "TServiceParametresTemps", "TServiceParametresIndispoParDefaut",
    "TServiceParametresPropriete", "TServiceParametresNotation", "TServiceParametresCompetences",
    "TServiceLettreEnvoyee", "TServiceLettreType", "TServiceMailType", "TServiceRapportDImport",
    "TServiceFormatImportExport", "TServiceSMSEnvoye", "TServiceSMSType", "TServiceConfigurationEDI",
    "TServiceSignature", "TServiceSignatureEMail", "TServiceSourceImportAuto", "TServiceSuiviMaileva",
    "TServiceSourceIdentifiant", "TServiceModeleEtiquette", "TServiceModeleBanniere", "TServiceLogo",
    "TServiceLienUtileCP", "TServiceFondEcran", "TServiceArchivageDocument", "TServiceModeleDocument",
    "TServiceRelationArchivageDocumentFichierCP", "TServiceCommunicationDifferee", "TServiceAbsenceEleve",
    "TServiceActiviteEntreprise", "TServiceAdministreUtilisateur", "TServiceAmenagement", "TServiceAnneeHistorique",
    "TServiceAnnulationCours", "TServiceAppariteur", "TServiceAppel", "TServiceAssurance", "TServiceAuthentifiant",
    "TServiceAutorisationProfesseur", "TServiceAvantageEnNature", "TServiceAvisFinal", "TServiceCalendrier",
    "TServiceCalendrierNotation", "TServiceChoixQCM", "TServiceCivilite", "TServiceClasse", "TServiceClassePrepaDer",
    "TServiceCompetence", "TServiceCompteExpediteur", "TServiceContact", "TServiceCopieGroupeUtilisateur",
    "TServiceCopieUtilisateur", "TServiceCours", "TServiceCoutHoraire", "TServiceCursus", "TServiceDecharge",
    "TServiceDecision", "TServiceDecisionCompetence", "TServiceDemandeReservation", "TServiceDemiPension",
    "TServiceDepartement", "TServiceDevoir", "TServiceDevoirDeRattrapage", "TServiceDiplomeBAC",
    "TServiceDispenseEleve", "TServiceDocumentDeStage", "TServiceDocumentJoint", "TServiceDocumentPedagogique",
    "TServiceDureeMOBPCO", "TServiceEchangeInternational", "TServiceEchelleSondage", "TServiceEleve",
    "TServiceEleveHistorique", "TServiceEnseignementDistance", "TServiceEntreprise", "TServiceEtablissement",
    "TServiceEtablissementExt", "TServiceEvenementStage", "TServiceExecutionQCM", "TServiceFamille",
    "TServiceFinancementEtudiant", "TServiceFonctionDansEntreprise", "TServiceFonctionnaire",
    "TServiceFormatImpression", "TServiceFormation", "TServiceFormationAnnee", "TServiceGenreEtablissement",
    "TServiceGenreNotation", "TServiceGroupe", "TServiceIdSourceIdentifiant", "TServiceIdSourceIdentifiantAsync",
    "TServiceIncompatibiliteMatieres", "TServiceInformationsExpediteur", "TServiceInfoSondage",
    "TServiceInfoSondageChoixSondage", "TServiceInfoSondageDestinataire", "TServiceInfoSondageReponseSondage",
    "TServiceJourFerie", "TServiceLibelleHeure", "TServiceLibelleSequence", "TServiceLienParente", "TServiceLieu",
    "TServiceLieuEvenement", "TServiceMaquetteBulletin", "TServiceMaquetteBulletinMultiAnnee",
    "TServiceMaquetteRecapECTS", "TServiceMaquetteReleveDeCompetences", "TServiceMaquetteReleveDeNotes",
    "TServiceMatiere", "TServiceMatiereCursus", "TServiceModaliteAdmission", "TServiceModeleCours",
    "TServiceModeleLibelleMatiereCursus", "TServiceModificationTraduction", "TServiceModule",
    "TServiceModuleNotation", "TServiceMotifAbsence", "TServiceMotifAnnulation", "TServiceMotifCotisation",
    "TServiceMotifDecharge", "TServiceMotifDispense", "TServiceMotifRupture", "TServiceMutuelle",
    "TServiceNiveauAcquisition", "TServiceNiveauMention", "TServiceNiveauSondage", "TServiceNotificationApplicative",
    "TServiceNotificationApplicativeAsync", "TServiceOffreDeStage", "TServiceOption", "TServiceOral",
    "TServiceOrganisme", "TServicePanneauLumineux", "TServiceParcoursType", "TServicePartition",
    "TServicePartitionHistorique", "TServicePays", "TServicePeriode", "TServicePeriodeNotation",
    "TServicePersonnalisationNotification", "TServicePhoto", "TServicePonderation", "TServiceProfesseur",
    "TServiceProfession", "TServiceProgramme", "TServiceProgrammeContenu", "TServiceProgrammeTAF", "TServiceProvince",
    "TServicePublicationSurInternet", "TServiceQCM", "TServiceQuestionnaireSondage", "TServiceQuestionQCM",
    "TServiceQuestionSondage", "TServiceRelationArchivageDocumentDestinataire", "TServiceRelationElementLettreType",
    "TServiceRelationEleveResponsable", "TServiceRelationRessourceMaquetteBulletin",
    "TServiceRelationServiceSondageMail", "TServiceReponseSondage", "TServiceResponsable", "TServiceRessource",
    "TServiceRessourceCursus", "TServiceRessourceHistorique", "TServiceRetardEleve",
    "TServiceSaisieEleveEnEntreprise", "TServiceSalle", "TServiceScenarioTest", "TServiceServiceEnseignement",
    "TServiceServiceNotation", "TServiceServiceSondage", "TServiceSite", "TServiceSituation",
    "TServiceSituationPrecedente", "TServiceSousFamille", "TServiceSpecialiteBAC", "TServiceStage",
    "TServiceStatutInscription", "TServiceStatutProfesseur", "TServiceSuccessionCours", "TServiceSuiviEtudiant",
    "TServiceSuiviStage", "TServiceTD", "TServiceTokenAuthentification", "TServiceTokenAuthentificationAsync",
    "TServiceTokenPush", "TServiceTravailEleve", "TServiceTypeDernierDiplome", "TServiceTypeMOBPCO",
    "TServiceTypologieCours", "TServiceTypologiePeriode", "TServiceUniteRattachement", "TServiceURL",
    "TServiceValidationECTS", "TServiceVisio", "TServiceFichierParametreUtilisateur", "TServiceInformationBase",
};

// What only the base the server publishes offers, after the journal of invocations.
constexpr std::array<std::string_view, 12> KServicesServeur = {
    "TServicePointWeb", "TServiceQVMaileva", "TServiceQVGestionSMS", "TServiceExportTorveldHeberge", "TServiceTests",
    "TServiceTicketSAVBaseClient", "TServiceBBEEAsync", "TServiceBEECP", "TServiceBBEE", "TServiceSecurisationCompte",
    "TServiceSecurisationCompteAsync", "TServiceInfosEntreprise",
};

// What the server adds once the base's services are declared.
constexpr std::array<std::string_view, 11> KServicesPublication = {
    "TServiceSignalementZurUrizDistante", "TServiceFichierExterneApplicationHebergee",
    "TServiceFichierExterneServeur", "TServiceVerificationsSynchronisationBaseAsync",
    "TServiceVerificationsSynchronisationBaseSync", "TServiceListeArchivesSauvegardes",
    "TServiceGestionCacheFichiersExternes", "TServiceGestionFichierPASProf", "TServiceJournalisationOperationCours",
    "TServiceImportExportDeporte", "TServiceGestionDoubleAuthentification",
};

// What an auxiliary base offers beside the common services.
constexpr std::array<std::string_view, 3> KServicesAuxiliaires = {
    "TServiceFichierExterne", "TServiceFichierExterneServeur", "TServiceTests",
};

// The components of a base the server opens, in the order they are made.
constexpr std::array<std::string_view, 27> KObjetsServeur = {
    "TFournisseurFichiersExternes", "TJournalisationOperationCoursQV", "TGestionDerniereOperationCours",
    "TTacheClotureAutomatique", "TTacheClotureAutomatiqueCopieQCM", "TTacheClotureAutomatiqueDeclarationAbsence",
    "TTacheClotureAutomatiquePeriodeNotation", "TCacheSeancesProfesseur", "TNotificationEvenementBase",
    "TImplTachesAutoQV", "TGestionChangementsModeExclusifSurBasePublieeQV", "TCacheOccupationRessourcesServeur",
    "TCacheLiens", "TRequetesGestionLiensEleves", "TCacheEffectifCalcule",
    "TGestionSynchronisationAdministreUtilisateurServeur", "TNotifiantZurUrizPourGestionDernieresBasesOuvertes",
    "TAbonneVerificationsSynchronisationBase", "TAbonneEvenementSauvegardeArchivageServeur",
    "TJournalisationChangementsMdPQV", "TGestionAbonnementNotifMPmWp", "TGestionNotificationsMPmWpQV",
    "TGestionLienUtileDynamique", "TGestionInfosEntreprise", "TNotifieurAnalyseSecuriteBaseQV",
    "TGestionnaireAppelsServicesInvocablesDifferables", "TUtilitaireScenarioTestQV",
};

// The components of an auxiliary base.
constexpr std::array<std::string_view, 3> KObjetsAuxiliaires = {
    "TGestionDerniereOperationCours", "TCacheLiens", "TRequetesGestionLiensEleves",
};

// Components that create and delete data on request of any client: made only where the
// setting "ServicesDeTest" allows it.
constexpr std::array<std::string_view, 3> KEmplacementsDeTest = {"TServiceTests", "TServiceScenarioTest",
                                                                  "TUtilitaireScenarioTestQV"};

class TEmplacementsBaseQV : public TAvecInterfaces<TObjetInterfacable, IEmplacementsBaseQV> {
public:
  TEmplacementsBaseQV() : TAvecInterfaces(true) {}
  void Remplir(std::string_view ANom, TFabriqueEmplacementBaseQV AFabrique) override {
    if (AFabrique)
      FFabriques[std::string(ANom)] = std::move(AFabrique);
    else
      FFabriques.erase(std::string(ANom));
  }
  const TFabriqueEmplacementBaseQV* Fabrique(std::string_view ANom) override {
    const auto L = FFabriques.find(std::string(ANom));
    return L == FFabriques.end() ? nullptr : &L->second;
  }

private:
  std::map<std::string, TFabriqueEmplacementBaseQV, std::less<>> FFabriques;
};

}  // namespace

std::span<const std::string_view> EmplacementsBaseQV(TypeListeEmplacementsBaseQV AListe) {
  switch (AListe) {
    case lebServicesCommuns:
      return KServicesCommuns;
    case lebServicesServeur:
      return KServicesServeur;
    case lebServicesPublication:
      return KServicesPublication;
    case lebServicesAuxiliaires:
      return KServicesAuxiliaires;
    case lebObjetsServeur:
      return KObjetsServeur;
    case lebObjetsAuxiliaires:
      return KObjetsAuxiliaires;
  }
  return {};
}

bool EstEmplacementDeTest(std::string_view ANom) {
  return std::find(KEmplacementsDeTest.begin(), KEmplacementsDeTest.end(), ANom) != KEmplacementsDeTest.end();
}

TRef<IEmplacementsBaseQV> CreerEmplacementsBaseQV() { return InterfaceDe<IEmplacementsBaseQV>(Creer<TEmplacementsBaseQV>()); }

TRef<IEmplacementsBaseQV> EmplacementsBaseQV() {
  TRef<IEmplacementsBaseQV> L;
  if (TSingletonDictionnaireExtensions::TryGet(L)) return L;
  L = CreerEmplacementsBaseQV();
  TSingletonDictionnaireExtensions::AjouterExtensions({IEmplacementsBaseQV::IID}, TRef<IInterface>(L.Get()));
  return L;
}

std::vector<std::string_view> RemplirEmplacementsBaseQV(TypeListeEmplacementsBaseQV AListe, const TypeContexteEmplacementBaseQV& AContexte,
                                                       const std::function<std::optional<bool>(std::string_view)>& AIci) {
  const TRef<IEmplacementsBaseQV> LEmplacements = EmplacementsBaseQV();
  std::vector<std::string_view> LRemplis;
  for (const std::string_view LNom : EmplacementsBaseQV(AListe)) {
    if (EstEmplacementDeTest(LNom) && !AContexte.ServicesDeTest) continue;
    if (const std::optional<bool> LIci = AIci ? AIci(LNom) : std::nullopt) {
      if (*LIci) LRemplis.push_back(LNom);
      continue;
    }
    const TFabriqueEmplacementBaseQV* LFabrique = LEmplacements->Fabrique(LNom);
    if (!LFabrique) continue;
    (*LFabrique)(AContexte);
    LRemplis.push_back(LNom);
  }
  return LRemplis;
}

}  // namespace qv
