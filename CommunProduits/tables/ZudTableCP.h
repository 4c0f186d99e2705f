// The stored form of a shared table whose record holds no reference: the stored record is
// the one in memory.
#pragma once

#include "model/basefiles/ZudXiTrans.h"

namespace qv {

template <class T>
class TZudTableCPSansReference : public TZudXiTransType<T, T> {
public:
  using TZudXiTransType<T, T>::TZudXiTransType;
  void StockeVersArticle(TRef<IResultat>&, const T& AStocke, T& AArticle, uint8_t) override { AArticle = AStocke; }
  void ArticleVersStocke(TRef<IResultat>&, const T& AArticle, T& AStocke, uint8_t, uint32_t) override {
    AStocke = AArticle;
  }
};

}  // namespace qv
