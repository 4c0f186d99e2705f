// Text encodings of formatters. Strings are UTF-8 in memory and, by default, UTF-8 in every
// serialised form, so encoding is a copy and decoding a strict check: bytes that are not
// UTF-8 are refused, never replaced. Older file formats name another encoding (Encodages.h).
#pragma once

#include <string>
#include <string_view>

namespace qv {

// True when ATexte is well-formed UTF-8 (no overlong form, no surrogate, nothing above U+10FFFF).
bool EstUtf8Valide(std::string_view ATexte);
// ATexte as it is when it is UTF-8; otherwise each ill-formed sequence (its longest start
// of a well-formed sequence, or one byte) becomes U+FFFD, as the common decoders do, so that
// damaged bytes cost one character and not the whole text.
std::string Utf8AvecRemplacement(std::string_view ATexte);

class TEncodage {
public:
  virtual ~TEncodage() = default;
  static const TEncodage& UTF8();
  virtual std::string VersOctets(std::string_view ATexte) const { return std::string(ATexte); }
  // Raises EEncodingError for bytes that are not UTF-8.
  virtual std::string DepuisOctets(std::string_view AOctets) const;
};

}  // namespace qv
