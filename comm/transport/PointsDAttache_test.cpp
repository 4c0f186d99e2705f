#include "comm/transport/PointsDAttache.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>

#include "comm/transport/TypeCommIp.h"
#include "comm/transport/UtilitairesSockets.h"
#include "core/base/ErreurSysteme.h"
#include "core/base/FichiersEssai_test.h"
#include "core/serialisation/OutilExterne_test.h"
#include "platform/BouclePrincipale.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

constexpr const char* KSddlAdministration = "D:(D;;GA;;;NU)(A;;GA;;;WD)";

// One call of OuvrirCanal and, when it was pending, the code its end brought.
struct TOuverture {
  TypeCanal Canal = KCanalInvalide;
  uint32_t Retour = 0;
  std::shared_ptr<std::optional<uint32_t>> Fin = std::make_shared<std::optional<uint32_t>>();

  bool Achevee() const { return Retour != KOuvertureEnCours || Fin->has_value(); }
  uint32_t Code() const { return Retour == KOuvertureEnCours ? Fin->value_or(~0u) : Retour; }
};

class PointsDAttache : public ::testing::Test {
protected:
  PointsDAttache() { FBoucle.SetIntervalleMinuterie(5); }

  TypeContexteES& Contexte() { return *static_cast<TypeContexteES*>(FBoucle.Contexte()); }

  TOuverture Ouvrir(IPointDAttacheCanauxCommunication& APoint) {
    TOuverture L;
    L.Retour = APoint.OuvrirCanal(Contexte(), [LFin = L.Fin](uint32_t ACode) { *LFin = ACode; }, L.Canal);
    return L;
  }

  // Turns the main loop, as the sequencer will, until APredicat holds (at most 5 s).
  bool Tourner(const std::function<bool()>& APredicat) {
    const auto LLimite = std::chrono::steady_clock::now() + 5s;
    while (!APredicat() && std::chrono::steady_clock::now() < LLimite)
      FBoucle.TraiterUnTour([&](bool, bool) { return APredicat(); });
    return APredicat();
  }

  // The one of two pending server openings that a connection completed.
  TOuverture* Achevee(TOuverture& A, TOuverture& B) {
    EXPECT_TRUE(Tourner([&] { return A.Achevee() || B.Achevee(); }));
    return A.Achevee() ? &A : &B;
  }

  static TRef<IPointDAttacheCanauxCommunication> ServeurTube(const std::string& ANom, uint32_t AModeDonnees = 0,
                                                             uint32_t ANbInstances = 255, const std::string& ASddl = KSddlAdministration) {
    return InterfaceDe<IPointDAttacheCanauxCommunication>(
        Creer<TPointDAttacheServeurTubesNommes>(ANom, 0x40080003, AModeDonnees, ANbInstances, 65536, 65536, 50, ASddl));
  }
  static TRef<IPointDAttacheCanauxCommunication> ClientTube(const std::string& ANom, uint32_t AMode = 0) {
    return InterfaceDe<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientTubeNomme>(ANom, 0xC0000000, AMode));
  }

  platform::TBouclePrincipale FBoucle;
  test::TDossierTemporaireEssai FDossier;
};

std::string Lire(TypeCanal ACanal) {
  char LTampon[256];
  const ssize_t L = ::recv(static_cast<int>(ACanal), LTampon, sizeof(LTampon), 0);
  return L < 0 ? "(erreur)" : std::string(LTampon, static_cast<size_t>(L));
}

void Ecrire(TypeCanal ACanal, const std::string& ATexte) {
  ASSERT_EQ(::send(static_cast<int>(ACanal), ATexte.data(), ATexte.size(), MSG_NOSIGNAL), static_cast<ssize_t>(ATexte.size()));
}

// The members of each description as Python's JSON reader sees them, one line per description.
std::string LuParPython(const std::vector<std::string>& ADescriptions) {
  std::string LEntree;
  for (const std::string& D : ADescriptions) LEntree += D + "\n";
  return test::ExecuterPython(
      "import sys, json\n"
      "for l in sys.stdin:\n"
      "  d = json.loads(l)\n"
      "  print(\" \".join(f\"{k}={v}\" for k, v in d.items()))\n",
      LEntree);
}

