#include "comm/invocation/SerialisateurParametreCallback.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "comm/invocation/InterlocuteurEssai_test.h"
#include "core/base/Flux.h"
#include "core/serialisation/BinaryFormatter.h"

namespace qv {

QV_INTERFACE_INVOCABLE(IRappelEssai, "{4A7C1E93-2B58-4D06-9F31-C8E5A0B7D264}", (void, Signaler, (int32_t, AValeur)));
QV_INTERFACE_INVOCABLE(IServiceAvecRappel, "{E2B90C57-6D14-4A83-B7F5-31C9D8E0A246}",
                       (void, Abonner, (TRef<IRappelEssai>, ARappel)), (void, Rappeler, (int32_t, AValeur)), (void, Relacher));

namespace {

using test::ImageDe;
using test::MessageDe;
using test::TLienEssai;

// The caller's object: what it was told, and the end of its registration.
class TRappelEssai : public TAvecInterfaces<TObjetInterfacable, IRappelEssai, ICallbackServiceAsynchrone> {
public:
  TRappelEssai() : TAvecInterfaces(true) {}
  void Signaler(int32_t AValeur) override { Valeurs.push_back(AValeur); }
  void SurFinCallback(bool AAbandon, const std::string& AMessage) override { Fins.push_back({AAbandon, AMessage}); }
  std::vector<int32_t> Valeurs;
  std::vector<std::pair<bool, std::string>> Fins;
};

// The service keeps the callback it was given until it is told to let it go.
class TServiceAvecRappel : public TAvecInterfaces<TServiceInvocable, IServiceAvecRappel> {
public:
  TServiceAvecRappel(TListeProxiesServicesInvocables* AListe, TRef<IFabriqueInvocateursInterlocuteurs> AFabrique)
      : TAvecInterfaces(AListe), FFabrique(std::move(AFabrique)) {}
  void Abonner(TRef<IRappelEssai> ARappel) override { Rappels.push_back(std::move(ARappel)); }
  void Rappeler(int32_t AValeur) override {
    for (const TRef<IRappelEssai>& L : Rappels)
      if (L) L->Signaler(AValeur);
  }
  void Relacher() override { Rappels.clear(); }
  std::vector<TRef<IRappelEssai>> Rappels;

protected:
  void DefinirProxies() override {
    TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceAvecRappel>();
    TInfoMethodeServiceInvocable* M = LInfo->ChercherMethode("Abonner");
    M->DefinirSerialisateurParametre(M->Parametres.GetCheminParametre("ARappel"),
                                     TRef<ISerialisateurParametre>(Creer<TSerialisateurParametreCallback>(
                                         TInfoServiceInvocableAuto::CreerDepuisInterface<IRappelEssai>(), FFabrique)));
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, KTypeClientServeurReseau, false)));
  }

private:
  TRef<IFabriqueInvocateursInterlocuteurs> FFabrique;
};

// A calls B's service through its image of B, handing it callbacks; B calls them back.
class Callbacks : public ::testing::Test {
protected:
  void SetUp() override {
    A = Nouveau(0x1000);
    B = Nouveau(0x2000);
    Service = Creer<TServiceAvecRappel>(&B->GetListeProxies(), B->GetFabriqueInvocateurs());
    Lien = std::make_unique<TLienEssai>(A.Get(), B.Get());
    static_cast<TInterlocuteur*>(A.Get())->DeclarerConnexion(Lien->X);
    static_cast<TInterlocuteur*>(B.Get())->DeclarerConnexion(Lien->Y);
    ImageB = ImageDe(A.Get(), B->GetIdentifiant());
    ASSERT_TRUE(ImageB);
    ImageB->ChargerProxies(nullptr);
    TRef<IInterface> L;
    ASSERT_TRUE(ImageB->GetListeProxies().TryGetServiceDeGuid(IServiceAvecRappel::IID, L));
    Distant = TRef<IServiceAvecRappel>(static_cast<IServiceAvecRappel*>(L.Get()));
    Lien->X->Messages.clear();
    Lien->Y->Messages.clear();
  }
  void TearDown() override {
    Distant = nullptr;
    if (ImageB) ImageB->DechargerProxies(nullptr);
    for (const TRef<IInterlocuteur>& L : {A, B}) L->SetConnecte(false);
  }
  TRef<IInterlocuteur> Nouveau(int32_t AFonctions) {
    return TRef<IInterlocuteur>(Creer<TInterlocuteur>(AFonctions, test::Connecteur(KTypeClientServeurReseau, Attente), nullptr, false));
  }
  // The callback numbers of the requests A sent to B for Abonner, in order.
  std::vector<int32_t> NumerosEnvoyes() const {
    std::vector<int32_t> L;
    for (const test::TypeMessageEssai& M : Lien->X->Messages) {
      if ((M.Autorisations & AUT_Requete) == 0 || M.Donnees.size() < 32) continue;
      int32_t LMethode = 0, LNumero = 0;
      std::memcpy(&LMethode, M.Donnees.data() + 16, 4);
      std::memcpy(&LNumero, M.Donnees.data() + 28, 4);
      if (LMethode == IServiceAvecRappel_Indices::Abonner) L.push_back(LNumero);
    }
    return L;
  }
  TRef<IAttente> Attente{Creer<test::TAttenteEssai>()};
  TRef<IInterlocuteur> A, B, ImageB;
  TServiceAvecRappel* Service = nullptr;
  TRef<IServiceAvecRappel> Distant;
  std::unique_ptr<TLienEssai> Lien;
};

