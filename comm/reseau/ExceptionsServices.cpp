#include "comm/reseau/ExceptionsServices.h"

#include "core/serialisation/ConvertisseursExceptions.h"
#include "core/serialisation/Formatter.h"

namespace qv {

void EContenuArticleAvecRefInvalide::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireClasse(ClasseXi);
}

void EContenuArticleAvecRefInvalide::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  ClasseXi = AFormateur.LireClasse();
}

void EReferenceInvalide::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireClasse(ClasseXi);
  AFormateur.EcrireCardinalSansNom(Numero);
}

void EReferenceInvalide::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  ClasseXi = AFormateur.LireClasse();
  Numero = AFormateur.LireCardinalSansNom();
}

void EAmenagementDomaineFerie::Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EOperationNonApplicable::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireUInt64(FCyclesConflit.Bits);
}

void EAmenagementDomaineFerie::Deserialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation AFormat) {
  EOperationNonApplicable::Deserialiser(AFormateur, AFormat);
  FCyclesConflit.Bits = AFormateur.LireUInt64();
}

namespace {

std::unique_ptr<EExceptionSerialisable> ArgumentInvalideSerialisable(const std::exception& AException) {
  if (!dynamic_cast<const EArgumentInvalide*>(&AException)) return nullptr;
  return std::make_unique<serialisable::EArgumentInvalide>(AException.what());
}

}  // namespace

bool DeclarerExceptionsServices() {
  static const bool LFait = [] {
    RecenserConvertisseurException(&ArgumentInvalideSerialisable);
    return detail::DeclarerClasses<serialisable::EArgumentInvalide, EContenuArticleAvecRefInvalide, EReferenceInvalide, EEtapeRefusee,
                                   EOperationNonApplicable, EErreurAnormale, EAmenagementDomaineFerie, EExceptionDeconnexionClient>();
  }();
  return LFait;
}

[[maybe_unused]] static const bool GExceptionsServicesDeclarees = DeclarerExceptionsServices();

}  // namespace qv