std::string Hexa(TypeCanal ACanal) { return fmt::format("0x{:X}", ACanal); }

TEST_F(PointsDAttache, PipeServerAndClientOpenDescribeAndCarryBytes) {
  const std::string LNom = (FDossier / "VexorSystemes/Produit/Serveur/1.2.3.4/Administration").string();
  auto LServeur = ServeurTube(LNom);
  ASSERT_EQ(LServeur->Activer(Contexte()), 0u);
  TOuverture A = Ouvrir(*LServeur), B = Ouvrir(*LServeur);
  ASSERT_EQ(A.Retour, KOuvertureEnCours);
  ASSERT_EQ(B.Retour, KOuvertureEnCours);
  EXPECT_FALSE(LServeur->EstModeMessage());

  struct stat LEtat;
  ASSERT_EQ(::stat(LNom.c_str(), &LEtat), 0);
  EXPECT_TRUE(S_ISSOCK(LEtat.st_mode));
  EXPECT_EQ(LEtat.st_mode & 07777, 0660u);

  auto LClient = ClientTube(LNom);
  ASSERT_EQ(LClient->Activer(Contexte()), 0u);
  TOuverture C = Ouvrir(*LClient);
  ASSERT_EQ(C.Retour, 0u);
  ASSERT_NE(C.Canal, KCanalInvalide);
  TOuverture LEncore = Ouvrir(*LClient);  // one channel per activation
  EXPECT_EQ(LEncore.Retour, 0u);
  EXPECT_EQ(LEncore.Canal, KCanalInvalide);

  TOuverture* S = Achevee(A, B);
  EXPECT_EQ(S->Code(), 0u);
  std::string LDescriptionServeur, LDescriptionClient;
  ASSERT_TRUE(LServeur->DecrireCanal(S->Canal, LDescriptionServeur));
  ASSERT_TRUE(LClient->DecrireCanal(C.Canal, LDescriptionClient));
  EXPECT_EQ(LuParPython({LDescriptionServeur, LDescriptionClient}),
            fmt::format("type=namedpipe role=server name={} handle={}\ntype=namedpipe role=client name={} handle={}\n", LNom,
                        Hexa(S->Canal), LNom, Hexa(C.Canal)));

  Ecrire(C.Canal, "bonjour");
  EXPECT_EQ(Lire(S->Canal), "bonjour");
  Ecrire(S->Canal, "au revoir");
  EXPECT_EQ(Lire(C.Canal), "au revoir");

  // Closed by the server, the client reads the end; re-activated, the client opens again.
  EXPECT_EQ(LServeur->FermerCanal(S->Canal), 0u);
  EXPECT_EQ(Lire(C.Canal), "");
  EXPECT_EQ(LClient->FermerCanal(C.Canal), 0u);
  LClient->Activer(Contexte());
  TOuverture D = Ouvrir(*LClient);
  ASSERT_EQ(D.Retour, 0u);
  TOuverture& LAutre = S == &A ? B : A;
  ASSERT_TRUE(Tourner([&] { return LAutre.Achevee(); }));
  EXPECT_EQ(LAutre.Code(), 0u);

  // Stopped with an opening still pending: that opening ends cancelled and the name goes.
  TOuverture E = Ouvrir(*LServeur);
  ASSERT_EQ(E.Retour, KOuvertureEnCours);
  EXPECT_EQ(LServeur->Desactiver(), 0u);
  ASSERT_TRUE(Tourner([&] { return E.Achevee(); }));
  EXPECT_EQ(E.Code(), static_cast<uint32_t>(ECANCELED));
  EXPECT_NE(::access(LNom.c_str(), F_OK), 0);
  for (TypeCanal L : {LAutre.Canal, E.Canal}) EXPECT_EQ(LServeur->FermerCanal(L), 0u);
  EXPECT_EQ(LClient->FermerCanal(D.Canal), 0u);
}

