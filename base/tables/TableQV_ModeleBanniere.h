// The planning's banner models: the shared table seen through this product only. Every
// search keeps the models this product may use, and a new model is this product's alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "documents/publipostage/TableCP_ModeleBanniere.h"

namespace qv {

class TXiModeleBanniere : public TXiModeleBanniereCP {
  QV_CLASSE(TXiModeleBanniere, TXiModeleBanniereCP)
  using TypeEnregistrement = TypeModeleBanniereCP;
  // The set of this product alone (value 16).
  static const uint32_t KProduitsQV;

  void InitialiserArticle(TypeModeleBanniereCP& ARecord) const override;
  std::vector<uint32_t> ModelesDOrigine(TypeOrigineCreationModeleBanniere AOrigine) const;
  bool ExisteModeleDOrigine(TypeOrigineCreationModeleBanniere AOrigine) const { return !ModelesDOrigine(AOrigine).empty(); }
  uint32_t ModeleDeLibelle(const std::string& ALibelle) const {
    return TXiModeleBanniereCP::ModeleDeLibelle(KProduitsQV, ALibelle);
  }
  // A reference is "…|origin|label": the first model of the origin when the origin is a
  // number other than 0 and such a model exists, else the model of that label (broken bars
  // standing for spaces). ERangeError "Valeur hors limites" for an origin past the last one.
  uint32_t ModeleDeReference(const std::string& AReference, bool& AEnteteFige) const override;
  uint32_t ModeleEnteteParDefaut() const override;
};

}  // namespace qv
