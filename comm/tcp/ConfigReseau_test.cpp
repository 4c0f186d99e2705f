#include "comm/tcp/ConfigReseau.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "comm/transport/AdressesIp.h"
#include "core/base/FichiersEssai_test.h"

namespace qv {
namespace {

TEST(ConfigReseau, LesTaillesSontLuesEnKilooctets) {
  struct Cas {
    const char* Contenu;
    int32_t Reception, Emission;
  };
  const Cas LCas[] = {
      {"[sockets]\nrcvbuf=64\nsndbuf=8\n", 65'536, 8'192},
      {"; réglages\r\n[ Sockets ]\r\n  RcvBuf = 64 \r\n", 65'536, 0},
      {"[autre]\nrcvbuf=64\n[sockets]\nsndbuf=2\n", 0, 2'048},
      {"[sockets]\nrcvbuf=64\nrcvbuf=128\n", 65'536, 0},
      {"[sockets]\nrcvbuf=0\nsndbuf=-4\n", 0, 0},
      {"[sockets]\nrcvbuf=12ko\nsndbuf=99999999999\n", 0, 0},
      {"[sockets]\nrcvbuf=2097152\nsndbuf=2097151\n", 0, 2'097'151 * 1024},
      {"", 0, 0},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Contenu);
    test::TDossierTemporaireEssai LDossier;
    std::ofstream(LDossier / "ConfigReseau.ini") << C.Contenu;
    const TypeTaillesBuffersSocket L = LireTaillesBuffersConfig(LDossier.Chemin().string());
    EXPECT_EQ(L.Reception, C.Reception);
    EXPECT_EQ(L.Emission, C.Emission);
  }
}

// The kilobytes of the file become the socket's own buffer: Linux doubles what it is given.
TEST(ConfigReseau, LaTailleLueSAppliqueAuSocket) {
  test::TDossierTemporaireEssai LDossier;
  EXPECT_EQ(LireTaillesBuffersConfig(LDossier.Chemin().string()).Reception, 0);
  std::ofstream(LDossier / "ConfigReseau.ini") << "[sockets]\nrcvbuf=64\n";
  const TypeTaillesBuffersSocket L = LireTaillesBuffersConfig(LDossier.Chemin().string() + "/");
  int LPaire[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, LPaire), 0);
  int32_t LAvantReception = 0, LAvantEmission = 0, LReception = 0, LEmission = 0;
  LireTaillesTamponsSocket(LPaire[0], LAvantReception, LAvantEmission);
  EcrireTaillesTamponsSocket(LPaire[0], L.Reception, L.Emission);
  LireTaillesTamponsSocket(LPaire[0], LReception, LEmission);
  EXPECT_EQ(LReception, 131'072);
  EXPECT_EQ(LEmission, LAvantEmission);
  ::close(LPaire[0]);
  ::close(LPaire[1]);
}

}  // namespace
}  // namespace qv
