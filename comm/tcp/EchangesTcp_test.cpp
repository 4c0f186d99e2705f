#include "comm/tcp/EchangesTcp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/base/BufferDynamique.h"

namespace qv {
namespace {

// A peer that takes at most FBudget bytes in all, and records each send and what arrived.
struct TSocketEssai : ISocketBufferDynamique {
  int32_t ReceiveLength() override { return 0; }
  int32_t ReceiveBuf(void*, int32_t) override { return 0; }
  int32_t SendBuf(const void* ABuf, int32_t ACount) override {
    if (FLever) throw std::runtime_error("envoi");
    FPieces.push_back(ACount);
    const int32_t LPris = static_cast<int32_t>(std::min<size_t>(static_cast<size_t>(ACount), FBudget));
    FBudget -= static_cast<size_t>(LPris);
    FRecu.insert(FRecu.end(), static_cast<const uint8_t*>(ABuf), static_cast<const uint8_t*>(ABuf) + LPris);
    return LPris;
  }
  size_t FBudget = SIZE_MAX;
  bool FLever = false;
  std::vector<int32_t> FPieces;
  std::vector<uint8_t> FRecu;
};

std::vector<uint8_t> Suite(size_t ATaille, uint8_t ADebut) {
  std::vector<uint8_t> L(ATaille);
  for (size_t I = 0; I < ATaille; ++I) L[I] = static_cast<uint8_t>(ADebut + I * 7);
  return L;
}

class EmissionTcp : public ::testing::Test {
protected:
  bool Ecrire(const std::vector<uint8_t>& A, uint64_t ATailleMax = KTailleMaxFileEmission, bool AConnecte = true) {
    FEnvoye.insert(FEnvoye.end(), A.begin(), A.end());
    return EcrireDonnees(FSocket, AConnecte, FFile, A.data(), A.size(), ATailleMax);
  }
  TSocketEssai FSocket;
  TBufferDynamique FFile;
  std::vector<uint8_t> FEnvoye;
};

TEST_F(EmissionTcp, LesPiecesFontAuPlus1024Octets) {
  EXPECT_FALSE(Ecrire(Suite(3000, 1)));
  EXPECT_EQ(FSocket.FPieces, (std::vector<int32_t>{1024, 1024, 952}));
  EXPECT_EQ(FSocket.FRecu, FEnvoye);
  EXPECT_TRUE(FFile.EstVide());
}

// A slow peer: what it does not take waits, and later sends never overtake it.
TEST_F(EmissionTcp, CeQuiResteAttendEtPartDansLOrdre) {
  FSocket.FBudget = 1500;
  EXPECT_FALSE(Ecrire(Suite(3000, 1)));
  EXPECT_EQ(FSocket.FPieces, (std::vector<int32_t>{1024, 1024}));
  EXPECT_EQ(FFile.GetSize(), 1500);
  FSocket.FBudget = 100;
  EXPECT_FALSE(Ecrire(Suite(10, 50)));
  EXPECT_EQ(FFile.GetSize(), 1410);
  FSocket.FBudget = SIZE_MAX;
  FFile.EcrireSocket(FSocket);  // the next write event
  EXPECT_EQ(FSocket.FRecu, FEnvoye);
  EXPECT_TRUE(FFile.EstVide());
}

TEST_F(EmissionTcp, UneFileTropLongueOuUnEnvoiEnEchecFermentLaConnexion) {
  FSocket.FBudget = 0;
  EXPECT_FALSE(Ecrire(Suite(2000, 1), 3000));
  EXPECT_TRUE(Ecrire(Suite(1001, 1), 3000));
  EXPECT_EQ(FFile.GetSize(), 2000);
  EXPECT_FALSE(Ecrire(Suite(1000, 1), 3000));

  TSocketEssai LSocket;
  LSocket.FLever = true;
  TBufferDynamique LFile;
  const auto L = Suite(10, 0);
  EXPECT_TRUE(EcrireDonnees(LSocket, true, LFile, L.data(), L.size()));
  // A socket that is no longer connected drops the bytes without queueing them.
  EXPECT_FALSE(EcrireDonnees(LSocket, false, LFile, L.data(), L.size()));
  EXPECT_TRUE(LFile.EstVide());
}

// Frames received together are all dispatched in that read, unless a handler says stop.
TEST(ReceptionTcp, LesTramesRecuesEnsembleSontToutesTraitees) {
  TBufferDynamique LBuffer;
  for (int32_t I = 1; I <= 3; ++I) {
    TypePiecesOrdre LPieces;
    const auto L = ConstruireTrameOrdre(I, CM_HEARTBIT, LPieces);
    LBuffer.Put(L.data(), static_cast<uint32_t>(L.size()));
  }
  std::vector<int32_t> LTraites;
  const auto LActif = [] { return true; };
  DecoderTrames(LBuffer, "canal", KTailleMaxTrame, LActif, [&](TypeOrdreTcp& O) {
    LTraites.push_back(O.IdentConnexion);
    return O.IdentConnexion != 1;
  });
  EXPECT_EQ(LTraites, (std::vector<int32_t>{1}));
  DecoderTrames(LBuffer, "canal", KTailleMaxTrame, LActif, [&](TypeOrdreTcp& O) {
    LTraites.push_back(O.IdentConnexion);
    return true;
  });
  EXPECT_EQ(LTraites, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(LBuffer.GetSize(), 0);
  // An inactive communication decodes nothing.
  TypePiecesOrdre LPieces;
  const auto L = ConstruireTrameOrdre(4, CM_HEARTBIT, LPieces);
  LBuffer.Put(L.data(), static_cast<uint32_t>(L.size()));
  DecoderTrames(LBuffer, "canal", KTailleMaxTrame, [] { return false; }, [&](TypeOrdreTcp&) { return true; });
  EXPECT_EQ(LBuffer.GetSize(), static_cast<int32_t>(L.size()));
}

}  // namespace
}  // namespace qv
