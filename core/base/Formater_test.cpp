#include "core/base/Formater.h"

#include <gtest/gtest.h>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

struct TCas {
  const char* Format;
  std::vector<TValeurFormat> Arguments;
  const char* Attendu;
};

TEST(Formater, Directives) {
  const TFormatSettings LPoint{'.', ","};
  const std::vector<TCas> LCas = {
      {"Erreur interne (%2:s, 0x%0:.8x) : %1:s", {5u, "Accès refusé", "open"}, "Erreur interne (open, 0x00000005) : Accès refusé"},
      {"%d|%5d|%-5d|%.3d|%.3d", {42, 42, 42, 7, -7}, "42|   42|42   |007|-007"},
      {"%u %x %x", {-1, 255, int64_t{-1}}, "4294967295 FF FFFFFFFFFFFFFFFF"},
      {"%s|%6s|%-6s|%.2s", {"abc", "abc", "abc", "abc"}, "abc|   abc|abc   |ab"},
      {"%1:s %s %0:s %s", {"a", "b", "c"}, "b c a b"},
      {"%*d|%-*.*d", {4, 7, 5, 3, 2}, "   7|002  "},
      {"100%% %s", {"sûr"}, "100% sûr"},
      {"%f %.1f %.0f %.2f %.0f", {1.005, 2.25, 2.5, -0.001, 0.4}, "1.00 2.3 3 0.00 0"},
      {"%e|%.3e|%.2e|%.2e|%.1e", {1234.5, -0.000123, 1e100, 9.96, 0.0}, "1.23450000000000E+003|-1.23E-004|1.0E+100|1.0E+001|0E+000"},
      {"%g|%g|%g|%g|%.3g", {0.5, 1e20, 1e-6, 123456789.0, 1234.5}, "0.5|1E20|1E-6|123456789|1.23E3"},
      {"%n|%.0n", {1234567.891, -1234.0}, "1,234,567.89|-1,234"},
      {"%s%s", {'c', std::string_view("d")}, "cd"},
  };
  for (const TCas& C : LCas) {
    EXPECT_EQ(Formater(C.Format, C.Arguments, LPoint), C.Attendu) << C.Format;
  }
}

TEST(Formater, LesReelsPrennentLesSeparateursDuReglage) {
  EXPECT_EQ(Formater("%.2f", {3.5}), "3,50");
  EXPECT_EQ(Formater("%n", {1234.5}), "1\u00A0234,50");
  EXPECT_EQ(Formater("%8.2f|", {3.5}), "    3,50|");
}

TEST(Formater, LaPrecisionDesTextesCompteEnUnitesUtf16) {
  // "é" is one unit, the emoji two: a cut never splits a character.
  EXPECT_EQ(Formater("%.2s", {"éa"}), "éa");
  EXPECT_EQ(Formater("%.2s", {"a\xF0\x9F\x98\x80"}), "a");
  EXPECT_EQ(Formater("%4s", {"é"}), "   é");
}

TEST(Formater, UnArgumentManquantOuIncompatibleLeveEConvertError) {
  const std::vector<TCas> LCas = {
      {"%d", {"texte"}, "Le format '%d' est incorrect ou incompatible avec l'argument"},
      {"%s", {3}, "Le format '%s' est incorrect ou incompatible avec l'argument"},
      {"%f", {3}, "Le format '%f' est incorrect ou incompatible avec l'argument"},
      {"%d %d", {3}, "Aucun argument pour le format '%d %d'"},
      {"%3:d", {1, 2}, "Aucun argument pour le format '%3:d'"},
      {"%q", {1}, "Le format '%q' est incorrect ou incompatible avec l'argument"},
      {"fin %", {1}, "Le format 'fin %' est incorrect ou incompatible avec l'argument"},
      {"%*d", {"x", 1}, "Le format '%*d' est incorrect ou incompatible avec l'argument"},
  };
  for (const TCas& C : LCas) {
    try {
      Formater(C.Format, C.Arguments);
      ADD_FAILURE() << C.Format;
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), C.Attendu);
    }
  }
}

TEST(Formater, PointeurEnSeizeChiffres) {
  EXPECT_EQ(Formater("%p", {reinterpret_cast<const void*>(0xABCDu)}), "000000000000ABCD");
}

}  // namespace
}  // namespace qv
