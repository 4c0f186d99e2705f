#include "comm/invocation/GestionnaireInterlocuteurs.h"

#include <gtest/gtest.h>

#include "core/serialisation/DictionnaireExtensions.h"

namespace qv {
namespace {

std::string Message(const std::function<void()>& F) {
  try {
    F();
  } catch (const Exception& E) {
    return E.Message();
  }
  return {};
}

TRef<IInterlocuteur> Nouveau(int32_t AFonctions) {
  return TRef<IInterlocuteur>(Creer<TInterlocuteur>(AFonctions, nullptr, nullptr, false));
}

// The manager registered as the application does it, taken away at the end of each test.
class GestionnaireInterlocuteurs : public ::testing::Test {
protected:
  void SetUp() override {
    TSingletonDictionnaireExtensions::AjouterExtensions({IGestionnaireInterlocuteurs::IID},
                                                       InterfaceDe<IInterface>(Creer<TGestionnaireInterlocuteurs>()));
    G = TSingletonDictionnaireExtensions::Get<IGestionnaireInterlocuteurs>();
  }
  void TearDown() override {
    G = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }
  TRef<IGestionnaireInterlocuteurs> G;
};

TEST_F(GestionnaireInterlocuteurs, PublishedByTheirBitsWhichNoTwoShare) {
  const TRef<IInterlocuteur> LReseau = Nouveau(KFonctionsInterlocuteurReseau);
  G->Publier(LReseau);
  struct Cas {
    int32_t Fonctions;
    bool Trouve;
  };
  for (const Cas& C : {Cas{2, true}, Cas{0x800000, true}, Cas{0x800002, true}, Cas{0, false}, Cas{0x1000, false}}) {
    SCOPED_TRACE(C.Fonctions);
    EXPECT_EQ(G->InterlocuteurPublie(C.Fonctions).Get(), C.Trouve ? LReseau.Get() : nullptr);
  }
  EXPECT_EQ(Message([&] { G->Publier(Nouveau(2)); }), "Deux interlocuteurs ne peuvent pas être publiés pour les mêmes fonctions.");
  EXPECT_EQ(G->InterlocuteurPublie(2).Get(), LReseau.Get());
  const TRef<IInterlocuteur> LBase = Nouveau(KFonctionsInterlocuteurBase);
  G->Publier(LBase);
  EXPECT_EQ(InterlocuteurPublicObligatoire(0x1000).Get(), LBase.Get());
  // Emptied: every one disconnected and no longer found.
  G->Vider();
  EXPECT_FALSE(LReseau->EstConnecte());
  EXPECT_FALSE(LBase->EstConnecte());
  EXPECT_EQ(InterlocuteurPublic(2).Get(), nullptr);
}

TEST_F(GestionnaireInterlocuteurs, ProvidersLookThroughThePublishedOneFirst) {
  const TRef<IInterlocuteur> LVia = Nouveau(4);
  const TRef<IInterlocuteur> LAccessible = Nouveau(0x1000);
  const TRef<IInterlocuteur> LAutreAccessible = Nouveau(0x2000);
  ConnecterInterlocuteurs(LVia.Get(), LAccessible.Get());
  ConnecterInterlocuteurs(LVia.Get(), LAutreAccessible.Get());
  G->Publier(LVia);
  const TRef<IFournisseurInterlocuteur> F(Creer<TFournisseurInterlocuteurPublic>(KFonctionsViaFournisseur));
  EXPECT_EQ(F->GetInterlocuteur(0x2000).Get(), LAutreAccessible.Get());
  EXPECT_EQ(F->GetInterlocuteurObligatoire(0x1000).Get(), LAccessible.Get());
  EXPECT_EQ(F->GetInterlocuteur(0x4000).Get(), nullptr);
  EXPECT_EQ(Message([&] { F->GetInterlocuteurObligatoire(0x4000); }), "Interlocuteur non trouvé.");
  // A published one wins over one reachable with the same bits.
  const TRef<IInterlocuteur> LPublie = Nouveau(0x1000);
  G->Publier(LPublie);
  EXPECT_EQ(F->GetInterlocuteur(0x1000).Get(), LPublie.Get());
  DeconnecterInterlocuteurs(LVia.Get(), LAccessible.Get());
  DeconnecterInterlocuteurs(LVia.Get(), LAutreAccessible.Get());
  EXPECT_TRUE(LVia->GetInterlocuteursAccessibles().empty());
  G->Vider();
}

TEST(GestionnaireInterlocuteursAbsent, LookUpsFindNothingWithoutAManager) {
  EXPECT_EQ(InterlocuteurPublic(2).Get(), nullptr);
  EXPECT_EQ(InterlocuteurPublicOuAccessible(2, 4).Get(), nullptr);
  EXPECT_EQ(Message([] { InterlocuteurPublicObligatoire(2); }), "Interlocuteur non trouvé.");
  EXPECT_EQ(Message([] { InterlocuteurPublicOuAccessibleObligatoire(2, 4); }), "Interlocuteur non trouvé.");
}

}  // namespace
}  // namespace qv
