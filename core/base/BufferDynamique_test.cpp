#include "core/base/BufferDynamique.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace qv {
namespace {

std::vector<uint8_t> Octets(size_t ATaille, uint8_t ADebut = 0) {
  std::vector<uint8_t> L(ATaille);
  std::iota(L.begin(), L.end(), ADebut);
  return L;
}

// A socket that records each send and accepts at most a given count once.
class TSocketEssai : public ISocketBufferDynamique {
public:
  int32_t ReceiveLength() override { return static_cast<int32_t>(AEnvoyer.size()); }
  int32_t ReceiveBuf(void* ABuf, int32_t ACount) override {
    if (EchecReception) return -1;
    const int32_t L = std::min<int32_t>(ACount, MaxRecu);
    std::copy_n(AEnvoyer.begin(), L, static_cast<uint8_t*>(ABuf));
    AEnvoyer.erase(AEnvoyer.begin(), AEnvoyer.begin() + L);
    return L;
  }
  int32_t SendBuf(const void* ABuf, int32_t ACount) override {
    Offerts.push_back(ACount);
    const int32_t L = std::min(ACount, Accepte);
    if (L > 0) Recu.insert(Recu.end(), static_cast<const uint8_t*>(ABuf), static_cast<const uint8_t*>(ABuf) + L);
    if (Accepte != INT32_MAX) Accepte = 0;
    return L;
  }
  std::vector<uint8_t> AEnvoyer;
  int32_t MaxRecu = INT32_MAX;
  bool EchecReception = false;
  int32_t Accepte = INT32_MAX;
  std::vector<int32_t> Offerts;
  std::vector<uint8_t> Recu;
};

TEST(BufferDynamique, LectureAcrossBlocksSavesAndRestores) {
  TBufferDynamique L;
  EXPECT_TRUE(L.Put("x", 0));
  EXPECT_TRUE(L.EstVide());
  EXPECT_EQ(L.GetSize(), 0);
  const auto LDonnees = Octets(8);
  L.Put(LDonnees.data(), 3);
  L.Put(LDonnees.data() + 3, 5);
  uint8_t LLu[8] = {};
  L.Sauver();
  ASSERT_TRUE(L.Get(LLu, 6));
  EXPECT_EQ(std::vector<uint8_t>(LLu, LLu + 6), Octets(6));
  EXPECT_EQ(L.GetSize(), 2);
  EXPECT_FALSE(L.Get(LLu, 3));
  EXPECT_EQ(L.GetSize(), 2);
  L.Restaurer();
  EXPECT_EQ(L.GetSize(), 8);
  L.Restaurer();
  EXPECT_EQ(L.GetSize(), 8);
  ASSERT_TRUE(L.Get(LLu, 8));
  EXPECT_EQ(std::vector<uint8_t>(LLu, LLu + 8), LDonnees);
  EXPECT_TRUE(L.EstVide());
  L.ReInitSauvegarde();
  EXPECT_EQ(L.GetSize(), 0);
}

// A frame reader that read everything, then gets more bytes before it releases the frame,
// must find them.
TEST(BufferDynamique, AppendAfterEverythingReadIsReadable) {
  TBufferDynamique L;
  L.Put("abc", 3);
  char LLu[4] = {};
  L.Sauver();
  ASSERT_TRUE(L.Get(LLu, 3));
  EXPECT_TRUE(L.EstVide());
  L.Put("de", 2);
  EXPECT_FALSE(L.EstVide());
  EXPECT_EQ(L.GetSize(), 2);
  L.ReInitSauvegarde();
  ASSERT_TRUE(L.Get(LLu, 2));
  EXPECT_EQ(std::string(LLu, 2), "de");
  // Restoring after such an append goes back to the whole saved content.
  L.Put("fgh", 3);
  L.Sauver();
  L.Get(LLu, 3);
  L.Put("i", 1);
  L.Restaurer();
  ASSERT_TRUE(L.Get(LLu, 4));
  EXPECT_EQ(std::string(LLu, 4), "fghi");
}

TEST(BufferDynamique, ReleaseRefDestroysAtZeroOnly) {
  auto* L = new TBufferDynamique(512);
  L->AddRef();
  EXPECT_FALSE(L->ReleaseRef());
  EXPECT_TRUE(L->ReleaseRef());
}

TEST(BufferDynamique, EcrireSocketSendsPiecesAndKeepsWhatWasRefused) {
  struct TypeCas {
    int32_t Accepte;
    std::vector<int32_t> Offerts;
    int32_t Reste;
  };
  const TypeCas LCas[] = {
      {INT32_MAX, {1024, 1024, 452}, 0},
      {100, {1024}, 2400},
      {0, {1024}, 2500},
  };
  const auto LDonnees = Octets(2500, 7);
  for (const auto& C : LCas) {
    TBufferDynamique L;
    L.Put(LDonnees.data(), 1000);
    L.Put(LDonnees.data() + 1000, 1500);
    TSocketEssai LSocket;
    LSocket.Accepte = C.Accepte;
    EXPECT_TRUE(L.EcrireSocket(LSocket));
    EXPECT_EQ(LSocket.Offerts, C.Offerts) << C.Accepte;
    EXPECT_EQ(L.GetSize(), C.Reste);
    // The next write event sends the rest, starting where the socket stopped.
    LSocket.Accepte = INT32_MAX;
    L.EcrireSocket(LSocket);
    EXPECT_EQ(LSocket.Recu, LDonnees);
    EXPECT_TRUE(L.EstVide());
  }
}

TEST(BufferDynamique, LireSocketAppendsOneBlockOfWhatCame) {
  TBufferDynamique L;
  TSocketEssai LSocket;
  EXPECT_FALSE(L.LireSocket(LSocket));
  LSocket.AEnvoyer = Octets(300);
  LSocket.MaxRecu = 120;
  EXPECT_TRUE(L.LireSocket(LSocket));
  EXPECT_EQ(L.GetSize(), 120);
  LSocket.EchecReception = true;
  EXPECT_TRUE(L.LireSocket(LSocket));
  EXPECT_EQ(L.GetSize(), 120);
  LSocket.EchecReception = false;
  LSocket.MaxRecu = INT32_MAX;
  L.LireSocket(LSocket);
  std::vector<uint8_t> LLu(300);
  ASSERT_TRUE(L.Get(LLu.data(), 300));
  EXPECT_EQ(LLu, Octets(300));
}

// Over a real socket pair whose peer can take only part of what is queued.
TEST(BufferDynamique, SocketDescripteurOverSocketPair) {
  int LPaire[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, LPaire), 0);
  int LTaille = 4096;
  ::setsockopt(LPaire[0], SOL_SOCKET, SO_SNDBUF, &LTaille, sizeof(LTaille));
  ::setsockopt(LPaire[1], SOL_SOCKET, SO_RCVBUF, &LTaille, sizeof(LTaille));
  TSocketDescripteur LEmetteur(LPaire[0]);
  TSocketDescripteur LRecepteur(LPaire[1]);
  const auto LDonnees = Octets(1 << 20, 3);
  TBufferDynamique LSortie;
  LSortie.Put(LDonnees.data(), static_cast<uint32_t>(LDonnees.size()));
  TBufferDynamique LEntree;
  for (int LTour = 0; LTour < 100000 && LEntree.GetSize() < static_cast<int32_t>(LDonnees.size()); ++LTour) {
    LSortie.EcrireSocket(LEmetteur);
    LEntree.LireSocket(LRecepteur);
  }
  std::vector<uint8_t> LLu(LDonnees.size());
  ASSERT_TRUE(LEntree.Get(LLu.data(), static_cast<uint32_t>(LLu.size())));
  EXPECT_EQ(LLu, LDonnees);
  // A closed peer makes sends fail without a signal; the bytes stay queued.
  ::close(LPaire[1]);
  LSortie.Put("z", 1);
  EXPECT_TRUE(LSortie.EcrireSocket(LEmetteur));
  EXPECT_EQ(LSortie.GetSize(), 1);
  ::close(LPaire[0]);
}

}  // namespace
}  // namespace qv
