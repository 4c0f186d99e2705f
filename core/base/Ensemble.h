// TEnsemble<E, Dernier>: a set of the values of a one-byte enumeration, stored as its raw
// bits (bit n for ordinal n) in 1, 2, 4 or 8 bytes, or the bytes needed beyond 64 values:
// the size files and messages store.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace qv {

template <class E, E Dernier>
class TEnsemble {
public:
  static constexpr size_t NbValeurs = static_cast<size_t>(Dernier) + 1;
  static constexpr size_t Taille = NbValeurs <= 8 ? 1 : NbValeurs <= 16 ? 2 : NbValeurs <= 32 ? 4 : NbValeurs <= 64 ? 8 : (NbValeurs + 7) / 8;

  constexpr TEnsemble() = default;
  constexpr TEnsemble(std::initializer_list<E> AValeurs) {
    for (E V : AValeurs) Inclure(V);
  }
  static constexpr TEnsemble Tout() {
    TEnsemble S;
    for (size_t I = 0; I < NbValeurs; ++I) S.Inclure(static_cast<E>(I));
    return S;
  }

  constexpr bool Contient(E AValeur) const {
    const auto I = static_cast<size_t>(AValeur);
    return I < NbValeurs && (FOctets[I / 8] >> (I % 8)) & 1;
  }
  // Values beyond the enumeration are ignored.
  constexpr void Inclure(E AValeur) {
    const auto I = static_cast<size_t>(AValeur);
    if (I < NbValeurs) FOctets[I / 8] |= static_cast<uint8_t>(1u << (I % 8));
  }
  constexpr void Exclure(E AValeur) {
    const auto I = static_cast<size_t>(AValeur);
    if (I < NbValeurs) FOctets[I / 8] &= static_cast<uint8_t>(~(1u << (I % 8)));
  }
  constexpr bool EstVide() const { return *this == TEnsemble(); }

  constexpr const std::array<uint8_t, Taille>& Octets() const { return FOctets; }
  constexpr std::array<uint8_t, Taille>& Octets() { return FOctets; }

  friend constexpr TEnsemble operator+(TEnsemble A, const TEnsemble& B) {
    for (size_t I = 0; I < Taille; ++I) A.FOctets[I] |= B.FOctets[I];
    return A;
  }
  friend constexpr TEnsemble operator-(TEnsemble A, const TEnsemble& B) {
    for (size_t I = 0; I < Taille; ++I) A.FOctets[I] &= static_cast<uint8_t>(~B.FOctets[I]);
    return A;
  }
  friend constexpr TEnsemble operator*(TEnsemble A, const TEnsemble& B) {
    for (size_t I = 0; I < Taille; ++I) A.FOctets[I] &= B.FOctets[I];
    return A;
  }
  friend constexpr bool operator==(const TEnsemble&, const TEnsemble&) = default;

private:
  std::array<uint8_t, Taille> FOctets{};
};

// A set kept in a 32-bit number by settings and stored forms: bit n for the value of
// ordinal n; reading keeps only the bits of the enumeration's values.
template <class TSet>
struct TMethodesSetOf {
  static uint32_t EnsembleEnCardinal(const TSet& AEnsemble) {
    uint32_t LResultat = 0;
    for (size_t I = 0; I < TSet::NbValeurs && I < 32; ++I)
      if (AEnsemble.Contient(static_cast<decltype(DerniereValeurDe(AEnsemble))>(I))) LResultat |= 1u << I;
    return LResultat;
  }
  static TSet CardinalEnEnsemble(uint32_t AValeur) {
    TSet LResultat;
    for (size_t I = 0; I < TSet::NbValeurs && I < 32; ++I)
      if (AValeur & (1u << I)) LResultat.Inclure(static_cast<decltype(DerniereValeurDe(LResultat))>(I));
    return LResultat;
  }

private:
  template <class E, E D>
  static E DerniereValeurDe(const TEnsemble<E, D>&);
};

}  // namespace qv
