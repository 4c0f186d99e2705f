#include "core/base/Utf16.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/base/Encodages.h"

namespace qv {
namespace {

TEST(Utf16, ConversionsEtComptes) {
  const struct {
    std::string Utf8;
    std::u16string Utf16;
  } LCas[] = {
      {"", u""},
      {"aé€", u"aé€"},
      {"𝄞x", u"\U0001D11Ex"},
      {"a\xFF" "b", u"a\uFFFDb"},             // a stray byte
      {"\xC3", u"\uFFFD"},                     // a sequence cut short
      {"\xC0\xAF", u"\uFFFD"},                 // an overlong form
      {"\xED\xA0\x80", u"\uFFFD"},             // an encoded surrogate
  };
  for (const auto& C : LCas) {
    EXPECT_EQ(EnUtf16(C.Utf8), C.Utf16) << C.Utf8;
    EXPECT_EQ(LongueurUtf16(C.Utf8), C.Utf16.size()) << C.Utf8;
  }
  EXPECT_EQ(EnUtf8(u"aé€\U0001D11E"), "aé€𝄞");
  EXPECT_EQ(EnUtf8(std::u16string(1, u'\xD800') + u"a"), "\uFFFDa");
  EXPECT_EQ(CaractereEnUtf8(U'\U0010FFFF'), "\xF4\x8F\xBF\xBF");
}

TEST(Utf16, ConformeAuCodecDuSysteme) {
  // The system's converter, independent of ours, gives the same UTF-16 units.
  const std::string LTexte = "Élève ‰ 𝄞 \u00A0fin";
  const std::string LOctets = EncodageDePage(1200)->Encoder(LTexte);
  const std::u16string LUnites = EnUtf16(LTexte);
  ASSERT_EQ(LOctets.size(), LUnites.size() * 2);
  EXPECT_EQ(std::memcmp(LOctets.data(), LUnites.data(), LOctets.size()), 0);
  EXPECT_EQ(EnUtf8(LUnites), LTexte);
}

}  // namespace
}  // namespace qv
