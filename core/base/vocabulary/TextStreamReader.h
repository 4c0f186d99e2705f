// Reads a text stream line by line: the whole stream is decoded on first use (its byte-order
// mark decides the encoding, else the encoding given) and split on CR, LF or CRLF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Flux.h"

namespace qv {

// Encodings a stream without byte-order mark may be in; ANSI is the system's Western code
// page (Windows-1252), as files written by the earlier programs use.
enum class TypeEncodageTexte : uint8_t { Ansi, Utf8, Utf16LE, Utf16BE };

class TTextStreamReader {
public:
  // The stream stays its owner's.
  explicit TTextStreamReader(TFlux& AStream, TypeEncodageTexte AEncodingSiPasBOM = TypeEncodageTexte::Ansi);

  void Rembobiner();
  // The next line, or an empty text once every line has been read. Raises EEncodingError
  // for bytes that are not text in the stream's encoding.
  std::string ReadLine();
  // False until the lines are loaded, so that "while not EOF, ReadLine" reads one empty
  // line from an empty stream.
  bool EOF_() const { return FCharge && FCurseur >= FStrs.size(); }
  size_t GetNbLignes();

private:
  void Charger();

  TFlux& FStream;
  TypeEncodageTexte FDefaultEncoding;
  std::vector<std::string> FStrs;
  bool FCharge = false;
  size_t FCurseur = 0;
};

// The bytes as UTF-8 text: a byte-order mark, when present, decides the encoding and is
// dropped; otherwise AEncodingSiPasBOM. Raises EEncodingError for malformed bytes.
std::string DecoderTexte(std::string_view AOctets, TypeEncodageTexte AEncodingSiPasBOM);

}  // namespace qv
