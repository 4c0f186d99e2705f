#include "comm/invocation/GestionnaireInvocateursMultiples.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "comm/invocation/DeclProxyNotification.h"
#include "comm/invocation/GestionnaireInvocateursMultiplesCS.h"
#include "comm/invocation/ReferenceIndirecte.h"

namespace qv {

QV_INTERFACE_INVOCABLE(IEvenementEssai, "{4C9E2B17-6A3D-4F80-9B51-D7E0C3A8F246}", (void, Signaler, (int32_t, AValeur)),
                       (int32_t, Compter, (TSortie<int32_t>&, ATotal)));
// Two declarations of one interface (one GUID) and two interfaces without GUID.
QV_INTERFACE_INVOCABLE(IEvenementEssaiBis, "{4C9E2B17-6A3D-4F80-9B51-D7E0C3A8F246}", (void, Signaler, (int32_t, AValeur)),
                       (int32_t, Compter, (TSortie<int32_t>&, ATotal)));
QV_INTERFACE_INVOCABLE(ISansGuidA, "{00000000-0000-0000-0000-000000000000}", (void, Rien));
QV_INTERFACE_INVOCABLE(ISansGuidB, "{00000000-0000-0000-0000-000000000000}", (void, Rien));
QV_INTERFACE_INVOCABLE(INotificationEssaiCS, "{9A0B7E35-1C64-4D2F-8E93-B5F2A6C0D718}",
                       (void, SurNotification, (const std::string&, ATexte), (int32_t, ANombre)));

namespace {

using TEvenementEssai = TypeMethode<void(int32_t)>;

// A subscriber of both forms: writes its name and the value into the journal; may raise,
// or run an action (take another out, multicast again) while it is called.
class TAbonneEssai : public TAvecInterfaces<TObjetInterfacable, IEvenementEssai> {
public:
  TAbonneEssai(std::string* AJournal, char ANom) : TAvecInterfaces(false), FJournal(AJournal), FNom(ANom) {}
  void Signaler(int32_t AValeur) override {
    *FJournal += FNom + std::to_string(AValeur);
    if (Action) Action();
    if (Echouer) throw Exception(std::string("refus ") + FNom);
  }
  int32_t Compter(TSortie<int32_t>& ATotal) override {
    ++ATotal.Valeur;
    return 99;
  }
  TEvenementEssai Methode() { return TEvenementEssai::De<&TAbonneEssai::Signaler>(this); }
  TRef<IEvenementEssai> Interface() { return TRef<IEvenementEssai>(this); }
  bool Echouer = false;
  std::function<void()> Action;

private:
  std::string* FJournal;
  char FNom;
};

// The two kinds of invoker behind one set of operations, so that one table runs on both.
struct TFaceInvocateur {
  std::function<bool(TAbonneEssai&, bool)> Abonner;
  std::function<bool(TAbonneEssai&)> Desabonner;
  std::function<void(int32_t)> Appeler;
  std::function<void()> Suspendre, Reprendre;
};

TFaceInvocateur FaceMethode(TRef<IInvocateurMultiple<TEvenementEssai>> I) {
  return {[I](TAbonneEssai& A, bool T) { return I->Abonner(A.Methode(), T); }, [I](TAbonneEssai& A) { return I->Desabonner(A.Methode()); },
          [I](int32_t V) { I->Invocateur()(V); }, [I] { I->Suspendre(); }, [I] { I->Reprendre(); }};
}

TFaceInvocateur FaceInterface(TRef<IInvocateurMultiple<IEvenementEssai>> I) {
  return {[I](TAbonneEssai& A, bool T) { return I->Abonner(A.Interface(), T); },
          [I](TAbonneEssai& A) { return I->Desabonner(A.Interface()); }, [I](int32_t V) { I->Invocateur()->Signaler(V); },
          [I] { I->Suspendre(); }, [I] { I->Reprendre(); }};
}

struct CasDiffusion {
  const char* Nom;
  TypeGestionExceptionInvocationMultiple Gestion;
  std::function<void(TFaceInvocateur&, TAbonneEssai&, TAbonneEssai&, TAbonneEssai&)> Preparer;
  std::string Attendu;
  const char* Exception;  // nullptr: none reaches the caller
};

TEST(InvocateursMultiples, CasLimitesDesDeuxFormes) {
  const std::vector<CasDiffusion> LCas = {
      {"ordre", geiAbandonner, [](TFaceInvocateur&, TAbonneEssai&, TAbonneEssai&, TAbonneEssai&) {}, "a1b1c1", nullptr},
      {"deux fois", geiAbandonner,
       [](TFaceInvocateur& F, TAbonneEssai& A, TAbonneEssai&, TAbonneEssai&) { EXPECT_FALSE(F.Abonner(A, false)); }, "a1b1c1",
       nullptr},
      {"en tête", geiAbandonner,
       [](TFaceInvocateur& F, TAbonneEssai&, TAbonneEssai&, TAbonneEssai& C) {
         F.Desabonner(C);
         EXPECT_TRUE(F.Abonner(C, true));
       },
       "c1a1b1", nullptr},
      {"abandon", geiAbandonner, [](TFaceInvocateur&, TAbonneEssai&, TAbonneEssai& B, TAbonneEssai&) { B.Echouer = true; }, "a1b1",
       "refus b"},
      {"poursuite", geiPoursuivre, [](TFaceInvocateur&, TAbonneEssai&, TAbonneEssai& B, TAbonneEssai&) { B.Echouer = true; },
       "a1b1c1", nullptr},
      {"retrait pendant l'appel", geiAbandonner,
       [](TFaceInvocateur& F, TAbonneEssai& A, TAbonneEssai&, TAbonneEssai& C) { A.Action = [&F, &C] { F.Desabonner(C); }; }, "a1b1c1",
       nullptr},
      {"suspendu", geiAbandonner,
       [](TFaceInvocateur& F, TAbonneEssai&, TAbonneEssai&, TAbonneEssai&) {
         F.Suspendre();
         F.Suspendre();
         F.Appeler(7);
         F.Reprendre();
         F.Appeler(8);
         F.Reprendre();
       },
       "a1b1c1", nullptr},
  };
  for (bool LInterface : {false, true}) {
    for (const CasDiffusion& C : LCas) {
      SCOPED_TRACE(std::string(C.Nom) + (LInterface ? " (interface)" : " (méthode)"));
      std::string LJournal;
      TAbonneEssai A(&LJournal, 'a'), B(&LJournal, 'b'), LC(&LJournal, 'c');
      TFaceInvocateur F = LInterface ? FaceInterface(TInvocateurMultiple::Creer<IEvenementEssai>(C.Gestion))
                                     : FaceMethode(TInvocateurMultiple::Creer<TEvenementEssai>(C.Gestion));
      for (TAbonneEssai* L : {&A, &B, &LC}) EXPECT_TRUE(F.Abonner(*L, false));
      C.Preparer(F, A, B, LC);
      try {
        F.Appeler(1);
        EXPECT_EQ(C.Exception, nullptr);
      } catch (const Exception& E) {
        EXPECT_STREQ(E.what(), C.Exception ? C.Exception : "aucune");
      }
      EXPECT_EQ(LJournal, C.Attendu);
      // A subscriber taken out during a call misses the next one only.
      if (std::string(C.Nom) == "retrait pendant l'appel") {
        A.Action = nullptr;
        F.Appeler(2);
        EXPECT_EQ(LJournal, "a1b1c1a2b2");
      }
    }
  }
}

TEST(InvocateursMultiples, LeResultatEstVideEtLesSortiesVontAuxAbonnes) {
  std::string LJournal;
  TAbonneEssai A(&LJournal, 'a'), B(&LJournal, 'b');
  TRef<IInvocateurMultiple<IEvenementEssai>> I = TInvocateurMultiple::Creer<IEvenementEssai>(geiAbandonner);
  I->Abonner(A.Interface());
  I->Abonner(B.Interface());
  EXPECT_FALSE(I->Abonner(nullptr));
  TSortie<int32_t> LTotal;
  EXPECT_EQ(I->Invocateur()->Compter(LTotal), 0);
  EXPECT_EQ(LTotal.Valeur, 2);
  // The value to call holds the invoker.
  TRef<IEvenementEssai> LValeur = I->Invocateur();
  I = nullptr;
  LValeur->Signaler(3);
  EXPECT_EQ(LJournal, "a3b3");
  LValeur = nullptr;
  EXPECT_EQ(A.NbReferences(), 0);
}

TEST(InvocateursMultiples, UnePilePartageeExecuteLesLivraisonsDansLOrdreDeLaFile) {
  std::string LJournal;
  TPileInvocationsMultiples LPile;
  TRef<IInvocateurMultiple<TEvenementEssai>> I1 = TInvocateurMultiple::Creer<TEvenementEssai>(geiAbandonner, &LPile, false);
  TRef<IInvocateurMultiple<TEvenementEssai>> I2 = TInvocateurMultiple::Creer<TEvenementEssai>(geiAbandonner, &LPile, false);
  TAbonneEssai A(&LJournal, 'a'), B(&LJournal, 'b'), X(&LJournal, 'x');
  I1->Abonner(A.Methode());
  I1->Abonner(B.Methode());
  I2->Abonner(X.Methode());
  // a multicasts on the shared queue: x runs after b, already queued.
  A.Action = [&I2] { I2->Invocateur()(9); };
  I1->Invocateur()(1);
  EXPECT_EQ(LJournal, "a1b1x9");
}

TEST(GestionnaireInvocateursMultiples, UnInvocateurParTypeEtParGuid) {
  TGestionnaireInvocateursMultiples G(geiAbandonner);
  EXPECT_EQ(G.GetInvocateur<TEvenementEssai>().Get(), G.GetInvocateur<TEvenementEssai>().Get());
  EXPECT_EQ(G.GetInvocateur<IEvenementEssai>().Get(), G.GetInvocateur<IEvenementEssai>().Get());
  std::string LJournal;
  TAbonneEssai A(&LJournal, 'a');
  G.GetInvocateur<IEvenementEssai>()->Abonner(A.Interface());
  // The description alone meets the same subscribers; another type of the same GUID does not.
  EXPECT_EQ(G.GetInvocateur<IEvenementEssaiBis>()->NombreAbonnes(), 0);
  TRef<IInvocateurMultipleInterface> LParService =
      G.GetInvocateurDeService(TInfoServiceInvocableAuto::CreerDepuisInterface<IEvenementEssai>());
  EXPECT_EQ(LParService->NombreAbonnes(), 1);
  G.Invocateur<IEvenementEssai>()->Signaler(5);
  EXPECT_EQ(LJournal, "a5");
  // Without GUID each type has its own.
  EXPECT_NE(static_cast<void*>(G.GetInvocateur<ISansGuidA>().Get()), static_cast<void*>(G.GetInvocateur<ISansGuidB>().Get()));
  LParService->Vider();
  EXPECT_EQ(G.GetInvocateur<IEvenementEssai>()->NombreAbonnes(), 0);
  try {
    G.GetInvocateurDeService(TInfoServiceInvocableAuto::Creer(TGUID::De("{00112233-4455-6677-8899-AABBCCDDEEFF}"), "IAbsent", {}));
    ADD_FAILURE();
  } catch (const EProxyNonRecense_GraveNePasIgnorer& E) {
    EXPECT_EQ(E.Message(), "Service non recensé {00112233-4455-6677-8899-AABBCCDDEEFF}");
  }
}

// ---- Client/server manager

class TRecepteurCS : public TAvecInterfaces<TObjetInterfacable, INotificationEssaiCS> {
public:
  TRecepteurCS() : TAvecInterfaces(true) {}
  void SurNotification(const std::string& ATexte, int32_t ANombre) override { Recus += ATexte + std::to_string(ANombre) + ";"; }
  std::string Recus;
};

// Records what a declared proxy sends, as the notification invoker of a server would.
class TInvocateurNotificationsEssai : public TAvecInterfaces<TObjetInterfacable, IInvocateurService> {
public:
  TInvocateurNotificationsEssai() : TAvecInterfaces(true) {}
  int32_t GetTypeDeClient() override { return 0; }
  bool GetSansReponse() override { return true; }
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  void Invoquer(TypeOctets& AResultat, const TGUID& AIdInterface, uint32_t AIndiceMethode, const TypeOctets& AParametres,
                int32_t AOptions, bool AAsynchrone) override {
    AResultat.clear();
    Envois.push_back({AIdInterface, AIndiceMethode, AParametres, AOptions, AAsynchrone});
  }
  struct TEnvoi {
    TGUID Interface;
    uint32_t Indice;
    TypeOctets Octets;
    int32_t Options;
    bool Asynchrone;
  };
  std::vector<TEnvoi> Envois;
};

class TDeclNotificationEssai : public TDeclProxyNotification {
public:
  using TDeclProxyNotification::TDeclProxyNotification;

protected:
  void DefinirProxies() override {
    TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<INotificationEssaiCS>();
    LInfo->ChercherMethode("SurNotification")->AutorisationsSpeciales = 0x40100;
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, -1, true)));
  }
};

