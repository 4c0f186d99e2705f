#include "core/base/Guid.h"

#include <gtest/gtest.h>

#include <cstring>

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

}  // namespace
}  // namespace qv
