#include "core/base/vocabulary/TextStreamReader.h"

#include <gtest/gtest.h>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

TEST(TextStreamReader, LignesEtFin) {
  TFluxMemoire LFlux("a\r\nb");
  TTextStreamReader L(LFlux);
  EXPECT_FALSE(L.EOF_());
  EXPECT_EQ(L.ReadLine(), "a");
  EXPECT_EQ(L.ReadLine(), "b");
  EXPECT_TRUE(L.EOF_());
  EXPECT_EQ(L.ReadLine(), "");
  EXPECT_EQ(L.GetNbLignes(), 2u);
  L.Rembobiner();
  EXPECT_FALSE(L.EOF_());
  EXPECT_EQ(L.ReadLine(), "a");

  TFluxMemoire LMelange("x\ry\n\nz\r\n");
  TTextStreamReader M(LMelange);
  EXPECT_EQ(M.GetNbLignes(), 4u);  // x, y, "", z

  // On an empty stream the usual loop reads one empty line.
  TFluxMemoire LVide("");
  TTextStreamReader V(LVide);
  int LTours = 0;
  while (!V.EOF_()) {
    EXPECT_EQ(V.ReadLine(), "");
    ++LTours;
  }
  EXPECT_EQ(LTours, 1);
}

TEST(TextStreamReader, Encodages) {
  struct Cas {
    std::string Octets;
    TypeEncodageTexte Defaut;
    std::string Attendu;
  };
  for (const Cas& C : {Cas{"\xEF\xBB\xBF\xC3\xA9t\xC3\xA9", TypeEncodageTexte::Ansi, "été"},
                       Cas{std::string("\xFF\xFE\xE9\x00t\x00", 6), TypeEncodageTexte::Ansi, "ét"},
                       Cas{std::string("\xFE\xFF\x00\xE9\xD8\x3D\xDE\x00", 8), TypeEncodageTexte::Ansi, "é\xF0\x9F\x98\x80"},
                       Cas{"\xE9t\xE9 \x80", TypeEncodageTexte::Ansi, "été €"},
                       Cas{"\xC3\xA9", TypeEncodageTexte::Utf8, "é"}})
    EXPECT_EQ(DecoderTexte(C.Octets, C.Defaut), C.Attendu);
  EXPECT_THROW(DecoderTexte("\xE9t\xE9", TypeEncodageTexte::Utf8), EEncodingError);
  EXPECT_THROW(DecoderTexte(std::string("\xFF\xFE\x00\xD8", 4), TypeEncodageTexte::Ansi), EEncodingError);
  EXPECT_THROW(DecoderTexte(std::string("\xFF\xFE\x41", 3), TypeEncodageTexte::Ansi), EEncodingError);
}

// Python's codecs agree with our decoding of the ANSI code page.
TEST(TextStreamReader, AnsiCommeOutilIndependant) {
  std::string LOctets;
  for (int C = 0x20; C < 0x100; ++C)
    if (C != 0x81 && C != 0x8D && C != 0x8F && C != 0x90 && C != 0x9D && C != 0x7F) LOctets += static_cast<char>(C);
  std::string LHexa;
  for (unsigned char C : LOctets) {
    char LTampon[3];
    std::snprintf(LTampon, sizeof LTampon, "%02x", C);
    LHexa += LTampon;
  }
  const std::string LCommande = "python3 -c \"import sys; sys.stdout.buffer.write(bytes.fromhex('" + LHexa +
                                "').decode('cp1252').encode('utf-8'))\"";
  FILE* LSortie = popen(LCommande.c_str(), "r");
  ASSERT_NE(LSortie, nullptr);
  std::string LAttendu;
  char LTampon[512];
  for (size_t N; (N = fread(LTampon, 1, sizeof LTampon, LSortie)) > 0;) LAttendu.append(LTampon, N);
  ASSERT_EQ(pclose(LSortie), 0);
  EXPECT_EQ(DecoderTexte(LOctets, TypeEncodageTexte::Ansi), LAttendu);
}

}  // namespace
}  // namespace qv
