#include "comm/invocation/DeclarationsInterlocuteurs.h"

#include <gtest/gtest.h>

#include <cstring>

#include "comm/invocation/InterlocuteurEssai_test.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {

QV_INTERFACE_INVOCABLE(IServiceEssaiDeclarations, "{3B7F0E52-9C14-4A8D-B6E3-D01F5C27A948}", (int32_t, Tripler, (int32_t, AValeur)));
QV_INTERFACE_INVOCABLE(INotifEssaiDeclarations, "{C5A21D86-4F3E-4B97-8A0C-E72B19D6F354}", (void, Signaler, (int32_t, AValeur)));

namespace {

using test::MessageDe;
using test::TExtremiteEssai;
using test::ImageDe;
using test::TLienEssai;
using test::TypeMessageEssai;

class TServiceTripler : public TAvecInterfaces<TServiceInvocable, IServiceEssaiDeclarations> {
public:
  TServiceTripler(TListeProxiesServicesInvocables* AListe, int32_t ATypesDeClient) : TAvecInterfaces(AListe), FTypes(ATypesDeClient) {}
  int32_t Tripler(int32_t AValeur) override { return 3 * AValeur; }

protected:
  void DefinirProxies() override {
    DeclarerProxy(TRef<IProxyServiceInvocable>(
        Creer<TProxyGeneriqueServiceInvocable>(TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceEssaiDeclarations>(), FTypes, false)));
  }

private:
  int32_t FTypes;
};

class TAbonneNotif : public TAvecInterfaces<TObjetInterfacable, INotifEssaiDeclarations> {
public:
  TAbonneNotif() : TAvecInterfaces(true) {}
  void Signaler(int32_t AValeur) override { Recus.push_back(AValeur); }
  std::vector<int32_t> Recus;
};

// Records every event it is told, in order.
class TAbonneJournal : public TAbonneInterlocuteurVide {
public:
  void SurConnexion(IInterlocuteur* A) override { Evenements.push_back("+" + A->GetIdentifiant().EnChaine()); }
  void SurDeconnexion(IInterlocuteur* A) override { Evenements.push_back("-" + A->GetIdentifiant().EnChaine()); }
  void SurAjoutIdentifiantImage(const TGUID& A) override { Evenements.push_back("+id" + A.EnChaine()); }
  void SurSuppressionIdentifiantImage(const TGUID& A) override { Evenements.push_back("-id" + A.EnChaine()); }
  void SurVerificationContraintesApplicatives(const TGUID& A) override { Verifications.push_back(A); }
  std::vector<std::string> Evenements;
  std::vector<TGUID> Verifications;
};

bool Contient(const TypeIdInterlocuteurs& AIds, const TGUID& A) { return std::find(AIds.begin(), AIds.end(), A) != AIds.end(); }

std::string Hex(const TypeOctets& A) {
  static const char K[] = "0123456789abcdef";
  std::string L;
  for (const uint8_t O : A) L += {K[O >> 4], K[O & 15]};
  return L;
}

TypeOctets DepuisHex(const std::string& A) {
  TypeOctets L;
  for (std::size_t I = 0; I + 1 < A.size(); I += 2) L.push_back(static_cast<uint8_t>(std::stoi(A.substr(I, 2), nullptr, 16)));
  return L;
}

// ---- The binary form

TypeInfoInterlocuteursConnectesPortableEtDeclarant Exemple() {
  TypeInfoInterlocuteursConnectesPortableEtDeclarant L;
  L.IdInterlocuteurDeclarant = TGUID::De("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  TypeInfoInterlocuteurConnectePortable E;
  E.Identifiant = TGUID::De("{10000000-0000-0000-0000-000000000001}");
  E.IdCible = TGUID::De("{20000000-0000-0000-0000-000000000002}");
  E.IdInterlocuteurOrig = TGUID::De("{30000000-0000-0000-0000-000000000003}");
  E.Fonctions = 0x800002;
  E.InfoProtection = {'<', 'a', '/', '>'};
  E.IdIsolation = TGUID::De("{40000000-0000-0000-0000-000000000004}");
  E.InfoItineraire = {{"élève", true, TGUID::De("{50000000-0000-0000-0000-000000000005}"), nullptr}, {"canal", false, {}, nullptr}};
  L.InfoConnectes = {E, TypeInfoInterlocuteurConnectePortable{}};
  return L;
}

TEST(DeclarationsInterlocuteurs, PythonReadsOursAndWritesWhatWeRead) {
  const std::string LLu = test::ExecuterPython(R"(
import sys, struct, uuid
b = bytes.fromhex(sys.stdin.read()); p = 0
def i32():
    global p; v = struct.unpack_from("<i", b, p)[0]; p += 4; return v
def g():
    global p; v = uuid.UUID(bytes_le=b[p:p+16]); p += 16; return str(v)
def o():
    global p; n = i32(); v = b[p:p+n]; p += n; return v
out = [str(i32()), g()]
for _ in range(i32()):
    out += [g(), g(), g(), g(), hex(i32()), o().decode(), g()]
    for _ in range(i32()):
        nom = o().decode("utf-8"); est = b[p]; p += 1
        out += [nom, str(est)] + ([g()] if est else [])
print(" ".join(out), p == len(b))
)",
                                               Hex(Exemple().Serialiser()));
  EXPECT_EQ(LLu,
            "2 00112233-4455-6677-8899-aabbccddeeff 10000000-0000-0000-0000-000000000001 20000000-0000-0000-0000-000000000002 "
            "30000000-0000-0000-0000-000000000003 00000000-0000-0000-0000-000000000000 0x800002 <a/> "
            "40000000-0000-0000-0000-000000000004 élève 1 50000000-0000-0000-0000-000000000005 canal 0 "
            "00000000-0000-0000-0000-000000000000 00000000-0000-0000-0000-000000000000 00000000-0000-0000-0000-000000000000 "
            "00000000-0000-0000-0000-000000000000 0x0  00000000-0000-0000-0000-000000000000 True\n");
  const std::string LEcrit = test::ExecuterPython(R"(
import struct, uuid
u = lambda t: uuid.UUID(t).bytes_le
nom = "passerelle".encode()
b = struct.pack("<i", 2) + u("0a0b0c0d-0000-0000-0000-000000000001") + struct.pack("<i", 1)
b += u("11111111-0000-0000-0000-000000000001") * 4 + struct.pack("<ii", 4096, 0) + bytes(16)
b += struct.pack("<i", 1) + struct.pack("<i", len(nom)) + nom + bytes([0])
print(b.hex())
)");
  const auto L = TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(DepuisHex(LEcrit));
  EXPECT_EQ(L.IdInterlocuteurDeclarant, TGUID::De("{0A0B0C0D-0000-0000-0000-000000000001}"));
  ASSERT_EQ(L.InfoConnectes.size(), 1u);
  EXPECT_EQ(L.InfoConnectes[0].IdInterlocuteurDeclarant, TGUID::De("{11111111-0000-0000-0000-000000000001}"));
  EXPECT_EQ(L.InfoConnectes[0].Fonctions, 4096);
  ASSERT_EQ(L.InfoConnectes[0].InfoItineraire.size(), 1u);
  EXPECT_EQ(L.InfoConnectes[0].InfoItineraire[0].Nom, "passerelle");
  EXPECT_FALSE(L.InfoConnectes[0].InfoItineraire[0].EstInterlocuteur);
}

TEST(DeclarationsInterlocuteurs, MalformedDeclarationsAreRefused) {
  const TypeOctets LBonne = Exemple().Serialiser();
  const auto Entier = [](TypeOctets A, std::size_t APosition, int32_t AValeur) {
    std::memcpy(A.data() + APosition, &AValeur, 4);
    return A;
  };
  struct Cas {
    const char* Nom;
    TypeOctets Octets;
  };
  const std::vector<Cas> LCas = {
      {"version 1", Entier(LBonne, 0, 1)},
      {"version 3", Entier(LBonne, 0, 3)},
      {"N over the payload", Entier(LBonne, 20, static_cast<int32_t>(LBonne.size()) + 1)},
      {"N negative", Entier(LBonne, 20, -1)},
      {"N over the limit", [] {
         TypeInfoInterlocuteursConnectesPortableEtDeclarant L;
         L.InfoConnectes.resize(1025);
         return L.Serialiser();
       }()},
      {"protection past the end", Entier(LBonne, 24 + 68, 1 << 30)},
      {"cut in a step", TypeOctets(LBonne.begin(), LBonne.end() - 100)},
      {"empty", {}},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(MessageDe([&] { TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(C.Octets); }),
              "Les informations de routage ont un format incorrect");
  }
  TypeInfoInterlocuteursConnectesPortableEtDeclarant L;
  L.InfoConnectes.resize(1024);
  EXPECT_EQ(TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(L.Serialiser()).InfoConnectes.size(), 1024u);
}

// ---- Two interlocutors tied over a link

class Declarations : public ::testing::Test {
protected:
  void SetUp() override {
    A = Nouveau(0x1000, KTypeClientServeurReseau);
    B = Nouveau(0x2000, KTypeClientServeurReseau);
    Lien = std::make_unique<TLienEssai>(A.Get(), B.Get());
  }
  void TearDown() override {
    for (const TRef<IInterlocuteur>& L : {A, B}) L->SetConnecte(false);
  }
  TRef<IInterlocuteur> Nouveau(int32_t AFonctions, int32_t ATypeDeClient, bool AIsolation = false) {
    return TRef<IInterlocuteur>(
        Creer<TInterlocuteur>(AFonctions, test::Connecteur(ATypeDeClient, Attente), nullptr, AIsolation));
  }
  TInterlocuteur& T(const TRef<IInterlocuteur>& A) { return *static_cast<TInterlocuteur*>(A.Get()); }
  void Relier() {
    T(A).DeclarerConnexion(Lien->X);
    T(B).DeclarerConnexion(Lien->Y);
  }
  TRef<IAttente> Attente{Creer<test::TAttenteEssai>()};
  TRef<IInterlocuteur> A, B;
  std::unique_ptr<TLienEssai> Lien;
};

TEST_F(Declarations, EachSideKeepsAnImageOfTheOtherAndCallsItsServices) {
  Creer<TServiceTripler>(&B->GetListeProxies(), KTypeClientServeurReseau);
  TAbonneJournal* LJournalB = Creer<TAbonneJournal>();
  B->Abonner(TRef<IAbonneInterlocuteur>(LJournalB));
  Relier();
  const TRef<IInterlocuteur> LImageB = ImageDe(A.Get(), B->GetIdentifiant());
  const TRef<IInterlocuteur> LImageA = ImageDe(B.Get(), A->GetIdentifiant());
  ASSERT_TRUE(LImageB && LImageA);
  EXPECT_EQ(LImageB->GetFonctions(), 0x2000);
  EXPECT_EQ(LImageB->GetIdInterlocuteurDeclarant(), B->GetIdentifiant());
  // Each is known to its peer under the identifier of the peer's image of it.
  EXPECT_TRUE(Contient(A->GetIdentifiantsImage(), LImageA->GetIdentifiant()));
  EXPECT_TRUE(Contient(B->GetIdentifiantsImage(), LImageB->GetIdentifiant()));
  EXPECT_TRUE(Contient(LImageB->GetIdentifiantsImage(), B->GetIdentifiant()));
  EXPECT_EQ(TrouverInterlocuteurConnecte(A.Get(), 0x2000).Get(), LImageB.Get());
  // The path B's declaration took, its interlocutor step resolved to the local image.
  const TypeInfoItineraire LChemin = A->Itineraire(B->GetIdentifiant());
  ASSERT_EQ(LChemin.size(), 3u);
  EXPECT_EQ(LChemin[0].Interlocuteur.Get(), LImageB.Get());
  EXPECT_EQ(LChemin[1].Nom, "Y");
  EXPECT_EQ(LChemin[2].Nom, "X");
  EXPECT_FALSE(LImageB->ProxiesCharges());

  // Notifications that arrive before the proxies wait for them.
  B->GetGestionnaireInvocateursMultiplesCS().AjouterProxy(
      TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(
          TInfoServiceInvocableAuto::CreerDepuisInterface<INotifEssaiDeclarations>(), KTypeClientServeurReseau, true)),
      apiInvocateurDelencheProxy);
  const TRef<IInvocateurService> LNotif = CreerInvocateurNotificationInterlocuteur(B.Get(), KTypeClientServeurReseau);
  TypeOctets LRien;
  for (const uint8_t V : {7, 8}) LNotif->Invoquer(LRien, INotifEssaiDeclarations::IID, 3, TypeOctets{V, 0, 0, 0}, 0, true);
  TGestionnaireInvocateursMultiplesCS LGestionnaire;
  TAbonneNotif* LAbonne = Creer<TAbonneNotif>();
  const TRef<INotifEssaiDeclarations> LGardeAbonne(LAbonne);
  LGestionnaire.GetInvocateur<INotifEssaiDeclarations>()->Abonner(LGardeAbonne);

