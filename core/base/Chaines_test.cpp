#include "core/base/Chaines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

using ::testing::ElementsAre;

TEST(Chaines, PositionsEnUnitesUtf16) {
  // "é" is one unit, "𝄞" two: positions count units, not bytes.
  const std::string S = "a𝄞éa/éb";
  EXPECT_EQ(DernierePositionCaractere(u'a', S), 5);
  EXPECT_EQ(DernierePositionCaractere(u'a', S, 4), 1);
  EXPECT_EQ(DernierePositionCaractere(u'é', S, 99), 7);
  EXPECT_EQ(DernierePositionCaractere(u'z', S), 0);
  EXPECT_EQ(DernierePositionChaine("éa", S), 4);
  EXPECT_EQ(DernierePositionChaine("é", S, 6), 4);
  EXPECT_EQ(NombreOccurrences(u'é', S), 2);
  EXPECT_TRUE(CaractereDans(u'/', S));
  EXPECT_EQ(CompleterADroite("é", 3), "é  ");
  EXPECT_EQ(CompleterADroite("abcd", 3), "abcd");
  EXPECT_TRUE(ContientNonAscii(S));
  EXPECT_FALSE(ContientNonAscii("abc"));
  EXPECT_EQ(PremiereMajuscule("élève"), "Élève");
  EXPECT_EQ(RemplacerSuites("a  b\t\t c", " \t", u'_'), "a_b_c");
}

TEST(Chaines, RetraitsEtExtractions) {
  std::string S = "a-b_c-é";
  SupprimerCaracteres(S, "-é");
  EXPECT_EQ(S, "ab_c");
  S = "a,b;c";
  RemplacerCaracteres(S, ",;", "··");
  EXPECT_EQ(S, "a··b··c");
  S = "+33 (0)1-23";
  GarderChiffres(S);
  EXPECT_EQ(S, "330123");

  S = "clé=valeur=x";
  EXPECT_EQ(ExtraireJusquA(S, u'='), "clé");
  EXPECT_EQ(S, "valeur=x");
  EXPECT_EQ(ExtraireJusquAChaine(S, "=x"), "valeur");
  EXPECT_EQ(S, "");
  S = "sans";
  EXPECT_EQ(ExtraireJusquA(S, u';'), "sans");
  EXPECT_EQ(S, "");
}

TEST(Chaines, ListesSeparees) {
  EXPECT_THAT(DecouperChaine("a;b;c", ";", 2), ElementsAre("a", "b;c"));
  EXPECT_THAT(DecouperChaine("a;b;c", ";", -1), ElementsAre("a", "b", "c"));
  EXPECT_THAT(DecouperChaine("a;", ";"), ElementsAre("a", ""));
  EXPECT_THAT(DecouperChaine("", ";"), ElementsAre(""));
  EXPECT_TRUE(DecouperChaine("a;b", ";", 0).empty());
  EXPECT_THAT(DecouperChaine(" a ::\tb ", "::", -1, true), ElementsAre("a", "b"));
  EXPECT_EQ(JoindreChaines(", ", {"a", "b", "c"}), "a, b, c");

  const std::vector<std::string> LListe = {"a;b", "c", "d\\", ""};
  const std::string LCode = EncoderListe(LListe, u';', u'\\');
  EXPECT_EQ(LCode, "a\\;b;c;d\\\\;;");
  EXPECT_EQ(DecoderListe(LCode, u';', u'\\'), LListe);
  for (const char* LTronquee : {"a;b\\", "a;b", "\\"}) {
    try {
      DecoderListe(LTronquee, u';', u'\\');
      ADD_FAILURE() << LTronquee;
    } catch (const Exception& E) {
      EXPECT_STREQ(E.what(), "Chaîne de caractères tronquée");
    }
  }
}

