// Server-side invocation and multicast. A five-parameter call run through the proxy
// registry (proxy lookup, security check, annex data skipped, the generic proxy's call)
// against the stub's own serving of the same request, and the same request received by an
// interlocutor from a routed peer up to the response bytes handed back to that peer, and sent
// by a synchronous invoker to a tied interlocutor up to the caller's reply; and a
// multicast to ten subscribers of an interface against ten virtual calls.
#include <benchmark/benchmark.h>

#include <cstring>

#include "comm/invocation/GestionnaireInvocateursMultiples.h"
#include "comm/invocation/Interlocuteur.h"
#include "comm/invocation/InvocateursInterlocuteur.h"
#include "comm/invocation/ListeProxiesServicesInvocables.h"
#include "core/serialisation/Enregistrement.h"

namespace qv {

struct TypeCreneauInvocation {
  int32_t Jour = 0;
  int32_t Heure = 0;
  std::string Salle;
};
QV_ENREGISTREMENT(TypeCreneauInvocation, Jour, Heure, Salle)

QV_INTERFACE_INVOCABLE(IServiceInvocationMesure, "{8B3F1D64-2E7A-4C95-B0D8-6A1E9F3C7B52}",
                       (int32_t, Planifier, (int32_t, ANumero), (const std::string&, ALibelle), (const TGUID&, AGuid),
                        (const std::vector<int32_t>&, ASemaines), (const TypeCreneauInvocation&, ACreneau)));
QV_INTERFACE_INVOCABLE(IAbonneMesure, "{5E2A8C17-9D4B-4F03-A6E1-C7B0D3F2A985}", (void, Signaler, (int32_t, AValeur)));

namespace {

class TServiceInvocationMesure : public TAvecInterfaces<TServiceInvocable, IServiceInvocationMesure> {
public:
  using TAvecInterfaces::TAvecInterfaces;
  int32_t Planifier(int32_t ANumero, const std::string& ALibelle, const TGUID& AGuid, const std::vector<int32_t>& ASemaines,
                    const TypeCreneauInvocation& ACreneau) override {
    return ANumero + static_cast<int32_t>(ALibelle.size() + ASemaines.size() + ACreneau.Salle.size()) + static_cast<int32_t>(AGuid.D1);
  }

protected:
  void DefinirProxies() override {
    DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(
        TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceInvocationMesure>(), 8196, false)));
  }
};

// The request of Planifier as a client lays it.
TypeOctets Requete() {
  TypeOctets LRequete;
  TRef<IServiceInvocationMesure> LClient = CreerProxyServiceInvocable<IServiceInvocationMesure>(
      TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceInvocationMesure>(),
      [&LRequete](int32_t, uint32_t, const TypeOctets& A) {
        LRequete = A;
        return TypeOctets{0, 0, 0, 0};
      });
  const std::vector<int32_t> LSemaines = {36, 37, 38, 39, 40, 41, 42, 43};
  LClient->Planifier(1, "Algèbre linéaire", TGUID::De("{00000001-0002-0003-0405-060708090A0B}"), LSemaines, {2, 10, "B204"});
  return LRequete;
}

void BM_ServirStub(benchmark::State& AEtat) {
  TListeProxiesServicesInvocables LListe;
  auto* LService = Creer<TServiceInvocationMesure>(&LListe);
  TStubServiceInvocable<IServiceInvocationMesure> LStub(TRef<IServiceInvocationMesure>(LService),
                                                        TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceInvocationMesure>());
  const TypeOctets LRequete = Requete();
  for (auto _ : AEtat) benchmark::DoNotOptimize(LStub.Servir(3, 0, LRequete, TFSTout::Instance()));
  LListe.Vider();
}
BENCHMARK(BM_ServirStub);

void BM_InvoquerService(benchmark::State& AEtat) {
  TListeProxiesServicesInvocables LListe;
  Creer<TServiceInvocationMesure>(&LListe);
  const TypeOctets LRequete = Requete();
  TypeOctets LReponse;
  for (auto _ : AEtat) {
    LListe.InvoquerService(LReponse, IServiceInvocationMesure::IID, 3, LRequete, {}, nullptr, nullptr, 0);
    benchmark::DoNotOptimize(LReponse.data());
  }
  LListe.Vider();
}
BENCHMARK(BM_InvoquerService);

// The peer's end of the connection: keeps the last response.
class TIntermediaireMesure : public TAvecInterfaces<TObjetInterfacable, IIntermediaire> {
public:
  TIntermediaireMesure() : TAvecInterfaces(true) {}
  std::string GetDescription() override { return "mesure"; }
  void RecevoirDonnees(IIntermediaire*, const TGUID&, const TGUID&, uint32_t, int32_t, const TypeOctets& ADonnees) override {
    Reponse = ADonnees;
  }
  TypeOctets Reponse;
};

