#include "core/base/Encodages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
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

// Hexadecimal in lower case, as Python's bytes.hex() writes it.
std::string Hexa(std::string_view AOctets) {
  std::string R;
  for (unsigned char C : AOctets) {
    char LOctet[3];
    std::snprintf(LOctet, sizeof(LOctet), "%02x", C);
    R += LOctet;
  }
  return R;
}

// What Python's codec makes of each byte string, with errors="replace": the UTF-8 bytes of
// the text, in hexadecimal, one line per input.
std::vector<std::string> DecodagesParPython(const std::string& ACodec, const std::vector<std::string>& AOctets) {
  std::string LCommande = "python3 -c \"import sys\nfor h in sys.argv[1:]: print(bytes.fromhex(h[1:]).decode('" + ACodec +
                          "', 'replace').encode('utf-8').hex())\"";
  for (const std::string& O : AOctets) LCommande += " x" + Hexa(O);
  std::unique_ptr<FILE, int (*)(FILE*)> LFlux(popen(LCommande.c_str(), "r"), pclose);
  std::string LSortie;
  std::array<char, 4096> LTampon{};
  while (LFlux) {
    const size_t N = std::fread(LTampon.data(), 1, LTampon.size(), LFlux.get());
    if (N == 0) break;
    LSortie.append(LTampon.data(), N);
  }
  std::vector<std::string> R;
  for (size_t P = 0; P < LSortie.size();) {
    const size_t LFin = LSortie.find('\n', P);
    R.push_back(LSortie.substr(P, LFin - P));
    P = LFin == std::string::npos ? LSortie.size() : LFin + 1;
  }
  return R;
}

// The same UTF-16 units in the other byte order.
std::string Permuter(std::string AOctets) {
  for (size_t I = 0; I + 1 < AOctets.size(); I += 2) std::swap(AOctets[I], AOctets[I + 1]);
  return AOctets;
}

TEST(Encodages, Utf16SurrogatesIsolesRemplacesSansDecalage) {
  const struct {
    std::string Petit;  // little-endian bytes
    std::string Texte;
  } LCas[] = {
      {std::string("x\0\xFF\xDF\xAA\x30", 6), "x\uFFFD\u30AA"},       // lone low surrogate
      {std::string("\0\xD8\x41\0\x42\0", 6), "\uFFFD" "AB"},         // high surrogate before a letter
      {std::string("\0\xD8\0\xD8\0\xDC", 6), "\uFFFD\U00010000"},    // high surrogate before a pair
      {std::string("\x3D\xD8\x00\xDE", 4), "\U0001F600"},              // a pair
      {std::string("\0\xD8", 2), "\uFFFD"},                             // high surrogate at the end
      {std::string("\0\xD8\x41", 3), "\uFFFD"},                         // ... followed by a lone byte
      {std::string("x\0y", 3), "x\uFFFD"},                               // odd last byte
      {std::string("\xFF\xFE" "a\0", 4), "\uFEFF" "a"},                 // a mark is a character here
      {"", ""},
  };
  for (const auto& C : LCas) {
    EXPECT_EQ(EncodageDePage(1200)->Decoder(C.Petit), C.Texte) << Hexa(C.Petit);
    if (C.Petit.size() % 2 == 0) {
      EXPECT_EQ(EncodageDePage(1201)->Decoder(Permuter(C.Petit)), C.Texte) << Hexa(C.Petit);
    }
  }
}

