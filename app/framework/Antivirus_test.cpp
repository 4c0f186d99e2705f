#include "app/framework/Antivirus.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/configuration/PersistanceParametresApplicatif.h"
#include "core/base/FichiersEssai_test.h"
#include "app/framework/ErreurExtracteurArchive.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ExceptionSerialisable.h"

namespace qv {
namespace {

// An ICAP server of a few lines, independent of our code: it takes one request, checks it
// (Encapsulated offsets, upper-case chunk size, the EICAR body), prints what it found on its
// standard output and answers as the scenario says.
constexpr const char* KServeurIcap = R"PY(
import hashlib, re, socket, sys, time
scenario = sys.argv[1]
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen(1)
print(s.getsockname()[1], flush=True)
c, _ = s.accept()
d = bytearray()  # bytes would be copied whole on every append
while not d.endswith(b"\r\n0\r\n\r\n"):
    b = c.recv(65536)
    if not b: break
    d += b
entete, reste = d.split(b"\r\n\r\n", 1)
m = re.search(rb"Encapsulated: req-hdr=0, res-hdr=(\d+), res-body=(\d+)", entete)
req = reste.split(b"\r\n\r\n", 1)[0] + b"\r\n\r\n"
res = reste[len(req):].split(b"\r\n\r\n", 1)[0] + b"\r\n\r\n"
corps = reste[len(req) + len(res):]
taille, donnees = corps.split(b"\r\n", 1)
donnees = donnees[:-len(b"\r\n0\r\n\r\n")]
ok = (int(m.group(1)) == len(req) and int(m.group(2)) == len(req) + len(res)
      and taille == ("%X" % len(donnees)).encode() and entete.startswith(b"RESPMOD icap://")
      and b"\r\nAllow: 204\r\n" in entete)
nom = req.split(b" ")[1].decode()
if nom == "eicar.com": ok = ok and hashlib.md5(donnees).hexdigest() == "44d88612fea8a8f36de82e1278abb02f"
print("OK" if ok else "ERREUR", nom, len(donnees), flush=True)
reponses = {
  "204": b"ICAP/1.0 204 No Content\r\n\r\n",
  "threat": b"ICAP/1.0 200 OK\r\nX-Infection-Found: Type=0; Resolution=2; Threat=EICAR-Test;\r\n\r\nHTTP/1.1 403",
  "fsecure": b"ICAP/1.0 200 OK\r\nX-FSecure-Infection-Name: \"Eicar_Test_File\"\r\n\r\n",
  "rien": b"ICAP/1.0 200 OK\r\nServer: x\r\n\r\n",
  "500": b"ICAP/1.0 500 Server Error\r\n\r\n",
  "autre": b"ICAP/1.0 200 OK\r\nX-Infection-Found: Threat=Autre-Chose;\r\n\r\n",
}
if scenario == "coupe":
    c.sendall(b"ICAP/1.0 200 OK\r\nX-Infection-Found: Thr"); time.sleep(0.3); c.sendall(b"eat=EICAR-Coupe;\r\n\r\n")
else:
    c.sendall(reponses[scenario])
c.close()
)PY";

class Antivirus : public ::testing::Test {
protected:
  // Starts the stub for one request and returns its port.
  int Demarrer(const std::string& AScenario) {
    std::ofstream(FDossier / "icap.py") << KServeurIcap;
    FServeur = ::popen(("python3 " + (FDossier / "icap.py").string() + " " + AScenario).c_str(), "r");
    int LPort = 0;
    if (!FServeur || std::fscanf(FServeur, "%d", &LPort) != 1 || std::fgetc(FServeur) != '\n') ADD_FAILURE() << "ICAP stub did not start";
    return LPort;
  }
  // What the stub found in our request.
  std::string Constat() {
    std::string L;
    char LBloc[256];
    while (std::fgets(LBloc, sizeof(LBloc), FServeur)) L += LBloc;
    ::pclose(FServeur);
    FServeur = nullptr;
    return L;
  }
  static TypeParametresAntivirus Parametres(int APort) {
    return TypeParametresAntivirus::Create(true, "icap://127.0.0.1:" + std::to_string(APort) + "/avscan", "Essai/1.0");
  }
  void TearDown() override {
    if (FServeur) ::pclose(FServeur);
  }

