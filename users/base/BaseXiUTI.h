// The users base shared by every planning base of a server: its reference tables, groups,
// users, data servers with their secondary servers, assignments and models, identifier and
// connection sources, application notifications, sender accounts and the password-entry
// policy.
#pragma once

#include <cstdint>

#include "core/crypto/PolitiqueMotDePasse.h"
#include "users/login/BaseXiAvecSession.h"

namespace qv {

class TXiPaysBU;
class TXiRegionBU;
class TXiVilleBU;
class TXiFamilleBU;
class TXiSousFamilleBU;
class TXiRelationFamilleBU;
class TXiGroupeUtilisateurs;
class TXiUtilisateur;
class TXiIdSourceIdentifiant;
class TXiSourceConnexionConnue;
class TXiCompteExpediteurUTI;
class TXiInformationsExpediteur;
class TXiModeleServeurDonnees;
class TXiNotificationApplicativeUTI;
class TXiCibleNotificationApplicative;
class TXiContexteNotificationApplicative;
class TXiServeurDonnees;
class TXiServeurSecondaire;
class TXiUtilisateurServeurDonnees;
class TXiAffectationUtilisateur;
class TXiModeleAffectationUtilisateur;
class TParametresSaisieMotsDePasse;
class TRequetesVisuUtilisateur;
class TRequetesUtilisateur;
class TRequetesVisuServeurDonnees;
class TRequetesVisuServeurSecondaire;

class TBaseXiUTI : public TBaseXiAvecSession {
  QV_CLASSE(TBaseXiUTI, TBaseXiAvecSession)
  // AOptionsContexte: KOptionGroupeAdministrationFixe when the base keeps one fixed
  // administration group.
  explicit TBaseXiUTI(uint32_t AOptionsContexte = 0);
  // AMode: 0 the base in service, 1 a working copy; AOctetCreation is only kept (2 on the server).
  TBaseXiUTI(int32_t AMode, TRef<IAccesseurLectureSessionCourante> AAccesseurSession,
             TRef<INotifieurEventImpactantSession> ANotifieurSession, uint8_t AOctetCreation, uint32_t AOptionsContexte);
  void CreerParametres() override;
  // Each time the base is prepared to be filled the policy starts again from its defaults.
  void AvantCreationTables() override;

  // A random password drawn under the policy of ABaseUTI (length and composition), or under
  // the policy's defaults without a base.
  static TypeMotDePasseChiffre GenererMotDePasseSelonPolitique(const TBaseXiUTI* ABaseUTI);
  uint8_t OctetCreation() const { return FOctetCreation; }
  void CreerTables() override;
  void AssocierGenresEtTables() override;
  void CreerRequetes() override;
  void CreerRequetesSecondaires() override;

  uint32_t OptionsContexte() const { return FOptionsContexte; }
  TXiPaysBU* Pays() const { return FPays; }
  TXiRegionBU* Regions() const { return FRegions; }
  TXiVilleBU* Villes() const { return FVilles; }
  TXiFamilleBU* Familles() const { return FFamilles; }
  TXiSousFamilleBU* SousFamilles() const { return FSousFamilles; }
  TXiRelationFamilleBU* RelationsFamilles() const { return FRelationsFamilles; }
  TXiGroupeUtilisateurs* Groupes() const { return FGroupes; }
  TXiUtilisateur* Utilisateurs() const { return FUtilisateurs; }
  TXiIdSourceIdentifiant* IdSourcesIdentifiant() const { return FIdSources; }
  TXiSourceConnexionConnue* SourcesConnexionConnues() const { return FSourcesConnexion; }
  TXiCompteExpediteurUTI* ComptesExpediteurs() const { return FComptesExpediteurs; }
  TXiInformationsExpediteur* InformationsExpediteurs() const { return FInformationsExpediteurs; }
  TXiModeleServeurDonnees* ModelesServeurDonnees() const { return FModelesServeurDonnees; }
  TXiNotificationApplicativeUTI* NotificationsApplicatives() const { return FNotifications; }
  TXiCibleNotificationApplicative* CiblesNotifications() const { return FCiblesNotifications; }
  TXiContexteNotificationApplicative* ContextesNotifications() const { return FContextesNotifications; }
  TXiServeurDonnees* ServeursDonnees() const { return FServeursDonnees; }
  TXiServeurSecondaire* ServeursSecondaires() const { return FServeursSecondaires; }
  TXiUtilisateurServeurDonnees* UtilisateursServeurDonnees() const { return FUtilisateursServeurDonnees; }
  TXiAffectationUtilisateur* Affectations() const { return FAffectations; }
  TXiModeleAffectationUtilisateur* ModelesAffectations() const { return FModelesAffectations; }
  TParametresSaisieMotsDePasse* ParametresSaisieMotsDePasse() const { return FPolitique; }
  TRequetesVisuUtilisateur* RequetesVisuUtilisateur() const { return FRequetesVisuUtilisateur; }
  TRequetesUtilisateur* RequetesUtilisateur() const { return FRequetesUtilisateur; }
  TRequetesVisuServeurDonnees* RequetesVisuServeurDonnees() const { return FRequetesServeursDonnees; }
  TRequetesVisuServeurSecondaire* RequetesVisuServeurSecondaire() const { return FRequetesServeursSecondaires; }

private:
  uint32_t FOptionsContexte;
  uint8_t FOctetCreation = 0;
  TXiPaysBU* FPays = nullptr;
  TXiRegionBU* FRegions = nullptr;
  TXiVilleBU* FVilles = nullptr;
  TXiFamilleBU* FFamilles = nullptr;
  TXiSousFamilleBU* FSousFamilles = nullptr;
  TXiRelationFamilleBU* FRelationsFamilles = nullptr;
  TXiGroupeUtilisateurs* FGroupes = nullptr;
  TXiUtilisateur* FUtilisateurs = nullptr;
  TXiIdSourceIdentifiant* FIdSources = nullptr;
  TXiSourceConnexionConnue* FSourcesConnexion = nullptr;
  TXiCompteExpediteurUTI* FComptesExpediteurs = nullptr;
  TXiInformationsExpediteur* FInformationsExpediteurs = nullptr;
  TXiModeleServeurDonnees* FModelesServeurDonnees = nullptr;
  TXiNotificationApplicativeUTI* FNotifications = nullptr;
  TXiCibleNotificationApplicative* FCiblesNotifications = nullptr;
  TXiContexteNotificationApplicative* FContextesNotifications = nullptr;
  TXiServeurDonnees* FServeursDonnees = nullptr;
  TXiServeurSecondaire* FServeursSecondaires = nullptr;
  TXiUtilisateurServeurDonnees* FUtilisateursServeurDonnees = nullptr;
  TXiAffectationUtilisateur* FAffectations = nullptr;
  TXiModeleAffectationUtilisateur* FModelesAffectations = nullptr;
  TParametresSaisieMotsDePasse* FPolitique = nullptr;
  TRequetesVisuUtilisateur* FRequetesVisuUtilisateur = nullptr;
  TRequetesUtilisateur* FRequetesUtilisateur = nullptr;
  TRequetesVisuServeurDonnees* FRequetesServeursDonnees = nullptr;
  TRequetesVisuServeurSecondaire* FRequetesServeursSecondaires = nullptr;
};

}  // namespace qv