  LImageB->ChargerProxies(&LGestionnaire);
  EXPECT_TRUE(LImageB->ProxiesCharges());
  EXPECT_EQ(LAbonne->Recus, (std::vector<int32_t>{7, 8}));
  LNotif->Invoquer(LRien, INotifEssaiDeclarations::IID, 3, TypeOctets{9, 0, 0, 0}, 0, true);
  EXPECT_EQ(LAbonne->Recus, (std::vector<int32_t>{7, 8, 9}));
  // B was asked to check the constraints of its caller, known to it by the image's identifier.
  EXPECT_EQ(LJournalB->Verifications, (std::vector<TGUID>{LImageB->GetIdentifiant()}));
  TRef<IInterface> LService;
  ASSERT_TRUE(LImageB->GetListeProxies().TryGetServiceDeGuid(IServiceEssaiDeclarations::IID, LService));
  EXPECT_EQ(static_cast<IServiceEssaiDeclarations*>(LService.Get())->Tripler(14), 42);
  LService = nullptr;
  LImageB->DechargerProxies(&LGestionnaire);
}

TEST_F(Declarations, ProxiesAreHandedOutByClientKind) {
  Creer<TServiceTripler>(&B->GetListeProxies(), KTypeClientServeurReseau);
  const TRef<IInterlocuteur> LMiseAJour = Nouveau(0x1000, KTypeClientMiseAJour);
  A->SetConnecte(false);
  A = LMiseAJour;
  Lien = std::make_unique<TLienEssai>(A.Get(), B.Get());
  Relier();
  const TRef<IInterlocuteur> LImageB = ImageDe(A.Get(), B->GetIdentifiant());
  ASSERT_TRUE(LImageB);
  LImageB->ChargerProxies(nullptr);
  EXPECT_TRUE(LImageB->ProxiesCharges());
  EXPECT_FALSE(LImageB->GetListeProxies().ProxyRecense(IServiceEssaiDeclarations::IID));
  EXPECT_TRUE(LImageB->GetListeProxies().ProxyRecense(IServiceVerificationContraintesApplicatives::IID));
}

