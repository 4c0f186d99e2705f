// Process-wide registries that give, for a described type, the comparer of two of its
// values, the procedure that serialises one and its string form: the type's own attribute
// when it declares one, else a rule by kind and size. Each answer is computed once.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/serialisation/AttributsType.h"
#include "core/serialisation/InfoType.h"

namespace qv {

// The date-time type has the representation of a double; this description is its identity
// in the registries.
const TInfoType& InfoTypeDateTime();

// One registry per instantiation; TCalcul supplies Calculer(AInfos, ASize) and Prerempli().
template <class TCalcul, class T>
class TSingletonInfosGlobales {
public:
  static T GetInfo(const TInfoType* AInfos, int32_t ASize) {
    auto& LDictionnaire = Dictionnaire();
    if (auto It = LDictionnaire.find(AInfos); It != LDictionnaire.end()) return It->second;
    T LValeur = TCalcul::Calculer(AInfos, ASize);
    LDictionnaire.emplace(AInfos, LValeur);
    return LValeur;
  }

private:
  static std::unordered_map<const TInfoType*, T>& Dictionnaire() {
    static std::unordered_map<const TInfoType*, T> LDictionnaire = TCalcul::Prerempli();
    return LDictionnaire;
  }
};

struct TInfosGlobalesComparateurs : TSingletonInfosGlobales<TInfosGlobalesComparateurs, TRef<IComparateurNonType>> {
  static TRef<IComparateurNonType> BaseComparer(const TInfoType* AInfos, int32_t ASize);
  static TRef<IComparateurNonType> Calculer(const TInfoType* AInfos, int32_t ASize) { return BaseComparer(AInfos, ASize); }
  static std::unordered_map<const TInfoType*, TRef<IComparateurNonType>> Prerempli();
};

struct TInfosGlobalesSerialiseurs : TSingletonInfosGlobales<TInfosGlobalesSerialiseurs, TSerialiseur_> {
  static TSerialiseur_ BaseSerializer(const TInfoType* AInfos);
  static TSerialiseur_ Calculer(const TInfoType* AInfos, int32_t) { return BaseSerializer(AInfos); }
  static std::unordered_map<const TInfoType*, TSerialiseur_> Prerempli();
};

struct TInfosGlobalesStringRepr : TSingletonInfosGlobales<TInfosGlobalesStringRepr, const TClassStringReprDecl*> {
  static const TClassStringReprDecl* BaseStringRepr(const TInfoType* AInfos);
  static const TClassStringReprDecl* Calculer(const TInfoType* AInfos, int32_t) { return BaseStringRepr(AInfos); }
  static std::unordered_map<const TInfoType*, const TClassStringReprDecl*> Prerempli() { return {}; }
};

}  // namespace qv
