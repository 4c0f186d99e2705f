// Saved print layouts: print models and users' own formats, whose content is an external
// file of the base. A model's file name carries the ".mimp" extension.
#pragma once

#include <cstdint>
#include <string>

#include "base/tables/TableQV.h"
#include "core/base/Fichiers.h"
#include "core/base/vocabulary/Messagerie.h"

namespace qv {

class TXiFichierExterne;

struct TypeFormatImpression {
  uint32_t Ident = 0;
  std::string NomDuFormat;
  TypeGenreFormatImpression GenreFormat = GFI_Modele;
  uint32_t NumeroFichierExterne = 0;
  TDateTime DateModification = 0;
  friend bool operator==(const TypeFormatImpression&, const TypeFormatImpression&) = default;
};
QV_ENREGISTREMENT(TypeFormatImpression, Ident, NomDuFormat, GenreFormat, NumeroFichierExterne, DateModification)
QV_TABLE_QV_EXTERNE(qv::TypeFormatImpression)

class TXiFormatImpression_Base : public TXiTableQV<TypeFormatImpression> {
  QV_CLASSE(TXiFormatImpression_Base, TXiClientServeur_)
  explicit TXiFormatImpression_Base(TXiFichierExterne* AFichiersExternes);
  TXiFichierExterne* FichiersExternes() const { return FFichiersExternes; }

private:
  TXiFichierExterne* FFichiersExternes;  // not owned
};

class TXiFormatImpression : public TXiFormatImpression_Base {
  QV_CLASSE(TXiFormatImpression, TXiFormatImpression_Base)
  using TXiFormatImpression_Base::TXiFormatImpression_Base;
  static std::string NomFichierFormat(const std::string& ANom, TypeGenreFormatImpression AGenreFormat) {
    return AGenreFormat == GFI_Modele ? ANom + ".mimp" : ANom;
  }
};

}  // namespace qv
