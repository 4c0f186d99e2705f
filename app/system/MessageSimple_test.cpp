#include "app/system/MessageSimple.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {
namespace {

// A handler that notes what it was asked and answers AReponse.
TRef<IGestionMessageSimple> Gestionnaire(std::string& AJournal, int32_t AReponse) {
  return InterfaceDe<IGestionMessageSimple>(Creer<TGestionMessageSimpleCallback>(
      [&AJournal, AReponse](int32_t AModalite, const std::string& AMessage, const std::string& ATitre, uint8_t AGenre,
                            uint16_t ABoutons, void* AAide, bool AO1, bool AO2, bool AO3, uint8_t AOption) {
        AJournal += std::to_string(AReponse) + ":" + std::to_string(AModalite) + "|" + ATitre + "|" + AMessage + "|" +
                    std::to_string(AGenre) + "|" + std::to_string(ABoutons) + "|" + (AAide ? "aide" : "-") + "|" +
                    std::to_string(AO1) + std::to_string(AO2) + std::to_string(AO3) + "|" + std::to_string(AOption) +
                    ";";
        return AReponse;
      },
      nullptr, 1));
}

class MessageSimple : public ::testing::Test {
protected:
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
};

TEST_F(MessageSimple, SansPileLaReponseEst6EtLeSommetRepond) {
  EXPECT_EQ(AfficherMessageErreur("m", "t"), 6);
  EXPECT_EQ(AfficherMessageCourt("m", "t", 1, 0, 8, false, false, 0), 6);

  std::string J;
  auto* LPile = Creer<TPileGestionMessageSimple>(Gestionnaire(J, 1));
  TSingletonDictionnaireExtensions::AjouterExtensions({IPileGestionMessageSimple::IID, IGestionMessageSimple::IID},
                                                      InterfaceDe<IInterface>(LPile));
  const struct {
    int32_t (*Appel)();
    const char* Vu;
  } LCas[] = {
      {[] { return AfficherMessageGenre1("Sauver ?", "Base", 2); }, "1:1|Base|Sauver ?|1|3|-|010|2;"},
      {[] { return AfficherMessageErreur("Échec", ""); }, "1:1||Échec|0|8|-|010|0;"},
      {[] { return AfficherMessageGenre3SansTitre("Info"); }, "1:1||Info|3|8|-|010|0;"},
      {[] { return AfficherMessageGenre3("Info", "T", 1); }, "1:1|T|Info|3|8|-|010|1;"},
  };
  for (const auto& C : LCas) {
    J.clear();
    EXPECT_EQ(C.Appel(), 1);
    EXPECT_EQ(J, C.Vu);
  }

  std::string J2;
  LPile->Empiler(Gestionnaire(J2, 7));
  J.clear();
  EXPECT_EQ(AfficherMessageErreur("x", ""), 7);
  EXPECT_TRUE(J.empty());
  LPile->Depiler();
  EXPECT_EQ(AfficherMessageErreur("x", ""), 1);  // the first handler answers again
  LPile->Depiler();
  EXPECT_EQ(AfficherMessageErreur("x", ""), 6);
  EXPECT_EQ(LPile->AfficherMessageCourt("x", "", 1, 0, 8, false, false, 0), 0);
}

TEST_F(MessageSimple, UnAutreThreadNAtteintAucunGestionnaire) {
  std::string J;
  TSingletonDictionnaireExtensions::AjouterExtensions(
      {IPileGestionMessageSimple::IID}, InterfaceDe<IInterface>(Creer<TPileGestionMessageSimple>(Gestionnaire(J, 1))));
  int32_t LReponse = 0;
  std::thread([&] { LReponse = AfficherMessageErreur("x", ""); }).join();
  EXPECT_EQ(LReponse, 6);
  EXPECT_TRUE(J.empty());
}

}  // namespace
}  // namespace qv