// A seeded run of random inputs, by batches so that Python starts once per batch.
// QV_CAS_ALEATOIRES sets a longer run; the seed is printed so that a failure can be replayed
// with QV_GRAINE.
template <typename TGenerer, typename TVerifier>
void ComparerAuHasard(TGenerer AGenerer, TVerifier AVerifier) {
  const char* LGraineEnv = std::getenv("QV_GRAINE");
  const char* LNombreEnv = std::getenv("QV_CAS_ALEATOIRES");
  const uint32_t LGraine = LGraineEnv ? static_cast<uint32_t>(std::strtoul(LGraineEnv, nullptr, 10)) : std::random_device{}();
  const size_t LNombre = LNombreEnv ? std::strtoul(LNombreEnv, nullptr, 10) : 300;
  SCOPED_TRACE("QV_GRAINE=" + std::to_string(LGraine));
  std::mt19937 LAlea(LGraine);
  for (size_t LFait = 0; LFait < LNombre && !::testing::Test::HasFatalFailure();) {
    std::vector<std::string> LEntrees;
    for (; LEntrees.size() < 200 && LFait < LNombre; ++LFait) LEntrees.push_back(AGenerer(LAlea));
    AVerifier(LEntrees);
  }
}

// Random UTF-16 full of surrogates, decoded by us and by Python.
TEST(Encodages, Utf16CommePython) {
  static constexpr uint16_t KUnites[] = {0x0041, 0x00E9, 0x30AA, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xD83D, 0xDE00, 0xFFFD, 0xFEFF};
  const auto LGenerer = [](std::mt19937& LAlea) {
    std::string O;
    const size_t LUnites = LAlea() % 12;
    for (size_t I = 0; I < LUnites; ++I) {
      const uint16_t U = LAlea() % 3 ? KUnites[LAlea() % std::size(KUnites)] : static_cast<uint16_t>(LAlea());
      O += static_cast<char>(U & 0xFF);
      O += static_cast<char>(U >> 8);
    }
    if (LAlea() % 4 == 0) O += static_cast<char>(LAlea());
    return O;
  };
  ComparerAuHasard(LGenerer, [](const std::vector<std::string>& AEntrees) {
    for (const bool LGrand : {false, true}) {
      std::vector<std::string> LOctets = AEntrees;
      if (LGrand)
        for (std::string& O : LOctets) O = Permuter(O);
      const std::vector<std::string> LAttendus = DecodagesParPython(LGrand ? "utf-16-be" : "utf-16-le", LOctets);
      ASSERT_EQ(LAttendus.size(), LOctets.size()) << "python3 manque (scripts/setup l'installe)";
      const TRefEncodage E = EncodageDePage(LGrand ? 1201 : 1200);
      for (size_t I = 0; I < LOctets.size(); ++I) ASSERT_EQ(Hexa(E->Decoder(LOctets[I])), LAttendus[I]) << Hexa(LOctets[I]);
    }
  });
}

// Random bytes around UTF-8's edges (cut sequences, overlong forms, surrogates, beyond
// U+10FFFF): each ill-formed part becomes U+FFFD as Python's decoder makes it.
TEST(Encodages, Utf8AvecRemplacementCommePython) {
  static constexpr unsigned char KOctets[] = {'a',  0x7F, 0x80, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xED,
                                              0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF, 0x90, 0x9F, 0xA0, 0x8F};
  const auto LGenerer = [](std::mt19937& LAlea) {
    std::string O;
    const size_t N = LAlea() % 10;
    for (size_t I = 0; I < N; ++I) O += static_cast<char>(LAlea() % 4 ? KOctets[LAlea() % std::size(KOctets)] : LAlea());
    return O;
  };
  ComparerAuHasard(LGenerer, [](const std::vector<std::string>& AEntrees) {
    const std::vector<std::string> LAttendus = DecodagesParPython("utf-8", AEntrees);
    ASSERT_EQ(LAttendus.size(), AEntrees.size()) << "python3 manque (scripts/setup l'installe)";
    for (size_t I = 0; I < AEntrees.size(); ++I) {
      const std::string LTexte = Utf8AvecRemplacement(AEntrees[I]);
      ASSERT_EQ(Hexa(LTexte), LAttendus[I]) << Hexa(AEntrees[I]);
      ASSERT_EQ(EncodageDePage(65001)->Decoder(AEntrees[I]), LTexte);
      ASSERT_EQ(EstUtf8Valide(AEntrees[I]), LTexte == AEntrees[I]) << Hexa(AEntrees[I]);
    }
  });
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
