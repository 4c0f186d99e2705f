// TApplicationVexor: the application object of each program. It works over the
// process-wide registry of extensions, registers the application's identity in it, and on
// destruction removes what it registered and runs the early finalisation pass.
#pragma once

#include <string>
#include <vector>

#include "core/base/Objet.h"
#include "core/base/ProduitVexorSystemes.h"
#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {

struct TypeInformationsApplication {
  std::string NomProduit;
  TypePaysDistribution Pays = FRANCE;
  std::string Millesime;
  TypeProduitVexorSystemes Produit = PVX_QV;
};

class TApplicationVexor : public TObjet {
public:
  explicit TApplicationVexor(const TypeInformationsApplication& AInformations);
  ~TApplicationVexor() override;

  TDictionnaireExtensions& Extensions() { return FExtensions; }

private:
  TDictionnaireExtensions& FExtensions;
  std::vector<TGUID> FExtensionsPropres;
};

}  // namespace qv
