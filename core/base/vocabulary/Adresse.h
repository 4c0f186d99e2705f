// A postal address of a record: enciphered lines and postcode, and the numbers of its place,
// country and province in the planning base's tables (0: none). Indexes and references name
// the numbers "Adresse.Ville", "Adresse.NumeroPays" and "Adresse.NumeroProvince".
#pragma once

#include <cstdint>

#include "core/crypto/ChaineChiffree.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {

struct TypeAdresse {
  TypeChaineChiffree Adresse1;
  TypeChaineChiffree Adresse2;
  TypeChaineChiffree Adresse3;
  TypeChaineChiffree Adresse4;
  TypeChaineChiffree CodePostal;
  uint32_t Ville = 0;
  uint32_t NumeroPays = 0;
  uint32_t NumeroProvince = 0;
  friend bool operator==(const TypeAdresse&, const TypeAdresse&) = default;
};
QV_ENREGISTREMENT(TypeAdresse, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville, NumeroPays, NumeroProvince)

}  // namespace qv