  test::TDossierTemporaireEssai FDossier;
  FILE* FServeur = nullptr;
};

TEST_F(Antivirus, ReponsesDuServeur) {
  const struct {
    const char* Scenario;
    bool Nil;
    TypeNatureResultatAntivirus Nature;
    const char* Virus;
  } KCas[] = {
      {"204", true, nraInfecte, ""},
      {"threat", false, nraInfecte, "EICAR-Test"},
      {"fsecure", false, nraInfecte, "Eicar_Test_File"},
      {"rien", false, nraInfecte, ""},
      {"500", false, nraEchecAnalyseReponse, ""},
      {"coupe", false, nraInfecte, "EICAR-Coupe"},
  };
  for (const auto& C : KCas) {
    const TypeParametresAntivirus P = Parametres(Demarrer(C.Scenario));
    TRef<IResultatAntivirus> R;
    AnalyserContenu(R, "contenu du fichier", "mon fichier.txt", P);
    EXPECT_EQ(Constat(), "OK mon_fichier.txt 18\n") << C.Scenario;
    ASSERT_EQ(R == nullptr, C.Nil) << C.Scenario;
    if (C.Nil) continue;
    EXPECT_EQ(R->GetNature(), C.Nature) << C.Scenario;
    EXPECT_EQ(R->GetNomVirus(), C.Virus) << C.Scenario;
    EXPECT_EQ(R->GetServeur(), "127.0.0.1:" + P.FUriServeur.substr(17, P.FUriServeur.find('/', 7) - 17));
    EXPECT_TRUE(R->EstUneErreur());
    EXPECT_FALSE(R->EstUneAnnulation());
    if (C.Nature == nraEchecAnalyseReponse) {
      EXPECT_EQ(R->GetMessage(), "Le serveur antivirus " + P.FNomServeur + " a répondu ceci :\r\nICAP/1.0 500 Server Error");
    }
  }
}

// A file larger than one send and than the socket buffers goes whole.
TEST_F(Antivirus, GrosFichierEnvoyeEntier) {
  const TypeParametresAntivirus P = Parametres(Demarrer("204"));
  TRef<IResultatAntivirus> R;
  AnalyserContenu(R, std::string(3 << 20, 'z'), "gros", P);
  EXPECT_EQ(Constat(), "OK gros " + std::to_string(3 << 20) + "\n");
  EXPECT_EQ(R, nullptr);
}

TEST_F(Antivirus, AutoTestEicar) {
  TesterServeur(Parametres(Demarrer("threat")), "");
  EXPECT_EQ(Constat(), "OK eicar.com 68\n");
  TesterServeur(Parametres(Demarrer("autre")), "autre");
  Constat();
  try {
    TesterServeur(Parametres(Demarrer("autre")), "");
    ADD_FAILURE() << "another name was accepted";
  } catch (const EResultat& E) {
    EXPECT_EQ(E.Message(), "Le fichier \"eicar.com\" est infecté par le virus \"Autre-Chose\".");
  }
  Constat();
  const TypeParametresAntivirus P = Parametres(Demarrer("204"));
  try {
    TesterServeur(P, "");
    ADD_FAILURE() << "a server that saw nothing was accepted";
  } catch (const EParametresAntivirus& E) {
    EXPECT_EQ(E.Message(), "Le serveur antivirus " + P.FNomServeur +
                               " n'a pas détecté la trace virale pourtant présente dans eicar.com");
  }
  Constat();
  TesterServeur(TypeParametresAntivirus::Create(false, "", ""), "");  // switched off: nothing
}

TEST_F(Antivirus, PortFermeEtMessages) {
  // A port just released by a socket of ours: nobody listens there.
  const int LSocket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in LAdresse {};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t LLongueur = sizeof(LAdresse);
  ::bind(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse));
  ::getsockname(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), &LLongueur);
  const int LPort = ntohs(LAdresse.sin_port);
  ::close(LSocket);
  TRef<IResultatAntivirus> R;
  AnalyserContenu(R, "x", "f", Parametres(LPort));
  ASSERT_NE(R, nullptr);
  EXPECT_EQ(R->GetNature(), nraEchecConnexion);
  EXPECT_EQ(R->GetCodeErreur(), ECONNREFUSED);
  EXPECT_TRUE(R->EstUneAnnulation());

  const struct {
    TypeNatureResultatAntivirus Nature;
    const char* Message;
  } KMessages[] = {
      {nraInfecte, "Le fichier \"f\" est infecté par le virus \"V\"."},
      {nraEchecConnexion, "La connexion au serveur antivirus s:1 a échoué (111)."},
      {nraEchecEnvoi, "Les données n'ont pas pu être envoyées au serveur antivirus s:1 (111)."},
      {nraEchecReception, "Le serveur antivirus s:1 n'a pas répondu ou la réponse est incomplète (111)."},
      {nraEchecAnalyseReponse, "Le serveur antivirus s:1 a répondu ceci :\r\nICAP/1.0 500"},
  };
  for (const auto& M : KMessages) {
    TRef<IResultatAntivirus> L = InterfaceDe<IResultatAntivirus>(Creer<TResultatAntivirus>());
    L->SetServeur("s:1");
    L->SetFichier("f");
    L->SetNomVirus("V");
    L->SetCodeErreur(111);
    L->SetReponse("ICAP/1.0 500");
    L->SetNature(M.Nature);
    EXPECT_EQ(L->GetMessage(), M.Message);
  }
  // Switched off: no connection, no result.
  AnalyserContenu(R, "x", "f", TypeParametresAntivirus::Create(false, "icap://127.0.0.1:1/x", ""));
  EXPECT_EQ(R, nullptr);
}