TEST_F(PointsDAttache, MessagePipesKeepMessageBoundaries) {
  const std::string LNom = (FDossier / "messages").string();
  auto LServeur = ServeurTube(LNom, KPipeTypeMessage);
  auto LClient = ClientTube(LNom, KPipeReadModeMessage);
  EXPECT_TRUE(LServeur->EstModeMessage());
  EXPECT_TRUE(LClient->EstModeMessage());
  EXPECT_FALSE(ClientTube(LNom, 0)->EstModeMessage());
  TOuverture A = Ouvrir(*LServeur), B = Ouvrir(*LServeur);
  TOuverture C = Ouvrir(*LClient);
  ASSERT_EQ(C.Code(), 0u);
  TOuverture* S = Achevee(A, B);
  Ecrire(C.Canal, "un");
  Ecrire(C.Canal, "deux");
  EXPECT_EQ(Lire(S->Canal), "un");
  EXPECT_EQ(Lire(S->Canal), "deux");
  // A byte client cannot speak to a message server.
  auto LClientOctets = ClientTube(LNom, 0);
  EXPECT_NE(Ouvrir(*LClientOctets).Retour, 0u);
}

TEST_F(PointsDAttache, ASecondServerOfANameFailsWhileTheFirstAnswersAndTakesOverAStaleName) {
  const std::string LNom = (FDossier / "unique").string();
  auto LPremier = ServeurTube(LNom);
  TOuverture A = Ouvrir(*LPremier);
  ASSERT_EQ(A.Retour, KOuvertureEnCours);
  auto LSecond = ServeurTube(LNom);
  TOuverture B = Ouvrir(*LSecond);
  EXPECT_EQ(B.Retour, static_cast<uint32_t>(EADDRINUSE));
  EXPECT_EQ(B.Canal, KCanalInvalide);
  EXPECT_EQ(TexteErreurSysteme(B.Retour), "Address already in use");
  EXPECT_EQ(::access(LNom.c_str(), F_OK), 0);  // the first server's name stays

  // A socket file that nobody listens to any more (its server died) is taken over.
  const std::string LAbandonne = (FDossier / "abandonne").string();
  {
    sockaddr_un LAdresse = {};
    LAdresse.sun_family = AF_UNIX;
    LAbandonne.copy(LAdresse.sun_path, LAbandonne.size());
    const int LFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(LFd, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)), 0);
    ::close(LFd);
  }
  auto LTroisieme = ServeurTube(LAbandonne);
  TOuverture C = Ouvrir(*LTroisieme);
  EXPECT_EQ(C.Retour, KOuvertureEnCours);
  TOuverture D = Ouvrir(*ClientTube(LAbandonne));
  EXPECT_EQ(D.Retour, 0u);
  EXPECT_TRUE(Tourner([&] { return C.Achevee(); }));

  // Any other file at the name is left alone.
  const std::string LFichier = (FDossier / "fichier").string();
  std::ofstream(LFichier) << "données";
  EXPECT_EQ(Ouvrir(*ServeurTube(LFichier)).Retour, static_cast<uint32_t>(EADDRINUSE));
  EXPECT_EQ(test::LireFichier(LFichier), "données");
  for (TypeCanal L : {A.Canal, C.Canal, D.Canal}) ::close(static_cast<int>(L));
}

TEST_F(PointsDAttache, APipeServerOpensAtMostItsNumberOfInstances) {
  const std::string LNom = (FDossier / "instances").string();
  auto LServeur = ServeurTube(LNom, 0, 2);
  TOuverture A = Ouvrir(*LServeur), B = Ouvrir(*LServeur);
  EXPECT_EQ(Ouvrir(*LServeur).Retour, static_cast<uint32_t>(EBUSY));
  EXPECT_EQ(LServeur->FermerCanal(A.Canal), 0u);
  TOuverture C = Ouvrir(*LServeur);
  EXPECT_EQ(C.Retour, KOuvertureEnCours);
  // A closed pending opening never reports.
  TOuverture D = Ouvrir(*ClientTube(LNom));
  ASSERT_EQ(D.Retour, 0u);
  EXPECT_TRUE(Tourner([&] { return B.Achevee() || C.Achevee(); }));
  EXPECT_FALSE(A.Fin->has_value());
  for (TypeCanal L : {B.Canal, C.Canal}) LServeur->FermerCanal(L);
  ::close(static_cast<int>(D.Canal));
}