TEST(GestionnaireInvocateursMultiplesCS, UnProxyDeclareEnvoieChaqueDiffusionEnOctets) {
  TGestionnaireInvocateursMultiplesCS LServeur;
  auto* LInvocateur = Creer<TInvocateurNotificationsEssai>();
  TRef<IInvocateurService> LGarde(LInvocateur);
  Creer<TDeclNotificationEssai>(&LServeur, LGarde);
  ASSERT_EQ(LServeur.TableauProxies(-1).size(), 1u);
  auto* LLocal = Creer<TRecepteurCS>();
  LServeur.GetInvocateur<INotificationEssaiCS>()->Abonner(TRef<INotificationEssaiCS>(LLocal));
  LServeur.Invocateur<INotificationEssaiCS>()->SurNotification("été", 3);
  EXPECT_EQ(LLocal->Recus, "été3;");
  ASSERT_EQ(LInvocateur->Envois.size(), 1u);
  const auto& E = LInvocateur->Envois[0];
  EXPECT_EQ(E.Interface, INotificationEssaiCS::IID);
  EXPECT_EQ(E.Indice, 3u);
  EXPECT_EQ(E.Options, 0x40100);
  // Declared asynchronous: the invoker sends without waiting for an answer.
  EXPECT_TRUE(E.Asynchrone);
  EXPECT_EQ(E.Octets, (TypeOctets{5, 0, 0, 0, 0xC3, 0xA9, 't', 0xC3, 0xA9, 3, 0, 0, 0}));

  // The receiving side: the proxy triggers the invoker, so the incoming call reaches the
  // local subscribers of the same interface.
  TGestionnaireInvocateursMultiplesCS LClient;
  LClient.AjouterProxy(LServeur.TableauProxies(-1)[0], apiProxyDelencheInvocateur);
  auto* LDistant = Creer<TRecepteurCS>();
  LClient.GetInvocateur<INotificationEssaiCS>()->Abonner(TRef<INotificationEssaiCS>(LDistant));
  TypeOctets LReponse;
  LClient.InvoquerService(LReponse, INotificationEssaiCS::IID, 3, E.Octets, {}, nullptr, nullptr, E.Options);
  EXPECT_EQ(LDistant->Recus, "été3;");

  // Emptied, no proxy keeps an implementation and no stub stays subscribed.
  const TypeTableauProxies LProxies = LServeur.TableauProxies(-1);
  LClient.ViderListeProxies();
  LServeur.ViderListeProxies();
  EXPECT_EQ(LProxies[0]->GetImplementation(), nullptr);
  EXPECT_EQ(LServeur.GetInvocateur<INotificationEssaiCS>()->NombreAbonnes(), 1);
  LServeur.Invocateur<INotificationEssaiCS>()->SurNotification("x", 1);
  EXPECT_EQ(LInvocateur->Envois.size(), 1u);
}

