// Sorted mappings: pairs kept in slots that never move, reached through an index of slot
// numbers in key order and, on request, a second one in value order, so that values can
// be looked up backwards and pairs walked in either order. TMapping<K,V> takes its
// comparers at creation; TMappingFixe is the form with fixed comparisons of its types.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/Conteneurs.h"
#include "core/base/EnsembleTrie.h"
#include "core/base/Liste.h"

namespace qv {

template <class K, class V>
struct TPair {
  K Key{};
  V Value{};
};

namespace conteneurs {

[[noreturn]] void LeverInsertionDoublon();
[[noreturn]] void LeverErreurCoherence();
[[noreturn]] void LeverMappingMalParametre();

// Order of UTF-16 code units over two UTF-8 texts.
int32_t ComparerOrdinalUtf16(std::string_view A, std::string_view B);

// The common structure of the mappings and the associations. With AVerifier the changes
// check the indexes first and raise; without, they trust them.
template <class K, class V>
class TMappingIndexe {
public:
  using TPaire = TPair<K, V>;

  TMappingIndexe(TComparaison<K> ACompareurCles, TComparaison<V> ACompareurValeurs, int32_t AIncrement, V AValeurVide)
      : FCompareurCles(std::move(ACompareurCles)), FCompareurValeurs(std::move(ACompareurValeurs)), FIncrement(AIncrement),
        FValeurVide(std::move(AValeurVide)) {}
  TMappingIndexe(const TMappingIndexe&) = default;
  TMappingIndexe& operator=(const TMappingIndexe&) = default;
  // A mapping moved from is left empty.
  TMappingIndexe(TMappingIndexe&& A) { *this = std::move(A); }
  TMappingIndexe& operator=(TMappingIndexe&& A) {
    if (this == &A) return *this;
    FCompareurCles = A.FCompareurCles;
    FCompareurValeurs = A.FCompareurValeurs;
    FIncrement = A.FIncrement;
    FValeurVide = A.FValeurVide;
    FAssocs = std::move(A.FAssocs);
    FTrous = std::move(A.FTrous);
    FIndexParCle = std::move(A.FIndexParCle);
    FIndexParValeur = std::move(A.FIndexParValeur);
    FNbAssocs = std::exchange(A.FNbAssocs, 0);
    FNbAssocsIndexees = std::exchange(A.FNbAssocsIndexees, 0);
    return *this;
  }

  bool AvecLookupInverse() const { return static_cast<bool>(FCompareurValeurs); }
  int32_t Count() const { return FNbAssocsIndexees; }
  int32_t NbAssocs() const { return FNbAssocs; }
  int32_t CapaciteAssocs() const { return static_cast<int32_t>(FAssocs.size()); }
  // The slot of the AIndice-th pair in key order, or in value order.
  int32_t Slot(int32_t AIndice, bool AParValeur) const { return (AParValeur ? FIndexParValeur : FIndexParCle)[AIndice]; }
  const TPaire& Paire(int32_t AIndice, bool AParValeur) const { return FAssocs[Slot(AIndice, AParValeur)]; }

  void Clear() {
    FNbAssocs = 0;
    FNbAssocsIndexees = 0;
  }

  bool FindKey(const K& ACle, int32_t& AOuInserer) const {
    return Chercher(FIndexParCle, AOuInserer, [&](const TPaire& P) { return FCompareurCles(ACle, P.Key); });
  }
  bool FindKeyValue(const K& ACle, const V& AValeur, int32_t& AOuInserer) const {
    return Chercher(FIndexParCle, AOuInserer, [&](const TPaire& P) {
      const int32_t C = FCompareurCles(ACle, P.Key);
      return C != 0 || !FCompareurValeurs ? C : FCompareurValeurs(AValeur, P.Value);
    });
  }
  bool FindValueKey(const K& ACle, const V& AValeur, int32_t& AOuInserer) const {
    return Chercher(FIndexParValeur, AOuInserer, [&](const TPaire& P) {
      const int32_t C = FCompareurValeurs(AValeur, P.Value);
      return C != 0 ? C : FCompareurCles(ACle, P.Key);
    });
  }
  bool HasValue(const V& AValeur, int32_t& APos) const {
    return Chercher(FIndexParValeur, APos, [&](const TPaire& P) { return FCompareurValeurs(AValeur, P.Value); });
  }

