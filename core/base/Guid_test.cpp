#include "core/base/Guid.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace qv {
namespace {

TEST(Guid, LaFormeRegistreFaitLAllerRetourEtGardeLaDispositionMemoire) {
  constexpr TGUID G = TGUID::De("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  EXPECT_EQ(G.EnChaine(), "{9F05F894-1D75-4419-9290-49726A62FAA8}");
  EXPECT_EQ(TGUID::Lire("{9f05f894-1d75-4419-9290-49726a62faa8}"), G);
  // Memory layout: the first three parts little-endian, the last eight bytes in order.
  const uint8_t LAttendu[16] = {0x94, 0xF8, 0x05, 0x9F, 0x75, 0x1D, 0x19, 0x44,
                                0x92, 0x90, 0x49, 0x72, 0x6A, 0x62, 0xFA, 0xA8};
  EXPECT_EQ(std::memcmp(&G, LAttendu, 16), 0);
}

TEST(Guid, UnTexteMalFormeNEstPasUnGuid) {
  for (const char* T : {"", "{9F05F894-1D75-4419-9290-49726A62FAA}", "9F05F894-1D75-4419-9290-49726A62FAA8",
                        "{9F05F894-1D75-4419-9290-49726A62FAAG}", "{9F05F894_1D75-4419-9290-49726A62FAA8}"})
    EXPECT_FALSE(TGUID::Lire(T)) << T;
}

TEST(Guid, UnNouveauGuidEstAleatoireDeVersionQuatre) {
  const TGUID A = TGUID::Nouveau();
  const TGUID B = TGUID::Nouveau();
  EXPECT_NE(A, B);
  for (const TGUID& G : {A, B}) {
    const std::string LTexte = G.EnChaine();
    // Python's uuid reads the text on its own and names the version and the variant.
    const std::string LCommande =
        "python3 -c \"import uuid,sys; u=uuid.UUID(sys.argv[1]); sys.exit(0 if u.version==4 and "
        "u.variant==uuid.RFC_4122 else 1)\" '" + LTexte + "'";
    EXPECT_EQ(std::system(LCommande.c_str()), 0) << LTexte;
  }
}

}  // namespace
}  // namespace qv
