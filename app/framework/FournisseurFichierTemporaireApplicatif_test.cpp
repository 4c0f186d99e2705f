#include "app/framework/FournisseurFichierTemporaireApplicatif.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace qv {
namespace {

namespace fs = std::filesystem;

class TDossierSpecialEssai : public TAvecInterfaces<TObjetInterfacable, IDossierSpecial> {
public:
  explicit TDossierSpecialEssai(fs::path ARacine) : TAvecInterfaces(true), FRacine(std::move(ARacine)) {}
  std::string Dossier(TypeRacineDossierSpecial, TypeNiveauDossierSpecial, int32_t, const std::string& AFichier) override {
    fs::create_directories(FRacine / AFichier);
    return (FRacine / AFichier).string() + "/";
  }
  std::string DossierPourApplication(const std::string&, TypeRacineDossierSpecial, TypeNiveauDossierSpecial, int32_t,
                                     const std::string&) override {
    return {};
  }
  std::string DossierContexte(IContexteExecution*) override { return {}; }
  std::string DossierDonnees() override { return {}; }
  void SetDossierDonnees(const std::string&) override {}

private:
  fs::path FRacine;
};

class FournisseurFichierTemporaire : public ::testing::Test {
protected:
  void SetUp() override {
    FRacine = fs::path(::testing::TempDir()) / ("temporaires-" + std::to_string(::getpid()));
    fs::create_directories(FRacine);
  }
  void TearDown() override {
    FFournisseur = nullptr;
    TServicesApplication::Finaliser();
    fs::remove_all(FRacine);
  }
  TFournisseurFichierTemporaireApplicatif* Creer_() {
    auto* L = Creer<TFournisseurFichierTemporaireApplicatif>(
        InterfaceDe<IDossierSpecial>(Creer<TDossierSpecialEssai>(FRacine)), 60, true, "", [this] { return FMaintenant; });
    FFournisseur = InterfaceDe<IFournisseurFichierTemporaireApplicatif>(L);
    return L;
  }
  static std::string Fichier(const std::string& ANom) {
    std::ofstream(ANom) << "x";
    return ANom;
  }

  fs::path FRacine;
  int64_t FMaintenant = 1000000;
  TRef<IFournisseurFichierTemporaireApplicatif> FFournisseur;
};

TEST_F(FournisseurFichierTemporaire, StartRemovesOnlyTheFoldersOfDeadProcesses) {
  const fs::path LBase = FRacine / "Temp_Travail";
  const pid_t LMort = ::fork();
  if (LMort == 0) ::_exit(0);
  ::waitpid(LMort, nullptr, 0);
  const std::string LGardes[] = {std::to_string(::getppid()), "abc", "12a"};
  for (const auto& N : LGardes) fs::create_directories(LBase / N / "sous");
  fs::create_directories(LBase / std::to_string(LMort) / "sous");
  Fichier((LBase / std::to_string(LMort) / "sous" / "f").string());
  auto* L = Creer_();
  EXPECT_FALSE(fs::exists(LBase / std::to_string(LMort)));
  for (const auto& N : LGardes) EXPECT_TRUE(fs::exists(LBase / N)) << N;
  EXPECT_EQ(L->DossierProcessus(), (LBase / std::to_string(::getpid())).string() + "/");
  EXPECT_TRUE(fs::is_directory(L->DossierProcessus()));

  const std::string LNom = L->NomFichierTemporaire(".zip");
  EXPECT_EQ(LNom.rfind(L->DossierProcessus() + "{", 0), 0u);
  EXPECT_EQ(LNom.substr(LNom.size() - 5), "}.zip");
  EXPECT_FALSE(fs::exists(LNom));
  const std::string LRep = L->NouveauRepertoireTemporaire();
  EXPECT_TRUE(fs::is_directory(LRep));
  EXPECT_NE(LRep.back(), '/');
  // The own folder goes with everything in it when the provider ends.
  Fichier(LNom);
  const std::string LDossier = L->DossierProcessus();
  FFournisseur = nullptr;
  EXPECT_FALSE(fs::exists(LDossier));
}

TEST_F(FournisseurFichierTemporaire, CacheEntriesExpireAndAreCleanedByTheService) {
  auto* L = Creer_();
  IServiceVexor* LService = L->ServiceNettoyage();
  const std::string LA = Fichier(L->NomFichierTemporaire(".a"));
  L->MettreEnCache("cle", LA, 0);
  EXPECT_FALSE(LService->GetActif()) << "a never-expiring entry does not wake the cleaning";
  const std::string LB = Fichier(L->NomFichierTemporaire(".b"));
  L->MettreEnCache("cle", LB, 30);
  EXPECT_FALSE(fs::exists(LA)) << "the key's previous file is deleted";
  const std::string LC = Fichier(L->NomFichierTemporaire(".c"));
  L->MettreEnCache("autre", LC, 30);
  EXPECT_TRUE(LService->GetActif());
  FMaintenant += 30000;
  EXPECT_EQ(L->FichierEnCache("cle"), LB);
  EXPECT_EQ(L->FichierEnCache("Cle"), "");
  // Past expiry, the service cleans at its next run (every 60 s), not before.
  FMaintenant += 20000;
  LService->Executer();
  EXPECT_TRUE(fs::exists(LC));
  FMaintenant += 40000;
  LService->Executer();
  EXPECT_FALSE(fs::exists(LB));
  EXPECT_FALSE(fs::exists(LC));
  EXPECT_FALSE(LService->GetActif());
  EXPECT_EQ(L->FichierEnCache("cle"), "");
}

TEST_F(FournisseurFichierTemporaire, AnEntryWhoseFileVanishedIsDropped) {
  auto* L = Creer_();
  const std::string LA = Fichier(L->NomFichierTemporaire(".a"));
  L->MettreEnCache("cle", LA, 0);
  fs::remove(LA);
  EXPECT_EQ(L->FichierEnCache("cle"), "");
  Fichier(LA);
  EXPECT_EQ(L->FichierEnCache("cle"), "");
}

}  // namespace
}  // namespace qv