  void Inserer(int32_t APosCle, const K& ACle, V AValeur, bool AVerifier) {
    int32_t LPosValeur = 0;
    if (AvecLookupInverse() && FindValueKey(ACle, AValeur, LPosValeur) && AVerifier) LeverInsertionDoublon();
    int32_t LSlot;
    if (FNbAssocs > FNbAssocsIndexees) {
      LSlot = FTrous[FNbAssocs - FNbAssocsIndexees - 1];
    } else {
      if (FNbAssocs == CapaciteAssocs()) FAssocs.resize(FAssocs.size() + static_cast<size_t>(FIncrement));
      LSlot = FNbAssocs++;
    }
    FAssocs[LSlot] = TPaire{ACle, std::move(AValeur)};
    InsererDans(FIndexParCle, APosCle, LSlot);
    if (AvecLookupInverse()) InsererDans(FIndexParValeur, LPosValeur, LSlot);
    ++FNbAssocsIndexees;
  }

  void ChangerValeur(int32_t APosCle, V AValeur, bool AVerifier) {
    const int32_t LSlot = FIndexParCle[APosCle];
    if (!AvecLookupInverse()) {
      FAssocs[LSlot].Value = std::move(AValeur);
      return;
    }
    const K LCle = FAssocs[LSlot].Key;
    int32_t LAnciennePos = 0;
    if (!FindValueKey(LCle, FAssocs[LSlot].Value, LAnciennePos)) {
      if (AVerifier) LeverErreurCoherence();
      LAnciennePos = -1;
    }
    // Out of both indexes, searched again with the new value, put back.
    RetirerDe(FIndexParCle, APosCle);
    if (LAnciennePos >= 0) RetirerDe(FIndexParValeur, LAnciennePos);
    --FNbAssocsIndexees;
    int32_t LPosCle = 0;
    int32_t LPosValeur = 0;
    const bool LDoublon = FindKeyValue(LCle, AValeur, LPosCle) | FindValueKey(LCle, AValeur, LPosValeur);
    if (LDoublon && AVerifier) {
      InsererDans(FIndexParCle, APosCle, LSlot);
      InsererDans(FIndexParValeur, LAnciennePos, LSlot);
      ++FNbAssocsIndexees;
      LeverInsertionDoublon();
    }
    InsererDans(FIndexParCle, LPosCle, LSlot);
    InsererDans(FIndexParValeur, LPosValeur, LSlot);
    ++FNbAssocsIndexees;
    FAssocs[LSlot].Value = std::move(AValeur);
  }

  // Removes the pair and returns its value; the slot keeps its key until reused.
  V Supprimer(int32_t APosCle, bool AVerifier) {
    if (AVerifier && (APosCle < 0 || APosCle >= FNbAssocsIndexees)) LeverErreurEtendue();
    const int32_t LSlot = FIndexParCle[APosCle];
    int32_t LPosValeur = -1;
    if (AvecLookupInverse() && !FindValueKey(FAssocs[LSlot].Key, FAssocs[LSlot].Value, LPosValeur)) {
      if (AVerifier) LeverErreurCoherence();
      LPosValeur = -1;
    }
    RetirerDe(FIndexParCle, APosCle);
    if (LPosValeur >= 0) RetirerDe(FIndexParValeur, LPosValeur);
    --FNbAssocsIndexees;
    V LValeur = std::exchange(FAssocs[LSlot].Value, FValeurVide);
    const int32_t LLibres = FNbAssocs - FNbAssocsIndexees;
    if (static_cast<int32_t>(FTrous.size()) < LLibres) FTrous.resize(static_cast<size_t>(LLibres + FIncrement - 1));
    FTrous[LLibres - 1] = LSlot;
    return LValeur;
  }

