#include "users/base/BaseXiUTI.h"

#include "users/base/ParametresSaisieMotsDePasse.h"
#include "users/base/TableUTI_AffectationUtilisateur.h"
#include "users/base/TableUTI_CompteExpediteur.h"
#include "users/base/TableUTI_GroupeUtilisateurs.h"
#include "users/base/TableUTI_NotificationApplicative.h"
#include "users/base/TableUTI_ReferencesBU.h"
#include "users/base/TableUTI_ServeurDonnees.h"
#include "users/base/TableUTI_SourcesIdentifiant.h"
#include "users/base/TableUTI_Utilisateur.h"

namespace qv {

TBaseXiUTI::TBaseXiUTI(uint32_t AOptionsContexte)
    : TBaseXiAvecSession(0, nullptr, nullptr), FOptionsContexte(AOptionsContexte) {}

TBaseXiUTI::TBaseXiUTI(int32_t AMode, TRef<IAccesseurLectureSessionCourante> AAccesseurSession,
                       TRef<INotifieurEventImpactantSession> ANotifieurSession, uint8_t AOctetCreation,
                       uint32_t AOptionsContexte)
    : TBaseXiAvecSession(AMode, std::move(AAccesseurSession), std::move(ANotifieurSession)),
      FOptionsContexte(AOptionsContexte),
      FOctetCreation(AOctetCreation) {}

void TBaseXiUTI::AvantCreationTables() {
  TBaseXiAvecSession::AvantCreationTables();
  if (FPolitique) FPolitique->ValeursParDefaut();
}

TypeMotDePasseChiffre TBaseXiUTI::GenererMotDePasseSelonPolitique(const TBaseXiUTI* ABaseUTI) {
  // Without a base, the policy's own defaults: a password is never shorter than they allow.
  TypeParametresSaisieMotsDePasse L{KTailleMinMotDePasseMinimale, TParametresSaisieMotsDePasse::OptionsParDefaut()};
  if (ABaseUTI && ABaseUTI->FPolitique) {
    L.TailleMin = ABaseUTI->FPolitique->GetTailleMinMotDePasse();
    L.CaracteresObligatoires = ABaseUTI->FPolitique->GetOptionsGenerationMotDePasse();
  }
  return TUtilitaireMotDePasse::GenererMotDePasseAleatoire(L);
}

void TBaseXiUTI::CreerParametres() { EnregistrerParametres(FPolitique = Creer<TParametresSaisieMotsDePasse>()); }

// The order every users base creates its tables in (the stored tables follow their own).
void TBaseXiUTI::CreerTables() {
  EnregistrerTable(FComptesExpediteurs = Creer<TXiCompteExpediteurUTI>());
  EnregistrerTable(FFamilles = Creer<TXiFamilleBU>());
  EnregistrerTable(FGroupes = Creer<TXiGroupeUtilisateurs>(FOptionsContexte));
  EnregistrerTable(FModelesServeurDonnees = Creer<TXiModeleServeurDonnees>());
  EnregistrerTable(FNotifications = Creer<TXiNotificationApplicativeUTI>());
  EnregistrerTable(FPays = Creer<TXiPaysBU>());
  EnregistrerTable(FRegions = Creer<TXiRegionBU>());
  EnregistrerTable(FServeursDonnees = Creer<TXiServeurDonnees>());
  EnregistrerTable(FServeursSecondaires = Creer<TXiServeurSecondaire>(FServeursDonnees));
  EnregistrerTable(FSousFamilles = Creer<TXiSousFamilleBU>(FFamilles));
  EnregistrerTable(FUtilisateursServeurDonnees = Creer<TXiUtilisateurServeurDonnees>(FServeursDonnees));
  EnregistrerTable(FVilles = Creer<TXiVilleBU>());
  EnregistrerTable(FUtilisateurs = Creer<TXiUtilisateur>(FPays, FRegions, FVilles));
  EnregistrerTable(FAffectations = Creer<TXiAffectationUtilisateur>(FGroupes, FServeursDonnees, FUtilisateurs));
  EnregistrerTable(FCiblesNotifications = Creer<TXiCibleNotificationApplicative>(FNotifications, FUtilisateurs));
  EnregistrerTable(FContextesNotifications = Creer<TXiContexteNotificationApplicative>(FNotifications, FUtilisateurs));
  EnregistrerTable(FIdSources = Creer<TXiIdSourceIdentifiant>(FUtilisateurs));
  EnregistrerTable(FInformationsExpediteurs = Creer<TXiInformationsExpediteur>(FComptesExpediteurs, FServeursDonnees,
                                                                              FUtilisateurs, FUtilisateursServeurDonnees));
  EnregistrerTable(FModelesAffectations =
                       Creer<TXiModeleAffectationUtilisateur>(FGroupes, FModelesServeurDonnees, FUtilisateurs));
  EnregistrerTable(FRelationsFamilles = Creer<TXiRelationFamilleBU>(FFamilles, FGroupes, FSousFamilles, FUtilisateurs));
  EnregistrerTable(FSourcesConnexion = Creer<TXiSourceConnexionConnue>(FUtilisateurs));
}

void TBaseXiUTI::AssocierGenresEtTables() {
  AssocGenres().Associer(GFBU_Utilisateur, FUtilisateurs);
  AssocGenres().Associer(GFBU_GroupeUtilisateurs, FGroupes);
  AssocGenres().Associer(GU_BaseUti, FUtilisateurs);
  AssocGenres().Associer(GU_ServeurDonnees, FUtilisateursServeurDonnees);
  AssocGenres().Associer(GContexteNotif_Utilisateur, FUtilisateurs);
}

void TBaseXiUTI::CreerRequetes() {
  EnregistrerRequetes(FRequetesUtilisateur =
                          Creer<TRequetesUtilisateur>(FUtilisateurs, FGroupes, FAffectations, FServeursDonnees));
}

void TBaseXiUTI::CreerRequetesSecondaires() {
  EnregistrerRequetes(FRequetesServeursDonnees = Creer<TRequetesVisuServeurDonnees>(FServeursDonnees));
  EnregistrerRequetes(FRequetesServeursSecondaires =
                          Creer<TRequetesVisuServeurSecondaire>(FServeursDonnees, FServeursSecondaires));
  EnregistrerRequetes(FRequetesVisuUtilisateur =
                          Creer<TRequetesVisuUtilisateur>(FUtilisateurs, FVilles, FRegions, FPays, FIdSources));
}

}  // namespace qv
