// The exceptions that the invocable services raise to their remote callers, registered so
// that they are raised again at the caller with their class and data, and the exception that
// makes a client disconnect.
#pragma once

#include <cstdint>
#include <string>

#include "comm/tcp/EvenementsBlacklistage.h"
#include "core/base/vocabulary/Administration.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "model/domains/Domaine.h"

namespace qv {

namespace serialisable {
// The form in which core/base's EArgumentInvalide travels, under its name; raised again at
// the caller as that plain exception.
class EArgumentInvalide : public EExceptionSerialisable {
  QV_CLASSE_SERIALISABLE(EArgumentInvalide, EExceptionSerialisable)
  using EExceptionSerialisable::EExceptionSerialisable;
  std::string ClassName() const override { return "EArgumentInvalide"; }
  [[noreturn]] void Lever() const override { throw ::qv::EArgumentInvalide(Message()); }
};
}  // namespace serialisable

// The class reference of a table: its meta-information on the wire, "NIL" for none.
class EContenuArticleAvecRefInvalide : public EExceptionSerialisable {
  QV_EXCEPTION_SERIALISABLE(EContenuArticleAvecRefInvalide, EExceptionSerialisable)
  using EExceptionSerialisable::EExceptionSerialisable;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  TClasse ClasseXi = nullptr;
};

class EReferenceInvalide : public EExceptionSerialisable {
  QV_EXCEPTION_SERIALISABLE(EReferenceInvalide, EExceptionSerialisable)
  using EExceptionSerialisable::EExceptionSerialisable;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  TClasse ClasseXi = nullptr;
  uint32_t Numero = 0;
};

class EOperationNonApplicable : public EExceptionSerialisable {
  QV_EXCEPTION_SERIALISABLE(EOperationNonApplicable, EExceptionSerialisable)
  using EExceptionSerialisable::EExceptionSerialisable;
};

class EEtapeRefusee : public EOperationNonApplicable {
  QV_EXCEPTION_SERIALISABLE(EEtapeRefusee, EOperationNonApplicable)
  using EOperationNonApplicable::EOperationNonApplicable;
};

// The cycles in conflict travel as the set's 8 raw bytes.
class EAmenagementDomaineFerie : public EOperationNonApplicable {
  QV_EXCEPTION_SERIALISABLE(EAmenagementDomaineFerie, EOperationNonApplicable)
  using EOperationNonApplicable::EOperationNonApplicable;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) override;
  TypeNumerosCycles FCyclesConflit;
};

class EErreurAnormale : public EExceptionSerialisable {
  QV_EXCEPTION_SERIALISABLE(EErreurAnormale, EExceptionSerialisable)
  using EExceptionSerialisable::EExceptionSerialisable;
};

// Declares the classes above (done once, whoever calls first).
bool DeclarerExceptionsServices();

}  // namespace qv
