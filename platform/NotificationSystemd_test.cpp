#include "platform/NotificationSystemd.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace qv::platform {
namespace {

class NotificationSystemd : public ::testing::Test {
protected:
  void TearDown() override {
    ::unsetenv("NOTIFY_SOCKET");
    if (FSocket >= 0) ::close(FSocket);
  }
  // Binds a datagram socket at ANom ('@' for an abstract name) and points the variable at it.
  void Ecouter(const std::string& ANom) {
    FSocket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_un A{};
    A.sun_family = AF_UNIX;
    std::memcpy(A.sun_path, ANom.data(), ANom.size());
    if (ANom[0] == '@') A.sun_path[0] = '\0';
    ASSERT_EQ(::bind(FSocket, reinterpret_cast<sockaddr*>(&A), static_cast<socklen_t>(sizeof(sa_family_t) + ANom.size())), 0);
    ::setenv("NOTIFY_SOCKET", ANom.c_str(), 1);
  }
  std::string Recevoir() {
    char L[256];
    const ssize_t N = ::recv(FSocket, L, sizeof(L), 0);
    return N > 0 ? std::string(L, static_cast<size_t>(N)) : std::string();
  }
  int FSocket = -1;
};

TEST_F(NotificationSystemd, SendsToPathAndAbstractSockets) {
  const std::string LNoms[] = {
      (std::filesystem::path(::testing::TempDir()) / ("notify-" + std::to_string(::getpid()))).string(),
      "@qv-notify-" + std::to_string(::getpid())};
  for (const auto& LNom : LNoms) {
    SCOPED_TRACE(LNom);
    Ecouter(LNom);
    EXPECT_TRUE(GestionnaireServicesEcoute());
    EXPECT_TRUE(NotifierGestionnaireServices("READY=1"));
    EXPECT_EQ(Recevoir(), "READY=1");
    ::close(FSocket);
    FSocket = -1;
    if (LNom[0] == '/') std::filesystem::remove(LNom);
  }
}

TEST_F(NotificationSystemd, NothingWithoutAValidVariable) {
  for (const char* LValeur : {static_cast<const char*>(nullptr), "", "relatif", "@"}) {
    if (LValeur) ::setenv("NOTIFY_SOCKET", LValeur, 1); else ::unsetenv("NOTIFY_SOCKET");
    EXPECT_FALSE(GestionnaireServicesEcoute());
    EXPECT_FALSE(NotifierGestionnaireServices("READY=1"));
  }
}

}  // namespace
}  // namespace qv::platform
