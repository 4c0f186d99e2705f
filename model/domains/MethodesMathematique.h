// Numeric helpers shared by the model: rounding in a mode with a small tolerance, the
// CRC checksums of caches and stored values, bit counts and word bit sets, exact
// fractions, and the bookkeeping of the stable merge sort (runs, buffer, checks).
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qv {

// Rounding modes: 0 nearest (halves up), 1 down, 2 up, 3 toward zero.
enum TypeModeArrondi : uint8_t { maPlusProche = 0, maInferieur = 1, maSuperieur = 2, maTronque = 3 };

class TMethodesMathematique {
public:
  TMethodesMathematique() = delete;

  static int64_t ArrondirSelonMode(double AValeur, int AMode);
  static int32_t DoubleEnEntier(double AValeur, int AMode);
  static uint16_t Crc16(const void* ABuffer, size_t ATaille);
  static uint32_t Crc32(const void* ABuffer, size_t ATaille, uint32_t AValeurInitiale);
  static uint32_t Crc32(std::span<const uint8_t> ADonnees, uint32_t AValeurInitiale);
  // Checksum of values stored by older versions: over the UTF-16LE form of the text.
  static uint32_t Crc32_Old(std::string_view AChaine);
  static int CompterBitsOctet(uint8_t AOctet);
  static int CompterElements(const void* AEnsemble, size_t ATaille);
  static double ArrondirAuMultiple(double AValeur, double APas, int AMode);
  static double ArrondirAuxFractions(double AValeur, int ANombre, int AMode);
  static uint32_t Pgcd(uint32_t A, uint32_t B);
  static void SimplifierFraction(uint32_t& ANumerateur, uint32_t& ADenominateur);
};

using TBitSetDynArray = std::vector<uint32_t>;

class TMethodesBitSet {
public:
  TMethodesBitSet() = delete;
  // Bits beyond the words of the array are ignored (and read as clear).
  static void IncludeBit(uint16_t ABit, TBitSetDynArray& AEnsemble);
  static void ExcludeBit(uint16_t ABit, TBitSetDynArray& AEnsemble);
  static bool BitIsIncluded(uint16_t ABit, const TBitSetDynArray& AEnsemble);
  static uint32_t BitSetEnCardinal(const std::bitset<32>& AEnsemble) { return static_cast<uint32_t>(AEnsemble.to_ulong()); }
  static std::bitset<32> CardinalEnBitSet(uint32_t AValeur) { return std::bitset<32>(AValeur); }
};

struct TypeFraction {
  uint64_t Numerateur = 0;
  uint64_t Denominateur = 1;
  int32_t Signe = 1;

  static TypeFraction Create(int32_t ANumerateur, int32_t ADenominateur);
  double EnDouble() const;
  static TypeFraction Additionner(const TypeFraction& F1, const TypeFraction& F2);
  void Simplifier();
};

// State of one merge sort: the stack of pending runs and the work buffer.
class TEtatTriFusion {
public:
  struct TypeRun {
    int32_t Debut;
    int32_t Longueur;
  };

  static int32_t LongueurRunMinimale(int32_t N);
  void EmpilerRun(int32_t ADebut, int32_t ALongueur) { FRuns.push_back({ADebut, ALongueur}); }
  const std::vector<TypeRun>& Runs() const { return FRuns; }
  // Makes room for ANecessaire elements of ATailleElement bytes (contents not kept).
  void ReserverTampon(size_t ANecessaire, size_t ATailleElement);
  size_t CapaciteTampon() const { return FCapacite; }
  uint8_t* Tampon() { return FTampon.data(); }

  static void VerifierBornes(int32_t ALongueur, int32_t ADebut, int32_t AFin);
  [[noreturn]] static void ErreurContratComparaison();

private:
  std::vector<TypeRun> FRuns;
  std::vector<uint8_t> FTampon;
  size_t FCapacite = 0;
};

}  // namespace qv
