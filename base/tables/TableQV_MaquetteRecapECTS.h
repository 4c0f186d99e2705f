// The ECTS summary templates: a report card that validates the ECTS credits.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV_Maquette.h"

namespace qv {

struct TypeMaquetteRecapECTS {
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
  bool AvecValidationECTS = false;
  TypeEnsembleOptionsAffichageMatierePourReleveEtBulletin OptionsAffichageMatiere;
  TypeEnsembleOptionServiceEtMoyennePourBulletin OptionsAffichageServiceEtMoyenne;
  std::string LibelleCorrection;
  std::string LibelleMoyenneCorrigee;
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
  friend bool operator==(const TypeMaquetteRecapECTS&, const TypeMaquetteRecapECTS&) = default;
};
QV_ENREGISTREMENT(TypeMaquetteRecapECTS, Ident, Libelle, EstParDefaut, Titre, OptionEnteteEtablissement, NomEntete,
                  NumeroModeleBanniereEntete, OptionsAffichageEleve, OptionsAffichageDestinataire,
                  OptionsAffichageMentionParticuliere, LibelleMention, AvecValidationECTS, OptionsAffichageMatiere,
                  OptionsAffichageServiceEtMoyenne, LibelleCorrection, LibelleMoyenneCorrigee, AvecServices,
                  OptionsAffichageQuelsServices, OptionsAffichageQuelsSousServices, OptionsAffichageDodOdezuzid,
                  OptionsAffichageAppreciation, OptionsAffichageLegende, AvecSignataire1, NomSignataire1,
                  NumeroSignature1, AvecSignataire2, NomSignataire2, NumeroSignature2, NumeroModeleBannierePied)
QV_MAQUETTE_UN_DEFAUT_EXTERNE(qv::TypeMaquetteRecapECTS)

class TXiMaquetteRecapECTS_Base : public TXiMaquetteUnDefautQV<TypeMaquetteRecapECTS> {
  QV_CLASSE(TXiMaquetteRecapECTS_Base, TXiClientServeur_)
  TXiMaquetteRecapECTS_Base(TXiModeleBanniere* AModelesBanniere, TXiSignature* ASignatures)
      : TXiMaquetteUnDefautQV(AModelesBanniere, ASignatures) {}
};

class TXiMaquetteRecapECTS : public TXiMaquetteRecapECTS_Base {
  QV_CLASSE(TXiMaquetteRecapECTS, TXiMaquetteRecapECTS_Base)
  using TXiMaquetteRecapECTS_Base::TXiMaquetteRecapECTS_Base;
  void InitialiserArticle(TypeMaquetteRecapECTS& ARecord) const override;
};

}  // namespace qv
