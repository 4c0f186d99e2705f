#include "users/login/GestionDonneesAnnexesJetonsLogin.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/Flux.h"
#include "core/serialisation/BinaryFormatter.h"
#include "users/login/SessionsEssai_test.h"

namespace qv {
namespace {

struct TSecurisationEssai : TAvecInterfaces<TObjetInterfacable, IGestionSecurisationCompteServeur> {
  explicit TSecurisationEssai(bool AValidee) : TAvecInterfaces(true), Validee(AValidee) {}
  bool GetSecurisationValidee() override { return Validee; }
  bool Validee;
};

// The annex data of one call, as bytes.
TypeOctets Ecrire(IGestionDonneesAnnexes& AGestion, uint32_t AAutorisations) {
  TFluxMemoire LFlux;
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  AGestion.EcrireDonneesAnnexes(*F, AAutorisations);
  return LFlux.Octets();
}

TRef<ITransactionBackendServices> Lire(IGestionDonneesAnnexes& AGestion, const TypeOctets& AOctets, uint32_t AAutorisations) {
  TFluxMemoire LFlux(std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  return AGestion.LireDonneesAnnexes(*F, AAutorisations);
}

TypeOctets OctetsJeton(const TGUID& AJeton) {
  const auto* P = reinterpret_cast<const uint8_t*>(&AJeton);
  return TypeOctets(P, P + sizeof(AJeton));
}

std::string Message(const std::function<void()>& A) {
  try {
    A();
  } catch (const std::exception& X) {
    return X.what();
  }
  return "ok";
}

class DonneesAnnexesJetons : public ::testing::Test {
protected:
  DonneesAnnexesJetons() { E.Gestion->CreerSessionApplicative(); }
  // One received call: its annex data read, begun, the method (which reads the caller), ended.
  std::string Appeler(const TypeOctets& AOctets, uint32_t AAutorisations = 0, bool AControle = true) {
    TRef<IGestionDonneesAnnexes> G = InterfaceDe<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesJetonsLogin>(E.Interface(), AControle));
    std::string LAppelant;
    const std::string R = Message([&] {
      TRef<ITransactionBackendServices> T = Lire(*G, AOctets, AAutorisations);
      if (T) T->Debuter(nullptr);
      LAppelant = std::to_string(E.Accesseur()->SessionCourante()->Qui()->Ident());
      if (T) T->Terminer(true);
    });
    // After every call, refused or not, the application session is current again.
    EXPECT_EQ(E.Accesseur()->SessionCourante()->Genre(), gsApplicative);
    return R == "ok" ? "@" + LAppelant : R;
  }
  test::TSessionsEssai E;
};

TEST_F(DonneesAnnexesJetons, EachCallRunsInTheSessionOfItsTokenOrIsRefused) {
  const TGUID LValide = E.Ouvrir(TGUID::Nouveau(), TGUID::Nouveau(), 5)->IdSession();
  TRef<ISessionUtilisateur> LNonValidee = E.Ouvrir(TGUID::Nouveau(), TGUID::Nouveau(), 6);
  LNonValidee->AjouterExtension(IGestionSecurisationCompteServeur::IID, EnInterface(Creer<TSecurisationEssai>(false)));
  const TGUID LInvalide = LNonValidee->IdSession();
  const TypeOctets LEntier = OctetsJeton(LValide);
  const TypeOctets LCourt(LEntier.begin(), LEntier.begin() + 7);
  const std::string KInterdit = "L'accès est interdit aux utilisateurs non authentifiés.";
  struct TypeCas {
    const char* Nom;
    TypeOctets Octets;
    uint32_t Autorisations;
    bool Controle;
    std::string Attendu;
  };
  const std::vector<TypeCas> LCas = {
      {"no token", {}, 0, true, KInterdit},
      {"short token", LCourt, 0, true, KInterdit},
      {"empty token", OctetsJeton(TGUID{}), 0, true, KInterdit},
      {"unknown token", OctetsJeton(TGUID::Nouveau()), 0, true, "Erreur. Session utilisateur invalide"},
      {"valid token", OctetsJeton(LValide), 0, true, "@5"},
      {"account security not yet satisfied", OctetsJeton(LInvalide), 0, true, KInterdit},
      {"flag 0x20000 lets it through", OctetsJeton(LInvalide), 0x20000, true, "@6"},
      {"a base's services do not check it", OctetsJeton(LInvalide), 0, false, "@6"},
      {"a notification carries no token", {}, 0x10, true, "@0"},
      {"a controlled notification carries one", {}, 0x30, true, KInterdit},
      {"flag 0x100 carries none", {}, 0x100, true, "@0"},
  };
  for (const TypeCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(Appeler(C.Octets, C.Autorisations, C.Controle), C.Attendu);
  }
  static_cast<TSecurisationEssai*>(LNonValidee->Extension<IGestionSecurisationCompteServeur>().Get())->Validee = true;
  EXPECT_EQ(Appeler(OctetsJeton(LInvalide)), "@6");
}

TEST_F(DonneesAnnexesJetons, ANestedCallRestoresTheOuterSession) {
  const TGUID LExterieur = E.Ouvrir(TGUID::Nouveau(), TGUID::Nouveau(), 1)->IdSession();
  const TGUID LInterieur = E.Ouvrir(TGUID::Nouveau(), TGUID::Nouveau(), 2)->IdSession();
  TRef<IGestionDonneesAnnexes> G = InterfaceDe<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesJetonsLogin>(E.Interface(), true));
  TRef<ITransactionBackendServices> T1 = Lire(*G, OctetsJeton(LExterieur), 0);
  T1->Debuter(nullptr);
  TRef<ITransactionBackendServices> T2 = Lire(*G, OctetsJeton(LInterieur), 0);
  T2->Debuter(nullptr);
  EXPECT_EQ(E.Accesseur()->SessionCourante()->Qui()->Ident(), 2u);
  T2->Terminer(false);
  EXPECT_EQ(E.Accesseur()->SessionCourante()->Qui()->Ident(), 1u);
  T1->Terminer(true);
  EXPECT_EQ(E.Accesseur()->SessionCourante()->Genre(), gsApplicative);
}

TEST_F(DonneesAnnexesJetons, TheServerWritesTheCurrentSessionAndAClientItsMemorisedToken) {
  TRef<IGestionDonneesAnnexes> G = InterfaceDe<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesJetonsLogin>(E.Interface(), true));
  // Between calls the application session (the empty GUID) is current: nothing to send.
  EXPECT_EQ(Message([&] { Ecrire(*G, 0); }), "L'accès est interdit aux utilisateurs non authentifiés.");
  EXPECT_TRUE(Ecrire(*G, 0x10).empty());
  const TGUID J = E.Ouvrir(TGUID::Nouveau(), TGUID::Nouveau(), 3)->IdSession();
  E.Gestion->ActiverSession(J, true);
  EXPECT_EQ(Ecrire(*G, 0), OctetsJeton(J));

