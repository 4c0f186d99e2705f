// The multi-year report-card templates; a new one takes the base's marking scale of the time
// for its final mark.
#pragma once

#include <cstdint>
#include <string>

#include "base/parametres/ParametresNotation.h"
#include "base/tables/TableQV_Maquette.h"
#include "base/tables/TableQV_MaquetteBulletin.h"
#include "model/domains/Note.h"

namespace qv {

struct TypeMaquetteBulletinMultiAnnee {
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
  TypeEnsembleOptionsAffichageMatierePourReleveEtBulletin OptionsAffichageMatiere;
  TypeOptionMiseEnPageBulletinMultiAnnee OptionMiseEnPage = TOMPBMA_UnTableauParPeriode;
  TypeEnsembleOptionDetailsParBlocsBulletinMultiAnnee OptionsDetailsParBlocs;
  TypeEnsembleOptionCalculNoteFinaleBulletinMultiAnnee OptionsCalculNoteFinale;
  TypeNote BaremeNoteFinale = 0;
  bool AvecServices = false;
  TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsServices;
  TypeEnsembleOptionQuelsServicesPourReleveEtBulletin OptionsAffichageQuelsSousServices;
  TypeEnsembleOptionInfosComplementairesPourBulletinMA OptionsAffichageInfosComplementaires;
  std::string TexteLibre;
  TypeEnsembleOptionAppreciationPourBulletin OptionsAffichageAppreciation;
  TypeEnsembleOptionLegendePourReleveEtBulletin OptionsAffichageLegende;
  bool AvecSignataire1 = false;
  std::string NomSignataire1;
  uint32_t NumeroSignature1 = 0;
  bool AvecSignataire2 = false;
  std::string NomSignataire2;
  uint32_t NumeroSignature2 = 0;
  uint32_t NumeroModeleBannierePied = 0;
  friend bool operator==(const TypeMaquetteBulletinMultiAnnee&, const TypeMaquetteBulletinMultiAnnee&) = default;
};
QV_ENREGISTREMENT(TypeMaquetteBulletinMultiAnnee, Ident, Libelle, EstParDefaut, Titre, OptionEnteteEtablissement, NomEntete,
                  NumeroModeleBanniereEntete, OptionsAffichageEleve, OptionsAffichageDestinataire,
                  OptionsAffichageMentionParticuliere, LibelleMention, OptionsAffichageMatiere, OptionMiseEnPage,
                  OptionsDetailsParBlocs, OptionsCalculNoteFinale, BaremeNoteFinale, AvecServices,
                  OptionsAffichageQuelsServices, OptionsAffichageQuelsSousServices, OptionsAffichageInfosComplementaires,
                  TexteLibre, OptionsAffichageAppreciation, OptionsAffichageLegende, AvecSignataire1, NomSignataire1,
                  NumeroSignature1, AvecSignataire2, NomSignataire2, NumeroSignature2, NumeroModeleBannierePied)
QV_MAQUETTE_UN_DEFAUT_EXTERNE(qv::TypeMaquetteBulletinMultiAnnee)

class TXiMaquetteBulletinMultiAnnee_Base : public TXiMaquetteUnDefautQV<TypeMaquetteBulletinMultiAnnee> {
  QV_CLASSE(TXiMaquetteBulletinMultiAnnee_Base, TXiClientServeur_)
  TXiMaquetteBulletinMultiAnnee_Base(TParametresNotation* AParametresNotation, TXiModeleBanniere* AModelesBanniere,
                                     TXiSignature* ASignatures)
      : TXiMaquetteUnDefautQV(AModelesBanniere, ASignatures), FParametresNotation(AParametresNotation) {}
  TParametresNotation* ParametresNotation() const { return FParametresNotation; }

private:
  TParametresNotation* FParametresNotation;
};

class TXiMaquetteBulletinMultiAnnee : public TXiMaquetteBulletinMultiAnnee_Base {
  QV_CLASSE(TXiMaquetteBulletinMultiAnnee, TXiMaquetteBulletinMultiAnnee_Base)
  using TXiMaquetteBulletinMultiAnnee_Base::TXiMaquetteBulletinMultiAnnee_Base;
  void InitialiserArticle(TypeMaquetteBulletinMultiAnnee& ARecord) const override;
};

}  // namespace qv