TEST(AntivirusParametres, UrisEtTextesDeRequete) {
  EXPECT_EQ(TypeParametresAntivirus::Create(true, "ICAP://127.0.0.1/x", "").FNomServeur, "127.0.0.1");
  const TypeParametresAntivirus P = TypeParametresAntivirus::Create(true, "icap://localhost/x", "");
  EXPECT_EQ(ntohs(reinterpret_cast<const sockaddr_in&>(P.FAdresseIpServeur).sin_port), 1344);
  for (const char* LUri : {"icap://127.0.0.1", "http://127.0.0.1/x", "icap://127.0.0.1/x\r\nX: y", ""}) {
    try {
      TypeParametresAntivirus::Create(true, LUri, "");
      ADD_FAILURE() << LUri;
    } catch (const EParametresAntivirus& E) {
      EXPECT_EQ(E.Message(), "\"" + std::string(LUri) + "\" n'est pas une URI ICAP valide.");
    }
  }
  EXPECT_THROW(TypeParametresAntivirus::Create(true, "icap://127.0.0.1/x", "agent\r\nX: y"), EParametresAntivirus);
  EXPECT_NO_THROW(TypeParametresAntivirus::Create(false, "pas une uri", ""));
  EXPECT_EQ(ConstruireUriIcap("serveur", "11344"), "icap://serveur:11344/AVSCAN?action=scan");
  std::string LEntete, LVirus;
  EXPECT_EQ(AnalyserReponseIcap("ICAP/1.0 204 No Content", LEntete, LVirus), TypeReponseIcap::Saine);
  EXPECT_EQ(AnalyserReponseIcap("icap/1.0 204 x\r\n\r\n", LEntete, LVirus), TypeReponseIcap::Autre);
  EXPECT_EQ(AnalyserReponseIcap(std::string("ICAP/1.0 200 OK\r\nThreat=\xC3\xA9;\r\n\r\n"), LEntete, LVirus),
            TypeReponseIcap::Infectee);
  EXPECT_EQ(LVirus, "??");
}

