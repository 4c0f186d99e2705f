// Formater: the system's format strings, with indexed arguments as its messages write
// them ("Erreur interne (%2:s, 0x%0:.8x) : %1:s").
//
// A directive is %[index:][-][width][.precision]type; index, width and precision may be
// "*" (taken from the next argument). Types: d (integer), u (unsigned), x (upper-case hex),
// e, f, g, n (floating), p (pointer), s (text). After an indexed directive the following
// ones continue from the next argument. "%%" writes "%". A directive that does not fit
// its argument raises EConvertError.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace qv {

// One argument; texts are viewed, not copied, and must outlive the call.
class TValeurFormat {
public:
  enum TypeGenre : uint8_t { vfEntier, vfReel, vfTexte, vfPointeur };

  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  TValeurFormat(T AValeur)
      : FGenre(vfEntier), FSigne(std::is_signed_v<T>), FLarge(sizeof(T) > 4) {
    if constexpr (std::is_signed_v<T>)
      FEntier = static_cast<int64_t>(AValeur);
    else
      FEntier = static_cast<int64_t>(static_cast<uint64_t>(AValeur));
  }
  TValeurFormat(double AValeur) : FGenre(vfReel), FReel(AValeur) {}
  TValeurFormat(char AValeur) : FGenre(vfTexte), FTexte(&FCaractere, 1), FCaractere(AValeur) {}
  TValeurFormat(const char* AValeur) : FGenre(vfTexte), FTexte(AValeur ? AValeur : "") {}
  TValeurFormat(std::string_view AValeur) : FGenre(vfTexte), FTexte(AValeur) {}
  TValeurFormat(const std::string& AValeur) : FGenre(vfTexte), FTexte(AValeur) {}
  TValeurFormat(const void* AValeur) : FGenre(vfPointeur), FEntier(static_cast<int64_t>(reinterpret_cast<uintptr_t>(AValeur))) {}
  TValeurFormat(const TValeurFormat& A) { *this = A; }
  TValeurFormat& operator=(const TValeurFormat& A);

  TypeGenre Genre() const { return FGenre; }
  int64_t Entier() const { return FEntier; }
  // The integer as the unsigned value of its own width (a negative 32-bit value is its
  // two's complement on 32 bits).
  uint64_t Naturel() const;
  double Reel() const { return FReel; }
  std::string_view Texte() const { return FTexte; }

private:
  TypeGenre FGenre = vfEntier;
  bool FSigne = true;
  bool FLarge = false;
  int64_t FEntier = 0;
  double FReel = 0;
  std::string_view FTexte;
  char FCaractere = 0;
};

// Separators of the floating formats; the process's defaults are the French ones.
struct TFormatSettings {
  char DecimalSeparator = ',';
  std::string ThousandSeparator = "\u00A0";
};
const TFormatSettings& FormatSettingsParDefaut();

std::string Formater(std::string_view AFormat, std::span<const TValeurFormat> AArguments,
                     const TFormatSettings& ASettings = FormatSettingsParDefaut());
inline std::string Formater(std::string_view AFormat, std::initializer_list<TValeurFormat> AArguments,
                            const TFormatSettings& ASettings = FormatSettingsParDefaut()) {
  return Formater(AFormat, std::span<const TValeurFormat>(AArguments.begin(), AArguments.size()), ASettings);
}

}  // namespace qv