TEST_F(Declarations, LosingTheOriginalIdentifierDisconnectsTheImage) {
  Relier();
  const TRef<IInterlocuteur> LImageB = ImageDe(A.Get(), B->GetIdentifiant());
  ASSERT_TRUE(LImageB);
  auto* LJournal = Creer<TAbonneJournal>();
  A->Abonner(TRef<IAbonneInterlocuteur>(LJournal));
  // The link closes on A's side: everything learnt through it goes.
  A->RetirerInterlocuteursConnectes(A->InterlocuteursConnectes(nullptr, false), Lien->X);
  EXPECT_FALSE(LImageB->EstConnecte());
  EXPECT_EQ(ImageDe(A.Get(), B->GetIdentifiant()).Get(), nullptr);
  EXPECT_TRUE(A->GetIdentifiantsImage().empty());
  EXPECT_TRUE(A->EstConnecte());
  // Only removals were told.
  ASSERT_FALSE(LJournal->Evenements.empty());
  for (const std::string& L : LJournal->Evenements) EXPECT_EQ(L[0], '-') << L;
}

TEST_F(Declarations, PresenceChecksAnswerForUnknownIdentifiersOnly) {
  Relier();
  const TGUID LInconnu = TGUID::Nouveau();
  const std::size_t N = Lien->Y->Messages.size();
  // A asks B about an identifier B does not know: B declares it gone.
  Lien->X->RecevoirDonnees(A.Get(), A->GetIdentifiant(), LInconnu, 0, static_cast<int32_t>(KAutorisationsVerificationPresence), {});
  ASSERT_EQ(Lien->Y->Messages.size(), N + 1);
  const TypeMessageEssai& R = Lien->Y->Messages.back();
  EXPECT_EQ(R.Autorisations, KAutorisationsDeclDeconnexion);
  const auto D = TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(R.Donnees);
  ASSERT_EQ(D.InfoConnectes.size(), 1u);
  EXPECT_EQ(D.InfoConnectes[0].Identifiant, LInconnu);
  // About its own identifier it says nothing.
  Lien->X->RecevoirDonnees(A.Get(), A->GetIdentifiant(), B->GetIdentifiant(), 0,
                           static_cast<int32_t>(KAutorisationsVerificationPresence), {});
  EXPECT_EQ(Lien->Y->Messages.size(), N + 1);
}

