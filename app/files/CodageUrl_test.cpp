#include "app/files/CodageUrl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace qv {
namespace {

TEST(CodageUrl, ExtractionDeParametres) {
  struct TCas {
    const char* Nom;
    const char* Url;
    const char* Valeur;
    const char* Reste;
  };
  const TCas LCas[] = {
      {"a", "p?a=1&b=2", "1", "p?b=2"}, {"a", "p?b=2&a=1", "1", "p?b=2"},   {"a", "p?a=1#f", "1", "p?#f"},
      {"a", "p?A=1", "", "p?A=1"},      {"a", "p?b=2&a=1&c=3", "1", "p?b=2&c=3"}, {"a", "p?a=&b=2", "", "p?b=2"},
      {"a", "p?ba=1", "", "p?ba=1"},   {"a", "", "", ""},
  };
  for (const TCas& C : LCas) {
    std::string LUrl = C.Url;
    EXPECT_EQ(ExtraireParametreUrl(C.Nom, LUrl, false), C.Valeur) << C.Url;
    EXPECT_EQ(LUrl, C.Reste) << C.Url;
  }
  std::string LUrl = "p?a=x+y%2B%C3%A9";
  EXPECT_EQ(ExtraireParametreUrl("a", LUrl, true), "x y+é");
}

TEST(CodageUrl, CombinaisonEtListeDeParametres) {
  EXPECT_EQ(CombinerUrl("/a/?x=1", "b?y=2&X=3", false), "/a/b?x=3&y=2");
  EXPECT_EQ(CombinerUrl("/a/?x=1", "", false), "/a?x=1");
  EXPECT_EQ(CombinerUrl("/a/", "", false), "/a/");
  EXPECT_EQ(CombinerUrl("/a", "/b/c", false), "/a/b/c");
  EXPECT_EQ(CombinerUrl("/a?x=1", "/b?z=9", true), "/a?x=1&z=9");
  EXPECT_EQ(UrlSansParametres("/a?b?c"), "/a");
  EXPECT_EQ(TypeParametresUrl{}.EnChaine(), "");
  TypeParametresUrl L;
  L.DecoderUrl("x?a=1&b=&c=3#f&=4&?d=5");
  EXPECT_EQ(L.Liste, (std::vector<TypeParametreUrl>{{"a", "1"}, {"c", "3#f"}, {"?d", "5"}}));
  L.DecoderUrl("?a=1&A=2&b=3");
  EXPECT_EQ(L.EnChaine(), "?a=2&b=3");
}

TEST(CodageUrl, DecodageEtEspaces) {
  EXPECT_EQ(DecoderParametreUrl("a+b%2B"), "a b+");
  EXPECT_EQ(DecoderTexteUrl("%41%zz%4"), "A%zz%4");
  EXPECT_EQ(DecoderTexteUrl("%FF%C3"), "\xEF\xBF\xBD\xEF\xBF\xBD");  // not UTF-8: replacement characters
  EXPECT_EQ(EncoderParametreUrl("a b"), "a+b");
  EXPECT_EQ(EncoderParametreUrl("a&b=c+d%"), "a%26b%3Dc%2Bd%25");
  EXPECT_EQ(EncoderTexteUrl("/a b?c=d&e#f%", 0), "/a%20b?c=d&e#f%");
  EXPECT_EQ(DecoderParametreUrl(EncoderParametreUrl("été & + = 100%")), "été & + = 100%");
}

std::string Python(const std::string& AScript, const std::string& AEntree) {
  char LModele[] = "/tmp/qv_url_XXXXXX";
  const int LFd = mkstemp(LModele);
  if (LFd < 0) return "mkstemp";
  FILE* F = fdopen(LFd, "wb");
  fwrite(AEntree.data(), 1, AEntree.size(), F);
  fclose(F);
  std::unique_ptr<FILE, int (*)(FILE*)> LSortie(popen(("python3 -c '" + AScript + "' < " + LModele).c_str(), "r"), pclose);
  std::string L;
  char LBloc[4096];
  while (size_t N = fread(LBloc, 1, sizeof(LBloc), LSortie.get())) L.append(LBloc, N);
  LSortie.reset();
  unlink(LModele);
  return L;
}

// Python's quote with the same safe sets writes the same bytes for every ASCII character and
// some non-ASCII text.
TEST(CodageUrl, EncodeursCommeQuoteDePython) {
  std::string LTexte;
  for (int C = 1; C < 128; ++C) LTexte += static_cast<char>(C);
  LTexte += " été 日本 😀";
  const std::string LAttendu = Python(
      "import sys, urllib.parse as u; t = sys.stdin.buffer.read().decode(); "
      "print(u.quote(t, safe=\"!$\\x27()*,;:@\").replace(\"%20\", \"+\")); print(u.quote(t, safe=\"\").replace(\"%20\", \"+\"))",
      LTexte);
  EXPECT_EQ(EncoderParametreUrl(LTexte) + "\n" + EncoderComposantUrl(LTexte) + "\n", LAttendu);
  EXPECT_EQ(DecoderParametreUrl(EncoderComposantUrl(LTexte)), LTexte);
}

}  // namespace
}  // namespace qv