// Exit status of a child that connects to ANom as the given user and group.
int ConnecterEnTantQue(const std::string& ANom, uid_t AUid, gid_t AGid) {
  const pid_t LPid = ::fork();
  if (LPid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(AGid) != 0 || ::setuid(AUid) != 0) ::_exit(100);
    sockaddr_un LAdresse = {};
    LAdresse.sun_family = AF_UNIX;
    ANom.copy(LAdresse.sun_path, ANom.size());
    const int LFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ::_exit(::connect(LFd, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)) == 0 ? 0 : errno);
  }
  int LStatut = -1;
  ::waitpid(LPid, &LStatut, 0);
  return WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : -1;
}

TEST_F(PointsDAttache, PeersOfOtherUsersPassOnlyThroughTheSocketsGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "changing users needs root";
  constexpr uid_t KPersonne = 65534;
  ASSERT_EQ(::chmod(FDossier.Chemin().c_str(), 0711), 0);
  const std::string LNom = (FDossier / "groupe").string();
  auto LServeur = ServeurTube(LNom);
  TOuverture A = Ouvrir(*LServeur), B = Ouvrir(*LServeur);
  struct stat LEtat;
  ASSERT_EQ(::stat(LNom.c_str(), &LEtat), 0);

  // The file's mode keeps out a user outside the group.
  EXPECT_EQ(ConnecterEnTantQue(LNom, KPersonne, KPersonne), EACCES);

  // A member of the socket's group is admitted.
  ASSERT_EQ(ConnecterEnTantQue(LNom, KPersonne, LEtat.st_gid), 0);
  TOuverture* S = Achevee(A, B);
  std::string LDescription;
  EXPECT_TRUE(LServeur->DecrireCanal(S->Canal, LDescription));
  LServeur->FermerCanal(S->Canal);

  // Loosened by hand, the file lets anyone connect; the peer check still refuses.
  TOuverture& LAutre = S == &A ? B : A;
  ASSERT_EQ(::chmod(LNom.c_str(), 0666), 0);
  ASSERT_EQ(ConnecterEnTantQue(LNom, KPersonne, KPersonne), 0);
  ASSERT_TRUE(Tourner([&] { return LAutre.Achevee(); }));
  EXPECT_FALSE(LServeur->DecrireCanal(LAutre.Canal, LDescription));
  LServeur->FermerCanal(LAutre.Canal);
}

