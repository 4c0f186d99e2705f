#include "comm/tcp/TableClientConnecte.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <memory>

#include "comm/tcp/SocketTcp.h"

namespace qv {
namespace {

TypeClientIP Client(int32_t AIdent, int32_t AParent, int32_t AIdentServeur = 0, const char* AAdresse = "10.0.0.1") {
  TypeClientIP L;
  L.IdentConnexion = AIdent;
  L.IdentConnexionParent = AParent;
  L.ConnexionDirecte = AIdent == AParent;
  L.IdentConnexionServeur = AIdentServeur;
  L.Adresse.sin_family = AF_INET;
  ::inet_pton(AF_INET, AAdresse, &L.Adresse.sin_addr);
  return L;
}

class TableClientConnecte : public ::testing::Test {
protected:
  std::vector<int32_t> Idents(const std::vector<uint32_t>& ANumeros) const {
    std::vector<int32_t> L;
    for (uint32_t N : ANumeros) L.push_back(FXi->Contenu(N).IdentConnexion);
    return L;
  }
  std::vector<int32_t> Idents(TIndexComparaison<TypeClientIP>* AIndex) const { return Idents(AIndex->Numeros()); }

  std::unique_ptr<TXiClientConnecte, TLibererObjet> FXi{Creer<TXiClientConnecte>()};
};

// A relay (5) with two relayed clients, another direct connection (2) and one relayed by it.
TEST_F(TableClientConnecte, LesEnfantsSontLesRelayesSansLeParent) {
  for (const auto& C : {Client(5, 5), Client(9, 5), Client(2, 2), Client(7, 5), Client(8, 2)}) ASSERT_NE(FXi->Ajouter(C), 0u);
  EXPECT_EQ(Idents(FXi->Enfants(5)), (std::vector<int32_t>{7, 9}));
  EXPECT_EQ(FXi->NombreEnfants(5), 2);
  EXPECT_EQ(Idents(FXi->Enfants(2)), std::vector<int32_t>{8});
  EXPECT_TRUE(FXi->Enfants(9).empty());
  EXPECT_EQ(FXi->NombreEnfants(9), 0);
  EXPECT_EQ(Idents(FXi->IndexParParent()), (std::vector<int32_t>{2, 8, 5, 7, 9}));
  EXPECT_EQ(Idents(FXi->IndexParIdent()), (std::vector<int32_t>{2, 5, 7, 8, 9}));
}

// Identifiers are unique; an unknown one gives number 0 and leaves the record alone.
TEST_F(TableClientConnecte, IdentifiantsUniquesEtInconnus) {
  ASSERT_NE(FXi->Ajouter(Client(3, 3)), 0u);
  EXPECT_EQ(FXi->Ajouter(Client(3, 3, 0, "10.0.0.9")), 0u);
  uint32_t LNumero = 99;
  TypeClientIP LClient = Client(42, 42);
  EXPECT_EQ(FXi->NumeroDIdent(4), 0u);
  EXPECT_FALSE(FXi->TrouverDIdent(4, LNumero, LClient));
  EXPECT_EQ(LNumero, 0u);
  EXPECT_EQ(LClient.IdentConnexion, 42);
  EXPECT_FALSE(FXi->TrouverDIdentServeur(77, LNumero, LClient));
  ASSERT_TRUE(FXi->TrouverDIdent(3, LNumero, LClient));
  EXPECT_EQ(LNumero, FXi->NumeroDIdent(3));
  EXPECT_EQ(LClient.IdentConnexion, 3);
}

// Entries without socket sort by identifier within the socket lookup; a socket finds its
// own entry whatever its identifier; the upstream identifier finds the first entry with it.
TEST_F(TableClientConnecte, RecherchesParSocketEtParIdentifiantAmont) {
  const auto [LA, LB] = std::make_pair(std::make_shared<int>(0), std::make_shared<int>(0));
  TypeClientIP LAvecSocket = Client(4, 4, 31);
  // Any object does for the lookup: only the pointer value counts.
  LAvecSocket.SocketClient = std::shared_ptr<TSocketTcp>(LA, reinterpret_cast<TSocketTcp*>(LA.get()));
  for (const auto& C : {Client(6, 1), LAvecSocket, Client(2, 1, 31), Client(1, 1)}) ASSERT_NE(FXi->Ajouter(C), 0u);
  std::vector<int32_t> LSansSocket;
  for (int32_t I : Idents(FXi->IndexParSocket()))
    if (I != 4) LSansSocket.push_back(I);
  EXPECT_EQ(LSansSocket, (std::vector<int32_t>{1, 2, 6}));

  uint32_t LNumero;
  TypeClientIP LClient;
  ASSERT_TRUE(FXi->TrouverDeSocket(LAvecSocket.SocketClient.get(), LNumero, LClient));
  EXPECT_EQ(LClient.IdentConnexion, 4);
  EXPECT_FALSE(FXi->TrouverDeSocket(reinterpret_cast<TSocketTcp*>(LB.get()), LNumero, LClient));
  ASSERT_TRUE(FXi->TrouverDIdentServeur(31, LNumero, LClient));
  EXPECT_TRUE(LClient.IdentConnexion == 2 || LClient.IdentConnexion == 4);
}

// Callers work on copies: a change counts once written back, and the lookups follow it.
TEST_F(TableClientConnecte, UneCopieModifieeSEcritEnRetour) {
  ASSERT_NE(FXi->Ajouter(Client(1, 1, 0, "10.0.0.2")), 0u);
  ASSERT_NE(FXi->Ajouter(Client(2, 2, 0, "10.0.0.1")), 0u);
  EXPECT_EQ(Idents(FXi->IndexParAdresse()), (std::vector<int32_t>{2, 1}));
  uint32_t LNumero;
  TypeClientIP LClient;
  ASSERT_TRUE(FXi->TrouverDIdent(1, LNumero, LClient));
  LClient.IdentConnexionServeur = 12;
  ::inet_pton(AF_INET, "10.0.0.0", &LClient.Adresse.sin_addr);
  EXPECT_FALSE(FXi->TrouverDIdentServeur(12, LNumero, LClient));
  ASSERT_TRUE(FXi->TrouverDIdent(1, LNumero, LClient));
  LClient.IdentConnexionServeur = 12;
  ::inet_pton(AF_INET, "10.0.0.0", &LClient.Adresse.sin_addr);
  ASSERT_TRUE(FXi->Modifier(LNumero, LClient));
  EXPECT_TRUE(FXi->TrouverDIdentServeur(12, LNumero, LClient));
  EXPECT_EQ(Idents(FXi->IndexParAdresse()), (std::vector<int32_t>{1, 2}));
}

}  // namespace
}  // namespace qv