  // The live pairs in key order (or value order), forwards.
  std::vector<TPaire> Paires(bool AParValeur) const {
    std::vector<TPaire> R;
    R.reserve(static_cast<size_t>(FNbAssocsIndexees));
    for (int32_t I = 0; I < FNbAssocsIndexees; ++I) R.push_back(Paire(I, AParValeur));
    return R;
  }

private:
  // Binary search over an index; AComparer compares the sought item with a pair. The
  // result is the match flag and the position of the match or of the insertion.
  template <class TComparer>
  bool Chercher(const std::vector<int32_t>& AIndex, int32_t& APos, const TComparer& AComparer) const {
    int32_t LBas = 0;
    int32_t LHaut = FNbAssocsIndexees - 1;
    bool LTrouve = false;
    while (LBas <= LHaut) {
      const int32_t LMilieu = LBas + (LHaut - LBas) / 2;
      const int32_t C = AComparer(FAssocs[AIndex[LMilieu]]);
      if (C <= 0) {
        LHaut = LMilieu - 1;
        if (C == 0) {
          LTrouve = true;
          LBas = LMilieu;
        }
      } else {
        LBas = LMilieu + 1;
      }
    }
    APos = LBas;
    return LTrouve;
  }
  // The indexes hold FNbAssocsIndexees live entries; their length is their capacity.
  void InsererDans(std::vector<int32_t>& AIndex, int32_t APos, int32_t ASlot) {
    if (static_cast<int32_t>(AIndex.size()) == FNbAssocsIndexees) AIndex.resize(AIndex.size() + static_cast<size_t>(FIncrement));
    std::move_backward(AIndex.begin() + APos, AIndex.begin() + FNbAssocsIndexees, AIndex.begin() + FNbAssocsIndexees + 1);
    AIndex[APos] = ASlot;
  }
  void RetirerDe(std::vector<int32_t>& AIndex, int32_t APos) {
    std::move(AIndex.begin() + APos + 1, AIndex.begin() + FNbAssocsIndexees, AIndex.begin() + APos);
  }

  TComparaison<K> FCompareurCles;
  TComparaison<V> FCompareurValeurs;
  int32_t FIncrement = 10;
  V FValeurVide{};
  std::vector<TPaire> FAssocs;
  std::vector<int32_t> FTrous;
  std::vector<int32_t> FIndexParCle;
  std::vector<int32_t> FIndexParValeur;
  int32_t FNbAssocs = 0;
  int32_t FNbAssocsIndexees = 0;
};

}  // namespace conteneurs

// Iterator over the pairs of a mapping as they were when it was made, forwards or
// backwards; GetCurrent gives the key, the value or the pair (AGenre 0, 1, 2).
template <class K, class V, int AGenre>
class TIterateurMappingGenerique {
public:
  TIterateurMappingGenerique(std::vector<TPair<K, V>> APaires, bool AReverse)
      : FPaires(std::move(APaires)), FReverse(AReverse) {
    const auto N = static_cast<int32_t>(FPaires.size());
    FIndexCourant = AReverse ? N : -1;
    FLimIndex = AReverse ? 0 : N - 1;
  }
  bool MoveNext() {
    if (FIndexCourant == FLimIndex) return false;
    FIndexCourant += FReverse ? -1 : 1;
    return true;
  }
  const auto& GetCurrent() const {
    if constexpr (AGenre == 0)
      return FPaires[FIndexCourant].Key;
    else if constexpr (AGenre == 1)
      return FPaires[FIndexCourant].Value;
    else
      return FPaires[FIndexCourant];
  }

  struct TFin {};
  TIterateurMappingGenerique& begin() { return *this; }
  TFin end() const { return {}; }
  bool operator!=(TFin) { return MoveNext(); }
  const auto& operator*() const { return GetCurrent(); }
  void operator++() {}

private:
  std::vector<TPair<K, V>> FPaires;
  bool FReverse;
  int32_t FIndexCourant;
  int32_t FLimIndex;
};

template <class K, class V>
class TMapping {
public:
  using TITerateurClef = TIterateurMappingGenerique<K, V, 0>;
  using TITerateurValeur = TIterateurMappingGenerique<K, V, 1>;
  using TIterateurCouple = TIterateurMappingGenerique<K, V, 2>;

  static TMapping CreateSimple(TComparaison<K> ACompareurCles = nullptr) { return CreateSimple(V{}, std::move(ACompareurCles)); }
  static TMapping CreateSimple(V ADefaut, TComparaison<K> ACompareurCles) {
    return TMapping(std::move(ADefaut), ParDefaut(std::move(ACompareurCles)), nullptr);
  }
  static TMapping CreateDouble(TComparaison<K> ACompareurCles = nullptr, TComparaison<V> ACompareurValeurs = nullptr) {
    return CreateDouble(V{}, std::move(ACompareurCles), std::move(ACompareurValeurs));
  }
  static TMapping CreateDouble(V ADefaut, TComparaison<K> ACompareurCles, TComparaison<V> ACompareurValeurs) {
    return TMapping(std::move(ADefaut), ParDefaut(std::move(ACompareurCles)), ParDefaut(std::move(ACompareurValeurs)));
  }

