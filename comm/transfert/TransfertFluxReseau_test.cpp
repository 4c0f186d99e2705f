// The transfer service between two processes over the TCP stack: the peer program serves
// flows, this process is its clients.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "comm/reseau/ReseauEssai_test.h"
#include "comm/transfert/ServiceGestionTransfertFlux.h"
#include "core/base/CompressionOctets.h"
#include "core/base/OutilExterne_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::TClientReseauEssai;

const TypeOctets KCle16{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr int64_t KMio = 1024 * 1024;

TRef<IServiceGestionTransfertFlux> ServiceTransfert(TClientReseauEssai& AClient) {
  AClient.DefinirCle(KCle16);
  TRef<IInterface> L;
  if (!AClient.Image->GetListeProxies().TryGetServiceDeGuid(IServiceGestionTransfertFlux::IID, L)) throw std::runtime_error("service absent");
  return TRef<IServiceGestionTransfertFlux>(static_cast<IServiceGestionTransfertFlux*>(L.Get()));
}

std::vector<uint8_t> Aleatoires(size_t ATaille, uint32_t AGraine) {
  std::mt19937_64 G(AGraine);
  std::vector<uint8_t> L(ATaille);
  for (size_t I = 0; I + 8 <= L.size(); I += 8) {
    const uint64_t V = G() & 0x0303030303030303ull;  // two random bits a byte: zlib has work to do
    std::memcpy(&L[I], &V, 8);
  }
  return L;
}

// The client's object told that the flow it asked for is built.
struct TFinFabricationEssai : TAvecInterfaces<TObjetInterfacable, ICallbackFinFabricationFlux> {
  TFinFabricationEssai() : TAvecInterfaces(true) {}
  void SurFinTraitementServeur() override { ++Fins; }
  int Fins = 0;
};

class TransfertFluxReseau : public ::testing::Test {
protected:
  TransfertFluxReseau() { fs::create_directories(Dossier); }
  ~TransfertFluxReseau() override { fs::remove_all(Dossier); }
  platform::TBouclePrincipale Boucle;
  const fs::path Dossier = fs::temp_directory_path() / ("transfert-reseau-" + TGUID::Nouveau().EnChaine());
};

TEST_F(TransfertFluxReseau, DownloadsAndUploadsBetweenTwoProcesses) {
  const fs::path LSource = Dossier / "source.bin", LRecu = Dossier / "recu.bin", LTelecharge = Dossier / "telecharge.zlib";
  const std::vector<uint8_t> LOctets = Aleatoires(50'000'000, 3);
  std::ofstream(LSource, std::ios::binary).write(reinterpret_cast<const char*>(LOctets.data()), static_cast<std::streamsize>(LOctets.size()));
  test::TPairProgramme LPair(QV_PAIR_TRANSFERT_ESSAI, {"--source", LSource.string(), "--recu", LRecu.string()});
  TClientReseauEssai LClient(Boucle, LPair.Port);
  ASSERT_TRUE(LClient.AttendreImage());
  LClient.Service();
  TRef<IServiceGestionTransfertFlux> LService = ServiceTransfert(LClient);

  // The download, in packets of 1 MiB that the client chooses.
  std::unique_ptr<TInfosFlux, TLibererObjet> LDemande(Creer<TInfosFlux>(false));
  TSortie<uint32_t> LNumero;
  TSortie<int64_t> LTaille;
  TSortie<TInfosFlux*> LProduit;
  TRef<TFinFabricationEssai> LFin(Creer<TFinFabricationEssai>());
  LService->DemanderInfosFlux(LDemande.get(), TRef<ICallbackFinFabricationFlux>(LFin.Get()), LNumero, LTaille, LProduit);
  std::unique_ptr<TInfosFlux, TLibererObjet> LGardeProduit(LProduit.Valeur);
  EXPECT_EQ(LNumero.Valeur, 1u);
  EXPECT_TRUE(test::Tourner(Boucle, [&] { return LFin->Fins == 1; })) << "the server calls the client's object back";
  ASSERT_GT(LTaille.Valeur, 0);
  {
    std::ofstream LFichier(LTelecharge, std::ios::binary);
    for (int64_t P = 0; P < LTaille.Valeur; P += KMio) {
      const TypeOctets LPaquet = LService->DemanderFlux(LNumero.Valeur, P, std::min(KMio, LTaille.Valeur - P));
      ASSERT_EQ(static_cast<int64_t>(LPaquet.size()), std::min(KMio, LTaille.Valeur - P));
      LFichier.write(reinterpret_cast<const char*>(LPaquet.data()), static_cast<std::streamsize>(LPaquet.size()));
    }
  }
  EXPECT_EQ(test::EnTexte(test::ExecuterOutil(
                "python3 -c 'import hashlib, sys, zlib; a, b = sys.argv[1:]; "
                "print(hashlib.sha256(zlib.decompress(open(a, \"rb\").read())).hexdigest() == hashlib.sha256(open(b, \"rb\").read()).hexdigest())' " +
                LTelecharge.string() + " " + LSource.string())),
            "True\n");
  // At the end of the flow: nothing beyond it, up to it across it.
  EXPECT_TRUE(LService->DemanderFlux(LNumero.Valeur, LTaille.Valeur + 10, 100).empty());
  EXPECT_EQ(LService->DemanderFlux(LNumero.Valeur, LTaille.Valeur - 7, 100).size(), 7u);

  // Another client naming the first one's transfer reaches nothing of it; its departure
  // leaves the first one connected.
  {
    TClientReseauEssai LIntrus(Boucle, LPair.Port);
    ASSERT_TRUE(LIntrus.AttendreImage());
    LIntrus.Service();
    TRef<IServiceGestionTransfertFlux> LServiceIntrus = ServiceTransfert(LIntrus);
    EXPECT_TRUE(LServiceIntrus->DemanderFlux(LNumero.Valeur, 0, 100).empty());
    EXPECT_EQ(LServiceIntrus->SignalerTransfertFluxTermine(LNumero.Valeur, true), nullptr);
    EXPECT_THROW(LServiceIntrus->EnvoyerFlux(LNumero.Valeur, 0, 3, TypeOctets{1, 2, 3}), EArgumentInvalide);
  }
  test::Tourner(Boucle, [] { return false; }, std::chrono::milliseconds(200));
  EXPECT_EQ(LService->DemanderFlux(LNumero.Valeur, 0, 2).size(), 2u) << "still the first client's";
  EXPECT_EQ(LService->SignalerTransfertFluxTermine(LNumero.Valeur, false), nullptr);
  EXPECT_TRUE(LService->DemanderFlux(LNumero.Valeur, 0, 2).empty()) << "ended";

  // The upload, compressed, used by the peer's flow manager.
  std::vector<uint8_t> LEnvoi(LOctets.begin(), LOctets.begin() + 3 * KMio + 17);
  std::vector<uint8_t> LCompresse = LEnvoi;
  CompresserOctets(LCompresse, FC_Zlib);
  std::unique_ptr<TInfosFlux, TLibererObjet> LInfosEnvoi(Creer<TInfosFlux>(false));
  const auto LTailleEnvoi = static_cast<int64_t>(LCompresse.size());
  const uint32_t LNumeroEnvoi = LService->EnvoyerInfosFlux(LInfosEnvoi.get(), LTailleEnvoi);
  EXPECT_EQ(LNumeroEnvoi, 2u);
  for (int64_t P = 0; P < LTailleEnvoi; P += KMio) {
    const int64_t N = std::min(KMio, LTailleEnvoi - P);
    LService->EnvoyerFlux(LNumeroEnvoi, P, N, TypeOctets(LCompresse.begin() + P, LCompresse.begin() + P + N));
  }
  EXPECT_THROW(LService->EnvoyerFlux(LNumeroEnvoi, LTailleEnvoi, 1, TypeOctets{1}), EArgumentInvalide) << "past the size announced";
  std::unique_ptr<TInfosFlux, TLibererObjet> LExploite(LService->SignalerTransfertFluxTermine(LNumeroEnvoi, true));
  ASSERT_NE(LExploite, nullptr);
  EXPECT_TRUE(LExploite->FFluxBrut);
  EXPECT_EQ(LPair.Ligne(), "RECU\n");
  std::ifstream LFichier(LRecu, std::ios::binary);
  const std::vector<uint8_t> LRecus((std::istreambuf_iterator<char>(LFichier)), std::istreambuf_iterator<char>());
  EXPECT_EQ(LRecus, LEnvoi);
}

}  // namespace
}  // namespace qv
