#include "comm/tcp/TrameTcp.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <functional>
#include <string>
#include <tuple>

#include "core/base/BufferDynamique.h"
#include "core/base/CompressionOctets.h"
#include "core/serialisation/OutilExterne_test.h"

namespace qv {
namespace {

const std::string KCanal = "{\"canal\":1}";

TypeOctetsTcp Octets(const std::string& A) { return TypeOctetsTcp(A.begin(), A.end()); }
std::string Texte(const TypeOctetsTcp& A) { return std::string(A.begin(), A.end()); }

std::string Hexa(const TypeOctetsTcp& A) {
  static const char* KChiffres = "0123456789abcdef";
  std::string L;
  for (uint8_t O : A) {
    L += KChiffres[O >> 4];
    L += KChiffres[O & 15];
  }
  return L;
}

TypeOctetsTcp DepuisHexa(const std::string& A) {
  TypeOctetsTcp L;
  for (size_t I = 0; I + 1 < A.size(); I += 2) L.push_back(static_cast<uint8_t>(std::stoi(A.substr(I, 2), nullptr, 16)));
  return L;
}

void Ajouter(TypeOctetsTcp& A, uint64_t AValeur, int ATaille) {
  for (int I = 0; I < ATaille; ++I) A.push_back(static_cast<uint8_t>(AValeur >> (8 * I)));
}

// An order frame written field by field, to feed the reader what no writer of ours makes.
TypeOctetsTcp OrdreBrut(uint8_t AVersion, uint8_t AGenre, uint32_t AOrdre, int32_t AIdent, int32_t ALongueur,
                        const TypeOctetsTcp& AOctets) {
  TypeOctetsTcp L;
  Ajouter(L, KSignatureTrame | AVersion, 8);
  L.push_back(AGenre);
  Ajouter(L, AOrdre, 4);
  Ajouter(L, static_cast<uint32_t>(AIdent), 4);
  Ajouter(L, static_cast<uint32_t>(ALongueur), 4);
  L.insert(L.end(), AOctets.begin(), AOctets.end());
  return L;
}

TypeOctetsTcp TrameBrute(uint8_t AVersion, uint8_t AGenre, int32_t ATaille, const TypeOctetsTcp& APayload) {
  TypeOctetsTcp L;
  Ajouter(L, KSignatureTrame | AVersion, 8);
  L.push_back(AGenre);
  Ajouter(L, static_cast<uint32_t>(ATaille), 4);
  L.insert(L.end(), APayload.begin(), APayload.end());
  return L;
}

TypeOctetsTcp Trame(uint32_t AOrdre, int32_t AIdent, const std::string& AOctets) {
  TypePiecesOrdre LPieces;
  if (!AOctets.empty()) LPieces.push_back(Octets(AOctets));
  return ConstruireTrameOrdre(AIdent, AOrdre, LPieces);
}

class LectureTrames : public ::testing::Test {
protected:
  void Recevoir(const TypeOctetsTcp& A) { FBuffer.Put(A.data(), static_cast<uint32_t>(A.size())); }
  TypeResultatTrame Decoder(int32_t ATailleMax = KTailleMaxTrame) {
    return DecoderEnteteTrame(FBuffer, FOrdre, KCanal, ATailleMax);
  }
  // The reason of the fault that the next decoding raises; the buffer must be empty after it.
  std::string Faute(int32_t ATailleMax = KTailleMaxTrame) {
    try {
      Decoder(ATailleMax);
    } catch (const EMauvaisFormatEchangeDonneesException& E) {
      EXPECT_EQ(E.FNomCanal, KCanal);
      EXPECT_EQ(FBuffer.GetSize(), 0);
      return E.Message();
    }
    return "(aucune faute)";
  }
  TBufferDynamique FBuffer;
  TypeOrdreTcp FOrdre;
};

// Python's zlib, struct and our reader agree on every byte of both kinds of frame.
TEST(TramesTcp, PythonLitNosTramesEtNousLisonsLesSiennes) {
  TypePiecesOrdre LPieces{Octets("premier"), Octets("second-")};
  TypePiecesOrdre LReseau = PiecesOrdreReseau(7, 0x55, Octets("abc"));
  const std::string LNos = Hexa(Trame(CM_HEARTBIT, 0, "")) + "\n" + Hexa(ConstruireTrameOrdre(42, 0x110004, LPieces)) +
                           "\n" + Hexa(ConstruireTrameOrdre(7, CM_ENVOYER_OrdreReseau, LReseau)) + "\n";
  EXPECT_TRUE(LPieces[0].empty() && LPieces[1].empty());
  const std::string LSortie = test::ExecuterPython(R"(
import sys, struct, zlib
for ligne in sys.stdin.read().split():
    t = bytes.fromhex(ligne)
    sig, genre, taille = struct.unpack("<QBi", t[:13])
    assert sig == 0x7473795378655605 and taille == len(t) - 13, ligne
    o = zlib.decompress(t[13:]) if genre == 1 else t[13:]
    sig2, g2, ordre, ident, lg = struct.unpack("<QBIii", o[:21])
    assert sig2 == sig and g2 == genre and lg == len(o) - 21
    print(genre, hex(ordre), ident, len(o), o[21:].hex())
# Frames of our peers: level 9 and an empty order, to show that any zlib stream is read.
def trame(genre, ordre, ident, octets, niveau):
    o = struct.pack("<QBIii", 0x7473795378655605, genre, ordre, ident, len(octets)) + octets
    p = zlib.compress(o, niveau) if genre == 1 else o
    return struct.pack("<QBi", 0x7473795378655605, genre, len(p)) + p
print((trame(1, 6, 3, b"x" * 5000, 9) + trame(3, 0x70003, 9, bytes(14), 0) + trame(1, 0, 0, b"", 6)).hex())
)",
                                                       LNos);
  const auto LFin = LSortie.rfind('\n', LSortie.size() - 2);
  EXPECT_EQ(LSortie.substr(0, LFin + 1),
            "1 0x0 0 21 \n"
            "1 0x110004 42 35 " + Hexa(Octets("second-premier")) + "\n"
            "3 0x70003 7 38 05000700000055000000030000" + "00" + Hexa(Octets("abc")) + "\n");

