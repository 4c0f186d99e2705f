#include "core/crypto/ContexteSecuriteTLS.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <thread>

#include "core/crypto/OutilExterne_test.h"

extern char** environ;

namespace qv {
namespace {

using test::ExecuterOutil;
namespace fs = std::filesystem;

int PortLibre() {
  const int S = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in A{};
  A.sin_family = AF_INET;
  A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(S, reinterpret_cast<sockaddr*>(&A), sizeof(A));
  socklen_t L = sizeof(A);
  getsockname(S, reinterpret_cast<sockaddr*>(&A), &L);
  close(S);
  return ntohs(A.sin_port);
}

// A CA and a certificate for "localhost" made by the tool, served by `openssl s_server -www`
// on 127.0.0.1.
class ContexteTLS : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    FDossier = fs::temp_directory_path() / ("qv_tls_" + std::to_string(getpid()));
    fs::create_directories(FDossier);
    const std::string D = FDossier.string() + "/";
    std::ofstream(D + "ext.cnf") << "subjectAltName=DNS:localhost\n";
    std::ofstream(D + "client.cnf") << "extendedKeyUsage=clientAuth\n";
    ExecuterOutil("cd " + D + " && openssl req -x509 -newkey rsa:2048 -nodes -subj '/CN=Autorite essai' -days 2 "
                  "-keyout ca.key -out ca.crt -addext basicConstraints=critical,CA:TRUE "
                  "-addext keyUsage=critical,keyCertSign 2>/dev/null && "
                  "openssl req -new -newkey rsa:2048 -nodes -subj /CN=localhost -keyout srv.key -out srv.csr 2>/dev/null && "
                  "openssl x509 -req -in srv.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 2 -extfile ext.cnf "
                  "-out srv.crt 2>/dev/null && "
                  "openssl req -new -newkey rsa:2048 -nodes -subj /CN=client -keyout cli.key -out cli.csr 2>/dev/null && "
                  "openssl x509 -req -in cli.csr -CA ca.crt -CAkey ca.key -CAcreateserial -days 2 -extfile client.cnf "
                  "-out cli.crt 2>/dev/null && "
                  "openssl pkcs12 -export -inkey cli.key -in cli.crt -passout pass:p -out cli.pfx");
    FPort = PortLibre();
    FServeur = Lancer(FPort, {});
    FPortExigeant = PortLibre();
    // This one asks for a client certificate from the test's authority (without requiring it).
    FServeurExigeant = Lancer(FPortExigeant, {"-verify", "1", "-CAfile", D + "ca.crt"});
  }

  static pid_t Lancer(int APort, std::vector<std::string> AOptions) {
    const std::string D = FDossier.string() + "/";
    std::vector<std::string> LTextes = {"openssl", "s_server", "-accept", "127.0.0.1:" + std::to_string(APort),
                                        "-cert", D + "srv.crt", "-key", D + "srv.key", "-www", "-quiet"};
    LTextes.insert(LTextes.end(), AOptions.begin(), AOptions.end());
    std::vector<char*> LArguments;
    for (auto& T : LTextes) LArguments.push_back(T.data());
    LArguments.push_back(nullptr);
    posix_spawn_file_actions_t LActions;
    posix_spawn_file_actions_init(&LActions);
    posix_spawn_file_actions_addopen(&LActions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&LActions, 2, "/dev/null", O_WRONLY, 0);
    pid_t LPid = 0;
    posix_spawnp(&LPid, "openssl", &LActions, nullptr, LArguments.data(), environ);
    posix_spawn_file_actions_destroy(&LActions);
    return LPid;
  }
  static void TearDownTestSuite() {
    for (const pid_t LPid : {FServeur, FServeurExigeant}) {
      if (LPid <= 0) continue;
      kill(LPid, SIGTERM);
      waitpid(LPid, nullptr, 0);
    }
    fs::remove_all(FDossier);
  }
  void SetUp() override { DefinirParametresTLS({(FDossier / "ca.crt").string(), {}, false}); }
  void TearDown() override { DefinirParametresTLS({}); }

