#include "comm/invocation/GestionnaireInvocateursMultiples.h"

#include <gtest/gtest.h>

#include <string>

#include "comm/invocation/ListeProxiesServicesInvocables.h"

namespace qv {
namespace {

using TEvenementEssai = TypeMethode<void(int32_t)>;

struct TAbonneEssai {
  TAbonneEssai(std::string* AJournal, char ANom, bool AEchouer = false) : FJournal(AJournal), FNom(ANom), FEchouer(AEchouer) {}
  std::string* FJournal;
  char FNom;
  bool FEchouer = false;
  TInvocateurMultiple<TEvenementEssai>* FADesabonner = nullptr;
  TEvenementEssai FCible;
  void Surveiller(int32_t AValeur) {
    *FJournal += FNom + std::to_string(AValeur);
    if (FADesabonner) FADesabonner->Desabonner(FCible);
    if (FEchouer) throw Exception("refus");
  }
  TEvenementEssai Methode() { return TEvenementEssai::De<&TAbonneEssai::Surveiller>(this); }
};

TEST(GestionnaireInvocateursMultiples, LeModeDitSiUnEchecArreteLaDiffusion) {
  struct Cas {
    TypeModeGestionnaireInvocateurs Mode;
    std::string Attendu;
    bool Leve;
  };
  for (const Cas& C : {Cas{geiAbandonner, "a1b1", true}, Cas{geiIgnorer, "a1b1c1", false}}) {
    std::string LJournal;
    TAbonneEssai A{&LJournal, 'a'}, B{&LJournal, 'b', true}, LC{&LJournal, 'c'};
    TGestionnaireInvocateursMultiples LGest(C.Mode);
    auto& LInv = LGest.GetInvocateur<TEvenementEssai>();
    for (TAbonneEssai* L : {&A, &B, &LC}) EXPECT_TRUE(LInv.Abonner(L->Methode()));
    if (C.Leve)
      EXPECT_THROW(LInv.Invoquer(1), Exception);
    else
      EXPECT_NO_THROW(LInv.Invoquer(1));
    EXPECT_EQ(LJournal, C.Attendu);
  }
}

TEST(GestionnaireInvocateursMultiples, AbonnementsUniquesEtRetraitPendantLAppel) {
  std::string LJournal;
  TAbonneEssai A{&LJournal, 'a'}, B{&LJournal, 'b'};
  TGestionnaireInvocateursMultiples LGest(geiAbandonner);
  auto& LInv = LGest.GetInvocateur<TEvenementEssai>();
  EXPECT_EQ(&LInv, &LGest.GetInvocateur<TEvenementEssai>());
  EXPECT_TRUE(LInv.Abonner(A.Methode()));
  EXPECT_FALSE(LInv.Abonner(A.Methode()));
  EXPECT_TRUE(LInv.Abonner(B.Methode()));
  // a takes b out while the call runs: b is not called.
  A.FADesabonner = &LInv;
  A.FCible = B.Methode();
  LInv.Invoquer(7);
  EXPECT_EQ(LJournal, "a7");
  EXPECT_FALSE(LInv.Desabonner(B.Methode()));
  EXPECT_EQ(LInv.NombreAbonnes(), 1u);
}

TEST(ListeProxiesServicesInvocables, ServiceAbsentEtMessage) {
  TListeProxiesServicesInvocables LListe;
  const TGUID LGuid = TGUID::De("{11111111-2222-3333-4444-555555555555}");
  TRef<IInterface> LService;
  EXPECT_FALSE(LListe.TryGetServiceDeGuid(LGuid, LService));
  EXPECT_EQ(LService, nullptr);
  try {
    LeverProxyNonRecense(LGuid);
    FAIL();
  } catch (const EProxyNonRecense_GraveNePasIgnorer& E) {
    EXPECT_EQ(E.Message(), "Service non recensé {11111111-2222-3333-4444-555555555555}");
  }
}

}  // namespace
}  // namespace qv
