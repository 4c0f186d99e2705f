// The switches, trace levels, sizes and alternative endpoints that maintainers use to test and
// diagnose the programs: two process-wide option records holding their defaults from start,
// which the options binder of the server configuration may overwrite from an XML option file
// named after the option set. Secrets are held enciphered, never in clear.
#pragma once

#include <string>

#include "core/base/ProduitVexorSystemes.h"
#include "core/base/vocabulary/RegleVocabulaire.h"
#include "core/crypto/ChaineChiffree.h"

namespace qv {

QV_ENUMERATION(typeServeurMaileva, osm_Production, osm_PreProd, osm_Dev, osm_UrlTest)
QV_ENUMERATION(typeNiveauTrace, ont_Tout, ont_Mini, ont_Aucun)
QV_ENUMERATION(TypeURLCpro, urlcpro_Production, urlcpro_Validation, urlcpro_Dev)
using TypePaysDistributions = TEnsembleDe<TypePaysDistribution>;
// The cloud incident to simulate (on the next token refresh, or on every exchange).
QV_ENUMERATION(TypeAccidentCloud, cAccidentCloudAucun, cAccidentCloudExceptionEchange, cAccidentCloudRefreshTokenNonTrouve,
               cAccidentCloudRefreshTokenForce, cAccidentCloudExceptionTraitementReponse)

// A service switched to a test address.
struct TypeOptionUrlTest {
  bool urltestactive = false;
  std::string urltest;
};
struct TypeOptionUrl {
  bool urlactive = false;
  std::string url;
};

struct TypeOptionsCommunProduits {
  static constexpr const char* NomJeuOptions = "Options CommunProduits";

