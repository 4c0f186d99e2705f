// The black-listing's check of a read event (the channel's entry, then the address and
// workstation through the rules and the scored records) with 1,000 scored records and 200
// address rules, against one hash lookup of the channel name: what every read costs.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>

#include "comm/tcp/BlackListageServeurTCP.h"

namespace {

using namespace qv;

std::string Canal(int32_t AIdent) {
  return R"({"type":"tcp","role":"server","localaddress":"127.0.0.1:21201","remoteaddress":"10.20.3.4:51234","cnxid":"#)" +
         std::to_string(AIdent) + "\"}";
}

TRef<TBlackListageServeurTCP> ServiceCharge() {
  TRef<TBlackListageServeurTCP> S(Creer<TBlackListageServeurTCP>(
      nullptr, nullptr, nullptr, TypeGenresApplicationsVexor{DIZ_ServeurHttp, DIZ_ServiceWeb, GAV_ClientEchangeData},
      TypeGenresApplicationsVexor{GAV_Client}, "", "connexions_serveur", nullptr));
  TypeListeIPBlackListage LRegles;
  for (int I = 0; I < 200; ++I) {
    const auto LGenre = I % 2 ? ParametreSecurite_AdresseInterdite : ParametreSecurite_AdressePrivilegiee;
    LRegles.push_back({LGenre, TypeAdresseIP::FromString("172." + std::to_string(16 + I / 100) + "." + std::to_string(I % 100) + ".0/24"), {}});
  }
  S->SetListeIPBlackListage(LRegles);
  TBlackListageClientServeur& B = S->BlackListe();
  for (int I = 0; I < 999; ++I)
    B.EnregistrerResultatEvenement("Connexion", "10.20." + std::to_string(I / 250) + "." + std::to_string(I % 250), "", true, "");
  B.EnregistrerResultatEvenement("Connexion", "10.20.3.4", "", true, "");
  S->InfoCanal(Canal(7), true);
  return S;
}

void BM_BlacklistageLectureCanal(benchmark::State& AEtat) {
  TRef<TBlackListageServeurTCP> S = ServiceCharge();
  const std::string LCanal = Canal(7);
  for (auto _ : AEtat) {
    bool LAcceptee = true;
    int32_t LDuree = 0;
    S->SurLectureDonnees(LCanal, LAcceptee, LDuree);
    benchmark::DoNotOptimize(LAcceptee);
  }
  AEtat.counters["enregistrements"] = static_cast<double>(S->BlackListe().ListeIPPostesConnectes().size());
}
BENCHMARK(BM_BlacklistageLectureCanal);

void BM_BlacklistageHachageNomCanal(benchmark::State& AEtat) {
  std::unordered_map<std::string, int> LCanaux;
  for (int I = 0; I < 1000; ++I) LCanaux.emplace(Canal(I), I);
  const std::string LCanal = Canal(7);
  for (auto _ : AEtat) benchmark::DoNotOptimize(LCanaux.find(LCanal));
}
BENCHMARK(BM_BlacklistageHachageNomCanal);

}  // namespace
