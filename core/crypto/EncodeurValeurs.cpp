#include "core/crypto/EncodeurValeurs.h"

#include <cstring>

#include "core/base/Utf16.h"

namespace qv {

namespace {
// A size takes at most ten groups of 7 bits.
constexpr int KOctetsTailleMax = 10;
}  // namespace

EEncodingError TEncodeurDecodeurSfv::CreerExceptionErreurEncodage() { return EEncodingError("Erreur d'encodage."); }

void TEncodeurDecodeurSfv::LeverErreurEncodage() { throw CreerExceptionErreurEncodage(); }

int64_t TEncodeurDecodeurSfv::GetTailleEncodageTaille(int64_t ATaille) const {
  if (ATaille < 0) LeverErreurEncodage();
  int64_t LOctets = 1;
  for (auto LReste = static_cast<uint64_t>(ATaille); LReste >= 128; LReste >>= 7) ++LOctets;
  return LOctets;
}

void TEncodeurDecodeurSfv::EcrireTaille(int64_t ATaille, uint8_t*& APtrTampon, int64_t& ATailleRestant) const {
  const int64_t LNbOctets = GetTailleEncodageTaille(ATaille);
  auto LValeur = static_cast<uint64_t>(ATaille);
  for (int64_t I = LNbOctets - 1; I >= 0; --I) {
    auto LOctet = static_cast<uint8_t>((LValeur >> (7 * I)) & 0x7F);
    if (I > 0) LOctet |= 0x80;
    EcrireByte(LOctet, APtrTampon, ATailleRestant);
  }
}

int64_t TEncodeurDecodeurSfv::LireTaille(const uint8_t*& APtrTampon, int64_t& ATailleRestant) const {
  const uint8_t* LPtr = APtrTampon;
  int64_t LReste = ATailleRestant;
  uint64_t LValeur = 0;
  for (int I = 0; I < KOctetsTailleMax; ++I) {
    const uint8_t LOctet = LireByte(LPtr, LReste);
    LValeur |= LOctet & 0x7F;
    if ((LOctet & 0x80) == 0) {
      // Ten groups may carry more than 63 bits: such a size is out of range.
      if (LValeur > static_cast<uint64_t>(INT64_MAX)) LeverErreurEncodage();
      APtrTampon = LPtr;
      ATailleRestant = LReste;
      return static_cast<int64_t>(LValeur);
    }
    if (LValeur >> 57) LeverErreurEncodage();
    LValeur <<= 7;
  }
  LeverErreurEncodage();
}

int64_t TEncodeurDecodeurSfv::GetTailleEncodageBytes(const TypeOctets& ADonnees) const {
  const auto LTaille = static_cast<int64_t>(ADonnees.size());
  return LTaille + GetTailleEncodageTaille(LTaille);
}

void TEncodeurDecodeurSfv::EcrireBytes(const TypeOctets& ADonnees, uint8_t*& APtrTampon, int64_t& ATailleRestant) const {
  EcrireTaille(static_cast<int64_t>(ADonnees.size()), APtrTampon, ATailleRestant);
  if (!ADonnees.empty()) EcrireValeurNonTypee(ADonnees.data(), static_cast<int64_t>(ADonnees.size()), APtrTampon, ATailleRestant);
}

TEncodeurDecodeurSfv::TypeOctets TEncodeurDecodeurSfv::LireBytes(const uint8_t*& APtrTampon, int64_t& ATailleRestant) const {
  const uint8_t* LPtr = APtrTampon;
  int64_t LReste = ATailleRestant;
  const int64_t LTaille = LireTaille(LPtr, LReste);
  if (LTaille > LReste) LeverErreurEncodage();
  TypeOctets LOctets(LPtr, LPtr + LTaille);
  APtrTampon = LPtr + LTaille;
  ATailleRestant = LReste - LTaille;
  return LOctets;
}

int64_t TEncodeurDecodeurSfv::GetTailleEncodageString(std::string_view AChaine) const {
  // Three bytes per UTF-16 unit covers every UTF-8 form, plus one unit of margin.
  const auto LMax = static_cast<int64_t>((LongueurUtf16(AChaine) + 1) * 3);
  return LMax + GetTailleEncodageTaille(LMax);
}

void TEncodeurDecodeurSfv::EcrireString(std::string_view AChaine, uint8_t*& APtrTampon, int64_t& ATailleRestant) const {
  EcrireTaille(static_cast<int64_t>(AChaine.size()), APtrTampon, ATailleRestant);
  if (!AChaine.empty()) EcrireValeurNonTypee(AChaine.data(), static_cast<int64_t>(AChaine.size()), APtrTampon, ATailleRestant);
}

std::string TEncodeurDecodeurSfv::LireString(const uint8_t*& APtrTampon, int64_t& ATailleRestant) const {
  const TypeOctets LOctets = LireBytes(APtrTampon, ATailleRestant);
  return std::string(LOctets.begin(), LOctets.end());
}

void TEncodeurDecodeurSfv::EcrireByte(uint8_t AValeur, uint8_t*& APtrTampon, int64_t& ATailleRestant) const {
  if (ATailleRestant <= 0) LeverErreurEncodage();
  *APtrTampon++ = AValeur;
  --ATailleRestant;
}

uint8_t TEncodeurDecodeurSfv::LireByte(const uint8_t*& APtrTampon, int64_t& ATailleRestant) const {
  if (ATailleRestant <= 0) LeverErreurEncodage();
  --ATailleRestant;
  return *APtrTampon++;
}

void TEncodeurDecodeurSfv::EcrireValeurNonTypee(const void* AValeur, int64_t ATaille, uint8_t*& APtrTampon,
                                                int64_t& ATailleRestant) const {
  if (ATaille < 0 || ATailleRestant < ATaille) LeverErreurEncodage();
  if (ATaille > 0) std::memcpy(APtrTampon, AValeur, static_cast<size_t>(ATaille));
  APtrTampon += ATaille;
  ATailleRestant -= ATaille;
}

void TEncodeurDecodeurSfv::LireValeurNonTypee(void* AValeur, int64_t ATaille, const uint8_t*& APtrTampon,
                                              int64_t& ATailleRestant) const {
  if (ATaille < 0 || ATailleRestant < ATaille) LeverErreurEncodage();
  if (ATaille > 0) std::memcpy(AValeur, APtrTampon, static_cast<size_t>(ATaille));
  APtrTampon += ATaille;
  ATailleRestant -= ATaille;
}

void TEncodeurDecodeurSfv::EcrireInteger(int32_t AValeur, uint8_t*& APtrTampon, int64_t& ATailleRestant) const {
  const uint8_t LOctets[4] = {static_cast<uint8_t>(AValeur), static_cast<uint8_t>(AValeur >> 8),
                              static_cast<uint8_t>(AValeur >> 16), static_cast<uint8_t>(AValeur >> 24)};
  EcrireValeurNonTypee(LOctets, 4, APtrTampon, ATailleRestant);
}

int32_t TEncodeurDecodeurSfv::LireInteger(const uint8_t*& APtrTampon, int64_t& ATailleRestant) const {
  uint8_t O[4];
  LireValeurNonTypee(O, 4, APtrTampon, ATailleRestant);
  return static_cast<int32_t>(uint32_t(O[0]) | uint32_t(O[1]) << 8 | uint32_t(O[2]) << 16 | uint32_t(O[3]) << 24);
}

void TEncodeurDecodeurSfv::EcrireGuid(const TGUID& AValeur, uint8_t*& APtrTampon, int64_t& ATailleRestant) const {
  EcrireValeurNonTypee(&AValeur, sizeof(TGUID), APtrTampon, ATailleRestant);
}

TGUID TEncodeurDecodeurSfv::LireGuid(const uint8_t*& APtrTampon, int64_t& ATailleRestant) const {
  TGUID LGuid;
  LireValeurNonTypee(&LGuid, sizeof(TGUID), APtrTampon, ATailleRestant);
  return LGuid;
}

}  // namespace qv
