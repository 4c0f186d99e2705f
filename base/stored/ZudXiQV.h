// The stored forms of the planning's tables: the generic pair (in-memory record, stored
// record) of the base-file engine, which reaches the planning base, and its read-only
// variant for the layouts of older bases, which are read and never written.
#pragma once

#include "model/basefiles/ZudXiTrans.h"
#include "model/domains/Domaine.h"

namespace qv {

class TBaseXiQV;

// The stored form of a domain: its 8 bytes, bit i for cycle i.
template <>
struct TDescripteurType<TypeNumerosCycles> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkRecord;
    L.Nom = "TypeNumerosCycles";
    L.Champs = {{"Bits", offsetof(TypeNumerosCycles, Bits), &InfoType<uint64_t>()}};
    return L;
  }
};

// The planning base a stored table belongs to; nil when its base of tables is of another kind.
TBaseXiQV* BaseXiQVDe(const TZudXi& AZud);

// ZudVersArticle and ArticleVersZud are StockeVersArticle and ArticleVersStocke: the engine
// fills the article with the table's default (or the article held, when the record
// modifies it) before the first, and clears the stored record before the second.
template <class T, class TZud>
class TZudXiQVType : public TZudXiTransType<T, TZud> {
public:
  using TZudXiTransType<T, TZud>::TZudXiTransType;
  TBaseXiQV* BaseXiQV() const { return BaseXiQVDe(*this); }
};

template <class T, class TZud>
class TZudXiQVTypeAncien : public TZudXiTransTypeAncien<T, TZud> {
public:
  using TZudXiTransTypeAncien<T, TZud>::TZudXiTransTypeAncien;
  TBaseXiQV* BaseXiQV() const { return BaseXiQVDe(*this); }
};

}  // namespace qv
