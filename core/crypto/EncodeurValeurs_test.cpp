#include "core/crypto/EncodeurValeurs.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using TypeOctets = TEncodeurDecodeurSfv::TypeOctets;

TypeOctets EcrireTaille(int64_t ATaille) {
  TEncodeurDecodeurSfv E;
  TypeOctets LTampon(16);
  uint8_t* P = LTampon.data();
  int64_t LReste = 16;
  E.EcrireTaille(ATaille, P, LReste);
  LTampon.resize(static_cast<size_t>(16 - LReste));
  return LTampon;
}

TEST(EncodeurValeurs, TaillesEnGroupesDeSeptBits) {
  struct Cas { int64_t Taille; TypeOctets Octets; };
  const Cas LCas[] = {{0, {0x00}}, {127, {0x7F}}, {128, {0x81, 0x00}}, {300, {0x82, 0x2C}},
                      {16383, {0xFF, 0x7F}}, {16384, {0x81, 0x80, 0x00}},
                      {INT64_MAX, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}};
  TEncodeurDecodeurSfv E;
  for (const auto& C : LCas) {
    EXPECT_EQ(EcrireTaille(C.Taille), C.Octets) << C.Taille;
    EXPECT_EQ(E.GetTailleEncodageTaille(C.Taille), static_cast<int64_t>(C.Octets.size()));
    const uint8_t* P = C.Octets.data();
    int64_t LReste = static_cast<int64_t>(C.Octets.size());
    EXPECT_EQ(E.LireTaille(P, LReste), C.Taille);
    EXPECT_EQ(LReste, 0);
  }
}

TEST(EncodeurValeurs, TaillesRefusees) {
  TEncodeurDecodeurSfv E;
  EXPECT_THROW(E.GetTailleEncodageTaille(-1), EEncodingError);
  const TypeOctets LMalformees[] = {TypeOctets(10, 0x80), TypeOctets{0x81}, TypeOctets{},
                                    TypeOctets{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}};
  for (const auto& LOctets : LMalformees) {
    const uint8_t* P = LOctets.data();
    int64_t LReste = static_cast<int64_t>(LOctets.size());
    try {
      E.LireTaille(P, LReste);
      ADD_FAILURE() << "accepted " << LOctets.size() << " bytes";
    } catch (const EEncodingError& X) {
      EXPECT_STREQ(X.what(), "Erreur d'encodage.");
      EXPECT_EQ(P, LOctets.data());  // the cursor stays put
      EXPECT_EQ(LReste, static_cast<int64_t>(LOctets.size()));
    }
  }
}

TEST(EncodeurValeurs, TableauxEtChainesSelonLaPlace) {
  TEncodeurDecodeurSfv E;
  const TypeOctets LCinq{1, 2, 3, 4, 5};
  TypeOctets LTampon(6);
  uint8_t* P = LTampon.data();
  int64_t LReste = 5;
  EXPECT_THROW(E.EcrireBytes(LCinq, P, LReste), EEncodingError);
  P = LTampon.data();
  LReste = 6;
  E.EcrireBytes(LCinq, P, LReste);
  EXPECT_EQ(LReste, 0);
  EXPECT_EQ(LTampon, (TypeOctets{5, 1, 2, 3, 4, 5}));

  // A size announcing more than the buffer holds fails before any allocation.
  const TypeOctets LMenteur{0x8F, 0xFF, 0xFF, 0xFF, 0x7F, 1};
  const uint8_t* Q = LMenteur.data();
  int64_t LResteLu = static_cast<int64_t>(LMenteur.size());
  EXPECT_THROW(E.LireBytes(Q, LResteLu), EEncodingError);
  EXPECT_EQ(Q, LMenteur.data());

  TypeOctets LVide(1, 0xAA);
  P = LVide.data();
  LReste = 1;
  E.EcrireString("", P, LReste);
  EXPECT_EQ(LVide, TypeOctets{0});

  const std::string LTexte = "Élève été";
  TypeOctets LChaine(static_cast<size_t>(E.GetTailleEncodageString(LTexte)));
  P = LChaine.data();
  LReste = static_cast<int64_t>(LChaine.size());
  E.EcrireString(LTexte, P, LReste);
  const uint8_t* R = LChaine.data();
  int64_t LResteChaine = static_cast<int64_t>(LChaine.size());
  EXPECT_EQ(E.LireString(R, LResteChaine), LTexte);
}

TEST(EncodeurValeurs, ValeursFixes) {
  TEncodeurDecodeurSfv E;
  const TGUID LGuid = TGUID::De("{62DE2617-0926-484E-875E-E7891994A17D}");
  TypeOctets LTampon(21);
  uint8_t* P = LTampon.data();
  int64_t LReste = 21;
  E.EcrireInteger(-2, P, LReste);
  E.EcrireGuid(LGuid, P, LReste);
  E.EcrireByte(7, P, LReste);
  EXPECT_THROW(E.EcrireByte(8, P, LReste), EEncodingError);
  EXPECT_EQ((TypeOctets(LTampon.begin(), LTampon.begin() + 8)),
            (TypeOctets{0xFE, 0xFF, 0xFF, 0xFF, 0x17, 0x26, 0xDE, 0x62}));
  const uint8_t* Q = LTampon.data();
  LReste = 21;
  EXPECT_EQ(E.LireInteger(Q, LReste), -2);
  EXPECT_EQ(E.LireGuid(Q, LReste), LGuid);
  EXPECT_EQ(E.LireByte(Q, LReste), 7);
  EXPECT_THROW(E.LireInteger(Q, LReste), EEncodingError);
}

}  // namespace
}  // namespace qv