  void Clear() { FIndexe.Clear(); }
  int32_t Count() const { return FIndexe.Count(); }
  const V& GetValue(const K& ACle) const {
    int32_t P;
    return FIndexe.FindKey(ACle, P) ? FIndexe.Paire(P, false).Value : FDefaut;
  }
  bool TryGetValue(const K& ACle, V& AValeur) const {
    int32_t P;
    const bool LTrouve = FIndexe.FindKey(ACle, P);
    AValeur = LTrouve ? FIndexe.Paire(P, false).Value : FDefaut;
    return LTrouve;
  }
  void SetValue(const K& ACle, V AValeur) {
    int32_t P;
    if (FIndexe.FindKey(ACle, P))
      FIndexe.ChangerValeur(P, std::move(AValeur), true);
    else
      FIndexe.Inserer(P, ACle, std::move(AValeur), true);
  }
  void DelKey(const K& ACle) {
    int32_t P;
    if (FIndexe.FindKey(ACle, P)) FIndexe.Supprimer(P, true);
  }
  bool FindKey(const K& ACle, int32_t& AOuInserer) const { return FIndexe.FindKey(ACle, AOuInserer); }
  bool FindKeyValue(const K& ACle, const V& AValeur, int32_t& AOuInserer) const {
    VerifierLookupInverse();
    return FIndexe.FindKeyValue(ACle, AValeur, AOuInserer);
  }
  bool FindValueKey(const K& ACle, const V& AValeur, int32_t& AOuInserer) const {
    VerifierLookupInverse();
    return FIndexe.FindValueKey(ACle, AValeur, AOuInserer);
  }
  const K& KeyOfIndex(int32_t AIndice, bool AParValeur = false) const { return PaireVerifiee(AIndice, AParValeur).Key; }
  const V& ValueOfIndex(int32_t AIndice, bool AParValeur = false) const { return PaireVerifiee(AIndice, AParValeur).Value; }

  // Value order when asked and available, else key order.
  TITerateurClef Keys(bool ATriParValeur = false, bool AReverse = false) const { return TITerateurClef(Paires(ATriParValeur), AReverse); }
  TITerateurValeur Values(bool ATriParValeur = false, bool AReverse = false) const {
    return TITerateurValeur(Paires(ATriParValeur), AReverse);
  }
  TIterateurCouple Couples(bool ATriParValeur = false, bool AReverse = false) const {
    return TIterateurCouple(Paires(ATriParValeur), AReverse);
  }
  // For checks of the slot reuse.
  const conteneurs::TMappingIndexe<K, V>& Indexe() const { return FIndexe; }

private:
  TMapping(V ADefaut, TComparaison<K> ACompareurCles, TComparaison<V> ACompareurValeurs)
      : FDefaut(std::move(ADefaut)), FIndexe(std::move(ACompareurCles), std::move(ACompareurValeurs), 10, V{}) {}

  template <class T>
  static TComparaison<T> ParDefaut(TComparaison<T> AComparaison) {
    return AComparaison ? std::move(AComparaison) : TComparerObjetsParRefs<T>::Default();
  }
  void VerifierLookupInverse() const {
    if (!FIndexe.AvecLookupInverse()) conteneurs::LeverMappingMalParametre();
  }
  const TPair<K, V>& PaireVerifiee(int32_t AIndice, bool AParValeur) const {
    if (AIndice < 0 || AIndice >= FIndexe.Count()) conteneurs::LeverErreurEtendue();
    if (AParValeur) VerifierLookupInverse();
    return FIndexe.Paire(AIndice, AParValeur);
  }
  std::vector<TPair<K, V>> Paires(bool ATriParValeur) const { return FIndexe.Paires(ATriParValeur && FIndexe.AvecLookupInverse()); }

