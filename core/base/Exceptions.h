// The system's own exception hierarchy: every failure carries a French message and the
// name of its class, which journals and serialised errors show.
#pragma once

#include <exception>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/base/Classe.h"

namespace qv {

class Exception : public std::exception {
public:
  explicit Exception(std::string AMessage) : FMessage(std::move(AMessage)) {}
  ~Exception() override = default;

  const std::string& Message() const noexcept { return FMessage; }
  void SetMessage(std::string AMessage) { FMessage = std::move(AMessage); }
  const char* what() const noexcept override { return FMessage.c_str(); }

  // Name of the exception class as journals print it ("EConvertError").
  virtual std::string ClassName() const;

  static const TInfoClasse& ClasseStatique();
  virtual const TInfoClasse& Classe() const { return ClasseStatique(); }

private:
  std::string FMessage;
};

// The standard kinds of the serialisation layer and of argument checks.
#define QV_DECLARER_EXCEPTION(NOM, PARENT)        \
  class NOM : public PARENT {                     \
  public:                                         \
    using PARENT::PARENT;                         \
    std::string ClassName() const override { return #NOM; } \
  }

QV_DECLARER_EXCEPTION(EConvertError, Exception);
QV_DECLARER_EXCEPTION(ERangeError, Exception);
QV_DECLARER_EXCEPTION(EReadError, Exception);
QV_DECLARER_EXCEPTION(EWriteError, Exception);
QV_DECLARER_EXCEPTION(EArgumentInvalide, Exception);
QV_DECLARER_EXCEPTION(EEncodingError, Exception);

// Demangled name of a C++ type without namespaces ("TFoo", "TListe<int>").
std::string NomDeType(const std::type_info& AType);
std::string NomDeType(std::type_index AType);

}  // namespace qv
