#include "platform/JournalSysteme.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace qv::platform {
namespace {

int Ecouter(const std::string& AChemin) {
  ::unlink(AChemin.c_str());
  const int S = ::socket(AF_UNIX, SOCK_DGRAM, 0);
  sockaddr_un A{};
  A.sun_family = AF_UNIX;
  std::strcpy(A.sun_path, AChemin.c_str());
  EXPECT_EQ(::bind(S, reinterpret_cast<sockaddr*>(&A), sizeof(A)), 0);
  return S;
}

std::string Recevoir(int ASocket) {
  char T[1024];
  const ssize_t N = ::recv(ASocket, T, sizeof(T), MSG_DONTWAIT);
  return N < 0 ? "" : std::string(T, static_cast<size_t>(N));
}

// The journal daemon restarts: the next message after a failure reconnects.
TEST(JournalSysteme, SeReconnecteApresLaDisparitionDuJournal) {
  const std::string LChemin = (std::filesystem::temp_directory_path() / ("qv_syslog_" + std::to_string(::getpid()))).string();
  TJournalSysteme J("Source", LChemin);
  EXPECT_FALSE(J.Ecrire(TypeGraviteJournal::Information, "avant"));

  int S = Ecouter(LChemin);
  EXPECT_TRUE(J.Ecrire(TypeGraviteJournal::Information, "un"));
  EXPECT_NE(Recevoir(S).find("Source["), std::string::npos);

  ::close(S);
  ::unlink(LChemin.c_str());
  EXPECT_FALSE(J.Ecrire(TypeGraviteJournal::Information, "perdu"));
  S = Ecouter(LChemin);
  EXPECT_TRUE(J.Ecrire(TypeGraviteJournal::Erreur, "deux"));
  const std::string M = Recevoir(S);
  EXPECT_EQ(M.rfind("<27>", 0), 0u);
  EXPECT_EQ(M.substr(M.size() - 4), "deux");
  ::close(S);
  ::unlink(LChemin.c_str());
}

}  // namespace
}  // namespace qv::platform