TEST(AntivirusParametres, StockageVersions) {
  test::TDossierTemporaireEssai LDossier;
  const std::string LFichier = (LDossier / "Reglages.xml").string();
  {
    std::ofstream(LFichier) << "<?xml version=\"1.0\"?><ROOT VERSION=\"2024.1\"><SymantecScanEngine VERSION=\"1\">"
                               "<InterrogerServeur>Activé</InterrogerServeur><NomServeur>127.0.0.1</NomServeur>"
                               "<PortIpServeur>11344</PortIpServeur></SymantecScanEngine></ROOT>";
  }
  const auto LOuvrir = [&] {
    TRef<TPersistanceParametresApplicatif> P(
        Creer<TPersistanceParametresApplicatif>(LFichier, NDS_Application, TypeVersion::Create({2024, 1})));
    P->LireFichier();
    return InterfaceDe<IStockageParametresAntivirus>(
        Creer<TStockageParametresAntivirus>(InterfaceDe<IPersistanceParametresApplicatif>(P.Get()), "Agent"));
  };
  TRef<IStockageParametresAntivirus> S = LOuvrir();
  TypeParametresAntivirus L = S->Lire();
  EXPECT_TRUE(L.FInterrogerServeur);
  EXPECT_EQ(L.FUriServeur, "icap://127.0.0.1:11344/AVSCAN?action=scan");
  EXPECT_EQ(L.FUserAgent, "Agent");
  S->Ecrire(TypeParametresAntivirus::Create(false, "icap://autre:1/x", "Agent"));
  L = LOuvrir()->Lire();
  EXPECT_FALSE(L.FInterrogerServeur);
  EXPECT_EQ(L.FUriServeur, "icap://autre:1/x");
  const std::string LTexte = test::LireFichier(LFichier);
  EXPECT_NE(LTexte.find("<SymantecScanEngine VERSION=\"2\">"), std::string::npos) << LTexte;
  EXPECT_NE(LTexte.find("<InterrogerServeur>Désactivé</InterrogerServeur>"), std::string::npos) << LTexte;
}

// Both results travel to the console: written, read back by their class name, same fields.
TEST(AntivirusParametres, ResultatsSerialisables) {
  TRef<IResultatAntivirus> A = InterfaceDe<IResultatAntivirus>(Creer<TResultatAntivirus>());
  A->SetServeur("s:1");
  A->SetFichier("f.txt");
  A->SetNature(nraEchecReception);
  A->SetCodeErreur(110);
  A->SetNomVirus("v");
  A->SetReponse("r");
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>());
  F->EcrireInterface(A.Get(), TFSTout::Instance());
  F->EcrireInterface(InterfaceDe<IResultat>(Creer<TErreurExtracteurArchiveInconnu>()).Get(), TFSTout::Instance());
  F->GetStream().SetPosition(0);
  TRef<IResultatAntivirus> B = Interroger<IResultatAntivirus>(F->LireInterface(TFSTout::Instance()));
  ASSERT_NE(B, nullptr);
  EXPECT_EQ(B->GetMessage(), A->GetMessage());
  EXPECT_TRUE(B->EstUneAnnulation());
  EXPECT_EQ(B->GetNomVirus() + B->GetReponse() + B->GetFichier(), "vrf.txt");
  TRef<IResultat> C = Interroger<IResultat>(F->LireInterface(TFSTout::Instance()));
  ASSERT_NE(C, nullptr);
  EXPECT_EQ(C->GetMessage(), "Le contenu du fichier est corrompu");
}

}  // namespace
}  // namespace qv
