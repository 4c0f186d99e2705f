// TypeVersion: a version as a list of unsigned numbers, compared number by number.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct TypeVersion {
  std::vector<uint32_t> Numeros;

  // A copy of AVersion cut or extended (with zeros) to ANombreNumeros numbers.
  static TypeVersion Create(const TypeVersion& AVersion, size_t ANombreNumeros) {
    TypeVersion L = AVersion;
    L.Numeros.resize(ANombreNumeros, 0);
    return L;
  }
  // The numbers from ACommencerA on, in decimal, joined by ASeparateur.
  std::string EnChaine(std::string_view ASeparateur = ".", size_t ACommencerA = 0) const {
    std::string L;
    for (size_t I = ACommencerA; I < Numeros.size(); ++I) {
      if (I > ACommencerA) L += ASeparateur;
      L += std::to_string(Numeros[I]);
    }
    return L;
  }
  friend std::strong_ordering operator<=>(const TypeVersion&, const TypeVersion&) = default;
  friend bool operator==(const TypeVersion&, const TypeVersion&) = default;
};

}  // namespace qv