TEST_F(PointsDAttache, TcpServerAndClientDescribeBothEndsAndTheFilterRefusesQuietly) {
  TRef<IFiltreSocketsParAdresseIp> LFiltre(new TFiltreSocketsParAdresseIp(AF_INET));
  LFiltre->DefinirAdressesAutorisees({TypeAdresseIP::FromString("10.0.0.0/8")});
  auto* LObjetServeur = Creer<TPointDAttacheServeurSockets>(ChaineVersAdresseIP(AF_INET, "127.0.0.1:0"), LFiltre, 2147483647);
  auto LServeur = InterfaceDe<IPointDAttacheCanauxCommunication>(LObjetServeur);
  ASSERT_EQ(LServeur->Activer(Contexte()), 0u);
  TOuverture A = Ouvrir(*LServeur), B = Ouvrir(*LServeur);
  ASSERT_EQ(A.Retour, KOuvertureEnCours);

  const sockaddr_storage LEcoute = LObjetServeur->AdresseEcoute();
  auto LClient = InterfaceDe<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientSocket>(LEcoute));
  TOuverture C = Ouvrir(*LClient);
  ASSERT_TRUE(Tourner([&] { return C.Achevee(); }));
  ASSERT_EQ(C.Code(), 0u);
  TOuverture* S = Achevee(A, B);
  ASSERT_EQ(S->Code(), 0u);

  // 127.0.0.1 lies outside 10.0.0.0/8: refused, and the peer learns nothing but the end.
  std::string LDescription = "avant";
  EXPECT_FALSE(LServeur->DecrireCanal(S->Canal, LDescription));
  EXPECT_EQ(LDescription, "avant");
  EXPECT_EQ(LServeur->FermerCanal(S->Canal), 0u);
  EXPECT_EQ(Lire(C.Canal), "");
  EXPECT_EQ(LClient->FermerCanal(C.Canal), 0u);

  // Admitted now: both descriptions name the same two ends.
  LFiltre->DefinirAdressesAutorisees({TypeAdresseIP::FromString("127.0.0.0/8")});
  EXPECT_EQ(Ouvrir(*LClient).Canal, KCanalInvalide);  // until re-activated
  LClient->Activer(Contexte());
  TOuverture D = Ouvrir(*LClient);
  TOuverture& LAutre = S == &A ? B : A;
  ASSERT_TRUE(Tourner([&] { return D.Achevee() && LAutre.Achevee(); }));
  std::string LServeurTexte, LClientTexte;
  ASSERT_TRUE(LServeur->DecrireCanal(LAutre.Canal, LServeurTexte));
  ASSERT_TRUE(LClient->DecrireCanal(D.Canal, LClientTexte));
  const std::string LAdresseServeur = AdresseIPVersChaine(LEcoute);
  std::istringstream LLignes(LuParPython({LServeurTexte, LClientTexte}));
  std::string LLigneServeur, LLigneClient;
  std::getline(LLignes, LLigneServeur);
  std::getline(LLignes, LLigneClient);
  const std::string LPrefixe = "type=tcp role=server localaddress=" + LAdresseServeur + " remoteaddress=127.0.0.1:";
  EXPECT_EQ(LLigneServeur.rfind(LPrefixe, 0), 0u) << LLigneServeur;
  const std::string LPortClient = LLigneServeur.substr(LPrefixe.size(), LLigneServeur.find(' ', LPrefixe.size()) - LPrefixe.size());
  EXPECT_EQ(LLigneServeur, LPrefixe + LPortClient + " handle=" + Hexa(LAutre.Canal));
  EXPECT_EQ(LLigneClient, "type=tcp role=client localaddress=127.0.0.1:" + LPortClient + " remoteaddress=" + LAdresseServeur +
                              " handle=" + Hexa(D.Canal));
  Ecrire(D.Canal, "x");
  EXPECT_EQ(Lire(LAutre.Canal), "x");
  LServeur->FermerCanal(LAutre.Canal);
  LClient->FermerCanal(D.Canal);
  EXPECT_EQ(LServeur->Desactiver(), 0u);
}

TEST_F(PointsDAttache, TcpEndpointsServeIPv6InBrackets) {
  auto* LObjetServeur = Creer<TPointDAttacheServeurSockets>(ChaineVersAdresseIP(AF_INET6, "[::1]:0"), nullptr, 5);
  auto LServeur = InterfaceDe<IPointDAttacheCanauxCommunication>(LObjetServeur);
  if (LServeur->Activer(Contexte()) == static_cast<uint32_t>(EADDRNOTAVAIL)) GTEST_SKIP() << "no IPv6 loopback here";
  TOuverture A = Ouvrir(*LServeur), B = Ouvrir(*LServeur);
  const sockaddr_storage LEcoute = LObjetServeur->AdresseEcoute();
  auto LClient = InterfaceDe<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientSocket>(LEcoute));
  TOuverture C = Ouvrir(*LClient);
  ASSERT_TRUE(Tourner([&] { return C.Achevee(); }));
  ASSERT_EQ(C.Code(), 0u);
  TOuverture* S = Achevee(A, B);
  std::string LDescription;
  ASSERT_TRUE(LServeur->DecrireCanal(S->Canal, LDescription));
  const std::string LLigne = LuParPython({LDescription});
  EXPECT_EQ(LLigne.rfind(fmt::format("type=tcp role=server localaddress=[::1]:{} remoteaddress=[::1]:", PortIPv6(LEcoute)), 0), 0u)
      << LLigne;
  for (TypeCanal L : {A.Canal, B.Canal}) LServeur->FermerCanal(L);
  LClient->FermerCanal(C.Canal);
}