TEST(Chaines, SautsDeLigneEtCoupures) {
  EXPECT_EQ(AjusterSautsDeLigne("a\rb\nc\r\nd\n\re", tlbsLF), "a\nb\nc\nd\n\ne");
  EXPECT_EQ(NormaliserSautsDeLigne("a\nb\r\nc"), "a\r\nb\r\nc");
  EXPECT_EQ(CouperLignes("court", 10, "|"), "court");
  EXPECT_EQ(CouperLignes("un deux trois", 8, "|"), "un deux |trois");
  EXPECT_EQ(CouperLignes("abcdefghij", 4, "|"), "abcd|efgh|ij");
  EXPECT_EQ(CouperLignes("un deux|trois quatre", 9, "|"), "un deux|trois |quatre");
  EXPECT_EQ(CouperLignesStd("aa bb", 3), "aa \r\nbb");
  EXPECT_EQ(CouperLignes("aaaa", 0, "|"), "a|a|a|a|");  // a width below 1 still ends
}

TEST(Chaines, RepartirEnLignes) {
  const struct {
    const char* Texte;
    int32_t Largeur;
    std::vector<std::string> Lignes;
    bool Resultat;
  } LCas[] = {
      {"  ", 5, {""}, true},
      {"un deux", 10, {"un deux"}, true},
      {"un deux trois quatre", 9, {"un deux", "trois", "quatre"}, true},
      // Beyond four widths a word is shortened, then cut across lines.
      {"a anticonstitutionnellement", 6, {"a", "antico", "nstit"}, true},
      {"abcdefghijkl", 5, {"abcde", "fghij", "kl"}, true},
      {"x", 0, {}, false},
  };
  for (const auto& C : LCas) {
    std::vector<std::string> L;
    const bool R = RepartirEnLignes(C.Texte, C.Largeur, " ", &L);
    EXPECT_EQ(R, C.Resultat) << C.Texte;
    EXPECT_EQ(L, C.Lignes) << C.Texte;
  }
  EXPECT_FALSE(RepartirEnLignes("x", 3, " ", nullptr));
}

TEST(Chaines, AccentsCasseEtLigatures) {
  EXPECT_EQ(SupprimerAccents("Élève à l'œil ñ"), "Eleve a l'œil n");
  EXPECT_EQ(DevelopperLigatures("cœur ﬁn Æ"), "coeur fin AE");
  EXPECT_EQ(RemplacerITurcs("ıİ"), "iI");
  EXPECT_EQ(NormaliserPourComparaison("İlÉ", NORM_IGNORECASE | NORM_IGNORENONSPACE, true), "ile");
  EXPECT_EQ(NormaliserPourComparaison("İlÉ", 0, true), "İlÉ");
  EXPECT_EQ(ReplierChaine("e\u0301", MAP_PRECOMPOSED), "é");
  EXPECT_EQ(ReplierChaine("é", MAP_COMPOSITE), "e\u0301");
  EXPECT_EQ(ReplierChaine("٣٤", MAP_FOLDDIGITS), "34");
  try {
    ReplierChaine("a", MAP_COMPOSITE | MAP_PRECOMPOSED);
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_THAT(E.what(), ::testing::StartsWith("Erreur interne (FoldString, 0x"));
  }
  EXPECT_EQ(NomFichierSur("Cours: élève ? *\"n°1\""), "Cours_eleve__n1");
}

TEST(Chaines, OctetsEtTaillesDEnsembles) {
  const std::string LOctets("\x00\x41\xE9\xFF", 4);
  const std::string LTexte = OctetsEnChaine(LOctets);
  EXPECT_EQ(LTexte, std::string("\0Aéÿ", 6));
  EXPECT_EQ(ChaineEnOctets(LTexte), LOctets);
  EXPECT_EQ(ChaineEnOctets("\u0141"), "\x41");  // the low 8 bits of U+0141

  EXPECT_EQ(TailleOctetsEnsemble(0, 15, false), 2);
  EXPECT_EQ(TailleOctetsEnsemble(0, 39, false), 5);
  EXPECT_EQ(TailleOctetsEnsemble(0, 39, true), 8);
  EXPECT_EQ(TailleOctetsEnsemble(9, 20, true), 2);
  EXPECT_EQ(ArrondiTaille(3), 4);
  EXPECT_EQ(ArrondiTaille(12), 12);
}

}  // namespace
}  // namespace qv
