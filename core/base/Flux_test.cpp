#include "core/base/Flux.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

// Memory streams: appending, overwriting within and across the end, writing past the end
// (the gap reads as zeros), all giving the same bytes whatever the capacity reserved.
TEST(FluxMemoire, LesEcrituresDonnentLesOctetsAttendus) {
  struct TCas {
    const char* Nom;
    std::string Initial;
    int64_t Position;
    std::string Ecrit;
    int64_t CapaciteReservee;
    std::string Attendu;
  };
  const TCas LCas[] = {
      {"ajout à la fin", "abc", 3, "de", 0, "abcde"},
      {"ajout dans la capacité réservée", "abc", 3, "de", 64, "abcde"},
      {"réécriture au milieu", "abcdef", 2, "XY", 0, "abXYef"},
      {"réécriture qui dépasse la fin", "abcd", 2, "XYZ", 0, "abXYZ"},
      {"écriture après la fin", "ab", 4, "Z", 0, std::string("ab\0\0Z", 5)},
      {"écriture après la fin, capacité réservée", "ab", 4, "Z", 64, std::string("ab\0\0Z", 5)},
      {"flux vide", "", 0, "xyz", 0, "xyz"},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TFluxMemoire F(C.Initial);
    F.AjusterCapacite(C.CapaciteReservee);
    F.SetPosition(C.Position);
    EXPECT_EQ(F.Ecrire(C.Ecrit.data(), static_cast<int64_t>(C.Ecrit.size())), static_cast<int64_t>(C.Ecrit.size()));
    EXPECT_EQ(F.EnChaine(), C.Attendu);
    EXPECT_EQ(F.Position(), C.Position + static_cast<int64_t>(C.Ecrit.size()));
  }
}

TEST(FluxMemoire, UneLongueSuiteDAjoutsGardeTousLesOctets) {
  TFluxMemoire F;
  std::string LAttendu;
  for (uint32_t I = 0; I < 100'000; ++I) {
    F.Ecrire(&I, sizeof(I));
    LAttendu.append(reinterpret_cast<const char*>(&I), sizeof(I));
  }
  EXPECT_EQ(F.EnChaine(), LAttendu);
}

TEST(FluxMemoire, LireNeDonneQueCeQuiReste) {
  TFluxMemoire F(std::string_view("abcdef"));
  char LTampon[8] = {};
  F.SetPosition(4);
  EXPECT_EQ(F.Lire(LTampon, 8), 2);
  EXPECT_EQ(std::string(LTampon, 2), "ef");
  EXPECT_EQ(F.Lire(LTampon, 8), 0);
  EXPECT_EQ(F.Ecrire(LTampon, 0), 0);
  EXPECT_EQ(F.Ecrire(LTampon, -1), 0);
  EXPECT_EQ(F.Taille(), 6);
}

}  // namespace
}  // namespace qv
