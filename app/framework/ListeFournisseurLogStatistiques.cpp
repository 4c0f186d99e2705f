#include "app/framework/ListeFournisseurLogStatistiques.h"

#include <cerrno>
#include <filesystem>

#include "core/base/ErreurSysteme.h"
#include "core/base/Formater.h"
#include "core/crypto/ArchiveSecurisee.h"

namespace qv {

namespace fs = std::filesystem;

void TNotifCPFournisseurLogStatistiques::DefinirProxies() {
  TRef<IInfoServiceInvocable> LInfo =
      TInfoServiceInvocableAuto::CreerDepuisInterface<INotifCSFournisseurLogStatistiques>();
  DeclarerProxy(TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(LInfo, -1, true)));
}

void DeclarerProxyNotifCPFournisseurLogStatistiques(TGestionnaireInvocateursMultiplesCS& AGestInvocateursCS,
                                                    TRef<IInvocateurService> AInvocateurService) {
  Creer<TNotifCPFournisseurLogStatistiques>(&AGestInvocateursCS, std::move(AInvocateurService));
}

TListeFournisseurLogStatistiques::TListeFournisseurLogStatistiques(
    TRef<IAdminJournalEvenement> AJournal, TRef<IFournisseurFichierTemporaireApplicatif> AFournisseurFichierTemporaire,
    TRef<IGestionChiffrementRSACertificat> AGestionChiffrement, const std::string& ASousDossier,
    TypeProduitVexorSystemes AProduit)
    : TAvecInterfaces(true),
      FJournal(std::move(AJournal)),
      FFournisseurFichierTemporaire(std::move(AFournisseurFichierTemporaire)),
      FGestionChiffrement(std::move(AGestionChiffrement)),
      FSousDossier(ASousDossier),
      FProduit(AProduit) {}

TListeFournisseurLogStatistiques::~TListeFournisseurLogStatistiques() = default;

int32_t TListeFournisseurLogStatistiques::AjouterFournisseur(const TRef<IFournisseurLogStatistiques>& AFournisseur) {
  FFournisseurs.push_back(AFournisseur);
  return static_cast<int32_t>(FFournisseurs.size()) - 1;
}

int32_t TListeFournisseurLogStatistiques::RetirerFournisseur(IFournisseurLogStatistiques* AFournisseur) {
  for (size_t I = 0; I < FFournisseurs.size(); ++I) {
    if (FFournisseurs[I].Get() != AFournisseur) continue;
    FFournisseurs.erase(FFournisseurs.begin() + static_cast<std::ptrdiff_t>(I));
    return static_cast<int32_t>(I);
  }
  return -1;
}

TRef<IFournisseurLogStatistiques> TListeFournisseurLogStatistiques::Fournisseur(int32_t APosition) {
  if (APosition < 0 || APosition >= NombreFournisseurs()) return nullptr;
  return FFournisseurs[static_cast<size_t>(APosition)];
}

void TListeFournisseurLogStatistiques::TransfererLogHierVers(const std::string& ADestination) {
  TChiffrementArchive LChiffrement(FGestionChiffrement, FFournisseurFichierTemporaire, KTailleBlocChiffrement,
                                   FProduit, false);
  // A copy of the list: a provider may leave it while it is walked.
  const auto LFournisseurs = FFournisseurs;
  for (const auto& LFournisseur : LFournisseurs) {
    std::string LErreur;
    try {
      const fs::path LCible = fs::path(ADestination) / FSousDossier / LFournisseur->NomFournisseur();
      for (const std::string& LFichier : LFournisseur->FichiersATransferer(LCible.string())) {
        std::error_code E;
        if (!fs::exists(LFichier, E)) continue;
        if (!fs::is_directory(LCible, E) && !fs::create_directories(LCible, E)) {
          LErreur = Formater("Impossible de créer le répertoire %s", {LCible.string()});
          continue;
        }
        const std::string LTemporaire =
            FFournisseurFichierTemporaire->NomFichierTemporaire(fs::path(LFichier).extension().string());
        if (!fs::copy_file(LFichier, LTemporaire, fs::copy_options::overwrite_existing, E)) {
          LErreur = Formater("Impossible de copier le fichier dans un fichier temporaire (%s)",
                             {TexteErreurSysteme(static_cast<uint32_t>(E.value()))});
          continue;
        }
        try {
          LChiffrement.Chiffrer(LTemporaire, "", (LCible / (fs::path(LFichier).filename().string() + "s")).string(),
                                false);
        } catch (...) {
          fs::remove(LTemporaire, E);
          throw;
        }
        fs::remove(LTemporaire, E);
      }
    } catch (const std::exception& E) {
      LErreur = E.what();
    }
    if (!LErreur.empty() && FJournal) FJournal->AjouterEvenement({"BASE"}, 2, "TransfererLogHier : " + LErreur);
  }
}

}  // namespace qv
