#include "core/serialisation/ExceptionsStandard.h"

#include "core/base/ErreurSysteme.h"
#include "platform/Utilisateur.h"

namespace qv {

void TExceptionFichierExistant::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireDateTime(FDateFichier);
}

void TExceptionFichierExistant::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  FDateFichier = AFormateur.LireDateTime();
}

QV_DECLARER_CLASSES_SERIALISABLES(TExceptionFichierExistant, TExceptionPreparationAnneeSuivanteSurBaseVide,
                                  TExceptionPreparationAnneeSuivanteProfesseur,
                                  TExceptionConstructionFichierTransfertDonneesEleves, TExceptionConstructionFicSondages,
                                  TRechercheIdentRapprocheImpossible);

uint32_t IdentifiantSessionWindows() {
  const int64_t LSession = platform::IdentifiantSessionSysteme();
  if (LSession < 0) LeverErreurSysteme("getsid");
  return static_cast<uint32_t>(LSession);
}

}  // namespace qv
