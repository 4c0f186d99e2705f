// The modification delegate of a client/server table: when set, the table hands every
// creation, modification and deletion to it (the stored table turns them into commands and
// applies them back). Failures are raised, not returned.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/ObjetInterfacable.h"
#include "model/records/HookXi.h"

namespace qv {

struct IPersistanceXi : IInterface {
  QV_INTERFACE("{138BD8AB-C48E-4CFB-A310-A11BED962A40}");
  virtual uint32_t Ajouter(const void* ARecord) = 0;
  virtual void Modifier(uint32_t ANumero, const void* ARecord) = 0;
  virtual void Supprimer(TypeNumeros ANumeros) = 0;
  virtual std::string Nom() = 0;
};

}  // namespace qv