  V FDefaut;
  conteneurs::TMappingIndexe<K, V> FIndexe;
};

// The fixed orders of the mapping records: numbers as their type is signed or not,
// strings by UTF-16 code units, objects by address, lists shorter first then element
// by element, and the records' own operators.
template <class T>
int32_t ComparaisonFixe(const T& A, const T& B) {
  if constexpr (std::is_same_v<T, std::string>) {
    return conteneurs::ComparerOrdinalUtf16(A, B);
  } else if constexpr (requires { A.Count(); A.GetValue(0); }) {
    return conteneurs::ComparerSuites(A, B, [](const auto& X, const auto& Y) { return ComparaisonFixe(X, Y); });
  } else if constexpr (std::is_pointer_v<T>) {
    return ComparaisonParDefaut(A, B);
  } else {
    return A < B ? -1 : A == B ? 0 : 1;
  }
}

// A mapping with the fixed orders of its types; an absent key reads as the zero value.
template <class K, class V>
class TMappingFixe {
public:
  using TIterateurMappingClef = TIterateurMappingGenerique<K, V, 0>;
  using TITerateurMappingValeur = TIterateurMappingGenerique<K, V, 1>;

  explicit TMappingFixe(bool AAvecLookupInverse = false) { Init(AAvecLookupInverse); }
  void Init(bool AAvecLookupInverse) {
    FIndexe = conteneurs::TMappingIndexe<K, V>(&ComparaisonFixe<K>, AAvecLookupInverse ? &ComparaisonFixe<V> : nullptr, 10, V{});
  }
  void Clear() { FIndexe.Clear(); }
  int32_t Count() const { return FIndexe.Count(); }
  bool HasKey(const K& ACle) const {
    int32_t P;
    return FIndexe.FindKey(ACle, P);
  }
  V GetValue(const K& ACle) const {
    int32_t P;
    return FIndexe.FindKey(ACle, P) ? FIndexe.Paire(P, false).Value : V{};
  }
  bool TryGetValue(const K& ACle, V& AValeur) const {
    int32_t P;
    const bool LTrouve = FIndexe.FindKey(ACle, P);
    AValeur = LTrouve ? FIndexe.Paire(P, false).Value : V{};
    return LTrouve;
  }
  void SetValue(const K& ACle, V AValeur) {
    int32_t P;
    if (FIndexe.FindKey(ACle, P))
      FIndexe.ChangerValeur(P, std::move(AValeur), false);
    else
      FIndexe.Inserer(P, ACle, std::move(AValeur), false);
  }
  TIterateurMappingClef Keys(bool ATriParValeur = false, bool AReverse = false) const {
    return TIterateurMappingClef(FIndexe.Paires(ATriParValeur && FIndexe.AvecLookupInverse()), AReverse);
  }
  TITerateurMappingValeur Values(bool ATriParValeur = false, bool AReverse = false) const {
    return TITerateurMappingValeur(FIndexe.Paires(ATriParValeur && FIndexe.AvecLookupInverse()), AReverse);
  }
  // List values: appends AValeur to the list of ACle, a one-element list when absent.
  template <class E>
    requires std::is_same_v<V, TypeListe<E>>
  void AddTo(const K& ACle, const E& AValeur) {
    int32_t P;
    if (!FIndexe.FindKey(ACle, P)) {
      FIndexe.Inserer(P, ACle, V{AValeur}, false);
      return;
    }
    V LListe = FIndexe.Paire(P, false).Value;
    LListe.Append(AValeur);
    FIndexe.ChangerValeur(P, std::move(LListe), false);
  }

private:
  conteneurs::TMappingIndexe<K, V> FIndexe{nullptr, nullptr, 10, V{}};
};

// Key of the mappings by pair of integers: X first, then Y, signed.
struct TypeDeuxIntegers {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TypeDeuxIntegers& A, const TypeDeuxIntegers& B) { return A.X == B.X && A.Y == B.Y; }
  friend bool operator<(const TypeDeuxIntegers& A, const TypeDeuxIntegers& B) { return A.X < B.X || (A.X == B.X && A.Y < B.Y); }
};

class TObjet;
using TMappingCardinalInteger = TMappingFixe<uint32_t, int32_t>;
using TMappingIntegerInteger = TMappingFixe<int32_t, int32_t>;
using TMappingCardinalString = TMappingFixe<uint32_t, std::string>;
using TMappingStringObject = TMappingFixe<std::string, TObjet*>;
using TMappingStringListeCardinal = TMappingFixe<std::string, TypeListe<uint32_t>>;
using TMappingIntegerEnsembleInteger = TMappingFixe<int32_t, TypeEnsemble<int32_t>>;
using TMappingDeuxIntegersListeInteger = TMappingFixe<TypeDeuxIntegers, TypeListe<int32_t>>;

}  // namespace qv
