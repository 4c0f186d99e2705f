// TypeDomaine: the set of weeks (cycles 1..62) over which something holds, one 64-bit word
// whose bit i stands for cycle i. Records, base files and the wire store exactly these
// 8 bytes (little-endian), and its text form "[1..3,5]".
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/serialisation/AttributsType.h"

namespace qv {

using TypeNumeroCycle = uint8_t;  // 1..62
inline constexpr int KPremierCycle = 1;
inline constexpr int KDernierCycle = 62;

// Set of cycle numbers, bit i of the little-endian word for cycle i.
struct TypeNumerosCycles {
  uint64_t Bits = 0;
};
using TypeNumerosCyclesDynArray = std::vector<TypeNumerosCycles>;
using TypeIntegerParCycle = int32_t[KDernierCycle];  // subscript c - 1 for cycle c

struct TypeDomaine {
  uint64_t Valeur = 0;

  constexpr TypeDomaine() = default;
  constexpr explicit TypeDomaine(uint64_t AValeur) : Valeur(AValeur) {}
  constexpr TypeDomaine(TypeNumerosCycles ACycles) : Valeur(ACycles.Bits) {}
  constexpr operator TypeNumerosCycles() const { return {Valeur}; }
  constexpr explicit operator uint64_t() const { return Valeur; }
  // Domain of the listed cycles (each narrowed to one byte, as FromArray does).
  static TypeDomaine De(std::initializer_list<int> ACycles);

  int NombreCycles() const;
  int PremierCycle() const;
  int DernierCycle() const;

  static int Comparer(const TypeDomaine& AGauche, const TypeDomaine& ADroite);
  static bool DomainesDifferents(const TypeDomaine& AGauche, const TypeDomaine& ADroite, int& AComparaison);
  static TypeDomaine UnionDomaines(const TypeDomaine& AGauche, const TypeDomaine& ADroite) {
    return TypeDomaine(AGauche.Valeur | ADroite.Valeur);
  }
  static TypeNumerosCyclesDynArray TableauDepuisDomaines(std::span<const TypeDomaine> ADomaines);
  static void PremierIntervalle(const TypeDomaine& ADomaine, int& ADebut, int& AFin, bool& AEstIntervalle);
  static void PremierIntervalle(const TypeDomaine& ADomaine, int& ADebut, int& AFin);
  static std::vector<TypeDomaine> DecouperEnIntervalles(const TypeDomaine& ADomaine);

  void Vider() { Valeur = 0; }
  bool EstVide() const { return Valeur == 0; }
  std::string ToString() const;
  bool FromString(std::string_view ATexte);
  std::vector<int32_t> ToDynArray() const;

  void AjouterCycle(uint8_t ACycle) {
    if (ACycle < 64) Valeur |= uint64_t{1} << ACycle;
  }
  void EnleverCycle(uint8_t ACycle) {
    if (ACycle < 64) Valeur &= ~(uint64_t{1} << ACycle);
  }
  bool Contient(uint8_t ACycle) const { return ACycle < 64 && (Valeur >> ACycle) & 1; }
  void AjouterDomaine(const TypeDomaine& A) { Valeur |= A.Valeur; }
  void EnleverDomaine(const TypeDomaine& A) { Valeur &= ~A.Valeur; }
  void Intersecter(const TypeDomaine& A) { Valeur &= A.Valeur; }
  void AjouterIntervalle(uint8_t ACycleDebut, uint8_t ACycleFin);
  bool EstDisjoint(const TypeDomaine& A) const { return (Valeur & A.Valeur) == 0; }
  void FromArray(std::span<const int32_t> ACycles);

