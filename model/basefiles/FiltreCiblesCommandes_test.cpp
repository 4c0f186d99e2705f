#include "model/basefiles/FiltreCiblesCommandes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace qv {
namespace {

const TGUID KA = TGUID::De("{00000001-0000-0000-0000-000000000000}");
const TGUID KB = TGUID::De("{00000002-0000-0000-0000-000000000000}");
const TGUID KC = TGUID::De("{FFFFFFFF-0000-0000-0000-000000000001}");

TEST(CiblesCommandes, TrieesSansDoublonNiIdNul) {
  TypeCiblesCommandes L;
  for (const TGUID& G : {KC, KA, TGUID{}, KB, KA, KC}) L.Ajouter(G);
  ASSERT_EQ(L.Ids().size(), 3u);
  EXPECT_TRUE(std::is_sorted(L.Ids().begin(), L.Ids().end(), [](const TGUID& A, const TGUID& B) {
    return std::memcmp(&A, &B, sizeof(TGUID)) < 0;
  }));
  EXPECT_FALSE(L.Contient(TGUID{}));
  L.Retirer(KB);
  L.Retirer(KB);
  EXPECT_FALSE(L.Contient(KB));
  EXPECT_TRUE(L.Contient(KA));
  EXPECT_TRUE(L.Contient(KC));
}

// Only command messages bound for an interlocutor outside the targets are stopped.
TEST(CiblesCommandes, LeFiltreNeRetientQueLesCommandesHorsCibles) {
  TypeCiblesCommandes LCibles;
  LCibles.Ajouter(KA);
  TRef<IAbonneInterlocuteur> F =
      InterfaceDe<IAbonneInterlocuteur>(Creer<TFiltreCiblesCommandesModification>(LCibles));
  struct Cas {
    TGUID Id;
    uint32_t Drapeaux;
    bool Avant;
    bool Apres;
  };
  for (const Cas& C : {Cas{KB, 0x40000, true, false}, Cas{KB, 0x40001, true, false}, Cas{KA, 0x40000, true, true},
                       Cas{KB, 0x3FFFF, true, true}, Cas{KB, 0, true, true}, Cas{KB, 0x40000, false, false}}) {
    SCOPED_TRACE(testing::Message() << std::hex << C.Drapeaux << " " << C.Avant);
    bool LLivrer = C.Avant;
    F->SurEnvoiNotification(nullptr, C.Id, static_cast<int32_t>(C.Drapeaux), LLivrer);
    EXPECT_EQ(LLivrer, C.Apres);
  }
  // An interlocutor that is gone leaves the targets.
  F->SurSuppressionIdentifiantImage(KA);
  EXPECT_FALSE(LCibles.Contient(KA));
}

}  // namespace
}  // namespace qv
