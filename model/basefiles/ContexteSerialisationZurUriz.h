// The serialisation context of a loaded base: what its stored tables and modification
// commands are written and read under, so that a serialised reference can name the base,
// its base of tables or one of its stored tables.
#pragma once

#include <string>

#include "core/serialisation/ContexteSerialisation.h"
#include "model/basefiles/FichierZurUriz.h"

namespace qv {

class TContexteSerialisationZurUriz : public TContexteSerialisation {
public:
  // Registers AMemorisationJetonLogin (when given) as "MemorisationJetonLogin", the base as
  // "ZurUriz" and its base of tables as "BaseXi".
  TContexteSerialisationZurUriz(TRef<IInterface> AMemorisationJetonLogin, IBaseFichierZud* AZurUriz);

  // A stored table of the base first, then the names registered here and in the parents.
  bool TryGetObjet(const std::string& ANom, TObjet*& AObjet) override;

  IBaseFichierZud* ZurUriz() const { return FZurUriz; }

private:
  IBaseFichierZud* FZurUriz;  // not owned
};

}  // namespace qv