  friend constexpr bool operator==(const TypeDomaine& A, const TypeDomaine& B) { return A.Valeur == B.Valeur; }
  friend constexpr bool operator<=(const TypeDomaine& A, const TypeDomaine& B) { return (A.Valeur & ~B.Valeur) == 0; }
  friend constexpr bool operator>=(const TypeDomaine& A, const TypeDomaine& B) { return (B.Valeur & ~A.Valeur) == 0; }
  friend constexpr TypeDomaine operator+(const TypeDomaine& A, const TypeDomaine& B) { return TypeDomaine(A.Valeur | B.Valeur); }
  friend constexpr TypeDomaine operator-(const TypeDomaine& A, const TypeDomaine& B) { return TypeDomaine(A.Valeur & ~B.Valeur); }
  friend constexpr TypeDomaine operator*(const TypeDomaine& A, const TypeDomaine& B) { return TypeDomaine(A.Valeur & B.Valeur); }
  friend constexpr TypeDomaine operator+(const TypeDomaine& A, TypeNumerosCycles B) { return A + TypeDomaine(B); }
  friend constexpr TypeDomaine operator-(const TypeDomaine& A, TypeNumerosCycles B) { return A - TypeDomaine(B); }
  friend constexpr TypeDomaine operator*(const TypeDomaine& A, TypeNumerosCycles B) { return A * TypeDomaine(B); }
  friend constexpr TypeDomaine operator+(TypeNumerosCycles A, const TypeDomaine& B) { return TypeDomaine(A) + B; }
  friend constexpr TypeDomaine operator-(TypeNumerosCycles A, const TypeDomaine& B) { return TypeDomaine(A) - B; }
  friend constexpr TypeDomaine operator*(TypeNumerosCycles A, const TypeDomaine& B) { return TypeDomaine(A) * B; }
};
static_assert(sizeof(TypeDomaine) == 8);

// The 8 bytes a domain is stored and sent as (its memory form, little-endian).
void DomaineEnOctets(const TypeDomaine& ADomaine, uint8_t (&AOctets)[8]);
TypeDomaine DomaineDepuisOctets(const uint8_t (&AOctets)[8]);

// How table fields of type TypeDomaine are compared, written (its 8 bytes, as one UInt64)
// and shown.
struct TComparerDomaine : TComparerDecl {
  static int32_t ComparerDomaines(const void* A, const void* B);
  static TRef<IComparateurNonType> GetComparateur() { return ComparateurDeFonction(&ComparerDomaines); }
};
struct TSerializerDomaine : TSerializerDecl {
  static void SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormateur);
  static TSerialiseur_ GetSerialiseur() { return &SerialiserDomaine; }
};
struct TStringReprDomaine : TStringReprDecl {
  static std::string ToStringRepr(const void* A) { return static_cast<const TypeDomaine*>(A)->ToString(); }
};
template <>
struct DefaultComparer<TypeDomaine> {
  using Decl = TComparerDomaine;
};
template <>
struct DefaultSerializer<TypeDomaine> {
  using Decl = TSerializerDomaine;
};
template <>
struct DefaultStringRepr<TypeDomaine> {
  using Decl = TStringReprDomaine;
};

// Domain accumulated per key.
template <class T>
class TDomainePar {
public:
  explicit TDomainePar(size_t ACapacite = 0) { FDict.reserve(ACapacite); }

  void AddDomaine(const T& ACle, const TypeDomaine& ADomaine) {
    if (ADomaine.EstVide()) return;
    FDict[ACle].AjouterDomaine(ADomaine);
  }
  auto begin() const { return FDict.begin(); }
  auto end() const { return FDict.end(); }
  std::vector<T> ListeCles() const {
    std::vector<T> LCles;
    LCles.reserve(FDict.size());
    for (const auto& [LCle, LDomaine] : FDict) LCles.push_back(LCle);
    return LCles;
  }
  const std::unordered_map<T, TypeDomaine>& Dict() const { return FDict; }

private:
  std::unordered_map<T, TypeDomaine> FDict;
};

// Described as its 64-bit word, so that records holding a domain store and carry it.
template <>
struct TDescripteurType<TypeDomaine> {
  static TInfoType Decrire() {
    TInfoType L;
    L.Genre = tkRecord;
    L.Nom = "TypeDomaine";
    L.Champs = {{"Valeur", offsetof(TypeDomaine, Valeur), &InfoType<uint64_t>()}};
    return L;
  }
};

}  // namespace qv
