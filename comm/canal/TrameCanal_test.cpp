#include "comm/canal/TrameCanal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/base/Exceptions.h"

namespace qv {
namespace {

std::string MessageDe(const std::function<void()>& F) {
  try {
    F();
  } catch (const std::exception& E) {
    return E.what();
  }
  return {};
}

TEST(TrameCanal, LesEnTetesDesDeuxVersionsSontPosesOctetParOctet) {
  const TypeOctets LCorps{0xAA, 0xBB};
  EXPECT_EQ(EcrireTrameCanal(14, 0x101, 7, 0, LCorps),
            (TypeOctets{14, 0, 0, 0, 0x01, 0x01, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0, 0xAA, 0xBB}));
  const TypeOctets L3 = EcrireTrameCanal(3, 4, -1, 1, LCorps);
  ASSERT_EQ(L3.size(), 38u);
  EXPECT_EQ(TypeOctets(L3.begin(), L3.begin() + 20), (TypeOctets{3, 0, 0, 0, 4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_EQ(TypeOctets(L3.begin() + 20, L3.begin() + 36),
            (TypeOctets{0x09, 0x2E, 0xDC, 0x7A, 0x0C, 0x73, 0x63, 0x49, 0x8A, 0x5E, 0x92, 0xA1, 0xC1, 0xD7, 0x5F, 0xB8}));
  const TypeTrameCanal LLue = LireTrameCanal(L3, 3);
  EXPECT_EQ(LLue.Autorisations, 4);
  EXPECT_EQ(LLue.IdEchange, -1);
  EXPECT_EQ(LLue.Direction, 1);
  EXPECT_EQ(LLue.Corps, LCorps);
}

TEST(TrameCanal, LesTramesMalFormeesSontRefusees) {
  const TypeOctets L14 = EcrireTrameCanal(14, 0x101, 1, 0, TypeOctets(5, 1));
  TypeOctets LNegatif = L14;
  LNegatif[15] = 0x80;  // n < 0
  TypeOctets LTropCourt = L14;
  LTropCourt.pop_back();
  TypeOctets LTropLong = L14;
  LTropLong.push_back(0);
  TypeOctets LEnorme = L14;
  LEnorme[12] = 0xF0, LEnorme[13] = 0xFF, LEnorme[14] = 0xFF, LEnorme[15] = 0x7F;
  const TypeOctets LV3 = EcrireTrameCanal(3, 4, 1, 0, {});
  const struct {
    const char* Nom;
    TypeOctets Octets;
    int32_t Version;
  } LCas[] = {
      {"vide", {}, 14},
      {"trois octets", {14, 0, 0}, 14},
      {"en-tête incomplet", TypeOctets(L14.begin(), L14.begin() + 15), 14},
      {"longueur négative", LNegatif, 14},
      {"longueur trop grande d'un", LTropCourt, 14},
      {"longueur trop petite d'un", LTropLong, 14},
      {"longueur proche de 2^31", LEnorme, 14},
      {"version 3 sur un canal 14", EcrireTrameCanal(3, 4, 1, 0, {}), 14},
      {"version 14 sur un canal 3", L14, 3},
      {"version 3 sans son en-tête", TypeOctets(LV3.begin(), LV3.begin() + 30), 3},
  };
  for (const auto& C : LCas) EXPECT_EQ(MessageDe([&] { LireTrameCanal(C.Octets, C.Version); }), KMessageDonneesRecuesIncorrectes) << C.Nom;
}

TEST(TrameCanal, LeCorpsDeVersion14PorteLeMessagePuisLesDeuxGuids) {
  const TGUID LSource = TGUID::De("{11111111-2222-3333-4455-66778899AABB}");
  const TGUID LCible = TGUID::De("{CCCCCCCC-DDDD-EEEE-FF00-112233445566}");
  TypeOctets L = CorpsCanal({1, 2, 3}, LSource, LCible);
  ASSERT_EQ(L.size(), 35u);
  EXPECT_EQ(TypeOctets(L.begin() + 3, L.begin() + 7), (TypeOctets{0x11, 0x11, 0x11, 0x11}));
  TGUID S, C;
  LireCorpsCanal(L, S, C);
  EXPECT_EQ(L, (TypeOctets{1, 2, 3}));
  EXPECT_EQ(S, LSource);
  EXPECT_EQ(C, LCible);
  // Exactly 32 bytes carry an empty message; fewer are refused.
  TypeOctets LVide = CorpsCanal({}, LSource, LCible);
  LireCorpsCanal(LVide, S, C);
  EXPECT_TRUE(LVide.empty());
  TypeOctets LCourt(31);
  EXPECT_EQ(MessageDe([&] { LireCorpsCanal(LCourt, S, C); }), KMessageDonneesRecuesIncorrectes);
}

TEST(TrameCanal, UneReponseDeVersion3RevientDansLOrdreDeLInterlocuteur) {
  // Error byte, Int32 length, bytes.
  const TypeOctets LReponse{1, 3, 0, 0, 0, 'a', 'b', 'c'};
  const TypeOctets LCorps = CorpsReponseV3(LReponse);
  EXPECT_EQ(LCorps, (TypeOctets{3, 0, 0, 0, 1, 0, 0, 0, 'a', 'b', 'c'}));
  EXPECT_EQ(ReponseDeCorpsV3(LCorps), LReponse);
  // The padding is not significant.
  TypeOctets LAutreBourrage = LCorps;
  LAutreBourrage[5] = 0x55, LAutreBourrage[7] = 0xEE;
  EXPECT_EQ(ReponseDeCorpsV3(LAutreBourrage), LReponse);
  EXPECT_EQ(MessageDe([] { CorpsReponseV3({0, 0, 0, 0}); }), "Erreur interne");
  EXPECT_EQ(MessageDe([] { ReponseDeCorpsV3({0, 0, 0, 0}); }), KMessageDonneesRecuesIncorrectes);
  // A request carries the request GUID in front, and loses it on reading.
  const TypeOctets LRequete = CorpsRequeteV3({9, 8});
  EXPECT_EQ(TypeOctets(LRequete.begin(), LRequete.begin() + 4), (TypeOctets{0xEA, 0xCA, 0x76, 0x17}));
  EXPECT_EQ(RequeteDeCorpsV3(LRequete), (TypeOctets{9, 8}));
  EXPECT_EQ(MessageDe([] { RequeteDeCorpsV3(TypeOctets(15)); }), KMessageDonneesRecuesIncorrectes);
}

}  // namespace
}  // namespace qv
