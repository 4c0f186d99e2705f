#include "base/tables/TableQV_MaquetteReleveDeCompetences.h"

QV_MAQUETTE_QV_INSTANCE(qv::TypeMaquetteReleveDeCompetences)

namespace qv {

using T = TypeMaquetteReleveDeCompetences;

TXiMaquetteReleveDeCompetences_Base::TXiMaquetteReleveDeCompetences_Base(TXiModeleBanniere* AModelesBanniere,
                                                                         TXiSignature* ASignatures)
    : TXiMaquetteQV(AModelesBanniere, ASignatures, {"GenreMaquette", "EstParDefaut"}) {}

TXiMaquetteReleveDeCompetences::TXiMaquetteReleveDeCompetences(TXiModeleBanniere* AModelesBanniere,
                                                               TXiSignature* ASignatures)
    : TXiMaquetteReleveDeCompetences_Base(AModelesBanniere, ASignatures) {
  // A missing template cannot be deleted either.
  DeclarerRegles(TRegleArticle::Toujours(), TRegleArticle::Predicat([this](uint32_t N) {
                   T L;
                   return LireArticle(N, L) && !L.EstParDefaut;
                 }));
}

void TXiMaquetteReleveDeCompetences::InitialiserArticle(T& ARecord) const {
  TXiMaquetteReleveDeCompetences_Base::InitialiserArticle(ARecord);
  InitialiserCommun(ARecord, "Relevé de compétences du <<Période>>");
  ARecord.GenreMaquette = GMRC_RelevePeriodique;
  ARecord.OptionsAffichageDestinataire = {TOADRB_AfficherNom, TOADRB_AfficherAdresse};
  ARecord.OptionsAffichageEvaluation = OptionsEvaluationCompetencesParDefaut();
  ARecord.OptionsAffichageEvaluationAnnuelle = TOECA_MeilleurePeriode;
  ARecord.OptionsAffichageAppreciation = TypeEnsembleOptionsAppreciationCompetences::Tout();
  ARecord.OptionsAffichageLegende = {};
}

uint32_t TXiMaquetteReleveDeCompetences::NumeroParDefaut(TypeGenreMaquetteReleveDeCompetences AGenre) const {
  T LCle;
  InitialiserArticle(LCle);
  LCle.GenreMaquette = AGenre;
  LCle.EstParDefaut = true;
  return Index(2).NumeroDeCle(LCle, 0);
}

}  // namespace qv
