// A phone number of a record as its dialling code and its number, each enciphered with the
// base's key; indexes and sorts compare both on their clear texts.
#pragma once

#include "core/crypto/ChaineChiffree.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {

struct TypeTelephoneChiffre {
  TypeChaineChiffree FIndicatif;
  TypeChaineChiffree FNumero;
  bool IsEmpty() const { return FIndicatif.IsEmpty() && FNumero.IsEmpty(); }
  friend bool operator==(const TypeTelephoneChiffre&, const TypeTelephoneChiffre&) = default;
};
QV_ENREGISTREMENT(TypeTelephoneChiffre, FIndicatif, FNumero)

}  // namespace qv
