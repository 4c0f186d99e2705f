// The report-card templates of the marking periods; the one flagged default may not be
// deleted while flagged.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV_Maquette.h"
#include "model/domains/Vocabulaire.h"

namespace qv {

struct TypeMaquetteBulletin {
  uint32_t Ident = 0;
  std::string Libelle;
  bool EstParDefaut = false;
  std::string Titre;
  TypeOptionEnteteEtablissementPourReleveEtBulletin OptionEnteteEtablissement = TOEERB_EnteteDefiniDansParametre;
  std::string NomEntete;
  uint32_t NumeroModeleBanniereEntete = 0;
  TypeEnsembleOptionAffichageElevePourReleveEtBulletin OptionsAffichageEleve;
  TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin OptionsAffichageDestinataire;
  TypeEnsembleOptionMentionParticulirePourReleveEtBulletin OptionsAffichageMentionParticuliere;
  std::string LibelleMention;
  std::string LibelleAppreciation;
  bool AvecValidationECTS = false;
  TypeEnsembleOptionsAffichageEnseignant OptionsAffichageEnseignant;
  TypeEnsembleOptionsAffichageMatierePourReleveEtBulletin OptionsAffichageMatiere;
  TypeEnsembleOptionServiceEtMoyennePourBulletin OptionsAffichageServiceEtMoyenne;
  std::string LibelleCorrection;
  std::string LibelleMoyenneCorrigee;
  TypeParamsEvolutionMoyenne ParamsEvolutionMoyenne;
  bool AvecServices = false;
  TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsServices;
  TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsSousServices;
  TypeEnsembleOptionDodOdezuzidPourReleveEtBulletin OptionsAffichageDodOdezuzid;
  TypeEnsembleOptionAppreciationPourBulletin OptionsAffichageAppreciation;
  TypeEnsembleOptionLegendePourReleveEtBulletin OptionsAffichageLegende;
  bool AvecSignataire1 = false;
  std::string NomSignataire1;
  uint32_t NumeroSignature1 = 0;
  bool AvecSignataire2 = false;
  std::string NomSignataire2;
  uint32_t NumeroSignature2 = 0;
  uint32_t NumeroModeleBannierePied = 0;
  friend bool operator==(const TypeMaquetteBulletin&, const TypeMaquetteBulletin&) = default;
};
QV_ENREGISTREMENT(TypeMaquetteBulletin, Ident, Libelle, EstParDefaut, Titre, OptionEnteteEtablissement, NomEntete,
                  NumeroModeleBanniereEntete, OptionsAffichageEleve, OptionsAffichageDestinataire,
                  OptionsAffichageMentionParticuliere, LibelleMention, LibelleAppreciation, AvecValidationECTS,
                  OptionsAffichageEnseignant, OptionsAffichageMatiere, OptionsAffichageServiceEtMoyenne, LibelleCorrection,
                  LibelleMoyenneCorrigee, ParamsEvolutionMoyenne, AvecServices, OptionsAffichageQuelsServices,
                  OptionsAffichageQuelsSousServices, OptionsAffichageDodOdezuzid, OptionsAffichageAppreciation,
                  OptionsAffichageLegende, AvecSignataire1, NomSignataire1, NumeroSignature1, AvecSignataire2,
                  NomSignataire2, NumeroSignature2, NumeroModeleBannierePied)
QV_MAQUETTE_UN_DEFAUT_EXTERNE(qv::TypeMaquetteBulletin)

// What a new report card shows of the services and averages; the ECTS summary adds the ECTS
// and the general level.
TypeEnsembleOptionServiceEtMoyennePourBulletin OptionsServiceEtMoyenneBulletinParDefaut();

// What the new templates of the three report-card tables share: sent by post to the named
// recipient, every kind of service, every appreciation, the ECTS legend; and where the
// record has them, the correction labels and the absences shown.
template <class T>
void InitialiserMaquetteBulletin(T& ARecord) {
  ARecord.OptionsAffichageDestinataire = {TOADRB_AfficherNom, TOADRB_AfficherAdresse, TOADRB_AfficherAuFormatEnveloppe};
  ARecord.LibelleMention.clear();
  ARecord.OptionsAffichageMatiere = OptionsAffichageMatiereParDefaut();
  ARecord.AvecServices = true;
  ARecord.OptionsAffichageQuelsServices = TypeEnsembleOptionQuelsServicesPourReleveEtBulletin::Tout();
  ARecord.OptionsAffichageQuelsSousServices = TypeEnsembleOptionQuelsServicesPourReleveEtBulletin::Tout();
  ARecord.OptionsAffichageAppreciation = TypeEnsembleOptionAppreciationPourBulletin::Tout();
  ARecord.OptionsAffichageLegende = {TOLRB_AfficherLegendeECTS};
  if constexpr (requires { ARecord.OptionsAffichageDodOdezuzid; }) {
    ARecord.LibelleCorrection = KLibelleCorrectionMaquette;
    ARecord.LibelleMoyenneCorrigee = KLibelleMoyenneCorrigeeMaquette;
    ARecord.OptionsAffichageDodOdezuzid = {TOVSRB_AfficherAbsences, TOVSRB_AfficherAbsencesInjustifiees};
  }
}

class TXiMaquetteBulletin_Base : public TXiMaquetteUnDefautQV<TypeMaquetteBulletin> {
  QV_CLASSE(TXiMaquetteBulletin_Base, TXiClientServeur_)
  TXiMaquetteBulletin_Base(TXiModeleBanniere* AModelesBanniere, TXiSignature* ASignatures)
      : TXiMaquetteUnDefautQV(AModelesBanniere, ASignatures) {}
};

class TXiMaquetteBulletin : public TXiMaquetteBulletin_Base {
  QV_CLASSE(TXiMaquetteBulletin, TXiMaquetteBulletin_Base)
  TXiMaquetteBulletin(TXiModeleBanniere* AModelesBanniere, TXiSignature* ASignatures)
      : TXiMaquetteBulletin_Base(AModelesBanniere, ASignatures) {}

  void InitialiserArticle(TypeMaquetteBulletin& ARecord) const override;
  // The template exists and lets the general average be corrected.
  bool AvecCorrectionMoyenneGenerale(uint32_t ANumero) const;
};

}  // namespace qv
