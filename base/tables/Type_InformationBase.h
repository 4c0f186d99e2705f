// What the history of a base records of each operation: its kind (the enumeration of the
// domain routines, which also give its sentence), its outcome and the application that
// performed it.
#pragma once

#include <string>

#include "core/base/Enumeration.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/serialisation/Enregistrement.h"
#include "core/serialisation/VersionFormes.h"
#include "model/domains/UtilitairesValeurs.h"

namespace qv {

QV_ENUMERATION(TypeIBResultatOperation, IBR_Ok, IBR_Echec)

struct TypeIBApplication {
  TypeVersion Version;
  std::string IDNomProduit;
  TypeGenreApplicationVexor TypeAppli = GAV_Indefini;
  TypePaysDistribution PaysDistribution = FRANCE;
  friend bool operator==(const TypeIBApplication&, const TypeIBApplication&) = default;
};
QV_ENREGISTREMENT(TypeIBApplication, Version, IDNomProduit, TypeAppli, PaysDistribution)

}  // namespace qv
