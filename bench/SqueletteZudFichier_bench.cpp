// The skeleton of a 200 MB base file (walk and SHA-256 of every chunk) against sha256sum
// of the same file, and the minimal stream a client gets after 1 % of the articles changed
// (its size is reported as a counter).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/base/OptionsLibrairies.h"
#include "core/serialisation/BinaryFormatter.h"
#include "model/basefiles/BaseEssai_test.h"
#include "model/basefiles/GestionSqueletteZurUriz.h"
#include "model/records/ZudDonnee.h"

namespace {
using namespace qv;
namespace fs = std::filesystem;

constexpr int32_t KArticlesParTable = 60000;
constexpr int32_t KTailleArticle = 1700;
constexpr int32_t KTailleMoyenne = 1710;

// A stored table written as the persistent tables write theirs, each article reported to
// the block definitions.
class TTableBench : public TObjet, public TDonneeFichierBase {
public:
  TTableBench(std::string ANom, int32_t AModifiesTousLes, IGestionDefinitionsBlocsZudXi& ADefinitions)
      : FNom(std::move(ANom)), FModifiesTousLes(AModifiesTousLes), FDefinitions(ADefinitions) {}
  std::string NomDonnee() const override { return FNom; }
  std::string NomClasseDonnee() const override { return "TTableBench"; }
  void EcrireContenu(IFormatter& F) override {
    F.EcrireInteger(KArticlesParTable);
    std::string LContenu(KTailleArticle, 'a');
    for (int32_t I = 1; I <= KArticlesParTable; ++I) {
      const int64_t LDebut = F.GetStream().Position();
      F.EcrireCardinal(KMarqueurArticleEcrit);
      F.EcrireCardinal(static_cast<uint32_t>(I));
      LContenu[0] = static_cast<char>('a' + I % 26);
      LContenu[1] = FModifiesTousLes && I % FModifiesTousLes == 0 ? '#' : 'a';
      F.EcrireString(LContenu);
      FDefinitions.ArticleTraite({FNom, ArticlesParBloc(KTailleMoyenne), true}, LDebut, F.GetStream().Position(),
                                 static_cast<uint32_t>(I), I, KArticlesParTable);
    }
  }
  TRef<IResultat> LireContenu(IFormatter&, int64_t) override { return nullptr; }

private:
  std::string FNom;
  int32_t FModifiesTousLes;
  IGestionDefinitionsBlocsZudXi& FDefinitions;
};

struct TContenuBench : IContenuFichierBase {
  void EcrireParametres(IFormatter& F) override { F.EcrireString(std::string(40000, 'p')); }
  void LireParametres(IFormatter&, int64_t) override {}
  TDonneeFichierBase* ChercherDonnee(const std::string&) override { return nullptr; }
  void LireCommande(IFormatter&, int64_t) override {}
};

struct TBaseBench : IBaseSquelette {
  explicit TBaseBench(std::string ANom) : FNom(std::move(ANom)) {}
  std::string NomFichierBase() override { return FNom; }
  TRef<IListeZudFormatterClass> ListeZudFormatterClass() override { return ListeZudFormatterClassQV(); }
  void EcrireFluxComplet(TFlux&, const std::vector<std::string>&) override {}
  std::string FNom;
};

// A base file and its keeper, the definitions filled by the write, the skeleton built.
struct TBaseSurDisque {
  TBaseSurDisque(const fs::path& ANom, int32_t AModifiesTousLes) : FBase(ANom.string()) {
    TGestionDefinitionBlocsZudXiServeur& D = FGestion->DefinitionsBlocs();
    D.Reinitialiser(true);
    D.SetFichierEnCours([] { return true; });
    {
      std::ofstream LSortie(ANom, std::ios::binary | std::ios::trunc);
      TFluxMemoire LFlux;
      std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
      TFormatFichierBase LFormat(KFormatBaseQv, *F, ANom.string());
      TypeEnteteAEcrire LEntete = test::TBaseEssai::EnteteParDefaut();
      LEntete.NombreZudDonnees = 2;
      TContenuBench LContenu;
      LFormat.EcrireEnteteEtParametres(LEntete, LContenu);
      for (const char* N : {"Cours", "Salles"}) {
        TTableBench LTable(N, AModifiesTousLes, D);
        LFormat.EcrireDonnee(LTable);
      }
      const std::string L = LFlux.EnChaine();
      LSortie.write(L.data(), static_cast<std::streamsize>(L.size()));
    }
    D.SetFichierEnCours(nullptr);
    FTaille = static_cast<int64_t>(fs::file_size(ANom));
    FGestion->ReconstruireSquelette();
  }

