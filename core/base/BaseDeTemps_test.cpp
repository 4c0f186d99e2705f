#include "core/base/BaseDeTemps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

#include "core/base/ErreurSysteme.h"
#include "core/base/Exceptions.h"
#include "core/base/FichiersEssai_test.h"
#include "core/base/VXStringList.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {
namespace {

TEST(BaseDeTemps, Iso8601AuxBornesEtTextesRefuses) {
  EXPECT_EQ(UtcMsVersIso8601(0), "1601-01-01T00:00:00.000Z");
  EXPECT_EQ(Iso8601VersUtcMs("1601-01-01T00:00:00.000Z"), 0);
  EXPECT_EQ(UtcMsVersIso8601(KDecalageUtcMsUnix), "1970-01-01T00:00:00.000Z");
  EXPECT_EQ(Iso8601VersUtcMs("2024-02-29T23:59:59.999Z"), KDecalageUtcMsUnix + 1709251199999);
  struct TCas {
    const char* Texte;
    std::string Message;  // empty: a range refused by the calendar conversion
  } Cas[] = {
      {"1601-01-01T00:00:00.00Z", "'1601-01-01T00:00:00.00Z' ne correspond pas à une date et une heure correctes"},
      {"1601-01-01T00:00:00.0000Z", "'1601-01-01T00:00:00.0000Z' ne correspond pas à une date et une heure correctes"},
      {"1601-01-01 00:00:00.000Z", "'1601-01-01 00:00:00.000Z' ne correspond pas à une date et une heure correctes"},
      {"2024-0x-01T00:00:00.000Z", "'0x' n'est pas une valeur entière correcte"},
      {"2023-02-29T00:00:00.000Z", "Erreur interne (SystemTimeToFileTime, 0x00000016) : " + TexteErreurSysteme(22)},
      {"1600-12-31T23:59:59.999Z", ""},
      {"2024-01-01T24:00:00.000Z", ""},
  };
  for (const TCas& C : Cas) {
    SCOPED_TRACE(C.Texte);
    try {
      Iso8601VersUtcMs(C.Texte);
      ADD_FAILURE() << "accepté";
    } catch (const Exception& E) {
      if (!C.Message.empty()) EXPECT_EQ(E.Message(), C.Message);
      else EXPECT_NE(E.Message().find("SystemTimeToFileTime"), std::string::npos) << E.Message();
    }
  }
  EXPECT_THROW(UtcMsVersIso8601(-1), Exception);
}

// Random instants from 1601 to 9999 formatted and read back, against Python's datetime.
TEST(BaseDeTemps, Iso8601ConcordeAvecPython) {
  const unsigned LGraine = std::random_device{}();
  SCOPED_TRACE("graine " + std::to_string(LGraine));
  std::mt19937_64 LAlea(LGraine);
  std::uniform_int_distribution<int64_t> LDistribution(0, 265046774399999);  // up to 9999-12-31T23:59:59.999
  std::vector<int64_t> LValeurs{0, 265046774399999};
  for (int I = 0; I < 200; ++I) LValeurs.push_back(LDistribution(LAlea));
  std::ostringstream LEntree;
  for (const int64_t V : LValeurs) LEntree << V << '\n';
  const std::string LSortie = test::ExecuterPython(
      "import sys, datetime\n"
      "b = datetime.datetime(1601, 1, 1)\n"
      "for l in sys.stdin:\n"
      "  d = b + datetime.timedelta(milliseconds=int(l))\n"
      "  print(d.strftime(\"%Y-%m-%dT%H:%M:%S.\") + \"%03dZ\" % (d.microsecond // 1000))\n",
      LEntree.str());
  std::istringstream LLignes(LSortie);
  for (const int64_t V : LValeurs) {
    std::string LAttendu;
    std::getline(LLignes, LAttendu);
    ASSERT_EQ(UtcMsVersIso8601(V), LAttendu) << V;
    ASSERT_EQ(Iso8601VersUtcMs(LAttendu), V);
  }
}

TEST(BaseDeTemps, DatesHeuresEtTicks) {
  EXPECT_DOUBLE_EQ(UtcMsVersDateTime(KDecalageUtcMsUnix, true), 25569.0);
  EXPECT_EQ(DateTimeVersUtcMs(25569.5, true), KDecalageUtcMsUnix + 43200000);
  {
    // Paris: +1 h in winter, +2 h in summer; the local forms round-trip across the change.
    const char* LAncien = std::getenv("TZ");
    const std::string LSauve = LAncien ? LAncien : "";
    ::setenv("TZ", "Europe/Paris", 1);
    ::tzset();
    const int64_t LHiver = Iso8601VersUtcMs("2024-01-15T12:00:00.000Z");
    const int64_t LEte = Iso8601VersUtcMs("2024-07-15T12:00:00.000Z");
    EXPECT_NEAR(UtcMsVersDateTime(LHiver, false) - UtcMsVersDateTime(LHiver, true), 1.0 / 24, 1e-9);
    EXPECT_NEAR(UtcMsVersDateTime(LEte, false) - UtcMsVersDateTime(LEte, true), 2.0 / 24, 1e-9);
    for (const int64_t V : {LHiver, LEte, Iso8601VersUtcMs("2024-03-31T01:30:00.000Z")})
      EXPECT_EQ(DateTimeVersUtcMs(UtcMsVersDateTime(V, false), false), V);
    if (LAncien) ::setenv("TZ", LSauve.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }
  const int64_t LTick = static_cast<int64_t>(TickCountCourant()) + 5000;
  EXPECT_NEAR(static_cast<double>(UtcMsVersTick(TickVersUtcMs(LTick))), static_cast<double>(LTick), 50);
  EXPECT_NEAR(static_cast<double>(Iso8601VersTick(TickVersIso8601(LTick))), static_cast<double>(LTick), 50);
  EXPECT_NEAR(static_cast<double>(DateTimeVersTick(TickVersDateTime(LTick, true), true)), static_cast<double>(LTick), 50);
  EXPECT_THROW(DateTimeVersUtcMs(1e300, true), ERangeError);
}

TEST(BaseDeTemps, DelaiVersAttente) {
  const std::pair<int64_t, uint32_t> Cas[] = {
      {0, KAttenteInfinie}, {-1, KAttenteInfinie}, {INT64_MIN, KAttenteInfinie}, {1, 1}, {4294967294, 4294967294},
      {4294967295, 4294967294}, {INT64_MAX, 4294967294}};
  for (const auto& [LDelai, LAttendu] : Cas) EXPECT_EQ(DelaiVersAttente(LDelai), LAttendu) << LDelai;
}

TEST(VXStringList, EnregistreEnUtf8AvecMarque) {
  test::TDossierTemporaireEssai D;
  const TVXStringList L{"é", "b"};
  L.SaveToFile((D / "l.txt").string());
  EXPECT_EQ(test::LireFichier(D / "l.txt"), "\xEF\xBB\xBF\xC3\xA9\r\nb\r\n");
  EXPECT_THROW(L.SaveToFile((D / "absent" / "l.txt").string()), EWriteError);
}

}  // namespace
}  // namespace qv