TEST(GestionnaireInvocateursMultiplesCS, AbonnerLesProxiesDUnAutreGestionnaire) {
  TGestionnaireInvocateursMultiplesCS LSource, LCible;
  auto* LInvocateur = Creer<TInvocateurNotificationsEssai>();
  TRef<IInvocateurService> LGarde(LInvocateur);
  Creer<TDeclNotificationEssai>(&LSource, LGarde);
  LSource.ViderListeProxies();
  Creer<TDeclNotificationEssai>(&LSource, nullptr);  // registered only: nowhere to send
  EXPECT_EQ(LSource.GetInvocateur<INotificationEssaiCS>()->NombreAbonnes(), 0);
  TypeTableauProxies L = LSource.TableauProxies(-1);
  ASSERT_EQ(L.size(), 1u);
  L[0]->SetInvocateur(LGarde);
  LCible.AbonnerProxies(LSource, apiInvocateurDelencheProxy);
  LCible.Invocateur<INotificationEssaiCS>()->SurNotification("a", 2);
  EXPECT_EQ(LInvocateur->Envois.size(), 1u);
  LCible.DesabonnerProxies(LSource);
  LCible.Invocateur<INotificationEssaiCS>()->SurNotification("a", 2);
  EXPECT_EQ(LInvocateur->Envois.size(), 1u);
}

TEST(ReferenceIndirecte, LeDetenteurNeTrouvePlusRienApresLeDepart) {
  struct TCible {
    int Appels = 0;
  } LCible;
  TRef<IReferenceIndirecte<TCible>> R = TReferenceIndirecte<TCible>::Creer(&LCible);
  EXPECT_EQ(R->GetReference(), &LCible);
  R->SetReference(nullptr);
  EXPECT_EQ(R->GetReference(), nullptr);
}

}  // namespace
}  // namespace qv