  bool debug = false;
  bool autoriserlancementserveursansservicent = false;
  struct {
    bool compactagebase = false;
    int32_t niveauarchivagebase = 1;
    int32_t niveausauvegardebase = 1;
  } tracetacheauto;
  struct {
    bool EnvoiServeur = true;
    bool Envoyer = true;
    bool TracerEnvoi = false;
    bool TracerReponse = false;
    bool ModeTest = false;
    std::string NomServeurTest;
    int32_t PortServeurTest = 443;
    std::string RacineServeurTest;
    int32_t NbSMSEnvoyesParPaquet = 100;
    int32_t NbSMSIDEnvoyesParPaquet = 50;
    bool RappelsParSMSSansVerifDate = false;
  } SMS;
  bool VerifRegistreMenuVexor = true;
  struct {
    bool TracesThreadEcoute = false;
    bool SddlListeReservationsUrl = false;
  } serveurhttp;
  struct {
    bool autorisermodenormalcontextesavbaseclient = false;
    bool enminutes = false;
  } sauvegardeserveur;
  bool BackupAutoActif = true;
  bool MontrerErreurCalculMoyenne = false;
  struct {
    int32_t SeuilValidationME = 0;
  } TestsCharge;
  struct {
    typeServeurMaileva serveurAPIMaileva = osm_Production;
    std::string urltest;
    bool Archivage = false;
    bool AfficherFonctionnalite = true;
    bool EnvoyerAMaileva = true;
    typeNiveauTrace NiveauTrace = ont_Mini;
  } ApiMaileva;
  struct {
    bool TraceCadre = false;
    bool TraceRectCanvas = false;
    bool ImportONDECorrection = false;
    bool ImportExportTest = false;
  } Impression;
  struct {
    std::string url;
    std::string urlServiceClientCAS;
  } SiteWebStatistiquesHeberges;
  bool ModeDemoServeurHTTP = false;
  bool ActiverDelegationsAuthentificationItalien = false;
  struct {
    std::string RepertoirePersistanceXMLCatalogueClient;
  } KiosquesRessourcesNumeriques;
  bool CreerUneCopieDesParamsUsrAuFormatXML = false;
  struct : TypeOptionUrl {
    bool actif = true;
  } DemandeAccesETS, DemandeAccesForum;
  struct {
    int32_t DureeVieTicketService = 30;
  } ServeurCAS;
  struct {
    bool declarationactive = false;
    std::string urlservice = "https://localhost/**";
    std::string nompartenaire = "ClientCASTest";
  } ClientCASTest;
  struct : TypeOptionUrlTest {
    bool active = true;
  } NotifAdressesServeursConstatees, RechercheAdressesServeurs, ApiPushMobile, ApiInfoClient;
  struct : TypeOptionUrlTest {
    bool active = true;
    bool urlunsubtestactive = false;
    std::string urlunsubtest;
  } ApiNotifMail;
  struct {
    bool envoiRapide = false;
    int32_t frequence = 1;
  } NotifPushMobile;
  struct {
    bool Activer = true;
    bool UtiliserPartenaireTest = false;
  } RecuperationDonneesARD;
  int32_t TemporisationCourrierSmtpARetenter = 15;
  struct {
    bool UtiliseHtmlViewerPourVisuEmailEnvoye = false;
    bool UtiliseFauxStatutsPourVisuEmailEnvoye = false;
    bool AfficheBoutonListeDestUniquementSiNecessaire = true;
    bool AfficheColonnePieceJointe = true;
  } ConsulationEmailEnvoye;
  bool SimulerMajDisponible = false;
  bool ActiverTraceBlacklistage = false;
  bool NotificationsTest = false;
  bool AideEnLigneTest = false;
  struct {
    bool TraceDetailleeApi = false;
    TypeAccidentCloud SimulerAccident = cAccidentCloudAucun;
  } Cloud;
  bool TracesSessionsUtilisateurs = false;
  struct {
    bool serveurProduction = true;
    bool urltestactive = false;
    std::string urltestconfiance;
  } HubDelegationAuthentification;
  std::string UrlPasserelleNavigateur;
  struct {
    TypeProduitsVexorSystemes ProduitsActifs;
    TypePaysDistributions PaysDistributionActifs;
    bool urltestactive = false;
    std::string Url;
    TypeChaineChiffree ApiKey;  // a secret: enciphered, empty by default
  } AideContextuelleDyn;
  struct {
    bool Active = false;
    std::string UrlAPI;
    TypeChaineChiffree Cle;  // the shared secret: enciphered, to be configured
    bool TraceBasNiveauActive = false;
  } VisioBigBlueButton;
  struct {
    TypeURLCpro urlApiCPRO = urlcpro_Production;
  } ApiCPRO;
  TypeOptionUrlTest infosdynserviceweb;
  TypeOptionUrl EspaceClientTest, DemandeRappelTelephoniqueTest, DemandeAccesSecurisePageProfil,
      PropositionAmeliorationTest, RapportErreurTest;
  struct : TypeOptionUrlTest {
    std::string emaildestinataire;
  } CourrierAssistance;
  struct {
    bool urldevactive = false;
    std::string urldev;
  } GestionAppelAideEnLigne;
  TypeOptionUrlTest WebServiceRGPD;
  std::string UrlExportAutoHebergement;
};

struct TypeOptionsCommunProduitsFichiersInternet {
  static constexpr const char* NomJeuOptions = "Options CommunProduits Fichiers Internet";

  bool ActiverPolling = true;
  int32_t DureeVieMaxPolling = 120;  // seconds, 10 to 240
  bool ActiverRegroupementJS = true;
  bool ActiverRegroupementCss = true;
  bool ActiverLectureRessource = true;
  bool InclureFichiersDebug = false;
  bool ActualisationProjetSurRechargement = false;
  bool GenererCodeProtege = false;
  bool AvecNumeroRepertoireUrlJS = false;
  bool DesactiverDeconnexionSurFermetureNav = false;
  struct {
    bool ActiverOffuscateurJs = false;
    bool ActiverOffuscateurCss = false;
    bool SupprimerCommentaires = false;
    bool SupprimerCaracteresInutile = false;
    bool SupprimerAssert = false;
    bool SupprimerZonesDebug = false;
  } Offuscateur;
  struct {
    bool ConfigurationTestLocal = false;
    std::string UrlTelechargementServeurLocal;
    std::string RepertoireImagesServeurLocal = "images";
    bool FichierDeclaratifDev = false;
  } TelechargementRessources;
};

// The option file of a set: its name followed by ".xml".
template <class TOptions>
std::string NomFichierOptions() {
  return std::string(TOptions::NomJeuOptions) + ".xml";
}

// The process-wide records, holding their defaults from start; only the options binder
// writes them, before the service threads run.
extern TypeOptionsCommunProduits GOptionsCommunProduits;
extern TypeOptionsCommunProduitsFichiersInternet GOptionsCommunProduitsFichiersInternet;

}  // namespace qv
