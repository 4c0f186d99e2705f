// Logins and passwords as the login subsystem holds them: the text scrambled
// (ChiffrementXor16.h) with the comparison it is checked under.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/crypto/ChiffrementXor16.h"

namespace qv {

struct TypeLoginChiffre {
  TypeOctets FValeurChiffree;
  uint16_t FModeComparaison = coIgnoreCase;

  // Logins compare without case.
  void AffecterValeur(std::string_view AValeur) {
    FValeurChiffree = ChiffrerChaineXor16(AValeur);
    FModeComparaison = coIgnoreCase;
  }
};

struct TypeMotDePasseChiffre {
  TypeOctets FValeurChiffree;
  uint16_t FModeComparaison = 0;

  // Passwords compare case-sensitively.
  void AffecterValeur(std::string_view AValeur) {
    FValeurChiffree = ChiffrerChaineXor16(AValeur);
    FModeComparaison = 0;
  }
};

}  // namespace qv
