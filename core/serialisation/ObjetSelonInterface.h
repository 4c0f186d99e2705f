// Hands an object to a serialisation callback as its interface: parameter serialisers,
// service descriptions and stored parameters write and read object elements through the
// interfaces the objects implement. An object that implements none is skipped.
#pragma once

#include <functional>

#include "core/base/Interface.h"
#include "core/base/Objet.h"
#include "core/serialisation/Formatter.h"

namespace qv {

using TProcObjetSelonInterface = std::function<void(IInterface* AInterface, TCustomFormateur* AFormateur)>;

inline void SerialiserObjetSelonInterface(const TProcObjetSelonInterface& AEcrire, TObjet* AObjet,
                                          TCustomFormateur* AFormateur) {
  if (auto* LInterface = dynamic_cast<IInterface*>(AObjet)) AEcrire(LInterface, AFormateur);
}

inline void DeserialiserObjetSelonInterface(const TProcObjetSelonInterface& ALire, TObjet* AObjet,
                                            TCustomFormateur* AFormateur) {
  if (auto* LInterface = dynamic_cast<IInterface*>(AObjet)) ALire(LInterface, AFormateur);
}

}  // namespace qv
