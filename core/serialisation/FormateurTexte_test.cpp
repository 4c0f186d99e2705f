#include "core/serialisation/FormateurTexte.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>

#include "core/base/Exceptions.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {
namespace {

class TObjetCinq : public TObjetSerialisable {
  QV_CLASSE_SERIALISABLE(TObjetCinq, TObjetSerialisable)
  using TObjetSerialisable::TObjetSerialisable;
  void Serialiser(IFormatter& AFormateur, TypeClasseFormatSerialisation) override { AFormateur.EcrireEntier(5); }
};

struct TTexte {
  explicit TTexte(std::string AEntete = "")
      : F(Creer<TFormateurTexte>(TEncodage::UTF8(), nullptr, false, std::move(AEntete), "  ")) {}
  std::unique_ptr<TFormateurTexte, TLibererObjet> F;
  std::string Contenu() { return static_cast<TFluxMemoire&>(F->GetStream()).EnChaine(); }
};

// Reads back the texts it is given, one per LireTexte.
class TLecteurTextes : public TCustomFormateurTexte {
public:
  explicit TLecteurTextes(std::deque<std::string> ATextes)
      : TCustomFormateurTexte(TEncodage::UTF8(), nullptr, false, ""), FTextes(std::move(ATextes)) {}
  std::string LireTexte() override {
    if (FTextes.empty()) return "";
    std::string L = FTextes.front();
    FTextes.pop_front();
    return L;
  }
  void EcrireDebutElement(const std::string&) override {}
  void LireDebutElement(const std::string&) override {}
  void EcrireFinElement() override {}
  void LireFinElement() override {}

private:
  std::deque<std::string> FTextes;
};
std::unique_ptr<TLecteurTextes, TLibererObjet> Lecteur(std::deque<std::string> ATextes) {
  return std::unique_ptr<TLecteurTextes, TLibererObjet>(Creer<TLecteurTextes>(std::move(ATextes)));
}

// Runs a test under a time zone with summer time, then puts the machine's back.
class FuseauParis : public ::testing::Test {
protected:
  void SetUp() override {
    if (const char* L = std::getenv("TZ")) FAncien = L, FAvait = true;
    setenv("TZ", "Europe/Paris", 1);
    tzset();
  }
  void TearDown() override {
    if (FAvait)
      setenv("TZ", FAncien.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

private:
  std::string FAncien;
  bool FAvait = false;
};

TEST(FormateurTexte, ObjetIndenteSurQuatreLignes) {
  TTexte T;
  TObjetCinq* LObjet = Creer<TObjetCinq>(false);
  T.F->EcrireObjet(LObjet, TFSTout::Instance());
  TObjet::Liberer(LObjet);
  EXPECT_EQ(T.Contenu(), "Objet\r\n  NomMetaInfo\r\n    TOBJETCINQ\r\n  5\r\n");
}

TEST(FormateurTexte, EnteteSeulementEnDebutDeFlux) {
  TTexte T("# journal\r\n");
  T.F->EcrireInteger(1);
  T.F->EcrireInteger(2);
  EXPECT_EQ(T.Contenu(), "# journal\r\n1\r\n2\r\n");

  TFluxMemoire LFlux("x");
  LFlux.SetPosition(1);
  auto F = std::unique_ptr<TFormateurTexte, TLibererObjet>(
      Creer<TFormateurTexte>(TEncodage::UTF8(), &LFlux, false, "# journal\r\n", "  "));
  F->EcrireInteger(3);
  EXPECT_EQ(LFlux.EnChaine(), "x3\r\n");
}

TEST(FormateurTexte, TexteVide) {
  TTexte T;
  T.F->EcrireDebutElement("A");
  T.F->EcrireString("");
  T.F->EcrireFinElement();
  T.F->EcrireFinElement();  // deeper than opened: the indentation just stays empty
  T.F->EcrireString("");
  EXPECT_EQ(T.Contenu(), "A\r\n  \r\n\r\n");
  auto L = Lecteur({});
  L->TCustomFormateurTexte::EcrireTexte("");
  EXPECT_EQ(static_cast<TFluxMemoire&>(L->GetStream()).Taille(), 0);
}

TEST(FormateurTexte, FormesDesReels) {
  const struct {
    double Valeur;
    const char* Texte;
  } KCas[] = {
      {0.5, "0.5"},
      {static_cast<double>(0.1f), "0.100000001490116"},
      {1.0 / 3, "0.333333333333333"},
      {-2.5, "-2.5"},
      {100, "100"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {-1.5e300, "-1.5E300"},
      {0.00001, "0.00001"},
      {0.000001, "1E-6"},
      {1.25e-7, "1.25E-7"},
      {0, "0"},
  };
  for (const auto& C : KCas) {
    EXPECT_EQ(TexteValeur::Double(C.Valeur), C.Texte);
    EXPECT_NEAR(TexteValeur::LireDouble(C.Texte), C.Valeur, std::fabs(C.Valeur) * 1e-14) << C.Texte;
  }
  TTexte T;
  T.F->EcrireSingle(0.1f);
  EXPECT_EQ(T.Contenu(), "0.100000001490116\r\n");
  EXPECT_FLOAT_EQ(Lecteur({"0.100000001490116"})->LireSingle(), 0.1f);
}

TEST_F(FuseauParis, DatesIso8601) {
  EXPECT_EQ(TexteValeur::DateTime(0), "0");
  EXPECT_EQ(TexteValeur::LireDateTime("0"), 0);
  // 15 July 2023 14:30:15.250, summer time; 2 January 1990 00:00, winter time.
  const double LEte = 45122 + (14 * 3600 + 30 * 60 + 15.25) / 86400;
  EXPECT_EQ(TexteValeur::DateTime(LEte), "2023-07-15T14:30:15.250+02:00");
  EXPECT_EQ(TexteValeur::DateTime(32875), "1990-01-02T00:00:00.000+01:00");
  EXPECT_NEAR(TexteValeur::LireDateTime("2023-07-15T12:30:15.250Z"), LEte, 1e-9);
  EXPECT_NEAR(TexteValeur::LireDateTime("2023-07-15T14:30:15.250+02:00"), LEte, 1e-9);
  EXPECT_NEAR(TexteValeur::LireDateTime("1990-01-02T00:00:00.000+01:00"), 32875, 1e-9);
  for (const char* LFaux : {"", "2023-13-01", "2023-07-15T14", "hier", "2023-07-15T14:30:15Zx"})
    EXPECT_THROW(TexteValeur::LireDateTime(LFaux), EConvertError) << LFaux;
  EXPECT_THROW(TexteValeur::DateTime(1e9), EConvertError);

  const std::string LSortie = test::ExecuterPython(
      "import sys,datetime\nd=datetime.datetime.fromisoformat(sys.stdin.read())\nprint(d.astimezone(datetime.timezone.utc).isoformat())",
      TexteValeur::DateTime(LEte));
  EXPECT_EQ(LSortie, "2023-07-15T12:30:15.250000+00:00\n");
}

TEST(FormateurTexte, Base64EnLignesDe76) {
  TypeOctets LOctets(100);
  for (size_t I = 0; I < LOctets.size(); ++I) LOctets[I] = static_cast<uint8_t>(I * 7 + 3);
  TTexte T;
  T.F->EcrireBytes(LOctets);
  const std::string LTexte = T.Contenu();
  ASSERT_EQ(LTexte.size(), 136 + 2 + 2u);
  EXPECT_EQ(LTexte.find("\r\n"), 76u);
  EXPECT_EQ(LTexte.substr(78, 62).find("\r\n"), 60u);
  const std::string LDecode = test::ExecuterPython(
      "import sys,base64\nsys.stdout.write(base64.b64decode(sys.stdin.read().replace(\"\\r\\n\",\"\")).hex())", LTexte);
  std::string LHexa;
  for (uint8_t O : LOctets) LHexa += fmt::format("{:02x}", O);
  EXPECT_EQ(LDecode, LHexa);
  EXPECT_EQ(Lecteur({LTexte.substr(0, 138)})->LireBytes(), LOctets);
  for (size_t N : {0u, 1u, 2u, 3u}) {
    const TypeOctets L(LOctets.begin(), LOctets.begin() + static_cast<long>(N));
    EXPECT_EQ(TexteValeur::LireBase64(TexteValeur::Base64(L.data(), L.size())), L);
  }
  for (const char* LFaux : {"QQ", "Q===", "QQ=A", "Q@==", "QUJD\r\nRA=x"}) EXPECT_THROW(TexteValeur::LireBase64(LFaux), EConvertError);
}

TEST(FormateurTexte, LectureDesPrimitives) {
  auto L = Lecteur({"true", "false", "-128", "4294967295", "18446744073709551615", "é", "{00112233-4455-6677-8899-AABBCCDDEEFF}",
                    "AQID"});
  EXPECT_TRUE(L->LireBoolean());
  EXPECT_FALSE(L->LireBoolean());
  EXPECT_EQ(L->LireShortInt(), -128);
  EXPECT_EQ(L->LireCardinal(), 4294967295u);
  EXPECT_EQ(L->LireUInt64(), UINT64_MAX);
  EXPECT_EQ(L->LireChar(), u'é');
  EXPECT_EQ(L->LireGuid().EnChaine(), "{00112233-4455-6677-8899-AABBCCDDEEFF}");
  uint8_t LTampon[3];
  L->LireBuffer(LTampon, 3);
  EXPECT_EQ(LTampon[2], 3);
}

TEST(FormateurTexte, ErreursDeConversion) {
  const struct {
    const char* Texte;
    std::function<void(IFormatter&)> Lire;
    const char* Message;
  } KCas[] = {
      {"True", [](IFormatter& F) { F.LireBoolean(); }, "'True' n'est pas une valeur booléenne"},
      {"128", [](IFormatter& F) { F.LireShortInt(); }, "Débordement d'entier"},
      {"-1", [](IFormatter& F) { F.LireWord(); }, "'-1' n'est pas une valeur entière correcte"},
      {"12a", [](IFormatter& F) { F.LireInteger(); }, "'12a' n'est pas une valeur entière correcte"},
      {"99999999999999999999", [](IFormatter& F) { F.LireInt64(); }, "'99999999999999999999' n'est pas une valeur entière correcte"},
      {"1,5", [](IFormatter& F) { F.LireDouble(); }, "'1,5' n'est pas une valeur en virgule flottante correcte"},
      {"ab", [](IFormatter& F) { F.LireChar(); }, "L'expression \"ab\" n'a pas le nombre de caractères attendu."},
      {"", [](IFormatter& F) { F.LireChar(); }, "L'expression \"\" n'a pas le nombre de caractères attendu."},
      {"{0011}", [](IFormatter& F) { F.LireGuid(); }, "'{0011}' n'est pas une valeur GUID correcte"},
  };
  for (const auto& C : KCas) {
    auto L = Lecteur({C.Texte});
    try {
      C.Lire(*L);
      ADD_FAILURE() << C.Texte;
    } catch (const EConvertError& E) {
      EXPECT_EQ(E.Message(), C.Message);
    }
  }
  uint8_t LTampon[4];
  EXPECT_THROW(Lecteur({"AQID"})->LireBuffer(LTampon, 4), EReadError);
  // Nothing can be read back from the plain text form.
  TTexte T;
  T.F->EcrireInteger(5);
  T.F->GetStream().SetPosition(0);
  EXPECT_THROW(T.F->LireInteger(), EConvertError);
  EXPECT_THROW(T.F->EcrireChar(u'\xD800'), EConvertError);
}

TEST(FormateurTexte, CacheDeFichierJournal) {
  const std::filesystem::path LDossier = std::filesystem::temp_directory_path() / ("qv_cache_" + std::to_string(getpid()));
  std::filesystem::create_directories(LDossier);
  const std::string A = (LDossier / "a.log").string(), B = (LDossier / "b.log").string();
  auto Lire = [](const std::string& N) {
    std::ifstream F(N, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(F), {});
  };
  {
    TCacheFormateurFichierTexte LCache("EN-TETE\r\n");
    IFormatter* LPremier = &LCache.GetFormateur(A);
    LPremier->EcrireInteger(1);
    EXPECT_EQ(&LCache.GetFormateur(A), LPremier);
    LCache.GetFormateur(A).EcrireInteger(2);
    LCache.GetFormateur(B).EcrireInteger(3);
    EXPECT_EQ(Lire(A), "EN-TETE\r\n1\r\n2\r\n");
    LCache.GetFormateur(A).EcrireInteger(4);
  }
  {
    TCacheFormateurFichierTexte LCache("EN-TETE\r\n");
    LCache.GetFormateur(A).EcrireInteger(5);
  }
  EXPECT_EQ(Lire(A), "EN-TETE\r\n1\r\n2\r\n4\r\n5\r\n");
  EXPECT_EQ(Lire(B), "EN-TETE\r\n3\r\n");
  TCacheFormateurFichierTexte LCache("");
  EXPECT_THROW(LCache.GetFormateur((LDossier / "absent" / "c.log").string()), Exception);
  LCache.GetFormateur(A).EcrireInteger(6);  // a failure leaves no formatter behind
  std::filesystem::remove_all(LDossier);
}

}  // namespace
}  // namespace qv