  // The client's digests of its copy, version 2, as it sends them.
  TypeOctets Empreintes() const {
    TFluxMemoire LFlux;
    std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
    const TSqueletteZudFichier& S = *FGestion->Squelette();
    F->EcrireCardinal(2);
    F->EcrireInteger(S.TailleEmpreinte());
    F->EcrireInteger(S.GetNombreElements() - S.GetNombreElements({GES_Commandes}));
    for (int32_t I = 0; I < S.GetNombreElements(); ++I) {
      const TElementSquelette& E = S.GetElement(I);
      if (E.Genre() == GES_Commandes) continue;
      F->EcrireString(E.Nom());
      F->EcrireInteger(static_cast<int32_t>(E.Genre()));
      F->EcrireInteger(static_cast<int32_t>(E.InfosStatiques().size()));
      for (const TypeInfosDonneesBrute& C : E.InfosStatiques()) {
        F->EcrireBuffer(C.Empreinte.data(), S.TailleEmpreinte());
        F->EcrireBoolean(true);
        F->EcrireCardinal(C.IdentDebut);
        F->EcrireCardinal(C.IdentFin);
      }
    }
    return LFlux.Octets();
  }

  TBaseBench FBase;
  TGestionSqueletteZurUriz* FGestion = Creer<TGestionSqueletteZurUriz>(FBase);
  TRef<IGestionSqueletteZurUriz> FRef{InterfaceDe<IGestionSqueletteZurUriz>(FGestion)};
  int64_t FTaille = 0;
};

struct TDossierBench {
  TDossierBench() : FChemin(fs::temp_directory_path() / ("qv_bench_squelette_" + std::to_string(::getpid()))) {
    fs::create_directories(FChemin);
    GOptionsLibrairies.GestionTransfertFlux.OptimisationCacheActivee = true;
  }
  ~TDossierBench() {
    std::error_code E;
    fs::remove_all(FChemin, E);
  }
  fs::path FChemin;
};

TDossierBench& Dossier() {
  static TDossierBench L;
  return L;
}

TBaseSurDisque& Serveur() {
  static TBaseSurDisque L(Dossier().FChemin / "serveur.qvb", 100);
  return L;
}

TBaseSurDisque& Client() {
  static TBaseSurDisque L(Dossier().FChemin / "client.qvb", 0);
  return L;
}

void BM_EmpreinteSquelette200Mo(benchmark::State& AEtat) {
  TBaseSurDisque& B = Serveur();
  for (auto _ : AEtat) {
    B.FGestion->ReconstruireSquelette();
    benchmark::DoNotOptimize(B.FGestion->Squelette());
  }
  AEtat.SetBytesProcessed(AEtat.iterations() * B.FTaille);
}
BENCHMARK(BM_EmpreinteSquelette200Mo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sha256sum200Mo(benchmark::State& AEtat) {
  TBaseSurDisque& B = Serveur();
  const std::string LCommande = "sha256sum '" + B.FBase.FNom + "' > /dev/null";
  for (auto _ : AEtat)
    if (std::system(LCommande.c_str()) != 0) AEtat.SkipWithError("sha256sum a échoué");
  AEtat.SetBytesProcessed(AEtat.iterations() * B.FTaille);
}
BENCHMARK(BM_Sha256sum200Mo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FluxMinimalUnPourcentModifie(benchmark::State& AEtat) {
  TBaseSurDisque& S = Serveur();
  const TypeOctets LEmpreintes = Client().Empreintes();
  size_t LTaille = 0;
  bool LComplet = true;
  for (auto _ : AEtat) {
    const TypeOctets L = S.FGestion->ProduireFluxMinimal(LEmpreintes, {}, LComplet);
    LTaille = L.size();
  }
  if (LComplet) AEtat.SkipWithError("flux complet au lieu du flux minimal");
  AEtat.counters["octets_base"] = static_cast<double>(S.FTaille);
  AEtat.counters["octets_flux_minimal"] = static_cast<double>(LTaille);
  AEtat.counters["pourcent_envoye"] = 100.0 * static_cast<double>(LTaille) / static_cast<double>(S.FTaille);
}
BENCHMARK(BM_FluxMinimalUnPourcentModifie)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
