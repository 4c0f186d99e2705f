#include "app/framework/FournisseurFichierTemporaireApplicatif.h"

#include <unistd.h>

#include <charconv>
#include <climits>
#include <filesystem>

#include "core/base/BaseDeTemps.h"
#include "core/base/Fichiers.h"
#include "model/domains/UtilitairesValeurs.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

class TServiceVexorNettoyageFichiersCache : public TServiceVexorNonReentrant {
public:
  TServiceVexorNettoyageFichiersCache(TFournisseurFichierTemporaireApplicatif* AFournisseur, int64_t AIntervalleMs)
      : FFournisseur(AFournisseur), FIntervalleMs(AIntervalleMs), FProchain(AFournisseur->Maintenant() + AIntervalleMs) {}
  bool Executer() override {
    const int64_t LMaintenant = FFournisseur->Maintenant();
    if (LMaintenant >= FProchain) {
      FProchain = LMaintenant + FIntervalleMs;
      FFournisseur->Nettoyer(KNettoyerCacheExpire);
    }
    return true;
  }

private:
  TFournisseurFichierTemporaireApplicatif* FFournisseur;
  int64_t FIntervalleMs;
  int64_t FProchain;
};

bool EstNumeroProcessus(const std::string& ANom, pid_t& APid) {
  if (ANom.empty()) return false;
  const auto [LFin, LErreur] = std::from_chars(ANom.data(), ANom.data() + ANom.size(), APid);
  return LErreur == std::errc() && LFin == ANom.data() + ANom.size() && APid > 0;
}

}  // namespace

TFournisseurFichierTemporaireApplicatif::TFournisseurFichierTemporaireApplicatif(TRef<IDossierSpecial> ADossierSpecial,
                                                                                 uint32_t AIntervalleNettoyage,
                                                                                 bool ABouclePrincipale,
                                                                                 const std::string& ASousDossier,
                                                                                 THorloge AHorloge)
    : TAvecInterfaces(true),
      FDossierSpecial(std::move(ADossierSpecial)),
      FIdProcessus(static_cast<uint32_t>(::getpid())),
      FHorloge(AHorloge ? std::move(AHorloge) : THorloge([] { return static_cast<int64_t>(TickCountCourant()); })) {
  FDossierBase = FDossierSpecial->Dossier(RDS_DonneesCommunes, NDS_Application, ODS_Creer,
                                          ASousDossier.empty() ? std::string("Temp_Travail") : ASousDossier);
  if (!FDossierBase.empty() && FDossierBase.back() != '/') FDossierBase += '/';
  auto* LService = Creer<TServiceVexorNettoyageFichiersCache>(this, static_cast<int64_t>(AIntervalleNettoyage) * 1000);
  FServiceNettoyage = InterfaceDe<IServiceVexor>(LService);
  TServicesApplication::Ajouter(FServiceNettoyage.Get(), ABouclePrincipale ? dsiBouclePrincApp : dsiIdle,
                                psiIndifferent, true);
  FDossierProcessus = FDossierBase + std::to_string(FIdProcessus) + "/";
  Nettoyer(KNettoyerDossierProcessus | KNettoyerProcessusDisparus);
  TDirectory::CreateDirectory(FDossierProcessus);
}

TFournisseurFichierTemporaireApplicatif::~TFournisseurFichierTemporaireApplicatif() {
  Nettoyer(KNettoyerDossierProcessus | KNettoyerProcessusDisparus);
  TServicesApplication::Enlever(FServiceNettoyage.Get());
}

std::string TFournisseurFichierTemporaireApplicatif::NomFichierTemporaire(const std::string& AExtension) {
  std::string L;
  std::error_code E;
  do {
    L = FDossierProcessus + TVXFactoryGUID::CreateGUID() + AExtension;
  } while (fs::exists(L, E));
  return L;
}

std::string TFournisseurFichierTemporaireApplicatif::NouveauRepertoireTemporaire() {
  std::string L;
  std::error_code E;
  do {
    L = FDossierProcessus + TVXFactoryGUID::CreateGUID();
  } while (fs::exists(L, E));
  fs::create_directories(L, E);
  return L;
}

std::string TFournisseurFichierTemporaireApplicatif::FichierEnCache(const std::string& AIdentifiant) {
  for (auto I = FCache.begin(); I != FCache.end(); ++I) {
    if (I->Identifiant != AIdentifiant) continue;
    std::error_code E;
    if (I->TickcountMax >= Maintenant() && fs::exists(I->NomFichierCache, E)) return I->NomFichierCache;
    fs::remove(I->NomFichierCache, E);
    FCache.erase(I);
    return {};
  }
  return {};
}

void TFournisseurFichierTemporaireApplicatif::MettreEnCache(const std::string& AIdentifiant,
                                                            const std::string& ANomFichier, int32_t ADureeSecondes) {
  const int64_t LExpiration =
      ADureeSecondes != 0 ? Maintenant() + static_cast<int64_t>(ADureeSecondes) * 1000 : INT64_MAX;
  for (auto& LEntree : FCache) {
    if (LEntree.Identifiant != AIdentifiant) continue;
    if (LEntree.NomFichierCache != ANomFichier) {
      std::error_code E;
      fs::remove(LEntree.NomFichierCache, E);
      LEntree.NomFichierCache = ANomFichier;
    }
    LEntree.TickcountMax = LExpiration;
    return;
  }
  FCache.push_back({AIdentifiant, ANomFichier, LExpiration});
  FServiceNettoyage->SetActif(FServiceNettoyage->GetActif() || ADureeSecondes > 0);
}

void TFournisseurFichierTemporaireApplicatif::Nettoyer(uint32_t AOptions) {
  std::error_code E;
  if (AOptions & KNettoyerDossierProcessus) fs::remove_all(FDossierProcessus, E);
  if (AOptions & KNettoyerProcessusDisparus) {
    for (fs::directory_iterator I(FDossierBase, E), LFin; !E && I != LFin; I.increment(E)) {
      pid_t LPid = 0;
      std::error_code LErreurType;
      if (!I->is_directory(LErreurType) || !EstNumeroProcessus(I->path().filename().string(), LPid)) continue;
      if (static_cast<uint32_t>(LPid) == FIdProcessus || ProcessusExiste(LPid)) continue;
      std::error_code LErreurSuppression;
      fs::remove_all(I->path(), LErreurSuppression);
    }
  }
  if (AOptions & KNettoyerCacheExpire) {
    const int64_t LMaintenant = Maintenant();
    for (size_t I = FCache.size(); I-- > 0;) {
      if (FCache[I].TickcountMax >= LMaintenant) continue;
      std::error_code LErreur;
      fs::remove(FCache[I].NomFichierCache, LErreur);
      if (!LErreur) FCache.erase(FCache.begin() + static_cast<std::ptrdiff_t>(I));
    }
  }
  if (FServiceNettoyage) FServiceNettoyage->SetActif(!FCache.empty());
}

}  // namespace qv
