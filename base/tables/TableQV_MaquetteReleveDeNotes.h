// The marks-transcript templates; the one flagged default may not be deleted while flagged.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV_Maquette.h"

namespace qv {

struct TypeMaquetteReleveDeNotes {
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
  TypeEnsembleOptionsAffichageEnseignant OptionsAffichageEnseignant;
  TypeEnsembleOptionsAffichageMatierePourReleveEtBulletin OptionsAffichageMatiere;
  TypeEnsembleOptionDevoirsPourReleve OptionsAffichageDevoirs;
  std::string LibelleCorrection;
  std::string LibelleMoyenneCorrigee;
  TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsServices;
  TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsSousServices;
  TypeEnsembleOptionDodOdezuzidPourReleveEtBulletin OptionsAffichageDodOdezuzid;
  TypeEnsembleOptionLegendePourReleveEtBulletin OptionsAffichageLegende;
  bool AvecSignataire1 = false;
  std::string NomSignataire1;
  uint32_t NumeroSignature1 = 0;
  bool AvecSignataire2 = false;
  std::string NomSignataire2;
  uint32_t NumeroSignature2 = 0;
  uint32_t NumeroModeleBannierePied = 0;
  friend bool operator==(const TypeMaquetteReleveDeNotes&, const TypeMaquetteReleveDeNotes&) = default;
};
QV_ENREGISTREMENT(TypeMaquetteReleveDeNotes, Ident, Libelle, EstParDefaut, Titre, OptionEnteteEtablissement, NomEntete,
                  NumeroModeleBanniereEntete, OptionsAffichageEleve, OptionsAffichageDestinataire,
                  OptionsAffichageMentionParticuliere, LibelleMention, OptionsAffichageEnseignant, OptionsAffichageMatiere,
                  OptionsAffichageDevoirs, LibelleCorrection, LibelleMoyenneCorrigee, OptionsAffichageQuelsServices,
                  OptionsAffichageQuelsSousServices, OptionsAffichageDodOdezuzid, OptionsAffichageLegende,
                  AvecSignataire1, NomSignataire1, NumeroSignature1, AvecSignataire2, NomSignataire2, NumeroSignature2,
                  NumeroModeleBannierePied)
QV_MAQUETTE_UN_DEFAUT_EXTERNE(qv::TypeMaquetteReleveDeNotes)

class TXiMaquetteReleveDeNotes_Base : public TXiMaquetteUnDefautQV<TypeMaquetteReleveDeNotes> {
  QV_CLASSE(TXiMaquetteReleveDeNotes_Base, TXiClientServeur_)
  TXiMaquetteReleveDeNotes_Base(TXiModeleBanniere* AModelesBanniere, TXiSignature* ASignatures)
      : TXiMaquetteUnDefautQV(AModelesBanniere, ASignatures) {}
};

class TXiMaquetteReleveDeNotes : public TXiMaquetteReleveDeNotes_Base {
  QV_CLASSE(TXiMaquetteReleveDeNotes, TXiMaquetteReleveDeNotes_Base)
  using TXiMaquetteReleveDeNotes_Base::TXiMaquetteReleveDeNotes_Base;
  void InitialiserArticle(TypeMaquetteReleveDeNotes& ARecord) const override;
};

}  // namespace qv
