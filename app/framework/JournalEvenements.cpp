#include "app/framework/JournalEvenements.h"

#include <unistd.h>

#include <filesystem>

#include "core/base/ErreurSysteme.h"
#include "core/base/Formater.h"
#include "core/base/LigneDeCommande.h"
#include "platform/LancementProgramme.h"

namespace qv {

namespace fs = std::filesystem;

TJournalEvenementsWindows::TJournalEvenementsWindows(IInformationApplication* AInformationApplication,
                                                     std::string ACheminJournal)
    : TAvecInterfaces(true),
      FEventLogger(std::make_unique<TEventLogger>(TLigneDeCommande::CheminExecutable(),
                                                  AInformationApplication->GetAnneeVersionTexte(), std::move(ACheminJournal))) {}

TJournalEvenementsWindows::~TJournalEvenementsWindows() = default;

void TJournalEvenementsWindows::Ecrire(const std::string& ASource, const std::string& AGenre, const std::string& ATitre,
                                       const std::string& AMessage) {
  const std::string LTexte = ASource + "\r\n" + ATitre + "\r\n" + AMessage + "\r\n";
  const int32_t LIdentifiant = ASource == "Application" ? 10 : 1;
  if (AGenre == "Informations") FEventLogger->EcrireMessageInformation(LTexte, LIdentifiant, 0);
  else if (AGenre == "Avertissement") FEventLogger->EcrireMessageAvertissement(LTexte, LIdentifiant, 0);
  else if (AGenre == "SuccesSecurite") FEventLogger->EcrireMessageSuccesSecurite(LTexte, LIdentifiant, 0);
  else if (AGenre == "EchecSecurite") FEventLogger->EcrireMessageEchecSecurite(LTexte, LIdentifiant, 0);
  else FEventLogger->EcrireMessageErreur(LTexte, LIdentifiant, 0);
}

namespace {

// An existing file that is not executable, or a folder, is a document; anything else is a
// program (a bare name is looked up in PATH).
bool EstProgramme(const fs::path& AChemin) {
  std::error_code E;
  if (!fs::exists(AChemin, E)) return true;
  return fs::is_regular_file(AChemin, E) && ::access(AChemin.c_str(), X_OK) == 0;
}

}  // namespace

bool LancerProgrammeShell(const std::string& AFichier, const std::vector<std::string>& AParametres,
                          const std::string& ADossierTravail, bool AAvecParametres, bool ALeverSiEchec,
                          const std::function<void(pid_t)>& ASurProcessus) {
  const fs::path LChemin = ADossierTravail.empty() ? fs::path(AFichier) : fs::path(ADossierTravail) / AFichier;
  const bool LProgramme = EstProgramme(LChemin);
  // A document goes to the desktop's handler as one argument; "./" keeps a name that begins
  // with "-" from being read as an option.
  const std::string LDocument = AFichier.starts_with("-") ? "./" + AFichier : AFichier;
  const std::string LExecutable = LProgramme ? AFichier : "xdg-open";
  const std::vector<std::string> LArguments =
      LProgramme ? (AAvecParametres ? AParametres : std::vector<std::string>{}) : std::vector<std::string>{LDocument};
  const int LErreur = platform::LancerProcessus(LExecutable, LArguments, ADossierTravail, ASurProcessus);
  if (LErreur == 0) return true;
  if (ALeverSiEchec)
    throw Exception(Formater("Impossible de lancer %0:s (%1:d - %2:s).", {AFichier, LErreur, TexteErreurSysteme(static_cast<uint32_t>(LErreur))}));
  return false;
}

void AfficherDansExplorateur(const std::string& APath) {
  std::error_code E;
  const fs::path P(APath);
  const std::string LDossier = !P.has_filename() || fs::is_directory(P, E) ? APath : P.parent_path().string();
  LancerProgrammeShell(LDossier.empty() ? "." : LDossier, {}, {}, false, true);
}

}  // namespace qv
