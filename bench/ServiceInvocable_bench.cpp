// A call of a five-parameter method (integer, string, GUID, array, record) through the
// client proxy, the bytes of the request and answer and the server stub, in process,
// against a direct virtual call of the same implementation: the marshalling overhead.
#include <benchmark/benchmark.h>

#include "core/serialisation/Enregistrement.h"
#include "core/serialisation/ServiceInvocable.h"

namespace qv {

struct TypeCreneau {
  int32_t Jour = 0;
  int32_t Heure = 0;
  std::string Salle;
};
QV_ENREGISTREMENT(TypeCreneau, Jour, Heure, Salle)

QV_INTERFACE_INVOCABLE(IServiceMesure, "{3C9A7E21-5D4B-4F86-A1E0-2B7C6D8F9E13}",
                       (int32_t, Planifier, (int32_t, ANumero), (const std::string&, ALibelle), (const TGUID&, AGuid),
                        (const std::vector<int32_t>&, ASemaines), (const TypeCreneau&, ACreneau)));

namespace {

class TServiceMesure : public TAvecInterfaces<TObjetInterfacable, IServiceMesure> {
public:
  TServiceMesure() : TAvecInterfaces(true) {}
  int32_t Planifier(int32_t ANumero, const std::string& ALibelle, const TGUID& AGuid, const std::vector<int32_t>& ASemaines,
                    const TypeCreneau& ACreneau) override {
    return ANumero + static_cast<int32_t>(ALibelle.size() + ASemaines.size() + ACreneau.Salle.size()) + static_cast<int32_t>(AGuid.D1);
  }
};

struct TArguments {
  std::string Libelle = "Algèbre linéaire";
  TGUID Guid = TGUID::De("{00000001-0002-0003-0405-060708090A0B}");
  std::vector<int32_t> Semaines = {36, 37, 38, 39, 40, 41, 42, 43};
  TypeCreneau Creneau{2, 10, "B204"};
};

void BM_AppelDirect(benchmark::State& AEtat) {
  TRef<IServiceMesure> LService(Creer<TServiceMesure>());
  TArguments A;
  for (auto _ : AEtat) benchmark::DoNotOptimize(LService->Planifier(1, A.Libelle, A.Guid, A.Semaines, A.Creneau));
}
BENCHMARK(BM_AppelDirect);

void BM_AppelMarshalle(benchmark::State& AEtat) {
  TRef<IServiceMesure> LService(Creer<TServiceMesure>());
  TRef<IInfoServiceInvocable> LInfo = TInfoServiceInvocableAuto::CreerDepuisInterface<IServiceMesure>();
  TStubServiceInvocable<IServiceMesure> LStub(LService, LInfo);
  TRef<IServiceMesure> LProxy = CreerProxyServiceInvocable<IServiceMesure>(
      LInfo, [&](int32_t AIndice, uint32_t AOptions, const TypeOctets& ARequete) {
        return LStub.Servir(AIndice, AOptions, ARequete, TFSTout::Instance());
      });
  TArguments A;
  for (auto _ : AEtat) benchmark::DoNotOptimize(LProxy->Planifier(1, A.Libelle, A.Guid, A.Semaines, A.Creneau));
}
BENCHMARK(BM_AppelMarshalle);

}  // namespace
}  // namespace qv
