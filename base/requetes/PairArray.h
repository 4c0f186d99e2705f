// TPairArray<K,V>: the small sorted maps of the averages engine (settings, description of
// the grading base, store of averages). A value: copies share the entries until one of
// them writes. An absent key reads as the map's default value, and storing that default
// stores nothing, so a map holds only what differs from it.
//
// Each instantiation has a process-wide default that the record constructors set; a map
// takes the default in force when it is created and keeps it, so that building the
// settings of another cohort never changes what an existing map answers.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace qv {

template <class K, class V>
struct TPair {
  K Key;
  V Value;
};

namespace pairarray {

// Whether AValeur is the default ADefaut, compared as the stored bytes are: numbers by
// their bit patterns (a NaN-coded mark is kept even where the default is a number), a
// container only when both are empty, any other record never (it is always stored).
template <class V>
bool EgalAuDefaut(const V& AValeur, const V& ADefaut) {
  if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V>) {
    return std::memcmp(&AValeur, &ADefaut, sizeof(V)) == 0;
  } else if constexpr (requires { AValeur.empty(); }) {
    return AValeur.empty() && ADefaut.empty();
  } else if constexpr (requires { AValeur.Count(); }) {
    return AValeur.Count() == 0 && ADefaut.Count() == 0;
  } else {
    return false;
  }
}

}  // namespace pairarray

// AGenre only separates instantiations whose values share a C++ type (marks, coefficients
// and scales are all doubles) but not their default.
template <class K, class V, class AGenre = void>
class TPairArray {
public:
  using TypePaire = TPair<K, V>;

  // The process-wide default of this instantiation, all-zero until a constructor sets it.
  static const V& Defaut() { return DefautModifiable(); }
  static void DefinirDefaut(const V& AValeur) { DefautModifiable() = AValeur; }

  TPairArray() : FDefaut(Defaut()) {}
  static TPairArray Create() { return TPairArray(); }

  // The value under AKey, else the map's default. The reference lasts until the next write.
  const V& GetValue(const K& AKey) const {
    const int32_t P = Chercher(AKey);
    return P >= 0 ? (*FItems)[static_cast<size_t>(P)].Value : FDefaut;
  }
  // A value equal to the default is not stored, and an earlier value stays in place.
  void SetValue(const K& AKey, V AValeur) {
    if (pairarray::EgalAuDefaut(AValeur, FDefaut)) return;
    RendrePrive();
    const auto P = std::lower_bound(FItems->begin(), FItems->end(), AKey,
                                    [](const TypePaire& E, const K& C) { return E.Key < C; });
    if (P != FItems->end() && !(AKey < P->Key))
      P->Value = std::move(AValeur);
    else
      FItems->insert(P, TypePaire{AKey, std::move(AValeur)});
  }

  int32_t Count() const { return FItems ? static_cast<int32_t>(FItems->size()) : 0; }
  const V& ValeurParDefaut() const { return FDefaut; }

  std::vector<K> Keys() const {
    std::vector<K> R;
    if (!FItems) return R;
    R.reserve(FItems->size());
    for (const TypePaire& E : *FItems) R.push_back(E.Key);
    return R;
  }
  std::vector<V> Values() const {
    std::vector<V> R;
    if (!FItems) return R;
    R.reserve(FItems->size());
    for (const TypePaire& E : *FItems) R.push_back(E.Value);
    return R;
  }
  // The entries of the requested keys that hold a value, with this map's default.
  TPairArray Extract(std::span<const K> AKeys) const {
    TPairArray R;
    R.FDefaut = FDefaut;
    for (const K& C : AKeys) R.SetValue(C, GetValue(C));
    return R;
  }
  std::span<const TypePaire> Items() const {
    return FItems ? std::span<const TypePaire>(*FItems) : std::span<const TypePaire>();
  }

private:
  static V& DefautModifiable() {
    static V LDefaut{};
    return LDefaut;
  }
  int32_t Chercher(const K& AKey) const {
    if (!FItems || FItems->empty()) return -1;
    const auto P = std::lower_bound(FItems->begin(), FItems->end(), AKey,
                                    [](const TypePaire& E, const K& C) { return E.Key < C; });
    return P != FItems->end() && !(AKey < P->Key) ? static_cast<int32_t>(P - FItems->begin()) : -1;
  }
  void RendrePrive() {
    if (!FItems)
      FItems = std::make_shared<std::vector<TypePaire>>();
    else if (FItems.use_count() > 1)
      FItems = std::make_shared<std::vector<TypePaire>>(*FItems);
  }

  std::shared_ptr<std::vector<TypePaire>> FItems;
  V FDefaut;
};

}  // namespace qv
