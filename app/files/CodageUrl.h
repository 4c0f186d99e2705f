// Percent-encoding and decoding of URL text as UTF-8, query-parameter extraction, and the
// joining of a base URL with a relative one while their query parameters are merged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

// The escape flags the callers give, with the platform's values.
inline constexpr uint32_t URL_ESCAPE_PERCENT = 0x1000;
inline constexpr uint32_t URL_ESCAPE_SEGMENT_ONLY = 0x2000;
inline constexpr uint32_t URL_ESCAPE_ASCII_URI_COMPONENT = 0x80000;

// Bytes kept as they are: the unreserved characters (letters, digits, "-._~"); with
// URL_ESCAPE_ASCII_URI_COMPONENT nothing else. Otherwise also "!$'()*,;:@", "%" unless
// URL_ESCAPE_PERCENT, and "/?#&=+" unless URL_ESCAPE_SEGMENT_ONLY. Every other byte of the
// UTF-8 text becomes "%XX".
std::string EncoderTexteUrl(const std::string& ATexte, uint32_t AFlags);
// "%XX" sequences decoded; a malformed sequence stays as written, and decoded bytes that are
// not UTF-8 become U+FFFD.
std::string DecoderTexteUrl(const std::string& ATexte, uint32_t AFlags = 0);
// A query value: segment and percent escaped, spaces as "+".
std::string EncoderParametreUrl(const std::string& ATexte);
// A form value: every reserved character escaped, spaces as "+".
std::string EncoderComposantUrl(const std::string& ATexte);
std::string DecoderParametreUrl(const std::string& ATexte);
std::string UrlSansParametres(const std::string& AURL);
// The value of the parameter ANom (exact case), removed from AURL; "" and AURL unchanged
// when it is absent.
std::string ExtraireParametreUrl(const std::string& ANom, std::string& AURL, bool ADecoder);
std::string CombinerUrl(const std::string& ABase, const std::string& ARelative, bool ASansChemin);

struct TypeParametreUrl {
  std::string nom;
  std::string valeur;
  friend bool operator==(const TypeParametreUrl&, const TypeParametreUrl&) = default;
};

struct TypeParametresUrl {
  std::vector<TypeParametreUrl> Liste;

  TypeParametresUrl& DecoderUrl(const std::string& AURL);
  // Each "?name=value" or "&name=value" of AURL replaces the value of the last parameter of
  // the same name (letter case ignored), or is appended.
  TypeParametresUrl& Ajouter(const std::string& AURL);
  std::string EnChaine() const;
};

}  // namespace qv
