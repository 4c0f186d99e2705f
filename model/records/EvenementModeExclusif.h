// The application's event of a change of exclusive mode, declared below the server so that
// the base's caches can follow it: the server raises it, they subscribe to it through the
// application's invoker manager.
#pragma once

#include <cstdint>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "core/base/Guid.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/serialisation/ExtensionsApplication.h"

namespace qv {

// Mode on, application, changes validated, action, requesting interlocutor, requesting user.
struct TEvenementChangementModeExclusif
    : TypeMethode<void(bool, TypeGenreApplicationVexor, bool, TypeActionExclusive, const TGUID&, uint32_t)> {};

// The multi-invoker of that event in an application's manager.
inline TRef<IInvocateurMultiple<TEvenementChangementModeExclusif>> InvocateurChangementModeExclusif(
    TGestionnaireInvocateursMultiples& AGestionnaire) {
  return AGestionnaire.GetInvocateur<TEvenementChangementModeExclusif>();
}

}  // namespace qv
