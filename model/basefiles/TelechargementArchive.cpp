#include "model/basefiles/TelechargementArchive.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/base/Chaines.h"
#include "core/base/Formater.h"
#include "model/records/NomsFichiersSauvegarde.h"
#include "web/http/TypesMIME.h"

namespace qv {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view KJetonArchivage = "|ARCHIVAGE|/";
constexpr std::string_view KCodeArchivage = "ARCHIVAGE";

// The writers whose enciphered archives the console may download.
TypeProduitsVexorSystemes ProduitsAcceptes() {
  return TypeProduitsVexorSystemes{PVX_KRT, PVX_TORVELD, PVX_QV, PVX_TORVELDPRIM};
}

// A relative name whose segments never climb: "..", an absolute path, a NUL are refused.
bool NomRelatifSur(const std::string& ANom) {
  if (ANom.empty() || ANom.front() == '/' || ANom.find('\0') != std::string::npos) return false;
  for (const fs::path& LSegment : fs::path(ANom))
    if (LSegment == "..") return false;
  return true;
}

bool EstDans(const fs::path& AFichier, const fs::path& ADossier) {
  const auto [LFinDossier, LFichier] = std::mismatch(ADossier.begin(), ADossier.end(), AFichier.begin(), AFichier.end());
  return LFinDossier == ADossier.end() && LFichier != AFichier.end();
}

// The whole file, or nothing when it cannot be read to its end.
bool ChargerFichier(const std::string& ANom, TFluxMemoire& AFlux) {
  std::ifstream LFichier(ANom, std::ios::binary);
  if (!LFichier) return false;
  char LBloc[65536];
  while (LFichier.read(LBloc, sizeof(LBloc)) || LFichier.gcount() > 0)
    AFlux.Ecrire(LBloc, LFichier.gcount());
  return LFichier.eof() && !LFichier.bad();
}

}  // namespace

bool TFiltreRequeteTelechargerBaseConsoleHeb::EstConcernePar(TEchangeConnexionHttp&, const std::string& aUrl) {
  return aUrl.size() >= KPrefixeTelechargerBase.size() &&
         EnMinuscules(aUrl.substr(0, KPrefixeTelechargerBase.size())) == KPrefixeTelechargerBase;
}

std::string NomTelechargementArchive(const std::string& ANomRelatif) {
  const std::string LNom =
      ANomRelatif.substr(0, ANomRelatif.size() - ExtensionNomFichier(ANomRelatif).size()) + ".arch.zip";
  std::string LAscii;
  for (const char C : LNom) {
    const auto O = static_cast<unsigned char>(C);
    if (O >= 0x80 && O < 0xC0) continue;  // one "_" per character, not per byte
    LAscii += O < 0x20 || O > 0x7E || C == '"' || C == '\\' ? '_' : C;
  }
  return LAscii;
}

TTraitementRequeteTelechargerBaseConsoleHeb::TTraitementRequeteTelechargerBaseConsoleHeb(
    TRef<IGestionnaireRepertoire> AGestionnaireRepertoire,
    TRef<IFournisseurFichierTemporaireApplicatif> AFournisseurFichierTemporaire,
    TRef<IGestionChiffrementRSACertificat> AGestionChiffrementRSACertificat,
    TRef<ISessionAdministrateurHttp> ASessionAdministrateur, TRef<ICustomJournal> AJournal)
    : FGestionnaireRepertoire(std::move(AGestionnaireRepertoire)),
      FFournisseurFichierTemporaire(std::move(AFournisseurFichierTemporaire)),
      FGestionChiffrementRSACertificat(std::move(AGestionChiffrementRSACertificat)),
      FSessionAdministrateur(std::move(ASessionAdministrateur)),
      FJournal(std::move(AJournal)) {}

std::string TTraitementRequeteTelechargerBaseConsoleHeb::FichierDemande(const std::string& ANomRelatif) {
  if (!NomRelatifSur(ANomRelatif)) return {};
  const std::string LDossier = RepertoireDuGestionnaire(FGestionnaireRepertoire.Get(), std::string(KCodeArchivage));
  if (LDossier.empty()) return {};
  // Links are resolved too: the file actually read must lie inside the archives folder.
  std::error_code E;
  fs::path LDossierReel = fs::weakly_canonical(LDossier, E);
  if (E) return {};
  if (LDossierReel.filename().empty()) LDossierReel = LDossierReel.parent_path();
  const fs::path LFichier = fs::weakly_canonical(fs::path(LDossier) / ANomRelatif, E);
  if (E || !EstDans(LFichier, LDossierReel) || !fs::is_regular_file(LFichier, E)) return {};
  return LFichier.string();
}

void TTraitementRequeteTelechargerBaseConsoleHeb::ComposerReponse(TEchangeConnexionHttp& AEchange) {
  const std::string LAdministrateur =
      FSessionAdministrateur ? FSessionAdministrateur->AdministrateurAuthentifie(AEchange) : std::string();
  if (LAdministrateur.empty()) return AEchange.RepondreInterdit();

  std::string LChemin = AEchange.GetUrl().substr(std::min(AEchange.GetUrl().size(), KPrefixeTelechargerBase.size()));
  for (char& C : LChemin)
    if (C == '\\') C = '/';
  if (!FGestionnaireRepertoire || !LChemin.starts_with(KJetonArchivage)) return AEchange.RepondreNonTrouve();
  const std::string LNomRelatif = LChemin.substr(KJetonArchivage.size());
  const std::string LFichier = FichierDemande(LNomRelatif);
  if (LFichier.empty()) return AEchange.RepondreNonTrouve();

  // Deciphering raises when the archive cannot be deciphered: the 500 page answers then.
  TRef<IFichierTemporaireArchiveEnClair> LClair;
  std::string LFichierAEnvoyer = LFichier;
  if (ModeArchiveDeFichier(LFichier) == KModeArchiveChiffree) {
    LClair = DechiffrerArchiveEnFichierTemporaire(LFichier, FFournisseurFichierTemporaire,
                                                  FGestionChiffrementRSACertificat, ProduitsAcceptes());
    LFichierAEnvoyer = LClair->GetNomFichier();
  }
  std::unique_ptr<TFluxMemoire, TLibererObjet> LFlux(Creer<TFluxMemoire>());
  if (!ChargerFichier(LFichierAEnvoyer, *LFlux)) return AEchange.RepondreErreurInterne();
  LFlux->SetPosition(0);

  AEchange.SetCharset("");
  AEchange.SetFluxReponse(LFlux.release());
  AEchange.SetEnteteReponseSupplementaire(erhContentDisposition,
                                          "attachment; filename=\"" + NomTelechargementArchive(LNomRelatif) + "\"");
  AEchange.SetTypeContenu(TTypesMIMECourants::StrMIMEPourLExtension("zip"));
  AEchange.PasDeCache();
  if (FJournal)
    FJournal->FormatterEtTracer("Téléchargement de l'archive %s par %s depuis %s",
                                {LNomRelatif, LAdministrateur, AEchange.AdresseClient()});
}

}  // namespace qv
