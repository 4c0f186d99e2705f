// The headers (logo and text blocks) printed at the top of letters and documents of the
// products of the family; letter types and sent letters point to one.
#pragma once

#include <cstdint>
#include <string>

#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

struct TypeEnteteCP {
  uint32_t Ident = 0;
  int32_t OrigineCreation = 0;
  std::string Libelle;
  uint32_t NumeroLogo = 0;
  std::string TexteGauche;
  std::string TexteDroite;
  friend bool operator==(const TypeEnteteCP&, const TypeEnteteCP&) = default;
};
QV_ENREGISTREMENT(TypeEnteteCP, Ident, OrigineCreation, Libelle, NumeroLogo, TexteGauche, TexteDroite)
extern template class TXiClientServeur<TypeEnteteCP>;

class TXiEnteteCP : public TXiClientServeur<TypeEnteteCP> {
  QV_CLASSE(TXiEnteteCP, TXiClientServeur_)
  TXiEnteteCP();
  uint32_t NumeroParLibelle(const std::string& ALibelle) const;

private:
  TIndexComparaison<TypeEnteteCP>* FIndexLibelle;
};

}  // namespace qv
