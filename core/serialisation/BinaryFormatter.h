// TBinaryFormatter: the byte form of every remote call and of the base files. No header,
// no tags, no names: values little-endian at their natural size, strings and byte arrays
// as a signed 32-bit length then the bytes (strings in UTF-8), GUIDs in their memory
// layout, enumerations as 4-byte ordinals and sets as their raw bytes.
#pragma once

#include <bit>

#include "core/serialisation/Formatter.h"

namespace qv {

// The operations the binary form adds; its object answers IFormatter too.
struct IBinaryFormatter : IInterface {
  QV_INTERFACE("{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}");
  // The whole of AFlux (from its start) as a 32-bit size and its bytes.
  virtual void EcrireFlux(TFlux& AFlux) = 0;
  // Copies what EcrireFlux wrote into AFlux at its position.
  virtual void LireFlux(TFlux& AFlux) = 0;
  // Whether the next bytes are the length-prefixed ABytes; the position moves past them
  // only when they are.
  virtual bool TesterBytes(std::string_view ABytes) = 0;
  virtual bool TesterString(std::string_view ATexte) = 0;
  virtual bool TesterInteger(int32_t AValeur) = 0;
};

class TBinaryFormatter : public TAvecInterfaces<TCustomFormateur, IBinaryFormatter> {
  QV_CLASSE(TBinaryFormatter, TCustomFormateur)
  explicit TBinaryFormatter(const TEncodage& AEncoding = TEncodage::UTF8(), TFlux* AFlux = nullptr,
                            bool AProprietaireFlux = false);

  void EcrireBoolean(bool AValeur) override { EcrireBrut<uint8_t>(AValeur ? 1 : 0); }
  bool LireBoolean() override { return LireBrut<uint8_t>() != 0; }
  void EcrireShortInt(int8_t AValeur) override { EcrireBrut(AValeur); }
  int8_t LireShortInt() override { return LireBrut<int8_t>(); }
  void EcrireSmallInt(int16_t AValeur) override { EcrireBrut(AValeur); }
  int16_t LireSmallInt() override { return LireBrut<int16_t>(); }
  void EcrireInteger(int32_t AValeur) override { EcrireBrut(AValeur); }
  int32_t LireInteger() override { return LireBrut<int32_t>(); }
  void EcrireInt64(int64_t AValeur) override { EcrireBrut(AValeur); }
  int64_t LireInt64() override { return LireBrut<int64_t>(); }
  void EcrireByte(uint8_t AValeur) override { EcrireBrut(AValeur); }
  uint8_t LireByte() override { return LireBrut<uint8_t>(); }
  void EcrireWord(uint16_t AValeur) override { EcrireBrut(AValeur); }
  uint16_t LireWord() override { return LireBrut<uint16_t>(); }
  void EcrireCardinal(uint32_t AValeur) override { EcrireBrut(AValeur); }
  uint32_t LireCardinal() override { return LireBrut<uint32_t>(); }
  void EcrireUInt64(uint64_t AValeur) override { EcrireBrut(AValeur); }
  uint64_t LireUInt64() override { return LireBrut<uint64_t>(); }
  void EcrireSingle(float AValeur) override { EcrireBrut(AValeur); }
  float LireSingle() override { return LireBrut<float>(); }
  void EcrireDouble(double AValeur) override { EcrireBrut(AValeur); }
  double LireDouble() override { return LireBrut<double>(); }
  void EcrireDateTime(double AValeur) override { EcrireBrut(AValeur); }
  double LireDateTime() override { return LireBrut<double>(); }
  void EcrireChar(char16_t AValeur) override { EcrireBrut(static_cast<uint16_t>(AValeur)); }
  char16_t LireChar() override { return static_cast<char16_t>(LireBrut<uint16_t>()); }
  void EcrireString(const std::string& AValeur) override;
  std::string LireString() override;
  void EcrireGuid(const TGUID& AValeur) override { EcrireBuffer(&AValeur, sizeof(AValeur)); }
  TGUID LireGuid() override;
  void EcrireBytes(const TypeOctets& AValeur) override;
  TypeOctets LireBytes() override;
  void EcrireBuffer(const void* AAdresse, int64_t ATaille) override;
  void LireBuffer(void* AAdresse, int64_t ATaille) override;
  void EcrireDebutElement(const std::string&) override {}
  void LireDebutElement(const std::string&) override {}
  void EcrireFinElement() override {}
  void LireFinElement() override {}

  void EcrireValeur(const void* AValeur, uint8_t AOptions, const TInfoType& AType) override;
  void LireValeur(void* AValeur, uint8_t AOptions, const TInfoType& AType) override;

  void EcrireFlux(TFlux& AFlux) override;
  void LireFlux(TFlux& AFlux) override;
  bool TesterBytes(std::string_view ABytes) override;
  bool TesterString(std::string_view ATexte) override;
  bool TesterInteger(int32_t AValeur) override;

private:
  // The machine is little-endian, as the form is: values go out as they lie in memory.
  template <class T>
  void EcrireBrut(T AValeur) {
    EcrireOctets(&AValeur, sizeof(T));
  }
  template <class T>
  T LireBrut() {
    T LValeur;
    LireOctets(&LValeur, sizeof(T));
    return LValeur;
  }
  // A memory stream (whole base images) is written and read without a virtual call per value.
  void EcrireOctets(const void* AAdresse, int64_t ATaille) {
    if (ATaille <= 0) return;
    const int64_t N = FMemoire ? FMemoire->Ecrire(AAdresse, ATaille) : GetStream().Ecrire(AAdresse, ATaille);
    if (N != ATaille) LeverEcriture();
  }
  void LireOctets(void* AAdresse, int64_t ATaille) {
    if (ATaille <= 0) return;
    const int64_t N = FMemoire ? FMemoire->Lire(AAdresse, ATaille) : GetStream().Lire(AAdresse, ATaille);
    if (N != ATaille) LeverLecture();
  }
  [[noreturn]] static void LeverEcriture();
  [[noreturn]] static void LeverLecture();
  void EcrireOctetsAvecLongueur(const void* AOctets, size_t ATaille);
  std::string LireOctetsAvecLongueur();

  // The formatter's stream when it is in memory, else nil.
  TFluxMemoire* FMemoire;
};
static_assert(std::endian::native == std::endian::little, "the binary form is little-endian");

}  // namespace qv
