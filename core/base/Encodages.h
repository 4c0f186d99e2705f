// Character encodings by code page, as files and peers name them (1252, 65001, …): the
// encoding of a code page, detection by byte-order mark, and conversion through an
// encoding. Texts are UTF-8 in memory; an encoding turns them into its bytes and back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/Encodage.h"

namespace qv {

class TEncodagePageCode {
public:
  TEncodagePageCode(uint32_t ACodePage, bool APartage);
  ~TEncodagePageCode();
  TEncodagePageCode(const TEncodagePageCode&) = delete;
  TEncodagePageCode& operator=(const TEncodagePageCode&) = delete;

  uint32_t CodePage() const { return FCodePage; }
  bool Partage() const { return FPartage; }
  // The byte-order mark of the encoding (empty when it has none).
  std::string Preambule() const;
  // A character the encoding cannot hold becomes "?"; bytes that are not of the
  // encoding become U+FFFD.
  std::string Encoder(std::string_view ATexte) const;
  std::string Decoder(std::string_view AOctets) const;

private:
  // ASautParCaractere: what cannot be converted is a whole UTF-8 character (encoding),
  // else one byte (decoding).
  std::string Convertir(std::string_view AEntree, const char* ADe, const char* AVers, std::string_view ARemplacement,
                        bool ASautParCaractere) const;

  uint32_t FCodePage;
  bool FPartage;
  std::string FNomSysteme;
};

using TRefEncodage = std::shared_ptr<const TEncodagePageCode>;

// 0 (the system's ANSI code page, Windows-1252 here), 1200, 1201, 20127, 65000 and 65001
// are shared encodings; any other code page gives a new one. A code page the system does
// not know raises EArgumentInvalide.
TRefEncodage EncodageDePage(uint32_t ACodePage);
void LibererEncodage(TRefEncodage& AEncodage);
// The encoding named by the byte-order mark at the start of ABuffer (UTF-8, UTF-16 LE or
// BE), else ADefaut; returns the length of the mark.
int32_t DetecterEncodage(std::string_view ABuffer, TRefEncodage& AEncodage, const TRefEncodage& ADefaut);
// The formatter encoding of the system's single-byte code page (Windows-1252), for the
// older base files whose texts are stored in it.
const TEncodage& EncodageFormateurAnsi();
std::string ConvertirParEncodage(std::string_view AChaine, const TEncodagePageCode& AEncodage);

}  // namespace qv
