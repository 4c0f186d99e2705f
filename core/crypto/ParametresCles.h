// The key material built into the program, held as settings: each value has its built-in
// default and is read through ParametresCles() only, so that a deployment can replace it
// (the configuration calls DefinirParametresCles at start) and no other unit holds keys.
#pragma once

#include <array>
#include <cstdint>

#include "core/base/Aleatoire.h"
#include "core/base/Guid.h"

namespace qv {

struct TypeParametresCles {
  // Key of a channel before a key is negotiated; both ends must use the same value.
  TGUID CleCanalParDefaut = TGUID::De("{3B8E61C2-D94A-4F07-8E25-A6C01B93F7D4}");
  // Key and vector of the bases that still use the legacy built-in key (used as they lie
  // in memory, not through MD5).
  TGUID CleBaseHeritee = TGUID::De("{0F6D2B97-C8E3-4A51-BD40-7E1A93C62F58}");
  TGUID VecteurBaseHerite = TGUID::De("{A41C8F5E-6D02-4B9A-B7E3-92F05C1D6E8A}");
  // Starting words w0, w1, w3, w4 of the 16-bit scrambler's generator. Every scrambled
  // value written depends on them: changing them makes earlier values unreadable.
  TypeDepartGenerateur16 GrainesGenerateur16 = KDepartGenerateur16;
};

const TypeParametresCles& ParametresCles();
// Replaces the settings; called once at start, before any cipher is built.
void DefinirParametresCles(const TypeParametresCles& AParametres);

}  // namespace qv
