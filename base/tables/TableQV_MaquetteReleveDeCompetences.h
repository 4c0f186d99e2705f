// The competence-transcript templates, periodic transcripts and annual summaries, with one
// default template per kind; a template flagged default may not be deleted.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV_Maquette.h"
#include "core/base/vocabulary/Notation.h"

namespace qv {

struct TypeMaquetteReleveDeCompetences {
  uint32_t Ident = 0;
  std::string Libelle;
  bool EstParDefaut = false;
  TypeGenreMaquetteReleveDeCompetences GenreMaquette = GMRC_RelevePeriodique;
  std::string Titre;
  TypeOptionEnteteEtablissementPourReleveEtBulletin OptionEnteteEtablissement = TOEERB_EnteteDefiniDansParametre;
  std::string NomEntete;
  uint32_t NumeroModeleBanniereEntete = 0;
  TypeEnsembleOptionAffichageElevePourReleveEtBulletin OptionsAffichageEleve;
  TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin OptionsAffichageDestinataire;
  TypeEnsembleOptionMentionParticulirePourReleveEtBulletin OptionsAffichageMentionParticuliere;
  std::string LibelleMention;
  TypeEnsembleOptionsEvaluationCompetences OptionsAffichageEvaluation;
  TypeOptionsEvaluationCompetencesAnnuelle OptionsAffichageEvaluationAnnuelle = TOECA_MeilleurePeriode;
  TypeEnsembleOptionsAppreciationCompetences OptionsAffichageAppreciation;
  std::string AppellationAppreciationEnseignement;
  std::string AppellationAppreciationEntreprise;
  TypeEnsembleOptionsLegendeCompetences OptionsAffichageLegende;
  bool AvecSignataire1 = false;
  std::string NomSignataire1;
  uint32_t NumeroSignature1 = 0;
  bool AvecSignataire2 = false;
  std::string NomSignataire2;
  uint32_t NumeroSignature2 = 0;
  uint32_t NumeroModeleBannierePied = 0;
  friend bool operator==(const TypeMaquetteReleveDeCompetences&, const TypeMaquetteReleveDeCompetences&) = default;
};
QV_ENREGISTREMENT(TypeMaquetteReleveDeCompetences, Ident, Libelle, EstParDefaut, GenreMaquette, Titre,
                  OptionEnteteEtablissement, NomEntete, NumeroModeleBanniereEntete, OptionsAffichageEleve,
                  OptionsAffichageDestinataire, OptionsAffichageMentionParticuliere, LibelleMention,
                  OptionsAffichageEvaluation, OptionsAffichageEvaluationAnnuelle, OptionsAffichageAppreciation,
                  AppellationAppreciationEnseignement, AppellationAppreciationEntreprise, OptionsAffichageLegende,
                  AvecSignataire1, NomSignataire1, NumeroSignature1, AvecSignataire2, NomSignataire2, NumeroSignature2,
                  NumeroModeleBannierePied)
QV_MAQUETTE_QV_EXTERNE(qv::TypeMaquetteReleveDeCompetences)

class TXiMaquetteReleveDeCompetences_Base : public TXiMaquetteQV<TypeMaquetteReleveDeCompetences> {
  QV_CLASSE(TXiMaquetteReleveDeCompetences_Base, TXiClientServeur_)
  TXiMaquetteReleveDeCompetences_Base(TXiModeleBanniere* AModelesBanniere, TXiSignature* ASignatures);
};

class TXiMaquetteReleveDeCompetences : public TXiMaquetteReleveDeCompetences_Base {
  QV_CLASSE(TXiMaquetteReleveDeCompetences, TXiMaquetteReleveDeCompetences_Base)
  TXiMaquetteReleveDeCompetences(TXiModeleBanniere* AModelesBanniere, TXiSignature* ASignatures);

  void InitialiserArticle(TypeMaquetteReleveDeCompetences& ARecord) const override;
  // The default template of that kind; 0 when none is flagged.
  uint32_t NumeroParDefaut(TypeGenreMaquetteReleveDeCompetences AGenre) const;
};

}  // namespace qv
