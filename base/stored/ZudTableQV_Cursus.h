// The stored form of the curricula ("CURSUS"), stored in every version.
#pragma once

#include <string>

#include "base/stored/ReglesZudQV.h"
#include "base/stored/ZudFormeQV.h"
#include "base/tables/TableQV_Cursus.h"

namespace qv {

struct TypeZudCursus {
  uint32_t Ident = 0;
  std::string Libelle;
  std::string Code;
  uint32_t IdentProprietaire = 0;
};
QV_ENREGISTREMENT(TypeZudCursus, Ident, Libelle, Code, IdentProprietaire)

class TZudCursus : public TZudXiQVRegles<TypeCursus, TypeZudCursus> {
  QV_CLASSE(TZudCursus, TZudXiTrans)
  using TZudXiQVRegles::TZudXiQVRegles;
  void ZudVersArticle(TRef<IResultat>& AResultat, const TypeZudCursus& AStocke, TypeCursus& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AResultat, const TypeCursus& AArticle, TypeZudCursus& AStocke) override;
};

}  // namespace qv

QV_INSTANCIATEUR_ZUD_QV(TInstanciateurCursus)
