// The pictures of the products of the family (establishment logos, display panels).
#pragma once

#include <cstdint>
#include <string>

#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

struct TypeLogoCP {
  uint32_t Ident = 0;
  std::string Libelle;
  TypeOctets Image;
  friend bool operator==(const TypeLogoCP&, const TypeLogoCP&) = default;
};
QV_ENREGISTREMENT(TypeLogoCP, Ident, Libelle, Image)
extern template class TXiClientServeur<TypeLogoCP>;

class TXiLogoCP : public TXiClientServeur<TypeLogoCP> {
  QV_CLASSE(TXiLogoCP, TXiClientServeur_)
  TXiLogoCP();
};

}  // namespace qv