TEST_F(Callbacks, TheServiceCallsEachCallerBackUnderItsOwnNumber) {
  TRef<TRappelEssai> R1(Creer<TRappelEssai>()), R2(Creer<TRappelEssai>());
  Distant->Abonner(TRef<IRappelEssai>(R1.Get()));
  Distant->Abonner(TRef<IRappelEssai>(R2.Get()));
  const std::vector<int32_t> LNumeros = NumerosEnvoyes();
  ASSERT_EQ(LNumeros.size(), 2u);
  EXPECT_NE(LNumeros[0], 0);
  EXPECT_NE(LNumeros[0], LNumeros[1]);
  // The callee holds proxies of the callback interface, not the caller's objects.
  ASSERT_EQ(Service->Rappels.size(), 2u);
  EXPECT_NE(static_cast<void*>(Service->Rappels[0].Get()), static_cast<void*>(static_cast<IRappelEssai*>(R1.Get())));
  Distant->Rappeler(7);
  Service->Rappeler(8);  // outside any call too
  EXPECT_EQ(R1->Valeurs, (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(R2->Valeurs, (std::vector<int32_t>{7, 8}));
  // Each callback call went to the caller under its number, expecting no answer.
  std::vector<int32_t> LRecus;
  for (const test::TypeMessageEssai& M : Lien->Y->Messages)
    if ((M.Autorisations & AUT_Callback) != 0) {
      EXPECT_EQ(M.Autorisations & (AUT_SansReponse | AUT_RoutageSilencieux), AUT_SansReponse | AUT_RoutageSilencieux);
      LRecus.push_back(static_cast<int32_t>(M.Echange));
    }
  EXPECT_EQ(LRecus, (std::vector<int32_t>{LNumeros[0], LNumeros[1], LNumeros[0], LNumeros[1]}));
  EXPECT_TRUE(R1->Fins.empty());
}

TEST_F(Callbacks, ACallbackCrossesOnceAndANullOneAsZero) {
  // The parameter is in-out: the answer of Abonner carries nothing back for it.
  TRef<TRappelEssai> R(Creer<TRappelEssai>());
  Distant->Abonner(TRef<IRappelEssai>(R.Get()));
  Distant->Abonner(nullptr);
  for (const test::TypeMessageEssai& M : Lien->Y->Messages) {
    if ((M.Autorisations & AUT_Reponse) == 0) continue;
    EXPECT_EQ(M.Donnees, (TypeOctets{0, 0, 0, 0, 0}));
  }
  ASSERT_EQ(NumerosEnvoyes().size(), 2u);
  EXPECT_EQ(NumerosEnvoyes()[1], 0);
  ASSERT_EQ(Service->Rappels.size(), 2u);
  EXPECT_FALSE(Service->Rappels[1]);
  // Only the real callback waits in the caller's response manager.
  Distant->Relacher();
  EXPECT_TRUE(ImageB->GetGestionnaireReponses()->EstVide());
}

TEST_F(Callbacks, TheEndOfARegistrationTellsTheCallerWhy) {
  TRef<TRappelEssai> R1(Creer<TRappelEssai>()), R2(Creer<TRappelEssai>());
  Distant->Abonner(TRef<IRappelEssai>(R1.Get()));
  // Released by the callee: a last request with method -1 ends it quietly.
  Distant->Relacher();
  EXPECT_EQ(R1->Fins, (std::vector<std::pair<bool, std::string>>{{false, ""}}));
  EXPECT_EQ(R1->NbReferences(), 1);  // the transport holds the object no more
  Distant->Abonner(TRef<IRappelEssai>(R2.Get()));
  // The caller's side closes: its registrations end with the reason.
  Distant = nullptr;
  ImageB->DechargerProxies(nullptr);
  ImageB->SetConnecte(false);
  EXPECT_EQ(R2->Fins, (std::vector<std::pair<bool, std::string>>{{true, "Le canal de communication a été fermé."}}));
  EXPECT_EQ(R1->Fins.size(), 1u);
}

TEST_F(Callbacks, ACallAfterTheCallersIdentifierLeftRaisesOnTheCallee) {
  TRef<TRappelEssai> R(Creer<TRappelEssai>());
  Distant->Abonner(TRef<IRappelEssai>(R.Get()));
  Distant = nullptr;
  ImageB->DechargerProxies(nullptr);
  ImageB = nullptr;
  // The link closes: B forgets what it reached through it, the caller's image of B included.
  B->RetirerInterlocuteursConnectes(B->InterlocuteursConnectes(nullptr, false), Lien->Y);
  EXPECT_TRUE(B->GetIdentifiantsImage().empty());
  EXPECT_EQ(MessageDe([&] { Service->Rappeler(1); }), "Le canal de communication a été fermé.");
  EXPECT_TRUE(R->Valeurs.empty());
  Service->Relacher();
}

// ---- The serialiser alone

// An interlocutor whose response manager is near the end of its numbers.
class TInterlocuteurAuBout : public TInterlocuteur {
public:
  TInterlocuteurAuBout() : TInterlocuteur(0, nullptr, nullptr, false) {}
  TRef<IGestionnaireReponsesServicesInvocables> GetGestionnaireReponses() override {
    return TRef<IGestionnaireReponsesServicesInvocables>(FGestion.Get());
  }
  TRef<TGestionnaireReponsesServicesInvocables> FGestion{
      Creer<TGestionnaireReponsesServicesInvocables>(std::numeric_limits<int32_t>::max() - 1)};
};

TEST(SerialisateurParametreCallback, NumbersWrapToOneAndNullTakesNone) {
  auto* LInterlocuteur = Creer<TInterlocuteurAuBout>();
  TRef<IInterlocuteur> LGarde(LInterlocuteur);
  TRef<ISerialisateurParametre> S(
      Creer<TSerialisateurParametreCallback>(TInfoServiceInvocableAuto::CreerDepuisInterface<IRappelEssai>(), nullptr));
  TRef<TRappelEssai> R(Creer<TRappelEssai>());
  struct Cas {
    bool Nul, SurPlace;
    TypeOctets Attendu;
  };
  const int32_t M = std::numeric_limits<int32_t>::max();
  TypeOctets LMax(4);
  std::memcpy(LMax.data(), &M, 4);
  for (const Cas& C : {Cas{true, false, {0, 0, 0, 0}}, Cas{false, true, {}}, Cas{false, false, LMax},
                       Cas{false, false, {1, 0, 0, 0}}}) {
    TConteneurParametre* LConteneur = S->CreerConteneur("ARappel");
    IInterface* LValeur = C.Nul ? nullptr : static_cast<IRappelEssai*>(R.Get());
    S->CopierValeur(&LValeur, LConteneur->AdresseValeur(), false);
    TFluxMemoire LFlux;
    {
      std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
      F->SetContexte(LInterlocuteur->ContexteSerialisation());
      S->EcrireValeur(*LConteneur, *F, TFSTout::Instance(), C.SurPlace);
    }
    S->LibererConteneur(LConteneur, true);
    EXPECT_EQ(LFlux.Octets(), C.Attendu);
  }
  EXPECT_EQ(LInterlocuteur->FGestion->DernierIdRequete(), 1);
  LInterlocuteur->FGestion->Terminer(0, false, "");
  LInterlocuteur->SetConnecte(false);
}

// Without an interlocutor in the formatter's context a callback cannot be registered.
TEST(SerialisateurParametreCallback, NoInterlocutorNoCallback) {
  TRef<ISerialisateurParametre> S(
      Creer<TSerialisateurParametreCallback>(TInfoServiceInvocableAuto::CreerDepuisInterface<IRappelEssai>(), nullptr));
  TRef<TRappelEssai> R(Creer<TRappelEssai>());
  TConteneurParametre* LConteneur = S->CreerConteneur("ARappel");
  IInterface* LValeur = static_cast<IRappelEssai*>(R.Get());
  S->CopierValeur(&LValeur, LConteneur->AdresseValeur(), false);
  TFluxMemoire LFlux;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  EXPECT_EQ(MessageDe([&] { S->EcrireValeur(*LConteneur, *F, TFSTout::Instance(), false); }), KMessageInterlocuteurHorsContexte);
  LFlux.SetPosition(0);
  F->EcrireInteger(5);
  LFlux.SetPosition(0);
  EXPECT_EQ(MessageDe([&] { S->LireValeur(*LConteneur, *F, TFSTout::Instance(), false); }), KMessageInterlocuteurHorsContexte);
  S->LibererConteneur(LConteneur, true);
}

}  // namespace
}  // namespace qv