// An identifier live through one link is refused through another until the first is gone.
TEST_F(Declarations, AnIdentifierLiveElsewhereIsCheckedAndRefusedUntilItsRouteGoes) {
  TExtremiteEssai* LCapture = Creer<TExtremiteEssai>();
  const TRef<IIntermediaire> LGardeCapture(LCapture);
  T(B).DeclarerConnexion(LCapture);
  const TypeOctets LDeclaration = LCapture->Messages.back().Donnees;
  TExtremiteEssai* LAncien = Creer<TExtremiteEssai>("ancien");
  TExtremiteEssai* LNouveau = Creer<TExtremiteEssai>("nouveau");
  const TRef<IIntermediaire> G1(LAncien), G2(LNouveau);
  const auto Recevoir = [&](TExtremiteEssai* X) {
    A->RecevoirDonnees(X, B->GetIdentifiant(), ID_DESTINATION_DECLARATIONS, 0, static_cast<int32_t>(KAutorisationsDeclConnexion),
                       LDeclaration);
  };
  Recevoir(LAncien);
  const TRef<IInterlocuteur> LImage = ImageDe(A.Get(), B->GetIdentifiant());
  ASSERT_TRUE(LImage);
  const std::size_t LAccessibles = A->GetInterlocuteursAccessibles().size();
  Recevoir(LNouveau);
  ASSERT_FALSE(LAncien->Messages.empty());
  EXPECT_EQ(LAncien->Messages.back().Autorisations, KAutorisationsVerificationPresence);
  EXPECT_EQ(LAncien->Messages.back().Cible, B->GetIdentifiant());
  EXPECT_TRUE(LNouveau->Messages.empty());
  EXPECT_EQ(A->GetInterlocuteursAccessibles().size(), LAccessibles);
  EXPECT_EQ(ImageDe(A.Get(), B->GetIdentifiant()).Get(), LImage.Get());
  // The old link closes: the same declaration now goes through.
  A->RetirerInterlocuteursConnectes(A->InterlocuteursConnectes(nullptr, false), LAncien);
  EXPECT_FALSE(LImage->EstConnecte());
  Recevoir(LNouveau);
  const TRef<IInterlocuteur> LNouvelleImage = ImageDe(A.Get(), B->GetIdentifiant());
  ASSERT_TRUE(LNouvelleImage);
  EXPECT_NE(LNouvelleImage.Get(), LImage.Get());
  EXPECT_FALSE(LNouveau->Messages.empty());
}

