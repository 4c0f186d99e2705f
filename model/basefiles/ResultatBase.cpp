#include "model/basefiles/ResultatBase.h"

#include <memory>

#include "core/base/Formater.h"
#include "core/base/OptionsLibrairies.h"

namespace qv {

namespace {

template <class T>
TRef<IEditionResultatOperationTableau> NouveauResultatTableau(bool ATolerance) {
  TRef<IEditionResultatOperationTableau> L = InterfaceDe<IEditionResultatOperationTableau>(Creer<T>(true));
  L->SetToleranceIdentsAbsents(ATolerance);
  return L;
}

void RefuserArticleParDefaut(TCustomXi& ATable) {
  TRef<IResultat> LResultat = InterfaceDe<IResultat>(Creer<TResultatBaseArticleParDefaut>(nullptr, &ATable));
  LeverExceptionDuResultat(*LResultat);
}

}  // namespace

void TResultatBaseInfosIndex::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultatBaseOperationTable::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FInfosIndex);
}

void TResultatBaseInfosIndex::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  TResultatBaseOperationTable::Deserialiser(AFormateur, AFormat);
  FInfosIndex = AFormateur.LireString();
}

std::string TResultatBaseInfosIndex::MessageAvecDetails(const std::string& AMessage) {
  if (FInfosIndex.empty() || !GOptionsLibrairies.debug) return AMessage;
  return AMessage + Formater(": %s (%s)", {FInfosIndex, FZudXi ? FZudXi->NomDonnee() : std::string("???")});
}

TRef<IEditionResultatOperationTableau> ResultatSuppressionTableauPartielle(bool ATolerance) {
  return NouveauResultatTableau<TResultatBaseSuppressionTableauPartielle>(ATolerance);
}

TRef<IEditionResultatOperationTableau> ResultatModificationTableauPartielle(bool ATolerance) {
  return NouveauResultatTableau<TResultatBaseModificationTableauPartielle>(ATolerance);
}

TRef<IEditionResultatOperationTableau> ResultatCreationTableauPartielle(bool ATolerance) {
  return NouveauResultatTableau<TResultatBaseCreationTableauPartielle>(ATolerance);
}

void VerifierArticleNonParDefautSuppression(const TObjet*, TCustomXi& ATable, uint32_t ANumero) {
  ATable.VerifierExistence(ANumero, false);
  if (!ATable.PeutSupprimerArticle(ANumero)) RefuserArticleParDefaut(ATable);
}

void VerifierArticleNonParDefautModification(const TObjet*, TCustomXi& ATable, uint32_t ANumero) {
  ATable.VerifierExistence(ANumero, false);
  if (!ATable.PeutModifierArticle(ANumero)) RefuserArticleParDefaut(ATable);
}

QV_DECLARER_CLASSES_SERIALISABLES(TResultatBaseArticleInexistant, TResultatBaseSuppressionImpossible,
                                  TResultatBaseCreationImpossible, TResultatBaseModificationImpossible,
                                  TResultatBaseArticleParDefaut);
QV_DECLARER_CLASSES_SERIALISABLES(
    TResultatBaseSuppressionTableauPartielle, TResultatBaseModificationTableauPartielle,
    TResultatBaseCreationTableauPartielle, TResultatBaseAJoutModifIndispoRencontreTableauPartielle,
    TResultatBaseCreationConseilsTableauPartielle, TResultatBaseCreationTableauPartielleAPartirEleve,
    TResultatBaseDroitsInsuffisants, TResultatBaseSuppressionElementImpossible,
    TResultatBaseModificationElementImpossible, TResultatBaseModificationElementParDefautImpossible,
    TResultatBaseAnnulationTraitementAvecErreur, TResultatBaseAnnulationTraitementSansErreur,
    TResultatBaseLoginDejaUtilise, TResultatErreurFichierPhoto, TResultatModeleDocumentOriginalInexistant,
    TResultatBaseAjouterAuParticipantConseilTableauPartielle, TResultatBaseEnleverAuParticipantConseilTableauPartielle,
    TResultatBaseClassePrevNonConcerne1ereChaire, TResultatBaseMefNonConcerne1ereChaire, EExceptionValeurObligatoire,
    EExceptionDoublon, EErreurModificationImpossible, EErreurCreationImpossible, EErreurSuppressionImpossible);

}  // namespace qv
