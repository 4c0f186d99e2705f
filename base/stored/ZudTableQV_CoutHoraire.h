// The stored form of the hourly costs ("COUTHORAIRE"), stored from 10.0.0.0 on.
#pragma once

#include <string>

#include "base/stored/ReglesZudQV.h"
#include "base/stored/ZudFormeQV.h"
#include "base/tables/TableQV_CoutHoraire.h"

namespace qv {

struct TypeZudCoutHoraire {
  uint32_t Ident = 0;
  TypeGenreCoutHoraire Genre{};
  std::string Libelle;
  double Valeur = 0;
};
QV_ENREGISTREMENT(TypeZudCoutHoraire, Ident, Genre, Libelle, Valeur)

class TZudCoutHoraire : public TZudXiQVRegles<TypeCoutHoraire, TypeZudCoutHoraire> {
  QV_CLASSE(TZudCoutHoraire, TZudXiTrans)
  using TZudXiQVRegles::TZudXiQVRegles;
  void ZudVersArticle(TRef<IResultat>& AResultat, const TypeZudCoutHoraire& AStocke, TypeCoutHoraire& AArticle) override;
  void ArticleVersZud(TRef<IResultat>& AResultat, const TypeCoutHoraire& AArticle, TypeZudCoutHoraire& AStocke) override;
};

}  // namespace qv

QV_INSTANCIATEUR_ZUD_QV(TInstanciateurCoutHoraire)