// Peers of an isolated interlocutor never learn each other; what it reaches without isolation
// reaches them both.
TEST_F(Declarations, IsolationKeepsPeersApart) {
  const TRef<IInterlocuteur> S = Nouveau(0x800002, KTypeClientServeurReseau, true);
  const TRef<IInterlocuteur> P = Nouveau(0x10, KTypeClientAdministration);
  const TRef<IInterlocuteur> L = Nouveau(0x1000, KTypeClientServeurReseau);
  TLienEssai LienA(S.Get(), A.Get()), LienP(S.Get(), P.Get());
  T(A).DeclarerConnexion(LienA.Y);
  T(P).DeclarerConnexion(LienP.Y);
  T(S).DeclarerConnexion(LienA.X);
  T(S).DeclarerConnexion(LienP.X);
  ConnecterInterlocuteurs(S.Get(), L.Get());
  EXPECT_TRUE(ImageDe(S.Get(), A->GetIdentifiant()));
  EXPECT_TRUE(ImageDe(S.Get(), P->GetIdentifiant()));
  EXPECT_FALSE(ImageDe(P.Get(), A->GetIdentifiant()));
  EXPECT_FALSE(ImageDe(A.Get(), P->GetIdentifiant()));
  for (const TypeMessageEssai& M : LienP.X->Messages) {
    if ((M.Autorisations & AUT_DeclConnexion) == 0) continue;
    for (const auto& E : TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(M.Donnees).InfoConnectes)
      EXPECT_FALSE(E.IdInterlocuteurOrig == A->GetIdentifiant());
  }
  EXPECT_TRUE(ImageDe(A.Get(), L->GetIdentifiant()));
  EXPECT_TRUE(ImageDe(P.Get(), L->GetIdentifiant()));
  DeconnecterInterlocuteurs(S.Get(), L.Get());
  for (const TRef<IInterlocuteur>& I : {S, P, L}) I->SetConnecte(false);
}

