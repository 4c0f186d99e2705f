#include "core/serialisation/DictionnaireParametres.h"

#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {

TRef<ICustomParametre> TDictionnaireParametres::GetParametre(const std::string& ANomParametre) const {
  return GetValueOrDefault(ANomParametre);
}

void TDictionnaireParametres::LeverNomInconnu() {
  throw EExceptionLectureFichier(InterfaceDe<IResultat>(Creer<TErreur>("Nom de paramètres inconnu")));
}

}  // namespace qv
