#include "comm/canal/InterlocuteurServiceCommunication.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "comm/canal/CanalEssai_test.h"
#include "comm/transport/CommunicationEssai_test.h"
#include "comm/canal/TrameCanal.h"
#include "comm/transport/SequenceurCommunication.h"
#include "core/crypto/ParametresCles.h"

namespace qv {
namespace {

using test::KFonctionsClientCanal;
using test::KFonctionsServeurCanal;
using test::TExtremiteCanal;

std::string MessageDe(const std::function<void()>& F) {
  try {
    F();
  } catch (const std::exception& E) {
    return E.what();
  }
  return {};
}

// Counts what the interlocutor's subscribers are told of the transport.
class TAbonneErreurs : public TAbonneInterlocuteurVide {
public:
  void SurErreur(IInterlocuteur*, const std::string& AMessage) override { Erreurs.push_back(AMessage); }
  void SurSuppressionIdentifiantImage(const TGUID&) override { ++Suppressions; }
  std::vector<std::string> Erreurs;
  int Suppressions = 0;
};

// AES-128-CBC with a zero vector, straight from OpenSSL: the independent side of the checks.
TypeOctets Aes(const TypeOctets& ACle16, const TypeOctets& AOctets, bool AChiffrer) {
  EVP_CIPHER_CTX* C = EVP_CIPHER_CTX_new();
  const uint8_t LVecteur[16] = {};
  EVP_CipherInit_ex(C, EVP_aes_128_cbc(), nullptr, ACle16.data(), LVecteur, AChiffrer ? 1 : 0);
  TypeOctets L(AOctets.size() + 16);
  int N = 0, F = 0;
  EVP_CipherUpdate(C, L.data(), &N, AOctets.data(), static_cast<int>(AOctets.size()));
  const bool LOk = EVP_CipherFinal_ex(C, L.data() + N, &F) == 1;
  EVP_CIPHER_CTX_free(C);
  L.resize(LOk ? static_cast<size_t>(N + F) : 0);
  return L;
}

TypeOctets CleFixe() {
  const TGUID L = ParametresCles().CleCanalParDefaut;
  return TypeOctets(reinterpret_cast<const uint8_t*>(&L), reinterpret_cast<const uint8_t*>(&L) + 16);
}

TypeOctets Md5(const TypeOctets& AOctets) {
  TypeOctets L(16);
  unsigned int N = 0;
  EVP_Digest(AOctets.data(), AOctets.size(), L.data(), &N, EVP_md5(), nullptr);
  return L;
}

// The declaration of a peer of our own making, LMoi, as its first frame.
TypeOctets DeclarationBrute(const TGUID& AMoi) {
  TypeInfoInterlocuteurConnectePortable LEntree;
  LEntree.Identifiant = LEntree.IdCible = LEntree.IdInterlocuteurOrig = AMoi;
  LEntree.Fonctions = KFonctionsClientCanal;
  const TypeInfoInterlocuteursConnectesPortableEtDeclarant L{AMoi, {LEntree}};
  return EcrireTrameCanal(14, 0x101, 0, 0, Aes(CleFixe(), CorpsCanal(L.Serialiser(), AMoi, ID_DESTINATION_DECLARATIONS), true));
}

class Canal : public test::CommunicationEssai {
protected:
  std::unique_ptr<TExtremiteCanal> Serveur() {
    auto L = std::make_unique<TExtremiteCanal>(ServeurTube(), KFonctionsServeurCanal, KVersionProtocoleCanal, 0, FAttente);
    L->Connecteur->Activer(true);
    return L;
  }
  std::unique_ptr<TExtremiteCanal> Client(int32_t ADelaiMax = 0) {
    auto L = std::make_unique<TExtremiteCanal>(ClientTube(), KFonctionsClientCanal, KVersionProtocoleCanal, ADelaiMax, FAttente);
    L->Connecteur->Activer(true);
    return L;
  }
  // A peer of our own making: a Unix socket that writes and reads framed messages.
  int PairBrut() {
    const int L = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un A = {};
    A.sun_family = AF_UNIX;
    Chemin().copy(A.sun_path, sizeof(A.sun_path) - 1);
    EXPECT_EQ(::connect(L, reinterpret_cast<sockaddr*>(&A), sizeof(A)), 0);
    const timeval LDelai{5, 0};
    ::setsockopt(L, SOL_SOCKET, SO_RCVTIMEO, &LDelai, sizeof(LDelai));
    return L;
  }
  static void Ecrire(int APair, const TypeOctets& ATrame) {
    const TypeOctets L = EncapsulerMessage(ATrame);
    ASSERT_EQ(::send(APair, L.data(), L.size(), MSG_NOSIGNAL), static_cast<ssize_t>(L.size()));
  }
  // The journal of an end's service, for the reasons of closings; it leaves the bytes received
  // to the intermediaries.
  class TJournalCopie : public test::TAbonneJournal {
  public:
    void TraiterReceptionDonnees(TypeCanal ACanal, TypeOctets& ADonnees) override {
      TypeOctets L = ADonnees;
      test::TAbonneJournal::TraiterReceptionDonnees(ACanal, L);
    }
  };
  TRef<test::TAbonneJournal> Journal(TExtremiteCanal& AExtremite) {
    TRef<test::TAbonneJournal> L(Creer<TJournalCopie>());
    AExtremite.Connecteur->GetInvocateur()->Abonner(TRef<IAbonneServiceCommunication>(L.Get()));
    return L;
  }
};

TEST_F(Canal, DeclarationsProxiesAppelsRappelEtCleNegociee) {
  auto LServeur = Serveur();
  auto LClient = Client();
  const TRef<IInterlocuteur> LImage = LClient->AttendreImage(KFonctionsServeurCanal);
  ASSERT_TRUE(LImage);
  ASSERT_TRUE(LServeur->AttendreImage(KFonctionsClientCanal));
  // The proxies travel under the fixed cipher: loaded before any key.
  const TRef<IServiceEssaiCanal> LService = test::ServiceDistant<IServiceEssaiCanal>(LClient->Interlocuteur.Get(), KFonctionsServeurCanal);
  int32_t LVar = 5;
  TSortie<std::string> LSortie;
  EXPECT_EQ(MessageDe([&] { LService->Calculer(LVar, LSortie); }), KMessageCleChiffrementNonDefinie);
  TSortie<TypeOctets> LCle;
  LService->OuvrirSession(LCle);
  ASSERT_EQ(LCle.Valeur.size(), 16u);
  DefinirCleCanalServeur(LImage.Get(), LCle.Valeur);
  EXPECT_EQ(LService->Calculer(LVar, LSortie), 11);
  EXPECT_EQ(LVar, 10);
  EXPECT_EQ(LSortie.Valeur, "x5");
  EXPECT_EQ(LService->Compter(TypeOctets(70'000, 'a')), 70'000);
  // The server calls the client back, by its GUID, while the client's call waits.
  EXPECT_EQ(LService->Rappeler(4), 13);
  // Two sessions give two keys.
  TSortie<TypeOctets> LAutre;
  LService->OuvrirSession(LAutre);
  EXPECT_NE(LAutre.Valeur, LCle.Valeur);
  DefinirCleCanalServeur(LImage.Get(), LAutre.Valeur);
  EXPECT_EQ(LService->Calculer(LVar, LSortie), 21);
}

TEST_F(Canal, UnMessageDeFinDeCommunicationFermeLeCanalApresSonEcriture) {
  auto LServeur = Serveur();
  auto LClient = Client();
  const TRef<IInterlocuteur> LImage = LClient->AttendreImage(KFonctionsServeurCanal);
  ASSERT_TRUE(LImage);
  TSortie<TypeOctets> LCle;
  test::ServiceDistant<IServiceEssaiCanal>(LClient->Interlocuteur.Get(), KFonctionsServeurCanal)->OuvrirSession(LCle);
  DefinirCleCanalServeur(LImage.Get(), LCle.Valeur);
  const TRef<test::TAbonneJournal> LJournal = Journal(*LClient);
  const TGUID LIdServeur = LImage->GetIdInterlocuteurOrig();
  // Asked of the far end: the message leaves flagged 0x400000, and its write closes.
  LClient->Interlocuteur->RouterFinCommunication(LClient->Interlocuteur->GetIdentifiant(), LIdServeur, LIdServeur);
  ASSERT_TRUE(LClient->Attendre([&] { return LJournal->Contient("fermeture"); }));
  EXPECT_EQ(LJournal->Erreurs, std::vector<std::string>{KMessageFermetureNegociee});
  EXPECT_TRUE(LClient->Attendre([&] { return !TrouverInterlocuteurConnecte(LServeur->Interlocuteur.Get(), KFonctionsClientCanal); }));
  EXPECT_FALSE(TrouverInterlocuteurConnecte(LClient->Interlocuteur.Get(), KFonctionsServeurCanal));
}

TEST_F(Canal, UnCanalFermeAvantTouteTrameEstUneConnexionRejeteeSignaleeUneFois) {
  auto LServeur = Serveur();
  const TRef<TAbonneErreurs> LAbonne(Creer<TAbonneErreurs>());
  LServeur->Interlocuteur->Abonner(TRef<IAbonneInterlocuteur>(LAbonne.Get()));
  const TRef<test::TAbonneJournal> LJournal = Journal(*LServeur);
  ::close(PairBrut());
  ASSERT_TRUE(LServeur->Attendre([&] { return LJournal->Contient("fermeture") && !LAbonne->Erreurs.empty(); }));
  // A second peer that declares itself is not reported.
  const int LPair = PairBrut();
  ASSERT_TRUE(LServeur->Attendre([&] { return LJournal->Nombre("ouverture") >= 2; }));
  ::close(LPair);
  ASSERT_TRUE(LServeur->Attendre([&] { return LJournal->Nombre("fermeture") >= 2; }));
  EXPECT_EQ(LAbonne->Erreurs, (std::vector<std::string>{KMessageConnexionRejetee, KMessageConnexionRejetee}));
}

// Frames written by a peer of our own: each malformed one closes the channel with its reason.
TEST_F(Canal, LesTramesRecuesMalFormeesFermentLeCanal) {
  auto LServeur = Serveur();
  const TRef<test::TAbonneJournal> LJournal = Journal(*LServeur);
  const TGUID LSource = TGUID::Nouveau(), LCible = TGUID::Nouveau();
  const TypeOctets LCleFixe = CleFixe();
  const TypeOctets LCorpsVide = Aes(LCleFixe, CorpsCanal({}, LSource, LCible), true);
  TypeOctets LLongueurFausse = EcrireTrameCanal(14, 0x104, 1, 0, LCorpsVide);
  LLongueurFausse[12] += 1;
  const struct {
    const char* Nom;
    TypeOctets Trame;
    const char* Raison;
  } LCas[] = {
      {"longueur qui ne correspond pas", LLongueurFausse, KMessageDonneesRecuesIncorrectes},
      {"version 3 sur un canal 14", EcrireTrameCanal(3, 0x104, 1, 0, LCorpsVide), KMessageDonneesRecuesIncorrectes},
      {"moins de 32 octets déchiffrés", EcrireTrameCanal(14, 0x104, 1, 0, Aes(LCleFixe, TypeOctets(31, 1), true)),
       KMessageDonneesRecuesIncorrectes},
      // Exactly 32: an empty message reaches the interlocutor, which refuses an empty request.
      {"32 octets déchiffrés", EcrireTrameCanal(14, 0x104, 1, 0, LCorpsVide), "La requête a un format incorrect."},
      {"sans clé de canal", EcrireTrameCanal(14, 0x4, 1, 0, LCorpsVide), KMessageCleChiffrementNonDefinie},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    const size_t LAvant = LJournal->Erreurs.size();
    const int LPair = PairBrut();
    Ecrire(LPair, C.Trame);
    ASSERT_TRUE(LServeur->Attendre([&] { return LJournal->Erreurs.size() > LAvant; }));
    EXPECT_EQ(LJournal->Erreurs.back(), C.Raison);
    ::close(LPair);
  }
  // A peer that declared itself: its notification that comes before the key is dropped, and
  // the channel stays.
  const int LPair = PairBrut();
  const size_t LAvant = LJournal->Erreurs.size();
  Ecrire(LPair, DeclarationBrute(LSource));
  Ecrire(LPair, EcrireTrameCanal(14, 0x14, 0, 0, LCorpsVide));
  Ecrire(LPair, LLongueurFausse);
  ASSERT_TRUE(LServeur->Attendre([&] { return LJournal->Erreurs.size() > LAvant; }));
  EXPECT_EQ(LJournal->Erreurs.back(), KMessageDonneesRecuesIncorrectes);
  ::close(LPair);
}

// Our frames read with OpenSSL: the declaration under the fixed key, then, once an 8-byte key
// is set, messages under the MD5 of that key.
TEST_F(Canal, LeChiffrementSuitLaCleFixePuisLaCleDuCanal) {
  auto LServeur = Serveur();
  const int LPair = PairBrut();
  std::vector<TypeOctets> LRecus;
  size_t LDebut = 0;
  TypeOctets LTampon;
  auto Lire = [&] {
    uint8_t L[65536];
    while (true) {
      uint32_t LSuivante = 0;
      bool LIncorrect = false;
      TypeOctets LMessage;
      if (ExtraireMessage(LTampon, LDebut, LSuivante, LMessage, LIncorrect, 1 << 20)) return LMessage;
      EXPECT_FALSE(LIncorrect);
      LServeur->Attendre([&] {
        pollfd P{LPair, POLLIN, 0};
        return ::poll(&P, 1, 0) > 0;
      });
      const ssize_t N = ::recv(LPair, L, sizeof(L), 0);
      if (N <= 0) return TypeOctets();
      LTampon.insert(LTampon.end(), L, L + N);
    }
  };
  const TypeTrameCanal LDeclaration = LireTrameCanal(Lire(), 14);
  EXPECT_EQ(LDeclaration.Autorisations, 0x101);
  TypeOctets LClair = Aes(CleFixe(), LDeclaration.Corps, false);
  TGUID LSource, LCible;
  LireCorpsCanal(LClair, LSource, LCible);
  EXPECT_EQ(LSource, LServeur->Interlocuteur->GetIdentifiant());
  EXPECT_EQ(LCible, ID_DESTINATION_DECLARATIONS);
  EXPECT_EQ(TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(LClair).IdInterlocuteurDeclarant, LSource);

  // Our own declaration, then the key of 8 bytes set on the server's end of the channel.
  const TGUID LMoi = TGUID::Nouveau();
  Ecrire(LPair, DeclarationBrute(LMoi));
  ASSERT_TRUE(LServeur->AttendreImage(KFonctionsClientCanal));
  const TypeOctets LCle8{1, 2, 3, 4, 5, 6, 7, 8};
  const TGUID LIdServeur = LServeur->Interlocuteur->GetIdentifiant();
  LServeur->Interlocuteur->RouterCleCanal(LIdServeur, LMoi, LIdServeur, LCle8);
  // A call to the server's proxies service under the key: its answer comes under the key too.
  TypeOctets LRequete(28, 0);
  const TGUID LService = IServiceEssaiCanal::IID;
  std::memcpy(LRequete.data(), &LService, 16);
  LRequete[16] = 4;  // Rien
  Ecrire(LPair, EcrireTrameCanal(14, 0x8004, 9, 0, Aes(Md5(LCle8), CorpsCanal(LRequete, LMoi, LIdServeur), true)));
  TypeTrameCanal LReponse;
  do LReponse = LireTrameCanal(Lire(), 14);
  while (LReponse.IdEchange != 9);
  EXPECT_EQ(LReponse.Autorisations & 0x8, 0x8);
  TypeOctets LReponseClaire = Aes(Md5(LCle8), LReponse.Corps, false);
  LireCorpsCanal(LReponseClaire, LSource, LCible);
  EXPECT_EQ(LSource, LIdServeur);
  EXPECT_EQ(LCible, LMoi);
  ASSERT_GE(LReponseClaire.size(), 5u);
  EXPECT_EQ(LReponseClaire[0], 0) << "réponse en erreur";
  ::close(LPair);
}

}  // namespace
}  // namespace qv
