#include "core/base/Encodages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

// The bytes Python's codecs give for a text, one line of hexadecimal per codec: an
// independent reference for each encoding.
std::vector<std::string> EncodagesParPython(const std::vector<std::string>& ACodecs, const std::string& ATexte) {
  std::string LHex;
  for (unsigned char C : ATexte) {
    char LOctet[3];
    std::snprintf(LOctet, sizeof(LOctet), "%02x", C);
    LHex += LOctet;
  }
  std::string LCodecs;
  for (const std::string& C : ACodecs) LCodecs += "'" + C + "',";
  const std::string LCommande = "python3 -c \"t = bytes.fromhex('" + LHex + "').decode('utf-8')\n" + "for c in [" + LCodecs +
                                "]: print(t.encode(c, 'replace').hex())\"";
  std::unique_ptr<FILE, int (*)(FILE*)> LFlux(popen(LCommande.c_str(), "r"), pclose);
  std::string LSortie;
  std::array<char, 256> LTampon{};
  while (LFlux) {
    const size_t N = std::fread(LTampon.data(), 1, LTampon.size(), LFlux.get());
    if (N == 0) break;
    LSortie.append(LTampon.data(), N);
  }
  std::vector<std::string> R(1);
  for (size_t I = 0; I < LSortie.size(); ++I) {
    if (LSortie[I] == '\n') {
      R.emplace_back();
      continue;
    }
    R.back() += static_cast<char>(std::stoi(LSortie.substr(I++, 2), nullptr, 16));
  }
  return R;
}

TEST(Encodages, OctetsConformesAPython) {
  const std::string LTexte = "Élève: 5 € ‰ 𝄞";
  const struct {
    uint32_t CodePage;
    const char* Codec;
  } LCas[] = {{1200, "utf-16-le"}, {1201, "utf-16-be"}, {65001, "utf-8"}, {1252, "cp1252"}, {20127, "ascii"}, {28591, "latin-1"},
              {850, "cp850"}, {0, "cp1252"}};
  std::vector<std::string> LCodecs;
  for (const auto& C : LCas) LCodecs.push_back(C.Codec);
  const std::vector<std::string> LReferences = EncodagesParPython(LCodecs, LTexte);
  ASSERT_GE(LReferences.size(), LCodecs.size()) << "python3 manque (scripts/setup l'installe)";
  for (size_t I = 0; I < LCodecs.size(); ++I) {
    const auto& C = LCas[I];
    const TRefEncodage E = EncodageDePage(C.CodePage);
    const std::string& LAttendu = LReferences[I];
    EXPECT_EQ(E->Encoder(LTexte), LAttendu) << C.CodePage;
    EXPECT_EQ(ConvertirParEncodage(LTexte, *E), E->Decoder(LAttendu)) << C.CodePage;
  }
  EXPECT_EQ(ConvertirParEncodage("é€", *EncodageDePage(20127)), "??");
  EXPECT_EQ(EncodageDePage(65000)->Decoder("Hi +AOk-"), "Hi é");
  EXPECT_EQ(EncodageDePage(65001)->Decoder("a\xFF" "b"), "a\uFFFDb");
}

TEST(Encodages, PartageEtDetection) {
  EXPECT_EQ(EncodageDePage(65001), EncodageDePage(65001));
  EXPECT_TRUE(EncodageDePage(1201)->Partage());
  TRefEncodage LAutre = EncodageDePage(1252);
  EXPECT_FALSE(LAutre->Partage());
  EXPECT_NE(LAutre, EncodageDePage(1252));
  LibererEncodage(LAutre);
  EXPECT_EQ(LAutre, nullptr);
  EXPECT_THROW(EncodageDePage(4), EArgumentInvalide);

  const TRefEncodage LDefaut = EncodageDePage(1252);
  const struct {
    std::string Debut;
    uint32_t CodePage;
    int32_t Longueur;
  } LCas[] = {{"\xEF\xBB\xBFx", 65001, 3}, {"\xFF\xFEx\0", 1200, 2}, {"\xFE\xFF\0x", 1201, 2}, {"abc", 1252, 0}, {"", 1252, 0}};
  for (const auto& C : LCas) {
    TRefEncodage E;
    EXPECT_EQ(DetecterEncodage(C.Debut, E, LDefaut), C.Longueur);
    EXPECT_EQ(E->CodePage(), C.CodePage);
  }
}

}  // namespace
}  // namespace qv