  TBufferDynamique LBuffer;
  const TypeOctetsTcp LLeurs = DepuisHexa(LSortie.substr(LFin + 1));
  LBuffer.Put(LLeurs.data(), static_cast<uint32_t>(LLeurs.size()));
  TypeOrdreTcp LOrdre;
  ASSERT_EQ(DecoderEnteteTrame(LBuffer, LOrdre, KCanal), TypeResultatTrame::trOrdre);
  EXPECT_EQ(LOrdre.Ordre, CM_ENVOYER_HOST);
  EXPECT_EQ(LOrdre.IdentConnexion, 3);
  EXPECT_EQ(Texte(LOrdre.Octets), std::string(5000, 'x'));
  ASSERT_EQ(DecoderEnteteTrame(LBuffer, LOrdre, KCanal), TypeResultatTrame::trOrdre);
  EXPECT_EQ(LOrdre.Ordre, CM_ENVOYER_OrdreReseau);
  EXPECT_EQ(LOrdre.Octets, TypeOctetsTcp(14, 0));
  ASSERT_EQ(DecoderEnteteTrame(LBuffer, LOrdre, KCanal), TypeResultatTrame::trOrdre);
  EXPECT_EQ(LOrdre.Ordre, CM_HEARTBIT);
  EXPECT_TRUE(LOrdre.Octets.empty());
  EXPECT_EQ(DecoderEnteteTrame(LBuffer, LOrdre, KCanal), TypeResultatTrame::trAucune);
}

// Compressed orders use zlib's default level, as peers that compare sizes expect.
TEST(TramesTcp, LeNiveauDeCompressionEstCeluiParDefautDeZlib) {
  const std::string LOctets = "lundi mardi mercredi jeudi vendredi samedi " + std::string(300, 'a');
  const TypeOctetsTcp LTrame = Trame(CM_ENVOYER_HOST, 1, LOctets);
  TypeOctetsTcp LOrdre = OrdreBrut(5, 1, CM_ENVOYER_HOST, 1, static_cast<int32_t>(LOctets.size()), Octets(LOctets));
  CompresserOctets(LOrdre, FC_Zlib, 6);
  EXPECT_EQ(TypeOctetsTcp(LTrame.begin() + KTailleEnteteTrame, LTrame.end()), LOrdre);
}

TEST_F(LectureTrames, UneTrameArriveeOctetParOctetSeDecodeQuandElleEstEntiere) {
  const TypeOctetsTcp LTrame = Trame(CM_ENVOYER_HOST, 12, "0123456789");
  for (size_t I = 0; I + 1 < LTrame.size(); ++I) {
    Recevoir({LTrame[I]});
    ASSERT_EQ(Decoder(), TypeResultatTrame::trAucune) << I;
    ASSERT_EQ(FBuffer.GetSize(), static_cast<int32_t>(I + 1));
  }
  Recevoir({LTrame.back()});
  ASSERT_EQ(Decoder(), TypeResultatTrame::trOrdre);
  EXPECT_EQ(FOrdre.IdentConnexion, 12);
  EXPECT_EQ(Texte(FOrdre.Octets), "0123456789");
  EXPECT_EQ(FBuffer.GetSize(), 0);
}

// An empty frame neither stalls the connection nor hides what follows it; a network order
// in a compressed frame is dropped, and the frame after it waits for the next read event.
TEST_F(LectureTrames, TramesSansOrdreOuRejeteesNeBloquentPasLaSuite) {
  Recevoir(TrameBrute(5, 1, 0, {}));
  Recevoir(Trame(CM_HEARTBIT, 1, ""));
  const TypeOctetsTcp LReseau = OrdreBrut(5, 3, CM_ENVOYER_OrdreReseau, 1, 14, TypeOctetsTcp(14, 0));
  TypeOctetsTcp LZ = LReseau;
  CompresserOctets(LZ, FC_Zlib, -1);
  Recevoir(TrameBrute(5, 1, static_cast<int32_t>(LZ.size()), LZ));
  Recevoir(Trame(CM_ENVOYER_HOST, 2, "0123456789"));
  EXPECT_EQ(Decoder(), TypeResultatTrame::trVide);
  EXPECT_EQ(Decoder(), TypeResultatTrame::trOrdre);
  EXPECT_EQ(FOrdre.Ordre, CM_HEARTBIT);
  EXPECT_EQ(Decoder(), TypeResultatTrame::trOrdreReseauRejete);
  EXPECT_TRUE(FOrdre.Octets.empty());
  EXPECT_EQ(Decoder(), TypeResultatTrame::trOrdre);
  EXPECT_EQ(FOrdre.IdentConnexion, 2);
  EXPECT_EQ(Decoder(), TypeResultatTrame::trAucune);
}

TEST_F(LectureTrames, ChaqueFauteEstSignaleeEtVideLeBuffer) {
  const std::string KEnDecodant = " pendant le décodage de l'ordre";
  const TypeOctetsTcp LHost = Octets("0123456789");
  struct Cas {
    const char* Nom;
    TypeOctetsTcp Octets;
    std::string Raison;
  };
  TypeOctetsTcp LSignature = Trame(CM_HEARTBIT, 0, "");
  LSignature[4] = 'x';
  const TypeOctetsTcp LOrdreCourt = OrdreBrut(5, 1, CM_ENVOYER_HOST, 1, 11, LHost);
  const Cas LCas[] = {
      {"version 6, seule", {6}, "Version 6 non supportée"},
      {"signature", LSignature, "Signature inconnue \"7473797878655600\""},
      {"taille -1", TrameBrute(5, 3, -1, {}), "Exception (Taille erronée !)" + KEnDecodant},
      {"taille 524288001", TrameBrute(5, 3, KTailleMaxTrame + 1, {}), "Exception (Taille erronée !)" + KEnDecodant},
      {"genre 1 pour l'ordre réseau", TrameBrute(5, 3, 35, OrdreBrut(5, 1, CM_ENVOYER_OrdreReseau, 1, 14, TypeOctetsTcp(14, 0))),
       "Exception (Mauvais format de paquet)" + KEnDecodant},
      {"genre 3 pour un autre ordre", TrameBrute(5, 3, 31, OrdreBrut(5, 3, CM_ENVOYER_HOST, 1, 10, LHost)),
       "Exception (Mauvais format de paquet)" + KEnDecodant},
      {"version 4 de l'ordre", TrameBrute(5, 3, 31, OrdreBrut(4, 1, CM_ENVOYER_HOST, 1, 10, LHost)),
       "Exception (Mauvais format de paquet)" + KEnDecodant},
      {"longueur au-delà de l'ordre", TrameBrute(5, 3, 31, LOrdreCourt),
       "Exception (Erreur de lecture du flux)" + KEnDecodant},
      {"ordre tronqué", TrameBrute(5, 3, 7, TypeOctetsTcp(7, 5)), "Exception (Erreur de lecture du flux)" + KEnDecodant},
      {"zlib corrompu", TrameBrute(5, 1, 4, {1, 2, 3, 4}), "Exception (Erreur de Decompression.)" + KEnDecodant},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    Recevoir(C.Octets);
    Recevoir(Trame(CM_HEARTBIT, 0, ""));  // never reached: the buffer is emptied
    EXPECT_EQ(Faute(), C.Raison);
  }
}

TEST_F(LectureTrames, LesBornesSontAcceptees) {
  // The largest size waits for its bytes rather than failing.
  Recevoir(TrameBrute(5, 3, KTailleMaxTrame, {1, 2, 3}));
  EXPECT_EQ(Decoder(), TypeResultatTrame::trAucune);
  EXPECT_EQ(FBuffer.GetSize(), 16);
  FBuffer.Clear();
  // Genre 0 passes whatever the version byte of the order frame.
  Recevoir(TrameBrute(5, 3, 23, OrdreBrut(9, 0, CM_ENVOYER_OrdreReseau, 4, 2, {7, 8})));
  ASSERT_EQ(Decoder(), TypeResultatTrame::trOrdre);
  EXPECT_EQ(FOrdre.Version, 9);
  EXPECT_EQ(FOrdre.Octets, (TypeOctetsTcp{7, 8}));
  // A negative length carries no bytes.
  Recevoir(TrameBrute(5, 3, 21, OrdreBrut(5, 1, CM_HEARTBIT, 4, -3, {})));
  ASSERT_EQ(Decoder(), TypeResultatTrame::trOrdre);
  EXPECT_TRUE(FOrdre.Octets.empty());
}

// A few hundred bytes that inflate past the connection's cap are refused before the output
// reaches it.
TEST_F(LectureTrames, UneBombeZlibEstRefusee) {
  TypeOctetsTcp LBombe = OrdreBrut(5, 1, CM_ENVOYER_HOST, 1, 32 << 20, TypeOctetsTcp(32 << 20, 0));
  CompresserOctets(LBombe, FC_Zlib, 9);
  ASSERT_LT(LBombe.size(), 100'000u);
  Recevoir(TrameBrute(5, 1, static_cast<int32_t>(LBombe.size()), LBombe));
  EXPECT_EQ(Faute(16 << 20), "Exception (Taille erronée !) pendant le décodage de l'ordre");
  // Under a larger cap the same frame reads back.
  Recevoir(TrameBrute(5, 1, static_cast<int32_t>(LBombe.size()), LBombe));
  ASSERT_EQ(Decoder(), TypeResultatTrame::trOrdre);
  EXPECT_EQ(FOrdre.Octets.size(), size_t{32} << 20);
}

TypeOrdreTcp Ordre(uint32_t ACode, TypeOctetsTcp AOctets) {
  TypeOrdreTcp L;
  L.Ordre = ACode;
  L.IdentConnexion = 8;
  L.Octets = std::move(AOctets);
  return L;
}

// The reason raised by AVerifier on the order, or "" when it passes.
template <class F>
std::string Raison(F AVerifier, const TypeOrdreTcp& AOrdre) {
  try {
    AVerifier(AOrdre, KCanal);
  } catch (const EMauvaisFormatEchangeDonneesException& E) {
    EXPECT_EQ(E.FNomCanal, KCanal);
    return E.Message();
  }
  return "";
}

TEST(OrdresTcp, LesTaillesSontVerifieesAuxBornes) {
  const auto LHost = [](const TypeOrdreTcp& O, const std::string& C) { VerifierTailleHost(O, C); };
  const auto LIdent = [](const TypeOrdreTcp& O, const std::string& C) { LireIdentConnexion(O, C); };
  const auto LNotif = [](const TypeOrdreTcp& O, const std::string& C) { LireNotifDeconnexionClientPasserelle(O, C); };
  const auto LReseau = [](const TypeOrdreTcp& O, const std::string& C) { LireOrdreReseau(O, C); };
  const auto LHeartBit = [](const TypeOrdreTcp& O, const std::string& C) { VerifierHeartBit(O, C); };
  const auto LInconnu = [](const TypeOrdreTcp& O, const std::string& C) { LeverOrdreInconnu(O, C); };
  const auto LEnteteReseau = [](int32_t ALongueur, size_t ATaille) {
    TypeOctetsTcp L(ATaille, 0);
    for (int I = 0; I < 4; ++I) L[10 + I] = static_cast<uint8_t>(static_cast<uint32_t>(ALongueur) >> (8 * I));
    return L;
  };
  struct Cas {
    std::function<void(const TypeOrdreTcp&, const std::string&)> Verifier;
    uint32_t Code;
    TypeOctetsTcp Octets;
    std::string Raison;
  };
  const Cas LCas[] = {
      {LHost, 6, TypeOctetsTcp(9), "Taille erronée 9 pour ordre CM_ENVOYER_HOST"},
      {LHost, 6, TypeOctetsTcp(10), ""},
      {LHost, 6, TypeOctetsTcp(102'400), ""},
      {LHost, 6, TypeOctetsTcp(102'401), "Taille erronée 102401 pour ordre CM_ENVOYER_HOST"},
      {LIdent, 0x110002, TypeOctetsTcp(15), "Taille erronée 15 pour ordre CM_ENVOYER_IDENT_CONNEXION"},
      {LIdent, 0x110002, TypeOctetsTcp(16), ""},
      {LIdent, 0x110002, TypeOctetsTcp(17), "Taille erronée 17 pour ordre CM_ENVOYER_IDENT_CONNEXION"},
      {LNotif, 0x110004, TypeOctetsTcp(4), ""},
      {LNotif, 0x110004, TypeOctetsTcp(5), "Taille erronée 5 pour ordre CM_NOTIFDECONNEXIONCLIENTPASSERELLE"},
      {LReseau, 0x70003, TypeOctetsTcp(13), "Taille erronée 13 pour ordre CM_ENVOYER_OrdreReseau"},
      {LReseau, 0x70003, TypeOctetsTcp(14), ""},
      {LReseau, 0x70003, LEnteteReseau(3, 17), ""},
      {LReseau, 0x70003, LEnteteReseau(4, 17), "Taille erronée 17 pour ordre CM_ENVOYER_OrdreReseau"},
      {LReseau, 0x70003, LEnteteReseau(-1, 17), "Taille erronée 17 pour ordre CM_ENVOYER_OrdreReseau"},
      {LHeartBit, 0, {}, ""},
      {LHeartBit, 0, TypeOctetsTcp(2), "Heart bit avec paramètres (taille paramètres = 2)"},
      {LInconnu, 0xABC01, {}, "Ordre réseau 0xABC01 non trouvé"},
  };
  for (const Cas& C : LCas) {
    SCOPED_TRACE(std::to_string(C.Code) + " de " + std::to_string(C.Octets.size()) + " octets");
    EXPECT_EQ(Raison(C.Verifier, Ordre(C.Code, C.Octets)), C.Raison);
  }
}

// The parameter of a network order is exactly the length its header gives, not what follows.
TEST(OrdresTcp, LeParametreDeLOrdreReseauEstCeluiDeSonEntete) {
  TypePiecesOrdre LPieces = PiecesOrdreReseau(8, -2, Octets("parametre"));
  TypeOctetsTcp LOctets = LPieces[1];
  LOctets.insert(LOctets.end(), LPieces[0].begin(), LPieces[0].end());
  LOctets.push_back('!');
  const TypeOrdreReseauRecu L = LireOrdreReseau(Ordre(CM_ENVOYER_OrdreReseau, LOctets), KCanal);
  EXPECT_EQ(L.AutorisationsSpeciales, -2);
  EXPECT_EQ(Texte(L.Parametre), "parametre");
}

// Python's socket and struct write the request as a peer does; we read it and write the same.
TEST(OrdresTcp, LaDemandeDIdentsSeLitEtSEcritCommePython) {
  const std::string LHexa = test::ExecuterPython(R"(
import socket, struct
nom = "canal é".encode()
print((struct.pack("<iH", -7, socket.AF_INET) + struct.pack("!H", 21201) + socket.inet_aton("192.168.3.4") + bytes(8)
       + struct.pack("<i", len(nom)) + nom).hex())
)");
  const TypeOctetsTcp LOctets = DepuisHexa(LHexa.substr(0, LHexa.size() - 1));
  const TypeParametresDemandeIdentConnexionAvecCanal L =
      LireDemandeIdentConnexion(Ordre(CM_DEMANDER_IDENT_CONNEXION, LOctets), KCanal);
  EXPECT_EQ(L.IdentConnexionClient, -7);
  EXPECT_EQ(L.AdresseIpClient.sin_family, AF_INET);
  EXPECT_EQ(ntohs(L.AdresseIpClient.sin_port), 21201);
  EXPECT_EQ(ntohl(L.AdresseIpClient.sin_addr.s_addr), 0xC0A80304u);
  EXPECT_EQ(L.NomCanal, "canal é");
  EXPECT_EQ(EcrireDemandeIdentConnexion(L), LOctets);

  const std::string KFormat = "Format invalide pour ordre CM_DEMANDER_IDENT_CONNEXION";
  const auto LLire = [](const TypeOrdreTcp& O, const std::string& C) { LireDemandeIdentConnexion(O, C); };
  TypeOctetsTcp LPlusUn = LOctets;
  LPlusUn.push_back(0);
  TypeOctetsTcp LNomNegatif = LOctets;
  LNomNegatif.resize(20);
  LNomNegatif.insert(LNomNegatif.end(), 4, 0xFF);
  for (const TypeOctetsTcp& O : {LPlusUn, TypeOctetsTcp(LOctets.begin(), LOctets.end() - 1), LNomNegatif, TypeOctetsTcp{}})
    EXPECT_EQ(Raison(LLire, Ordre(CM_DEMANDER_IDENT_CONNEXION, O)), KFormat) << Hexa(O);
}

TEST(OrdresTcp, LesIdentsEtLaNotificationFontLAllerRetour) {
  const TypeIdentConnexionTcp L{0, 1234, -5, 0x7FFFFFFF};
  const TypeIdentConnexionTcp R = LireIdentConnexion(Ordre(CM_ENVOYER_IDENT_CONNEXION, EcrireIdentConnexion(L)), KCanal);
  EXPECT_EQ(Hexa(EcrireIdentConnexion(L)), "00000000d2040000fbffffffffffff7f");
  EXPECT_EQ(std::tie(R.IdentLocal, R.IdentFinal, R.IdentServeurDonnees, R.IdentConnexionAnnexe),
            std::tie(L.IdentLocal, L.IdentFinal, L.IdentServeurDonnees, L.IdentConnexionAnnexe));
  EXPECT_EQ(LireNotifDeconnexionClientPasserelle(
                Ordre(CM_NOTIFDECONNEXIONCLIENTPASSERELLE, EcrireNotifDeconnexionClientPasserelle(-9)), KCanal),
            -9);
}

}  // namespace
}  // namespace qv
