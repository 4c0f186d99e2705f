#include "base/tables/TableQV_MaquetteReleveDeNotes.h"

QV_MAQUETTE_UN_DEFAUT_INSTANCE(qv::TypeMaquetteReleveDeNotes)

namespace qv {

void TXiMaquetteReleveDeNotes::InitialiserArticle(TypeMaquetteReleveDeNotes& ARecord) const {
  TXiMaquetteReleveDeNotes_Base::InitialiserArticle(ARecord);
  InitialiserCommun(ARecord, "Relevé de notes du <<Période>>");
  ARecord.OptionsAffichageDestinataire = {TOADRB_AfficherNom, TOADRB_AfficherAdresse};
  ARecord.OptionsAffichageEnseignant = {OAE_Code, OAE_Nom, OAE_Prenom};
  ARecord.OptionsAffichageMatiere = OptionsAffichageMatiereParDefaut();
  ARecord.OptionsAffichageDevoirs = {TODR_AfficherCommentaireDevoir, TODR_AfficherCoefficientDevoir, TODR_AfficherNiveau};
  ARecord.LibelleCorrection = KLibelleCorrectionMaquette;
  ARecord.LibelleMoyenneCorrigee = KLibelleMoyenneCorrigeeMaquette;
  ARecord.OptionsAffichageQuelsServices = TypeEnsembleOptionQuelsServicesPourReleveEtBulletin::Tout();
  ARecord.OptionsAffichageQuelsSousServices = TypeEnsembleOptionQuelsServicesPourReleveEtBulletin::Tout();
  ARecord.OptionsAffichageDodOdezuzid = {TOVSRB_AfficherAbsences, TOVSRB_AfficherAbsencesInjustifiees};
  ARecord.OptionsAffichageLegende = {};
}

}  // namespace qv