  // Read back on the client: bound to the process-wide token memory.
  TRef<IMemorisationJetonLogin> M = InterfaceDe<IMemorisationJetonLogin>(Creer<TMemorisationJetonLogin>(0));
  TSingletonDictionnaireExtensions::AjouterExtensions({IMemorisationJetonLogin::IID}, TRef<IInterface>(M.Get()));
  auto* LClient = Creer<TGestionDonneesAnnexesJetonsLogin>();
  TRef<IGestionDonneesAnnexes> C = InterfaceDe<IGestionDonneesAnnexes>(LClient);
  {
    TFluxMemoire LFlux;
    std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    LClient->Deserialiser(*F, TypeClasseFormatSerialisation{});
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IMemorisationJetonLogin::IID);
  EXPECT_FALSE(LClient->ControleAuthentification());
  const TGUID K = TGUID::Nouveau();
  M->MemoriserJeton(K);
  EXPECT_EQ(Ecrire(*C, 0), OctetsJeton(K));
  // A call coming back to the client installs its token for the time of the call.
  const TGUID LRetour = TGUID::Nouveau();
  TRef<ITransactionBackendServices> T = Lire(*C, OctetsJeton(LRetour), 0);
  T->Debuter(nullptr);
  EXPECT_EQ(M->GetJeton(), LRetour);
  T->Terminer(true);
  EXPECT_EQ(M->GetJeton(), K);
}

}  // namespace
}  // namespace qv
