#include "comm/transport/SequenceurCommunication.h"

#include <endian.h>
#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "comm/transport/CommunicationEssai_test.h"
#include "core/base/OptionsLibrairies.h"
#include "platform/ProcessusEnfant.h"

namespace qv {
namespace {

using test::Octets;
using test::TServiceEssai;

TypeOctets EnTete(int64_t AChamp, uint8_t APremier = 0xA0, std::string_view ATexte = "VexSyst") {
  TypeOctets L{APremier};
  L.insert(L.end(), ATexte.begin(), ATexte.end());
  const uint64_t LChamp = htole64(static_cast<uint64_t>(AChamp));
  L.insert(L.end(), reinterpret_cast<const uint8_t*>(&LChamp), reinterpret_cast<const uint8_t*>(&LChamp) + 8);
  return L;
}

TypeOctets operator+(TypeOctets A, const TypeOctets& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

TEST(ExtraireMessage, DecoupeLesMessagesEtRefuseLesEnTetesEtrangers) {
  constexpr int64_t M = KMultiplicateurLongueurMessage;
  struct TCas {
    const char* Nom;
    TypeOctets Donnees;
    int64_t LongueurMax;
    std::vector<std::string> Messages;  // extracted in order
    bool EnTeteIncorrect;
    uint32_t TailleSuivante;  // after the last call
    size_t Reste;             // bytes not consumed
  } LCas[] = {
      {"moins qu'un en-tête", TypeOctets(15, 0xA0), 1000, {}, false, 777, 15},
      {"en-tête seul: message vide", EnTete(0), 1000, {""}, false, KTailleLecture, 0},
      {"deux messages et un début", EnTete(3 * M) + Octets("une") + EnTete(4 * M) + Octets("DEUX") + EnTete(5 * M) + Octets("xy"), 1000,
       {"une", "DEUX"}, false, KTailleLecture, 18},
      {"message incomplet", EnTete(40000 * M) + TypeOctets(1000, 1), 1000000, {}, false, 49152, 1016},
      {"annonce énorme: lecture bornée", EnTete(int64_t(0x7FFFFFFF) * M), INT64_MAX, {}, false, KTailleLectureMax, 16},
      {"au-delà du maximum réglé", EnTete(1001 * M) + TypeOctets(1001, 1), 1000, {}, true, 777, 1017},
      {"premier octet", EnTete(1 * M, 0xA1) + Octets("x"), 1000, {}, true, 777, 17},
      {"texte", EnTete(1 * M, 0xA0, "VexSysT") + Octets("x"), 1000, {}, true, 777, 17},
      {"pas un multiple", EnTete(1 * M + 1) + Octets("x"), 1000, {}, true, 777, 17},
      {"négatif", EnTete(-1 * M), 1000, {}, true, 777, 16},
      {"quotient hors de 32 bits", EnTete((int64_t(1) << 31) * M), INT64_MAX, {}, true, 777, 16},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    size_t LDebut = 0;
    uint32_t LTailleSuivante = 777;
    TypeOctets LMessage;
    bool LIncorrect = false;
    std::vector<std::string> LMessages;
    while (ExtraireMessage(C.Donnees, LDebut, LTailleSuivante, LMessage, LIncorrect, C.LongueurMax))
      LMessages.emplace_back(LMessage.begin(), LMessage.end());
    EXPECT_EQ(LMessages, C.Messages);
    EXPECT_EQ(LIncorrect, C.EnTeteIncorrect);
    EXPECT_EQ(LTailleSuivante, C.TailleSuivante);
    EXPECT_EQ(C.Donnees.size() - LDebut, C.Reste);
  }
}

TEST(ExtraireMessage, RelitCeQuEncapsulerMessageEcrit) {
  for (size_t LTaille : {size_t(0), size_t(1), size_t(16), size_t(70000)}) {
    TypeOctets LOctets(LTaille);
    for (size_t I = 0; I < LTaille; ++I) LOctets[I] = static_cast<uint8_t>(I * 7);
    const TypeOctets LTrame = EncapsulerMessage(LOctets);
    ASSERT_EQ(LTrame.size(), LTaille + KTailleEnTeteMessage);
    size_t LDebut = 0;
    uint32_t LTailleSuivante = 0;
    TypeOctets LMessage;
    bool LIncorrect = true;
    ASSERT_TRUE(ExtraireMessage(LTrame, LDebut, LTailleSuivante, LMessage, LIncorrect, INT64_MAX));
    EXPECT_EQ(LMessage, LOctets);
    EXPECT_EQ(LDebut, LTrame.size());
  }
}

// ---- The loop of the base sequencer

class TParamEssai : public TParamOperationOverlapped {
public:
  explicit TParamEssai(std::function<void(uint32_t)> AFin) : FFin(std::move(AFin)) {}
  void TraiterFinOperation(uint32_t ACode, uint32_t) override { FFin(ACode); }

private:
  std::function<void(uint32_t)> FFin;
};

class TSequenceurEssai : public TSequenceurOperationsOverlapped {
public:
  std::vector<uint64_t> Inattendues;

protected:
  void TraiterFinOperationInattendue(uint64_t ACle, uint32_t, uint32_t) override { Inattendues.push_back(ACle); }
};

TEST(SequenceurOperationsOverlapped, LAttenteMaxAppelleLaCommandeEtLesFinsArriventParLeurCle) {
  std::unique_ptr<TSequenceurEssai, TLibererObjet> S(Creer<TSequenceurEssai>());
  std::vector<std::string> LJournal;
  auto* LEnAttente = Creer<TParamEssai>([&](uint32_t C) { LJournal.push_back("fin " + std::to_string(C)); });
  auto* LImmediate = Creer<TParamEssai>([&](uint32_t C) { LJournal.push_back("immédiate " + std::to_string(C)); });
  auto* LAnnulee = Creer<TParamEssai>([&](uint32_t) { LJournal.push_back("annulée"); });
  LImmediate->FCodeDebut = 0;
  LAnnulee->FCodeDebut = EIO;
  LAnnulee->FOperationAnnulee = true;
  int LPassages = 0;
  S->SetParamCommandes(Creer<TParamEssai>([&](uint32_t C) {
    LJournal.push_back("commande " + std::to_string(C));
    // The second time: a packet nobody registered, then the pending operation's own.
    if (++LPassages < 2) return;
    S->SignalerPtrOverlapped(123456789);
    S->SignalerParamOperation(*LEnAttente);
  }));
  S->SetAttenteMax(5);
  for (auto* L : {LEnAttente, LImmediate, LAnnulee}) S->AjouterParamOperation(L);
  EXPECT_THROW(S->AjouterParamOperation(LEnAttente), Exception);
  S->Boucler();
  const std::string LDelai = std::to_string(KAttenteDepassee);
  EXPECT_EQ(LJournal, (std::vector<std::string>{"immédiate 0", "commande " + LDelai, "commande " + LDelai, "fin 0"}));
  EXPECT_EQ(S->Inattendues, std::vector<uint64_t>{123456789});
  S->DetruireParamCommandes();
}

// ---- The communication sequencer, through the communication service

class SequenceurCommunication : public test::CommunicationEssai {};

TEST_F(SequenceurCommunication, UnSecondSequenceurEstRefuseEtLeVerrouDuPremierReste) {
  const TRef<IPointDAttacheCanauxCommunication> LPoint = ServeurTube();
  const TRef<IAbonneSequenceurCommunication> LAbonne;
  std::unique_ptr<TSequenceurCommunication, TLibererObjet> LPremier(Creer<TSequenceurCommunication>(LPoint, LAbonne, true));
  try {
    Creer<TSequenceurCommunication>(LPoint, LAbonne, true);
    ADD_FAILURE() << "pas d'exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "Impossible d'accéder aux mêmes canaux de communication depuis plusieurs threads.");
  }
  EXPECT_TRUE(LPoint->GetVerrouille());
  EXPECT_TRUE(LPremier->EncapsulerMessages());
  LPremier.reset();
  EXPECT_FALSE(LPoint->GetVerrouille());
  // A message-mode endpoint keeps the boundaries itself: no framing.
  const TRef<IPointDAttacheCanauxCommunication> LTubeMessages = ServeurTube(KPipeTypeMessage);
  std::unique_ptr<TSequenceurCommunication, TLibererObjet> LMessages(Creer<TSequenceurCommunication>(LTubeMessages, LAbonne, true));
  EXPECT_FALSE(LMessages->EncapsulerMessages());
}

// A writer of headed messages in Python (struct over AF_UNIX): what it sends, split or
// grouped, and what it reads of ours.
constexpr const char* KEcrivainPython = R"(
import socket, struct, sys, time
M = 1640531527
def entete(n, sig=b'\xa0VexSyst', champ=None):
    return sig + struct.pack('<q', n * M if champ is None else champ)
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.connect(sys.argv[1])
mode = sys.argv[2]
if mode == 'signature':
    s.sendall(entete(1, sig=b'\xa1VexSyst') + b'x')
elif mode == 'multiple':
    s.sendall(entete(1, champ=5 * M + 1) + b'x')
else:
    long = bytes(range(256)) * 160
    trame = entete(len(long)) + long
    s.sendall(trame[:10]); time.sleep(0.02)
    s.sendall(trame[10:20000]); time.sleep(0.02)
    s.sendall(trame[20000:])
    s.sendall(entete(3) + b'une' + entete(4) + b'deux' + entete(5) + b'tr')
    def lire(n):
        b = b''
        while len(b) < n:
            p = s.recv(n - len(b))
            if not p: raise SystemExit('fermé')
            b += p
        return b
    h = lire(16)
    assert h[:8] == b'\xa0VexSyst', h
    champ = struct.unpack('<q', h[8:])[0]
    assert champ % M == 0, champ
    sys.stdout.buffer.write(lire(champ // M)); sys.stdout.flush()
    s.sendall(b'ois')
    time.sleep(0.05)
s.close()
)";

TEST_F(SequenceurCommunication, LesMessagesDUnEcrivainPythonArriventEntiersEtDansLOrdre) {
  TServiceEssai LServeur(ServeurTube(), FAttente);
  LServeur.Service->SetActif(true);
  platform::TypeResultatProcessus LPython;
  std::thread LEcrivain([&] { LPython = platform::ExecuterProgramme({"python3", "-c", KEcrivainPython, Chemin(), "messages"}); });
  const bool LDeux = Attendre([&] { return LServeur.J().Recus.size() >= 3; });
  // The third message is incomplete: it waits for the rest, which comes after our answer.
  EXPECT_EQ(LServeur.J().Recus.size(), 3u);
  if (LDeux) LServeur.Envoyer(LServeur.J().Canaux[0], "réponse encapsulée");
  const bool LFin = Attendre([&] { return LServeur.J().Nombre("fermeture") > 0; });
  LEcrivain.join();
  ASSERT_TRUE(LDeux && LFin);
  TypeOctets LLong;
  for (int I = 0; I < 160; ++I)
    for (int O = 0; O < 256; ++O) LLong.push_back(static_cast<uint8_t>(O));
  ASSERT_EQ(LServeur.J().Recus.size(), 4u);
  EXPECT_EQ(LServeur.J().Recus[0], LLong);
  EXPECT_EQ(LServeur.J().Recus[1], Octets("une"));
  EXPECT_EQ(LServeur.J().Recus[2], Octets("deux"));
  EXPECT_EQ(LServeur.J().Recus[3], Octets("trois"));
  EXPECT_EQ(LPython.Statut, 0);
  EXPECT_EQ(LPython.Sortie, "réponse encapsulée");
  EXPECT_TRUE(LServeur.J().Erreurs.empty());
  EXPECT_EQ(LServeur.J().Fermetures[LServeur.J().Canaux[0]], 1);
}

TEST_F(SequenceurCommunication, UnEnTeteEtrangerFermeLeCanal) {
  for (const char* LMode : {"signature", "multiple"}) {
    SCOPED_TRACE(LMode);
    TServiceEssai LServeur(ServeurTube(), FAttente);
    LServeur.Service->SetActif(true);
    const platform::TypeResultatProcessus LPython = platform::ExecuterProgramme({"python3", "-c", KEcrivainPython, Chemin(), LMode});
    EXPECT_EQ(LPython.Statut, 0);
    ASSERT_TRUE(Attendre([&] { return !LServeur.J().Canaux.empty() && LServeur.J().Fermetures[LServeur.J().Canaux[0]] > 0; }));
    EXPECT_EQ(LServeur.J().Erreurs, std::vector<std::string>{"En-tête de message incorrect."});
    EXPECT_TRUE(LServeur.J().Recus.empty());
  }
}

TEST_F(SequenceurCommunication, UneLongueurAuDelaDuReglageFermeLeCanal) {
  const int64_t LAvant = GOptionsLibrairies.reseau.TailleMaxMessageFlux;
  TServiceEssai LServeur(ServeurTube(), FAttente), LClient(ClientTube(), FAttente);
  // Read when the server's sequencer is made.
  GOptionsLibrairies.reseau.TailleMaxMessageFlux = 10;
  LServeur.Service->SetActif(true);
  GOptionsLibrairies.reseau.TailleMaxMessageFlux = LAvant;
  LClient.Service->SetActif(true);
  ASSERT_TRUE(Attendre([&] { return !LClient.J().Canaux.empty(); }));
  LClient.Envoyer(LClient.J().Canaux[0], "dix octets");
  LClient.Envoyer(LClient.J().Canaux[0], "onze octets");
  ASSERT_TRUE(Attendre([&] { return !LServeur.J().Erreurs.empty(); }));
  EXPECT_EQ(LServeur.J().Recus, std::vector<TypeOctets>{Octets("dix octets")});
  EXPECT_EQ(LServeur.J().Erreurs, std::vector<std::string>{"En-tête de message incorrect."});
}

}  // namespace
}  // namespace qv
