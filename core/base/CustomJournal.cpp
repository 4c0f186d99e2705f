#include "core/base/CustomJournal.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "core/base/FluxFichier.h"

namespace qv {

namespace fs = std::filesystem;

// Keeps one journal file open for appending and switches when the name changes; a new file
// starts with the header.
class TCacheFichierJournal {
public:
  explicit TCacheFichierJournal(std::string AEntete) : FEntete(std::move(AEntete)) {}

  TFluxFichier& Fichier(const std::string& ANom) {
    if (FFichier && FFichier->NomFichier() == ANom) return *FFichier;
    FFichier.reset();
    const bool LNouveau = !fs::exists(ANom);
    FFichier.reset(Creer<TFluxFichier>(ANom, TypeModeFluxFichier::OuvrirOuCreer));
    FFichier->SetPosition(FFichier->Taille());
    if (LNouveau && !FEntete.empty()) FFichier->Ecrire(FEntete.data(), static_cast<int64_t>(FEntete.size()));
    return *FFichier;
  }
  bool EstOuvert(const std::string& ANom) const {
    std::error_code E;
    return FFichier && fs::equivalent(FFichier->NomFichier(), ANom, E);
  }

private:
  std::string FEntete;
  std::unique_ptr<TFluxFichier, TLibererObjet> FFichier;
};

namespace {

// Days since 1899-12-30 in local time, as TDateTime counts them.
double DateFichier(const fs::path& AChemin) {
  struct stat LStat {};
  if (::stat(AChemin.c_str(), &LStat) != 0) return 0;
  std::tm LTm{};
  localtime_r(&LStat.st_mtime, &LTm);
  return (static_cast<double>(LStat.st_mtime) + static_cast<double>(LTm.tm_gmtoff)) / 86400.0 + 25569.0;
}

}  // namespace

TCustomJournal::TCustomJournal(std::string ANom, std::string ANomFichier, uint8_t AOrdreListe, bool AAutoLiberation,
                               bool AActif, uint32_t ATailleMaxMo, bool ADrapeauAdministration)
    : TAvecInterfaces(AAutoLiberation),
      FNom(std::move(ANom)),
      FNomFichier(std::move(ANomFichier)),
      FActif(AActif),
      FTailleMaxMo(ATailleMaxMo),
      FDrapeauAdministration(ADrapeauAdministration),
      FOrdreListe(AOrdreListe) {}

TCustomJournal::~TCustomJournal() = default;

void TCustomJournal::Tracer(std::string_view ATexte) {
  if (FActif) EcrireTrace(ATexte);
}

void TCustomJournal::FormatterEtTracer(std::string_view AFormat, std::initializer_list<TValeurFormat> AArguments) {
  if (FActif) Tracer(Formater(AFormat, AArguments));
}

void TCustomJournal::EcrireDansFichier(std::string_view ATexte) {
  if (!FCache) FCache = std::make_unique<TCacheFichierJournal>(FEntete.empty() ? std::string() : FEntete + "\r\n");
  const std::string LNom = GetNomFichierCourant();
  if (LNom != FDernierFichier) {
    CreerDossiers(fs::path(LNom).parent_path().string());
    if (!fs::exists(LNom)) Purger();
  }
  FDernierFichier = LNom;
  const std::string LLigne = std::string(ATexte) + "\r\n";
  FCache->Fichier(LNom).Ecrire(LLigne.data(), static_cast<int64_t>(LLigne.size()));
}

TypeInfosFichiers TCustomJournal::ListerFichiers() {
  const fs::path LModele(FNomFichier);
  const std::string LExtension = LModele.extension().string();
  TypeInfosFichiers LFichiers;
  std::error_code E;
  for (fs::directory_iterator I(LModele.parent_path(), E), LFin; !E && I != LFin; I.increment(E)) {
    if (!I->is_regular_file(E) || I->path().extension().string() != LExtension) continue;
    LFichiers.push_back({I->path().filename().string(), DateFichier(I->path()), static_cast<int64_t>(I->file_size(E))});
  }
  if (FOrdreListe == oljParNom)
    std::stable_sort(LFichiers.begin(), LFichiers.end(), [](const auto& A, const auto& B) { return A.Nom < B.Nom; });
  else if (FOrdreListe == oljParDate)
    std::stable_sort(LFichiers.begin(), LFichiers.end(), [](const auto& A, const auto& B) { return A.Date < B.Date; });
  else
    std::reverse(LFichiers.begin(), LFichiers.end());
  return LFichiers;
}

std::string TCustomJournal::CheminFichier(const std::string& ANom) {
  const fs::path LModele(FNomFichier);
  return (LModele.parent_path() / (ANom + LModele.extension().string())).string();
}

void TCustomJournal::SupprimerFichier(const std::string& ANom) {
  if (ANom.empty() || ANom == "." || ANom == ".." || ANom.find('/') != std::string::npos ||
      ANom.find('\0') != std::string::npos)
    return;
  const std::string LChemin = CheminFichier(ANom);
  if (FCache && FCache->EstOuvert(LChemin)) {
    FCache.reset();
    FDernierFichier.clear();
  }
  std::error_code E;
  fs::remove(LChemin, E);
}

bool TCustomJournal::Purger() {
  if (FTailleMaxMo == 0) return false;
  const int64_t LLimite = static_cast<int64_t>(FTailleMaxMo) * 1048576;
  const TypeInfosFichiers LFichiers = ListerFichiers();
  const fs::path LDossier = fs::path(FNomFichier).parent_path();
  int64_t LTotal = 0;
  bool LSupprime = false;
  for (auto I = LFichiers.rbegin(); I != LFichiers.rend(); ++I) {
    LTotal += I->Taille;
    std::error_code E;
    if (LTotal > LLimite && fs::remove(LDossier / I->Nom, E)) LSupprime = true;
  }
  return LSupprime;
}

}  // namespace qv
