// Company contacts keyed by (Nom, Prenoms, Email) with the e-mail enciphered: 20,000
// insertions then 20,000 lookups by a freshly enciphered e-mail, against the same table shape
// whose e-mail is a plain string. Many contacts share their names, so that the e-mails are
// compared on most steps of the index. Goal: the enciphered table within twice the plain one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/tables/TableQV_Contact.h"
#include "core/crypto/ChiffreurBase.h"

namespace qv::bench_contacts {
struct TypeContactClair {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenoms;
  std::string Email;
};
QV_ENREGISTREMENT(TypeContactClair, Ident, Nom, Prenoms, Email)
}  // namespace qv::bench_contacts

namespace {
using namespace qv;
using bench_contacts::TypeContactClair;

constexpr int KNombre = 20000;

struct TypePersonne {
  std::string Nom, Prenoms, Email;
};
// 100 surnames and 10 first names: 20 contacts a name on average.
std::vector<TypePersonne> Personnes() {
  std::vector<TypePersonne> L;
  for (int I = 0; I < KNombre; ++I) {
    const std::string LNom = "Nom" + std::to_string(I % 100), LPrenom = "Prenom" + std::to_string((I / 100) % 10);
    L.push_back({LNom, LPrenom, LPrenom + "." + LNom + "." + std::to_string(I) + "@exemple.fr"});
  }
  return L;
}

class TXiContactClair : public TXiClientServeur<TypeContactClair> {
public:
  TXiContactClair() { FIndex = CreerIndex(true, {"Nom", "Prenoms", "Email"}); }
  TIndexComparaison<TypeContactClair>* FIndex;
};

void BM_ContactsEmailChiffre(benchmark::State& AEtat) {
  const std::vector<TypePersonne> LPersonnes = Personnes();
  TRef<IChiffreurBase> LChiffreur = Creer<TChiffreurBase>();
  LChiffreur->SetInfosChiffrement(TypeInfosChiffrementBase::Create({}, {}, true));
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    std::unique_ptr<TXiContact, TLibererObjet> LXi(Creer<TXiContact>(nullptr, nullptr, nullptr, nullptr));
    LXi->AffecterChiffreurBase(LChiffreur);
    std::vector<TypeContact> LFiches(KNombre);
    std::vector<TypeChaineChiffree> LCles;
    for (int I = 0; I < KNombre; ++I) {
      LFiches[I].Nom = LPersonnes[I].Nom;
      LFiches[I].Prenoms = LPersonnes[I].Prenoms;
      LFiches[I].Email = LXi->ChiffrerChaine(LPersonnes[I].Email);
      LCles.push_back(LXi->ChiffrerChaine(LPersonnes[I].Email));
    }
    AEtat.ResumeTiming();
    for (const TypeContact& F : LFiches) LXi->Ajouter(F);
    uint64_t LSomme = 0;
    for (int I = 0; I < KNombre; ++I)
      LSomme += LXi->NumeroParNomPrenomsEmail(LPersonnes[I].Nom, LPersonnes[I].Prenoms, LCles[I]);
    benchmark::DoNotOptimize(LSomme);
    AEtat.PauseTiming();
    LXi.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * 2 * KNombre));
}
BENCHMARK(BM_ContactsEmailChiffre)->Unit(benchmark::kMillisecond);

void BM_ContactsEmailEnClair(benchmark::State& AEtat) {
  const std::vector<TypePersonne> LPersonnes = Personnes();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    std::unique_ptr<TXiContactClair, TLibererObjet> LXi(Creer<TXiContactClair>());
    AEtat.ResumeTiming();
    for (const TypePersonne& P : LPersonnes) LXi->Ajouter(TypeContactClair{0, P.Nom, P.Prenoms, P.Email});
    uint64_t LSomme = 0;
    for (const TypePersonne& P : LPersonnes) LSomme += LXi->FIndex->NumeroDeCle(TypeContactClair{0, P.Nom, P.Prenoms, P.Email});
    benchmark::DoNotOptimize(LSomme);
    AEtat.PauseTiming();
    LXi.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(static_cast<int64_t>(AEtat.iterations() * 2 * KNombre));
}
BENCHMARK(BM_ContactsEmailEnClair)->Unit(benchmark::kMillisecond);

}  // namespace