  static int Connecter(int APort = 0) {
    for (int LEssai = 0; LEssai < 100; ++LEssai) {
      const int S = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in A{};
      A.sin_family = AF_INET;
      A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      A.sin_port = htons(static_cast<uint16_t>(APort ? APort : FPort));
      if (connect(S, reinterpret_cast<sockaddr*>(&A), sizeof(A)) == 0) return S;
      close(S);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }

  // Moves bytes until AFin holds or the peer goes quiet; received bytes are fed APas at a
  // time. Counts the calls that reported an incomplete record.
public:
  static int Pomper(int ASocket, IContexteSecuriteTLS& AContexte, const std::function<bool()>& AFin, size_t APas = 65536) {
    int LIncomplets = 0;
    for (int LTour = 0; LTour < 200 && !AFin(); ++LTour) {
      const TypeOctets LEnvoi = AContexte.ExtraireDonneesAEmettre();
      if (!LEnvoi.empty()) send(ASocket, LEnvoi.data(), LEnvoi.size(), MSG_NOSIGNAL);
      pollfd P{ASocket, POLLIN, 0};
      if (poll(&P, 1, 2000) <= 0) break;
      uint8_t LTampon[65536];
      const ssize_t N = recv(ASocket, LTampon, sizeof(LTampon), 0);
      if (N <= 0) break;
      for (ssize_t I = 0; I < N; I += static_cast<ssize_t>(APas)) {
        const size_t LTaille = std::min(APas, static_cast<size_t>(N - I));
        if (!AContexte.TraiterDonneesRecues(TypeOctets(LTampon + I, LTampon + I + LTaille))) ++LIncomplets;
      }
    }
    const TypeOctets LEnvoi = AContexte.ExtraireDonneesAEmettre();
    if (!LEnvoi.empty()) send(ASocket, LEnvoi.data(), LEnvoi.size(), MSG_NOSIGNAL);
    return LIncomplets;
  }

  static inline fs::path FDossier;
  static inline int FPort = 0;
  static inline pid_t FServeur = 0;
  static inline int FPortExigeant = 0;
  static inline pid_t FServeurExigeant = 0;
};

TEST_F(ContexteTLS, HandshakeExchangeAndCloseWithOpensslServer) {
  const int S = Connecter();
  ASSERT_GE(S, 0);
  auto LContexte = CreerContexteSecuriteTLS(CreerIdentificationTLSClient("localhost", false, nullptr, KTlsFlagsClientSmtp));
  LContexte->Demarrer();
  EXPECT_EQ(LContexte->GetEtat(), ectNegociation);
  // Fed in pieces smaller than a record: incomplete records are kept for later.
  const int LIncomplets = Pomper(S, *LContexte, [&] { return LContexte->GetEtat() == ectEtabli; }, 100);
  ASSERT_EQ(LContexte->GetEtat(), ectEtabli);
  EXPECT_GT(LIncomplets, 0);
  bool LObsolete = true;
  const std::string LDescription = LContexte->GetDescriptionConnexion(LObsolete);
  EXPECT_TRUE(LDescription.starts_with("TLS 1.3, ") || LDescription.starts_with("TLS 1.2, ")) << LDescription;
  EXPECT_NE(LDescription.find(" (0x"), std::string::npos);
  EXPECT_FALSE(LObsolete);

  LContexte->Chiffrer({});
  EXPECT_TRUE(LContexte->ExtraireDonneesAEmettre().empty());
  const std::string LRequete = "GET / HTTP/1.0\r\n\r\n";
  LContexte->Chiffrer(TypeOctets(LRequete.begin(), LRequete.end()));
  std::string LRecu;
  Pomper(S, *LContexte, [&] {
    const TypeOctets L = LContexte->ExtraireDonneesRecues();
    LRecu.append(L.begin(), L.end());
    return LContexte->GetEtat() == ectFerme;
  });
  const TypeOctets LReste = LContexte->ExtraireDonneesRecues();
  LRecu.append(LReste.begin(), LReste.end());
  EXPECT_TRUE(LRecu.starts_with("HTTP/1.0 200 ok")) << LRecu.substr(0, 100);
  close(S);
}

// The page of the server: whether it saw a client certificate.
std::string PageServeur(int ASocket, IContexteSecuriteTLS& AContexte) {
  const std::string LRequete = "GET / HTTP/1.0\r\n\r\n";
  AContexte.Chiffrer(TypeOctets(LRequete.begin(), LRequete.end()));
  std::string LRecu;
  auto Recevoir = [&] {
    const TypeOctets L = AContexte.ExtraireDonneesRecues();
    LRecu.append(L.begin(), L.end());
  };
  ContexteTLS::Pomper(ASocket, AContexte, [&] {
    Recevoir();
    return AContexte.GetEtat() == ectFerme;
  });
  Recevoir();
  return LRecu;
}

TEST_F(ContexteTLS, ClientCertificateOnDemand) {
  const fs::path LMagasins = FDossier / "magasins";
  fs::create_directories(LMagasins / "utilisateur" / "MY");
  DefinirRacinesMagasins({(LMagasins / "machine").string(), (LMagasins / "utilisateur").string()});
  for (const bool LAvecCertificat : {false, true}) {
    if (LAvecCertificat) {
      const std::string LPfx = test::EnTexte(ExecuterOutil("cat " + (FDossier / "cli.pfx").string()));
      auto LImport = ImporterPfx(TypeOctets(LPfx.begin(), LPfx.end()), "p", false, false);
      OuvrirMagasinCertificats("MY", false)->Ajouter(LImport->Certificats().at(0), "");
    }
    const int S = Connecter(FPortExigeant);
    ASSERT_GE(S, 0);
    auto LContexte = CreerContexteSecuriteTLS(CreerIdentificationTLSClient("localhost", false, nullptr, KTlsFlagsClientSmtp));
    LContexte->Demarrer();
    Pomper(S, *LContexte, [&] { return LContexte->GetEtat() == ectEtabli; });
    ASSERT_EQ(LContexte->GetEtat(), ectEtabli) << LAvecCertificat;
    const std::string LPage = PageServeur(S, *LContexte);
    EXPECT_EQ(LPage.find("no client certificate available") == std::string::npos, LAvecCertificat) << LPage.substr(0, 2000);
    close(S);
  }
  DefinirRacinesMagasins({});
}

TEST_F(ContexteTLS, WrongHostNameFailsUnlessExempted) {
  for (const bool LExempte : {false, true}) {
    if (LExempte) DefinirParametresTLS({(FDossier / "ca.crt").string(), {"Autre.Exemple"}, false});
    const int S = Connecter();
    ASSERT_GE(S, 0);
    auto LContexte = CreerContexteSecuriteTLS(CreerIdentificationTLSClient("autre.exemple", false, nullptr, KTlsFlagsClientSmtp));
    LContexte->Demarrer();
    try {
      Pomper(S, *LContexte, [&] { return LContexte->GetEtat() == ectEtabli; });
      EXPECT_EQ(LContexte->GetEtat(), LExempte ? ectEtabli : ectAbandonne);
    } catch (const Exception& E) {
      EXPECT_FALSE(LExempte);
      EXPECT_TRUE(std::string(E.what()).starts_with("Impossible de sécuriser l'échange avec TLS (0x")) << E.what();
      EXPECT_EQ(LContexte->GetEtat(), ectAbandonne);
    }
    close(S);
  }
}

TEST_F(ContexteTLS, StateErrors) {
  auto LContexte = CreerContexteSecuriteTLS(CreerIdentificationTLSClient("localhost", false, nullptr, KTlsFlagsClientSmtp));
  EXPECT_THROW(LContexte->Chiffrer({1}), Exception);
  EXPECT_EQ(LContexte->GetEtat(), ectAbandonne);
  LContexte = CreerContexteSecuriteTLS(CreerIdentificationTLSClient("localhost", false, nullptr, KTlsFlagsClientSmtp));
  LContexte->Demarrer();
  EXPECT_FALSE(LContexte->ExtraireDonneesAEmettre().empty());  // the client hello
  const std::string LPrefixe =
      "L'échange ne peut pas être sécurisé avec TLS car le contexte de sécurité SChannel n'est pas dans l'état attendu ";
  try {
    LContexte->Terminer();
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.what(), LPrefixe + "(1).");
  }
  EXPECT_EQ(LContexte->GetEtat(), ectAbandonne);
  try {
    LContexte->Demarrer();
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.what(), LPrefixe + "(5).");
  }
  // Bytes that are no TLS at all.
  LContexte = CreerContexteSecuriteTLS(CreerIdentificationTLSClient("localhost", false, nullptr, KTlsFlagsClientSmtp));
  LContexte->Demarrer();
  const std::string LBruit = "220 smtp.exemple ESMTP pret\r\n";
  EXPECT_THROW(LContexte->TraiterDonneesRecues(TypeOctets(LBruit.begin(), LBruit.end())), Exception);
  EXPECT_EQ(LContexte->GetEtat(), ectAbandonne);
}

}  // namespace
}  // namespace qv
