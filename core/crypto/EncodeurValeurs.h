// Encoder of the values of the virtual file system: sizes as base-128 variable-length
// integers (most significant group first), byte arrays and UTF-8 strings behind their size,
// and fixed-size values. Every operation works on a cursor and checks the room left first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Exceptions.h"
#include "core/base/Guid.h"

namespace qv {

class TEncodeurDecodeurSfv {
public:
  using TypeOctets = std::vector<uint8_t>;

  virtual ~TEncodeurDecodeurSfv() = default;

  // "Erreur d'encodage.": every overflow, truncation or size out of range.
  static EEncodingError CreerExceptionErreurEncodage();
  [[noreturn]] static void LeverErreurEncodage();

  virtual int64_t GetTailleEncodageTaille(int64_t ATaille) const;
  virtual void EcrireTaille(int64_t ATaille, uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
  virtual int64_t LireTaille(const uint8_t*& APtrTampon, int64_t& ATailleRestant) const;

  int64_t GetTailleEncodageBytes(const TypeOctets& ADonnees) const;
  void EcrireBytes(const TypeOctets& ADonnees, uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
  TypeOctets LireBytes(const uint8_t*& APtrTampon, int64_t& ATailleRestant) const;

  // An upper bound: 3 bytes per UTF-16 unit, plus the size of that bound.
  int64_t GetTailleEncodageString(std::string_view AChaine) const;
  void EcrireString(std::string_view AChaine, uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
  std::string LireString(const uint8_t*& APtrTampon, int64_t& ATailleRestant) const;

  void EcrireByte(uint8_t AValeur, uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
  uint8_t LireByte(const uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
  void EcrireValeurNonTypee(const void* AValeur, int64_t ATaille, uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
  void LireValeurNonTypee(void* AValeur, int64_t ATaille, const uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
  void EcrireInteger(int32_t AValeur, uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
  int32_t LireInteger(const uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
  void EcrireGuid(const TGUID& AValeur, uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
  TGUID LireGuid(const uint8_t*& APtrTampon, int64_t& ATailleRestant) const;
};

}  // namespace qv