class TInterlocuteurMesure : public TInterlocuteur {
public:
  TInterlocuteurMesure() : TInterlocuteur(0x1000, nullptr, nullptr, false) {}
  using TInterlocuteur::AjouterRoute;
};

void BM_InterlocuteurRecevoirDonnees(benchmark::State& AEtat) {
  auto* LInterlocuteur = Creer<TInterlocuteurMesure>();
  TRef<IInterlocuteur> LGarde(LInterlocuteur);
  Creer<TServiceInvocationMesure>(&LInterlocuteur->GetListeProxies());
  auto* LPair = Creer<TIntermediaireMesure>();
  TRef<IIntermediaire> LGardePair(LPair);
  const TGUID LIdPair = TGUID::Nouveau();
  LInterlocuteur->AjouterRoute(LIdPair, {nullptr, {}, LGardePair, false, {}});
  const TypeOctets LParametres = Requete();
  TypeOctets LMessage(16);
  std::memcpy(LMessage.data(), &IServiceInvocationMesure::IID, 16);
  for (const int32_t V : {3, static_cast<int32_t>(LParametres.size()), 0})
    for (int I = 0; I < 4; ++I) LMessage.push_back(static_cast<uint8_t>(static_cast<uint32_t>(V) >> (8 * I)));
  LMessage.insert(LMessage.end(), LParametres.begin(), LParametres.end());
  const TGUID LId = LInterlocuteur->GetIdentifiant();
  uint32_t LEchange = 0;
  for (auto _ : AEtat) {
    LInterlocuteur->RecevoirDonnees(LGardePair.Get(), LIdPair, LId, ++LEchange, static_cast<int32_t>(AUT_Requete), LMessage);
    benchmark::DoNotOptimize(LPair->Reponse.data());
  }
  LInterlocuteur->SetConnecte(false);
}
BENCHMARK(BM_InterlocuteurRecevoirDonnees);

// The same request sent by a synchronous invoker of A to B, tied to it: routed across,
// served, answered and handed to the waiting caller.
void BM_AppelSynchroneInterlocuteursLies(benchmark::State& AEtat) {
  const TRef<IInterlocuteur> A(Creer<TInterlocuteur>(0x1000, nullptr, nullptr, false));
  const TRef<IInterlocuteur> B(Creer<TInterlocuteur>(0x2000, nullptr, nullptr, false));
  Creer<TServiceInvocationMesure>(&B->GetListeProxies());
  ConnecterInterlocuteurs(A.Get(), B.Get());
  const TRef<IInvocateurService> LInvocateur(Creer<TInvocateurServiceInterlocuteur>(
      A, KTypeClientServeurReseau, B->GetIdentifiant(), TRef<IAttente>(Creer<TAttenteBloquante>(false)), nullptr));
  const TypeOctets LParametres = Requete();
  TypeOctets LReponse;
  for (auto _ : AEtat) {
    LInvocateur->Invoquer(LReponse, IServiceInvocationMesure::IID, 3, LParametres, 0, false);
    benchmark::DoNotOptimize(LReponse.data());
  }
  A->SetConnecte(false);
  B->SetConnecte(false);
}
BENCHMARK(BM_AppelSynchroneInterlocuteursLies);

class TAbonneMesure : public TAvecInterfaces<TObjetInterfacable, IAbonneMesure> {
public:
  TAbonneMesure() : TAvecInterfaces(true) {}
  void Signaler(int32_t AValeur) override { FSomme += AValeur; }
  int64_t FSomme = 0;
};

constexpr int KAbonnes = 10;

void BM_DixAppelsVirtuels(benchmark::State& AEtat) {
  std::vector<TRef<IAbonneMesure>> LAbonnes;
  for (int I = 0; I < KAbonnes; ++I) LAbonnes.emplace_back(Creer<TAbonneMesure>());
  int32_t V = 0;
  for (auto _ : AEtat) {
    ++V;
    for (const TRef<IAbonneMesure>& L : LAbonnes) L->Signaler(V);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DixAppelsVirtuels);

void BM_DiffusionDixAbonnes(benchmark::State& AEtat) {
  TRef<IInvocateurMultiple<IAbonneMesure>> I = TInvocateurMultiple::Creer<IAbonneMesure>(geiAbandonner);
  for (int K = 0; K < KAbonnes; ++K) I->Abonner(TRef<IAbonneMesure>(Creer<TAbonneMesure>()));
  const TRef<IAbonneMesure> LDiffusion = I->Invocateur();
  int32_t V = 0;
  for (auto _ : AEtat) {
    LDiffusion->Signaler(++V);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DiffusionDixAbonnes);

}  // namespace
}  // namespace qv
