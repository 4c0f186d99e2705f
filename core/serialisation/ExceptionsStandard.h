// The standard serialisable exceptions that services raise and that travel back to their
// callers, each registered so that the other program raises it again by name; and the
// session of the process, whose failure is reported as the system's internal error.
#pragma once

#include <cstdint>

#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {

// The file already exists; carries the date of the existing file.
class TExceptionFichierExistant : public EExceptionSerialisable {
  QV_EXCEPTION_SERIALISABLE(TExceptionFichierExistant, EExceptionSerialisable)
  TExceptionFichierExistant() = default;
  TExceptionFichierExistant(std::string AMessage, double ADateFichier)
      : EExceptionSerialisable(std::move(AMessage)), FDateFichier(ADateFichier) {}
  double DateFichier() const { return FDateFichier; }
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  double FDateFichier = 0;
};

#define QV_EXCEPTION_STANDARD(NOM)                                   \
  class NOM : public EExceptionSerialisable {                        \
    QV_EXCEPTION_SERIALISABLE(NOM, EExceptionSerialisable)           \
    using EExceptionSerialisable::EExceptionSerialisable;            \
  }
QV_EXCEPTION_STANDARD(TExceptionPreparationAnneeSuivanteSurBaseVide);
QV_EXCEPTION_STANDARD(TExceptionPreparationAnneeSuivanteProfesseur);
QV_EXCEPTION_STANDARD(TExceptionConstructionFichierTransfertDonneesEleves);
QV_EXCEPTION_STANDARD(TExceptionConstructionFicSondages);
QV_EXCEPTION_STANDARD(TRechercheIdentRapprocheImpossible);
#undef QV_EXCEPTION_STANDARD

// Stays on this side: not registered.
QV_DECLARER_EXCEPTION(TExceptionBasePublieeNonChargee, Exception);

// The session of the process; a failure raises the internal error of the system call.
uint32_t IdentifiantSessionWindows();

}  // namespace qv
