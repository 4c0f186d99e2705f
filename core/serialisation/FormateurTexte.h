// Text formatters: the values of the binary form as readable text, for traces and
// journals. TCustomFormateurTexte turns each primitive into a text (numbers never depend on
// the user's locale); TFormateurTexte writes each text on its own line, indented by the
// nesting of elements; TCacheFormateurFichierTexte keeps one journal file open for appends.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/serialisation/Formatter.h"

namespace qv {

class TCustomFormateurTexte : public TCustomFormateur {
  QV_CLASSE(TCustomFormateurTexte, TCustomFormateur)
  // AEntete is written once, before the first text, when the stream is empty.
  TCustomFormateurTexte(const TEncodage& AEncoding, TFlux* AFlux, bool AProprietaireFlux, std::string AEntete);

  // Writes one text; an empty text writes nothing, not even the header.
  virtual void EcrireTexte(const std::string& ATexte);
  // Reads one text; nothing can be read back from the plain text forms.
  virtual std::string LireTexte() { return std::string(); }

  void EcrireBoolean(bool AValeur) override;
  bool LireBoolean() override;
  void EcrireShortInt(int8_t AValeur) override { EcrireSigne(AValeur); }
  int8_t LireShortInt() override { return static_cast<int8_t>(LireSigne(INT8_MIN, INT8_MAX)); }
  void EcrireSmallInt(int16_t AValeur) override { EcrireSigne(AValeur); }
  int16_t LireSmallInt() override { return static_cast<int16_t>(LireSigne(INT16_MIN, INT16_MAX)); }
  void EcrireInteger(int32_t AValeur) override { EcrireSigne(AValeur); }
  int32_t LireInteger() override { return static_cast<int32_t>(LireSigne(INT32_MIN, INT32_MAX)); }
  void EcrireInt64(int64_t AValeur) override { EcrireSigne(AValeur); }
  int64_t LireInt64() override { return LireSigne(INT64_MIN, INT64_MAX); }
  void EcrireByte(uint8_t AValeur) override { EcrireNonSigne(AValeur); }
  uint8_t LireByte() override { return static_cast<uint8_t>(LireNonSigne(UINT8_MAX)); }
  void EcrireWord(uint16_t AValeur) override { EcrireNonSigne(AValeur); }
  uint16_t LireWord() override { return static_cast<uint16_t>(LireNonSigne(UINT16_MAX)); }
  void EcrireCardinal(uint32_t AValeur) override { EcrireNonSigne(AValeur); }
  uint32_t LireCardinal() override { return static_cast<uint32_t>(LireNonSigne(UINT32_MAX)); }
  void EcrireUInt64(uint64_t AValeur) override { EcrireNonSigne(AValeur); }
  uint64_t LireUInt64() override { return LireNonSigne(UINT64_MAX); }
  void EcrireSingle(float AValeur) override { EcrireDouble(static_cast<double>(AValeur)); }
  float LireSingle() override { return static_cast<float>(LireDouble()); }
  void EcrireDouble(double AValeur) override;
  double LireDouble() override;
  void EcrireDateTime(double AValeur) override;
  double LireDateTime() override;
  void EcrireChar(char16_t AValeur) override;
  char16_t LireChar() override;
  void EcrireString(const std::string& AValeur) override { EcrireTexteValeur(AValeur); }
  std::string LireString() override { return LireTexte(); }
  void EcrireGuid(const TGUID& AValeur) override { EcrireTexteValeur(AValeur.EnChaine()); }
  TGUID LireGuid() override;
  void EcrireBytes(const TypeOctets& AValeur) override;
  TypeOctets LireBytes() override;
  void EcrireBuffer(const void* AAdresse, int64_t ATaille) override;
  void LireBuffer(void* AAdresse, int64_t ATaille) override;

protected:
  // The text of a value (as opposed to the framing of elements); forms that must escape
  // values override it.
  virtual void EcrireTexteValeur(const std::string& ATexte) { EcrireTexte(ATexte); }

private:
  void EcrireSigne(int64_t AValeur) { EcrireTexteValeur(std::to_string(AValeur)); }
  void EcrireNonSigne(uint64_t AValeur) { EcrireTexteValeur(std::to_string(AValeur)); }
  int64_t LireSigne(int64_t AMin, int64_t AMax);
  uint64_t LireNonSigne(uint64_t AMax);

  std::string FEntete;
};

class TFormateurTexte : public TCustomFormateurTexte {
  QV_CLASSE(TFormateurTexte, TCustomFormateurTexte)
  TFormateurTexte(const TEncodage& AEncoding, TFlux* AFlux, bool AProprietaireFlux, std::string AEntete,
                  std::string AUniteIndentation);

  void EcrireTexte(const std::string& ATexte) override;
  void EcrireDebutElement(const std::string& ANom) override;
  void LireDebutElement(const std::string&) override { FIndentation += FUniteIndentation; }
  void EcrireFinElement() override { Desindenter(); }
  void LireFinElement() override { Desindenter(); }

private:
  void Desindenter();

  std::string FUniteIndentation;
  std::string FIndentation;
};

// The text form of each value, shared with the readers.
namespace TexteValeur {
// General format: 15 significant digits at most, "." as separator, exponent ("E") below
// 0.00001 or beyond 15 digits before the point.
std::string Double(double AValeur);
double LireDouble(const std::string& ATexte);
// ISO 8601 with milliseconds and the local offset ("Z" when none); "0" for the zero date.
std::string DateTime(double AValeur);
double LireDateTime(const std::string& ATexte);
// Standard Base64, CR LF after every 76 characters.
std::string Base64(const uint8_t* AOctets, size_t ATaille);
TypeOctets LireBase64(std::string_view ATexte);
}  // namespace TexteValeur

// Keeps the formatter of one journal file open: records are appended one after the other,
// the header written once at the start of a new file.
class TCacheFormateurFichierTexte {
public:
  explicit TCacheFormateurFichierTexte(std::string AEntete) : FEntete(std::move(AEntete)) {}
  ~TCacheFormateurFichierTexte();
  TCacheFormateurFichierTexte(const TCacheFormateurFichierTexte&) = delete;
  TCacheFormateurFichierTexte& operator=(const TCacheFormateurFichierTexte&) = delete;

  // The formatter of ANomFichier, opened at its end (the previous file is closed). The
  // cache owns it: use it for the current record only.
  IFormatter& GetFormateur(const std::string& ANomFichier);

private:
  void Fermer();

  std::string FEntete;
  std::string FNomFichier;
  TFormateurTexte* FFormateur = nullptr;
};

}  // namespace qv