TEST_F(PointsDAttache, ARefusedTcpConnectionEndsItsOpeningWithTheSystemCode) {
  // A port bound and not listening refuses connections.
  const int LReserve = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_storage LAdresse = ChaineVersAdresseIP(AF_INET, "127.0.0.1:0");
  ASSERT_EQ(::bind(LReserve, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(sockaddr_in)), 0);
  socklen_t LTaille = sizeof(LAdresse);
  ::getsockname(LReserve, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille);
  auto LClient = InterfaceDe<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheClientSocket>(LAdresse));
  TOuverture C = Ouvrir(*LClient);
  ASSERT_TRUE(Tourner([&] { return C.Achevee(); }));
  EXPECT_EQ(C.Code(), static_cast<uint32_t>(ECONNREFUSED));
  std::string LDescription;
  if (C.Canal != KCanalInvalide) {
    EXPECT_FALSE(LClient->DecrireCanal(C.Canal, LDescription));
  }
  LClient->FermerCanal(C.Canal);
  ::close(LReserve);
}

// A python3 process that holds a listening TCP port until its standard input closes.
class TProcessusPython {
public:
  TProcessusPython() {
    int LEntree[2], LSortie[2];
    if (::pipe(LEntree) != 0 || ::pipe(LSortie) != 0) throw std::runtime_error("pipe");
    FPid = ::fork();
    if (FPid == 0) {
      ::dup2(LEntree[0], 0);
      ::dup2(LSortie[1], 1);
      for (int LFd : {LEntree[0], LEntree[1], LSortie[0], LSortie[1]}) ::close(LFd);
      ::execlp("python3", "python3", "-c",
               "import socket, sys\n"
               "s = socket.socket(); s.bind((\"127.0.0.1\", 0)); s.listen()\n"
               "print(s.getsockname()[1], flush=True); sys.stdin.read()\n",
               nullptr);
      ::_exit(127);
    }
    ::close(LEntree[0]);
    ::close(LSortie[1]);
    FEntree = LEntree[1];
    // The whole line: the number and its end may come in two writes.
    std::string LLigne;
    char LCaractere;
    while (::read(LSortie[0], &LCaractere, 1) == 1 && LCaractere != '\n') LLigne += LCaractere;
    ::close(LSortie[0]);
    FPort = std::atoi(LLigne.c_str());
  }
  ~TProcessusPython() {
    ::close(FEntree);
    ::waitpid(FPid, nullptr, 0);
  }
  int Port() const { return FPort; }

private:
  pid_t FPid;
  int FEntree;
  int FPort = 0;
};

TEST_F(PointsDAttache, APortHeldByAnotherProgramNamesThatProgram) {
  TProcessusPython LPython;
  ASSERT_GT(LPython.Port(), 0);
  auto LServeur = InterfaceDe<IPointDAttacheCanauxCommunication>(Creer<TPointDAttacheServeurSockets>(
      ChaineVersAdresseIP(AF_INET, fmt::format("127.0.0.1:{}", LPython.Port())), nullptr, 5));
  EXPECT_EQ(LServeur->Activer(Contexte()), static_cast<uint32_t>(EADDRINUSE));
  EXPECT_EQ(LServeur->Desactiver(), 0u);
  const EActivationImpossible LErreur(LPython.Port());
  EXPECT_EQ(LErreur.Message(), fmt::format("Impossible d'activer l'application sur le port TCP {} car l'application python3 utilise ce port.",
                                           LPython.Port()));
  EXPECT_EQ(LErreur.Texte(), LErreur.Message());
  EXPECT_EQ(LErreur.PortNum(), LPython.Port());
}

TEST_F(PointsDAttache, AFreePortGivesTheMessageWithoutAProgram) {
  const int LFd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_storage LAdresse = ChaineVersAdresseIP(AF_INET, "127.0.0.1:0");
  ::bind(LFd, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(sockaddr_in));
  socklen_t LTaille = sizeof(LAdresse);
  ::getsockname(LFd, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille);
  ::close(LFd);
  const int LPort = PortIPv4(LAdresse);
  EXPECT_EQ(EActivationImpossible(LPort).Message(),
            fmt::format("Impossible d'activer l'application sur le port TCP {}. Vérifiez qu'il n'est pas déjà utilisé par une autre application.",
                        LPort));
}

}  // namespace
}  // namespace qv