TEST_F(Declarations, AnIntermediaryMakesAtMostTheImagesOfItsSetting) {
  const int32_t LAvant = GLimitesDeclarations.ImagesParIntermediaire;
  GLimitesDeclarations.ImagesParIntermediaire = 1;
  TExtremiteEssai* X = Creer<TExtremiteEssai>();
  const TRef<IIntermediaire> G(X);
  TypeInfoInterlocuteursConnectesPortableEtDeclarant D;
  D.IdInterlocuteurDeclarant = TGUID::Nouveau();
  for (int I = 0; I < 2; ++I) {
    TypeInfoInterlocuteurConnectePortable E;
    E.Identifiant = E.IdCible = E.IdInterlocuteurOrig = I == 0 ? D.IdInterlocuteurDeclarant : TGUID::Nouveau();
    D.InfoConnectes.push_back(E);
  }
  EXPECT_EQ(MessageDe([&] {
              A->RecevoirDonnees(X, D.IdInterlocuteurDeclarant, ID_DESTINATION_DECLARATIONS, 0,
                                 static_cast<int32_t>(KAutorisationsDeclConnexion), D.Serialiser());
            }),
            "Les informations de routage ont un format incorrect");
  EXPECT_TRUE(A->GetInterlocuteursAccessibles().empty());
  D.InfoConnectes.pop_back();
  A->RecevoirDonnees(X, D.IdInterlocuteurDeclarant, ID_DESTINATION_DECLARATIONS, 0, static_cast<int32_t>(KAutorisationsDeclConnexion),
                     D.Serialiser());
  EXPECT_EQ(A->GetInterlocuteursAccessibles().size(), 1u);
  GLimitesDeclarations.ImagesParIntermediaire = LAvant;
}

}  // namespace
}  // namespace qv
