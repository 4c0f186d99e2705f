// What the server, its clients and the console say to each other about connections, bases,
// users, rights, address filtering, logins, tokens and delegated authentication. Positions
// named Reserve… exist only so that the stored ordinals keep their places.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/base/Guid.h"
#include "core/base/vocabulary/RegleVocabulaire.h"

namespace qv {

// Connection, activation and deactivation of the server.
QV_ENUMERATION(TypeModeDeconnexionApplicatif, MDA_Aucun, MDA_Silencieux, MDA_DeconnexionParAdministrateur, MDA_Reserve3,
               MDA_ArretFonctionServeur, MDA_AdresseIpInterditeACeTypeDeClient, MDA_AdresseIpBlacklistee,
               MDA_DeconnexionParAdministrateurAvantRedemarrage, MDA_Reserve8, MDA_Reserve9,
               MDA_ServeurNonConnecteAuControleur, MDA_Reserve11)

struct TypeContexteActivation {
  bool Reserve = false;
  bool VerifierEmplacementBase = false;
  bool VerifierArchiveSauvegarde = false;
  static TypeContexteActivation Create(bool AReserve, bool AVerifierEmplacementBase, bool AVerifierArchiveSauvegarde) {
    return {AReserve, AVerifierEmplacementBase, AVerifierArchiveSauvegarde};
  }
};
struct TypeContexteDesactivation {
  TypeModeDeconnexionApplicatif Motif = MDA_Aucun;
  bool VerifierClients = false;
  static TypeContexteDesactivation Create(TypeModeDeconnexionApplicatif AMotif, bool AVerifierClients) {
    return {AMotif, AVerifierClients};
  }
};

// Bases and servers.
QV_ENUMERATION(TypeGenreBaseDemandee, GBD_Nul, GBD_BasePubliee, GBD_BaseAnneePrecedente, GBD_BaseArchive, GBD_BaseSauvegarde,
               GBD_BaseLocaleClient)
QV_ENUMERATION(TypeEventInfosBasePublieeServeur, IBPS_NomBaseChange, IBPS_IdentifiantBaseChange, IBPS_EtatChargeChange,
               IBPS_GenreBaseChange)
struct TypeInfosEtatServeur {
  uint32_t IdentServeurDonnees = 0;
  bool Actif = false;
  bool BaseChargee = false;
  bool ModeExclusif = false;
};
QV_ENUMERATION(TypeEtatServeur, ES_Arrete, ES_Lance, ES_EnService)
QV_ENUMERATION(TypeGenreServeurSecondaire, GSS_ServeurHttp, GSS_ServeurServiceWeb, GSS_Relais, GSS_ClientEchangeData)
QV_ENUMERATION(TypeGenreApplicationAnnexe, GAA_ServeurHttp, GAA_Controleur, GAA_Relais, GAA_ServiceWeb)
using TListeCategoriesJournal = std::vector<std::string>;
QV_ENUMERATION(TypeStatutContactServeur, scs_Inconnu, scs_Contacte, scs_EnCours, scs_Erreur)
struct TypeParametresConnexion {
  std::string AdresseIp;
  uint16_t PortTcp = 0;
};
QV_ENUMERATION(TypeActionAFaireAvant, eAAFA_Sauvegarde, eAAFA_Archivage, eAAFA_Direct)
using TypesActionAFaireAvant = TEnsembleDe<TypeActionAFaireAvant>;
QV_ENUMERATION(TypeGenreVerification, AvecReparation, AvecArret)
QV_ENUMERATION(TypeGenreConfigProxyClientsHttp, gcpConfigSysteme, gcpConfigVexor, gcpUrlConfig, gcpWpad)

// Users base, groups and rights.
QV_ENUMERATION(TypeGenreUtilisateur, GU_BaseUti, GU_ServeurDonnees)
QV_ENUMERATION(TypeGenreUtilisateurAutorise, GUA_Tous, GUA_AdminsPotentiels, GUA_AdminDuServeur, GUA_SuperUtilisateur)
QV_ENUMERATION(TypeFonctionUtilisateur, FU_UtilisateurBase, FU_AdministrateurReseau, FU_AdminBasePotentiel, FU_Enseignant,
               FU_Directeur, FU_Invite, FU_SuperUtilisateur, FU_SPRHistorique)
using TypeFonctionsUtilisateur = TEnsembleDe<TypeFonctionUtilisateur>;
QV_ENUMERATION(TypeGenreAutorisation, GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult)
QV_ENUMERATION_QUALIFIEE(TypeAcces, Nul, Modification, Consultation)
QV_ENUMERATION(TypeOrigineCreationGroupeUtilisateur, OCGU_Utilisateur, OCGU_Admin, OCGU_CPE, OCGU_Surveillant,
               OCGU_Conseiller, OCGU_Encadrement, OCGU_Infirmerie, OCGU_Medecin, OCGU_ConseildeClasse)
QV_ENUMERATION_QUALIFIEE(TypeGenreAdministre, Grp, User)
struct TypeZudAdministre {
  TypeGenreAdministre Genre = TypeGenreAdministre::Grp;
  uint32_t IdentAdministre = 0;
};
QV_ENUMERATION(TypeGenreContexteNotifApp, GContexteNotif_Utilisateur)
struct TypeNomEtGUID {
  std::string Nom;
  TGUID GUID{};
};

// Sessions, logins and tokens.
QV_ENUMERATION(TypeGenreSession, gsApplicative, gsClientExecutable, gsClientHttp, gsApi)
QV_ENUMERATION(TypeResultatReponseLogin, RRL_LoginOk, RRL_LoginInconnu, RRL_MotDePasseIncorrect, RRL_DroitsInsuffisants,
               RRL_GroupeInconnu, RRL_DemandeIncompatibleAvecGroupe, RRL_LimiteAtteinte, RRL_Reserve7, RRL_Reserve8,
               RRL_Reserve9, RRL_ConnexionRefusee, RRL_GenreClientNonAutorise, RRL_Reserve12, RRL_ErreurCas,
               RRL_UtilisateurNonRapproche, RRL_TokenAuthExpire, RRL_ClientEnAvance, RRL_AnnulationUtilisateur)
QV_ENUMERATION(TypeDemandeJeton, DJ_Oui, DJ_Non, DJ_Forcee)
QV_ENUMERATION(TypeModeDeLogin, ML_ModeAdministratif, ML_ModeEnseignant, ML_DodOdezuzid)
QV_ENUMERATION(TypeMethodeDeLogin, ML_Standard, ML_ServiceAuto)
QV_ENUMERATION(TypeProtocoleLogin, PL_Vexor, PL_CAS, PL_WsFed, PL_VexorJetonSAV, PL_ViaServeurHttp, PL_ViaServiceWeb, PL_ApiRest,
               PL_SAML)
QV_ENUMERATION(TypeGenreTokenAuth, GTA_TokenSAV, GTA_ApplicationMobile, GTA_TokenSSO)
QV_ENUMERATION(TypeStatutTokenAuth, STA_Ok, STA_Inconnu, STA_GenreErrone, STA_Perime, STA_Obsolete)
QV_ENUMERATION(TypeScenarioOAuth, soaCodeGrant, soaDeviceGrant)
QV_ENUMERATION_QUALIFIEE(TypeStatutConnexion, AutoriseModif, AutoriseModifRestreinte, AutoriseConsult, DemandeModif,
                         DemandeModifRestreinte, DemandeConsult, NonAutorise, DemandeInvite, DemandeAdmin,
                         DemandeAutomatique)

// Login events, in the order of their parameters.
using TEvenementInitialisationLoginServeur = std::function<void(const TGUID& AIdInterlocuteur, const std::string& ANomCanal)>;
// The answers of the login services and the PIN checks are multicast events of the TCP layer
// (comm/tcp/EvenementsBlacklistage.h).
using TEvenementReponseLoginServeur =
    std::function<void(const TGUID& AIdInterlocuteur, const TGUID& AIdSession, uint8_t AGenreUtilisateur,
                       TypeStatutConnexion AStatutObtenu, TypeResultatReponseLogin AResultat)>;
using TEvenementAnnulationLoginServeur = std::function<void(const TGUID& AIdSession, const TGUID& AIdInterlocuteur)>;
// The client's login events are multicast events of the TCP layer (comm/tcp/ServicesLogin.h).

// Identity sources, delegated authentication and CAS.
QV_ENUMERATION(TypeSrcIdentifiant, SI_WsFed, SI_Cas, SI_LDap, SI_BaseHeberge, SI_Saml)
QV_ENUMERATION(TypeGenreSourceIdentifiant, gsiInconnu, gsiDelegationAuthentification, gsiPartenaire, gsiAnneeAnterieure,
               gsiGraineInternePourPartenaire, gsiServicesCloud, gsiServeurIdentite)
QV_ENUMERATION(TypeGenreAuthentifiant, GAut_Zud, GAut_CAS_NePlusUtiliser)
QV_ENUMERATION(TypeProfilUtilisateurCas, pucInconnu, pucProfesseurs, pucEleves, pucParents, pucMaitresDeStage,
               pucInspecteurs, pucPersonnelsAdministratifs, pucPersonnelsTechniques)
QV_ENUMERATION(TypeStatutAuthentification, sa_tous, sa_authentifie, sa_nonAuthentifie)
struct TypeClaim {
  std::string Uri;
  std::string Description;
};
QV_ENUMERATION(TypeErreurCAS, eCAS_IdentifiantSujet, eCAS_IdentifiantSAML, eCAS_AttributsSAML, eCAS_FormatSAML_Result,
               eCAS_FormatSAML_Namespace, eCAS_samlValidate_Statut, eCAS_samlValidate_Message,
               eCAS_serviceValidate_Statut, eCAS_serviceValidate_Message, eCAS_TicketManquant, eCAS_MethodeValidation,
               eCAS_AucunTrouve_IdCAS_sansSAML, eCAS_AucunTrouve_IdCAS_avecSAML, eCAS_AucunTrouve_Identite,
               eCAS_AucunTrouve_Identite_errIdCAS, eCAS_AucunTrouve_IdTorveld, eCAS_AucunTrouve_URLEspace,
               eCAS_AucunTrouve_AccesRefuse, eCAS_Conf_RNE, eCAS_Conf_URLServeurCAS, eCAS_Conf_Autres,
               eCAS_Conf_Certificat_NonDefini, eCAS_Conf_URLService_NonDefini, eCAS_Conf_Certificat_errService,
               eCAS_Plusieurs_IdCAS, eCAS_Plusieurs_Identite_Espaces, eCAS_Plusieurs_Identite_Homonymes,
               eCAS_Plusieurs_Identite_CP_Espaces, eCAS_Plusieurs_Identite_CP_Homonymes, eCAS_Plusieurs_IdTorveld,
               eCAS_PersonnelVSEtDirection, eEduConnect_Vozidivu, eEduConnect_Etablissement, eEduConnect_NonTrouve,
               eEduConnect_Responsabilite, eEduConnect_VecteurIdentiteIncorrect, eEduConnect_ErreurVexor)
using TypeListeErreursCAS = TEnsembleDe<TypeErreurCAS>;

// Address filtering.
QV_ENUMERATION(TypeParametreSecuriteClientServeur, ParametreSecurite_Erreur, ParametreSecurite_Aucune,
               ParametreSecurite_AdresseControlee, ParametreSecurite_AdressePrivilegiee, ParametreSecurite_AdresseInterdite,
               ParametreSecurite_AdresseServeur, ParametreSecurite_AdresseServeurHttp, ParametreSecurite_AdresseRelais,
               ParametreSecurite_AdresseServiceWeb, ParametreSecurite_AdresseClient,
               ParametreSecurite_AdresseClientEchangeData)
using TypeParametresSecuriteClientServeur = TEnsembleDe<TypeParametreSecuriteClientServeur>;

// Which application kind is forbidden at an address carrying which privilege, one bit per
// pair that has a meaning; bits of no pair are carried untouched.
struct TypeParametreInterdictionApplication {
  uint32_t FValeur = 0;
  static uint32_t MasqueInterdiction(TypeParametreSecuriteClientServeur AInterdit, TypeParametreSecuriteClientServeur APrivilege);
  bool EstInterdite(TypeParametreSecuriteClientServeur AInterdit, TypeParametreSecuriteClientServeur APrivilege) const;
  void DefinirInterdiction(TypeParametreSecuriteClientServeur AInterdit, TypeParametreSecuriteClientServeur APrivilege,
                           bool AInterdire);
};

std::string DemandeJetonEnChaine(TypeDemandeJeton AValeur);
std::string ResultatReponseLoginEnChaine(TypeResultatReponseLogin AValeur);
std::string GenreAdministreEnChaine(TypeGenreAdministre AValeur);
std::string GenreSourceIdentifiantEnChaine(TypeGenreSourceIdentifiant AValeur);
std::string StatutConnexionEnChaine(TypeStatutConnexion AValeur);

}  // namespace qv
