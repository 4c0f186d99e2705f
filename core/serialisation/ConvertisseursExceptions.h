// Plain exceptions of a lower layer that travel as a serialisable form of their own (an
// argument check of core/base under its own name): ExceptionEnOctets asks the recorded
// converters before it falls back to EExceptionRendueSerialisable.
#pragma once

#include <exception>
#include <memory>

namespace qv {

class EExceptionSerialisable;

// Answers the serialisable form of AException, or null for an exception it does not take.
using TConvertisseurExceptionSerialisable = std::unique_ptr<EExceptionSerialisable> (*)(const std::exception& AException);
// Called once by the unit that declares the form.
void RecenserConvertisseurException(TConvertisseurExceptionSerialisable AConvertisseur);

}  // namespace qv
