// Postal addresses between their stored form (enciphered lines and the idents of their place,
// country and province) and their form in memory (the numbers of those articles), for the
// stored forms of the tables that hold addresses.
#pragma once

#include <cstdint>

#include "core/base/vocabulary/Adresse.h"
#include "core/serialisation/Resultat.h"

namespace qv {

class TBaseXiQV;
class TObjet;

struct TypeZudAdresse {
  TypeZudChaineChiffree Adresse1;
  TypeZudChaineChiffree Adresse2;
  TypeZudChaineChiffree Adresse3;
  TypeZudChaineChiffree Adresse4;
  TypeZudChaineChiffree CodePostal;
  uint32_t IdentLieu = 0;
  uint32_t IdentPays = 0;
  uint32_t IdentProvince = 0;
};
QV_ENREGISTREMENT(TypeZudAdresse, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, IdentLieu, IdentPays, IdentProvince)

class TAdresseZudHelper {
public:
  // A place, country or province that does not exist becomes 0 and is reported
  // ("%s - IDENT = %d", AXiObj naming what is read); nil when all went well.
  static TRef<IResultat> ZudAdresseToAdresse(TBaseXiQV& ABaseXiQV, const TObjet& AXiObj,
                                             const TypeZudAdresse& AZudAdresse, TypeAdresse& AAdresse);
  static TRef<IResultat> AdresseToZudAdresse(TBaseXiQV& ABaseXiQV, const TObjet& AXiObj, const TypeAdresse& AAdresse,
                                             TypeZudAdresse& AZudAdresse);
};

}  // namespace qv
