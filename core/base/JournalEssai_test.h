// A syslog socket of the test's own, standing where /dev/log stands, so that tests read
// back what the program sends to the system journal.
#pragma once

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace qv::test {

class TJournalDeTest {
public:
  TJournalDeTest() {
    Dossier = (std::filesystem::temp_directory_path() / "qv_journal_XXXXXX").string();
    EXPECT_NE(::mkdtemp(Dossier.data()), nullptr);
    Chemin = Dossier + "/log";
    Socket = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un A{};
    A.sun_family = AF_UNIX;
    std::strcpy(A.sun_path, Chemin.c_str());
    EXPECT_EQ(::bind(Socket, reinterpret_cast<sockaddr*>(&A), sizeof(A)), 0);
  }
  ~TJournalDeTest() {
    ::close(Socket);
    std::error_code E;
    std::filesystem::remove_all(Dossier, E);
  }
  std::string Lire() {
    char LTampon[2048];
    const ssize_t N = ::recv(Socket, LTampon, sizeof(LTampon), MSG_DONTWAIT);
    return N < 0 ? "" : std::string(LTampon, static_cast<size_t>(N));
  }
  std::string Dossier;
  std::string Chemin;
  int Socket;
};

}  // namespace qv::test
