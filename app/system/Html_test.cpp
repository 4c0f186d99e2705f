#include "app/system/Html.h"

#include <gtest/gtest.h>

#include "core/base/OutilExterne_test.h"

namespace qv {
namespace {

// Runs a Python expression over each line of AEntrees (bytes escaped as \n-free lines); the
// results come back one per line, with CR and LF written as \r and \n.
std::vector<std::string> ParPython(const std::string& AExpression, const std::vector<std::string>& AEntrees) {
  std::string LTexte;
  for (const std::string& E : AEntrees) LTexte += E + "\n";
  // The script is quoted for the shell: it holds no single quote.
  const std::string LScript = "import sys, html\n"
                              "for l in sys.stdin.buffer.read().decode().split(chr(10))[:-1]:\n"
                              "  print((" + AExpression + ").replace(chr(13), r\"\\r\").replace(chr(10), r\"\\n\"))\n";
  const std::string LSortie =
      test::EnTexte(test::ExecuterOutil("python3 -c '" + LScript + "'", test::TypeOctets(LTexte.begin(), LTexte.end())));
  std::vector<std::string> L;
  size_t P = 0;
  for (size_t Q; (Q = LSortie.find('\n', P)) != std::string::npos; P = Q + 1) L.push_back(LSortie.substr(P, Q - P));
  return L;
}

std::string Visible(std::string A) {
  std::string L;
  for (char C : A) L += C == '\r' ? std::string("\\r") : C == '\n' ? std::string("\\n") : std::string(1, C);
  return L;
}

TEST(Html, Echappement) {
  EXPECT_EQ(EchapperHtml("a & b < c"), "a &amp; b &lt; c");
  EXPECT_EQ(EchapperHtml("&<"), "&amp;&lt;");
  EXPECT_EQ(EchapperHtml("\"x\" > y"), "&quot;x&quot; &gt; y");
  EXPECT_EQ(EchapperHtmlMultiligne("a<\r\nb"), "a&lt;<br />b");
  EXPECT_EQ(SupprimerCaracteres("a  b\x01\tc", KCaracteresControle, false), "a bc");
  EXPECT_EQ(SupprimerCaracteres("a  b", KCaracteresControle, true), "a  b");

  const std::vector<std::string> LTextes = {"R&D <équipe> \"A\"", "&lt;déjà&gt;", "x'y", "a&&b<<>>"};
  const auto LPython = ParPython("html.escape(l, quote=False).replace(chr(34), \"&quot;\")", LTextes);
  ASSERT_EQ(LPython.size(), LTextes.size());
  for (size_t I = 0; I < LTextes.size(); ++I) EXPECT_EQ(EchapperHtml(LTextes[I]), LPython[I]);
}

TEST(Html, Styles) {
  const struct {
    uint8_t Style;
    const char* Attendu;
  } KCas[] = {
      {KFonteGras | KFonteItalique, "font-weight:bold; font-style:italic;"},
      {0, "text-decoration:none; font-weight: normal; font-style: normal;"},
      {KFonteItalique, "font-weight:normal; font-style:italic;"},
      {KFonteSouligne, "font-weight:normal; text-decoration:underline;"},
      {KFonteSouligne | KFonteBarre, "font-weight:normal; text-decoration:underline line-through;"},
  };
  for (const auto& C : KCas) EXPECT_EQ(StyleFonteHtml(C.Style), C.Attendu) << int(C.Style);
  EXPECT_EQ(TexteStyleHtml("x", KFonteGras), "<span style=\"font-weight:bold;\">x</span>");

  EXPECT_EQ(SpanCouleursHtml("t", {}), "t");
  EXPECT_EQ(SpanCouleursHtml("t", {CouleurHexa(0xFF0000), CouleurHexa(0x123456), clBlack}, "class=\"c\""),
            "<span class=\"c\" style=\"color: red;background-color: #123456;border: 1px black solid;\">t</span>");
  EXPECT_EQ(MargeHtml({}, true), "");
  EXPECT_EQ(MargeHtml({1, 2, 3, 4}, false), "margin: 2px 3px 4px 1px;");
  EXPECT_EQ(MargeHtml({1, 2, 3, 4}, true), "style=\"margin: 2px 3px 4px 1px;\"");
}

TEST(Html, ImageHtmlEchappeTitreEtId) {
  EXPECT_EQ(ImageHtml("QUJD", ihPng), "<img  src=\"data:image/png;base64,QUJD\"/>");
  EXPECT_EQ(ImageHtml("QUJD", ihJpg, {0, 5, 0, 0}, "R&D\x01 \"logo\"", "i\"><script>"),
            "<img id=\"i&quot;&gt;&lt;script&gt;\" title=\"R&amp;D &quot;logo&quot;\" style=\"margin: 5px 0px 0px 0px;\" "
            "src=\"data:image/jpg;base64,QUJD\"/>");
  EXPECT_EQ(ImageHtml("x", ihEmf), "<img  src=\"data:image/x-emf;base64,x\"/>");
}

TEST(Html, HtmlEnTexte) {
  const struct {
    const char* Html;
    const char* Multiligne;
  } KCas[] = {
      // The opening tag is no longer than the separator: removed; the closing one breaks the line.
      {"<p>Bonjour</p> et la suite", "Bonjour\r\n et la suite"},
      // A closing tag among the last 6 characters goes without a break.
      {"<p>Bonjour</p>fin.", "Bonjourfin."},
      {"<div>un</div><div>deux</div>", "un\r\n\r\ndeux"},
      {"<b>gras</b> &amp; <i>italique</i>&nbsp;", "gras & italique"},
      {"a < b", "a < b"},
      {"<DIV>A</DIV>bcdefgh", "A\r\nbcdefgh"},
      {"  <span>x</span>  ", "x"},
  };
  for (const auto& C : KCas) EXPECT_EQ(Visible(HtmlEnTexteMultiligne(C.Html)), Visible(C.Multiligne)) << C.Html;
  EXPECT_EQ(HtmlEnTexteSurUneLigne("a<br/>bcdefgh"), "a bcdefgh");
}

// Character references decoded as Python's html.unescape decodes them.
TEST(Html, EntitesCommeHtmlUnescape) {
  const std::vector<std::string> LTextes = {
      "&eacute;t&eacute; &amp; &lt;hiver&gt;", "&#233;&#xE9;&#XE9;&#65", "&#128;&#150;&#159;", "&#0;&#xD800;&#x110000;",
      "&#1;&#11;&#xFFFE;x",                    "&nbsp;&euro;&hellip;&apos;&quot;", "&inconnu; & &; &#; &#x;",
      "&Alpha;&omega;&rarr;&hearts;",          "caf&eacute;&#8217;s"};
  const auto LPython = ParPython("html.unescape(l)", LTextes);
  ASSERT_EQ(LPython.size(), LTextes.size());
  for (size_t I = 0; I < LTextes.size(); ++I) EXPECT_EQ(Visible(DecoderEntitesHtml(LTextes[I])), LPython[I]) << LTextes[I];
}

}  // namespace
}  // namespace qv
