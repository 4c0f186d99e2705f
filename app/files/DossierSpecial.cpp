#include "app/files/DossierSpecial.h"

#include <array>
#include <cstdlib>
#include <filesystem>

#include "core/base/Conteneurs.h"
#include "core/base/Exceptions.h"
#include "core/base/Formater.h"
#include "core/base/LigneDeCommande.h"
#include "core/base/Path.h"
#include "platform/MagasinParametres.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using platform::TMagasinParametres;
using platform::TypePorteeParametres;

TMagasinParametres Reglages(const std::string& AFichier) {
  return AFichier.empty() ? TMagasinParametres::Standard(TypePorteeParametres::Machine) : TMagasinParametres(AFichier);
}

std::string DossierDuProgramme() {
  const std::string L = TPath::RepertoireModule();
  return L.size() > 1 ? L.substr(0, L.size() - 1) : L;
}

std::string Variable(const char* ANom) {
  const char* L = std::getenv(ANom);
  return L ? L : "";
}

std::string DossierPersonnel(const char* ASousDossier) {
  const std::string LMaison = Variable("HOME");
  return LMaison.empty() ? "" : TPath::Combine({LMaison, ASousDossier});
}

// The instance and context names come from the command line and become folder names: a name
// that would leave its parent folder is refused.
const std::string& NomSimple(const std::string& ANom) {
  if (ANom == "." || ANom == ".." || ANom.find('/') != std::string::npos)
    throw EArgumentException(Formater("%0:s contient des caractères interdits.", {ANom}));
  return ANom;
}

void CreerDossiers(const std::string& ADossier) {
  std::error_code E;
  fs::create_directories(ADossier, E);  // a folder that cannot be made is returned all the same
}

constexpr std::array<const char*, 49> KDossiersGenres = {
    nullptr,          "DocJoints",          "Courriers",          "Archives",          "FormatImpresion",
    "Base",           nullptr,              "DocJointEtablissement", "RapportDImport", "DocJointStage",
    "Photos",         "Courriers",          "QCM",                "DocJointEleve",     "Devoirs",
    "JournalOperations", "QCM",             nullptr,              "DocumentCasier",    "PJIncident",
    "DocJointEvaluation", "Base",           "DocJointMatiere",    "SignatureEmail",    "DocJointAbsence",
    "DocJointSuiviEtudiant", "FormatImportExport", "PJTAFEleve",  "DocJointRetard",    "DocJointDispense",
    "DocJointDevoir", "DocJointMemoCours",  "DocJointFicheProf",  "DocJointProgramme", "DocJointDevoirSujet",
    "Ressource",      "ReglementInterieur", "DocumentVisio",      "DocJointISInformation", "DocJointISSondage",
    "ImageFondEcran", "ModeleDocument",     "DocSuiviDeStage",    "DocumentJoinInscription", "LogoOrganisme",
    "DocJointEntreprise", "ImagePageEtablissement", "DocJointPedagogique", "DocumentsEnvoyes",
};

}  // namespace

std::vector<std::string> TSurchargeRepertoireWindows::Noms() {
  FLu = true;
  std::vector<std::string> L;
  for (const auto& [LNom, LDossier] : FDossiers) L.push_back(LNom);
  return L;
}

std::string TSurchargeRepertoireWindows::Valeur(const std::string& AName) {
  FLu = true;
  const auto L = FDossiers.find(AName);
  return L == FDossiers.end() ? "" : L->second;
}

void LireSurchargesRepertoires(std::string& ADonneesCommunes, std::string& ADocuments, const std::string& AFichierReglages) {
  ADonneesCommunes.clear();
  ADocuments.clear();
  try {
    const TMagasinParametres LReglages = Reglages(AFichierReglages);
    ADonneesCommunes = LReglages.LireValeur(KCleSurchargesRepertoires, DossierDuProgramme()).value_or("");
    if (ADonneesCommunes.empty())
      ADonneesCommunes = LReglages.LireValeur(KCleSurchargesRepertoires, "CSIDL_COMMON_APPDATA").value_or("");
    ADocuments = LReglages.LireValeur(KCleSurchargesRepertoires, "CSIDL_MYDOCUMENTS").value_or("");
  } catch (const std::exception&) {
  }
}

void EnregistrerSurchargesRepertoires(ISurchargeRepertoiresWindows& ASurcharges, const std::string& AFichierReglages) {
  try {
    TMagasinParametres LReglages = Reglages(AFichierReglages);
    for (const std::string& LNom : ASurcharges.Noms())
      LReglages.EcrireValeur(KCleSurchargesRepertoires, LNom, ASurcharges.Valeur(LNom));
  } catch (const std::exception&) {
    // A run without the right to write the machine settings keeps the overrides already there.
  }
}

std::string DossierDonneesCommunesSysteme() {
  const std::string LEtat = Variable("STATE_DIRECTORY");
  if (!LEtat.empty()) return LEtat.substr(0, LEtat.find(':'));  // systemd lists several folders with ":"
  const std::string LDonnees = Variable("XDG_DATA_HOME");
  return LDonnees.empty() ? DossierPersonnel(".local/share") : LDonnees;
}

std::string DossierDocumentsSysteme() {
  const std::string L = Variable("XDG_DOCUMENTS_DIR");
  return L.empty() ? DossierPersonnel("Documents") : L;
}

std::string RepertoireInterneApplication(const std::string& AModule, const std::string& AFichierReglages) {
  std::string LDonnees, LDocuments;
  LireSurchargesRepertoires(LDonnees, LDocuments, AFichierReglages);
  if (LDonnees.empty()) LDonnees = DossierDonneesCommunesSysteme();
  std::string LNom = fs::path(AModule.empty() ? TLigneDeCommande::CheminExecutable() : AModule).replace_extension().string();
  for (char& C : LNom)
    if (C == '/') C = '#';
  std::erase(LNom, ':');
  return TPath::AvecSeparateurFinal(TPath::Combine({LDonnees, "VexorSystemes", "_Interne", "Applications", LNom}));
}

std::string NomRepertoireGenreFichierAssocie(int32_t AGenre) {
  if (AGenre < 0 || static_cast<size_t>(AGenre) >= KDossiersGenres.size() || !KDossiersGenres[AGenre])
    throw Exception(Formater("Pas de correspondance trouvée pour ce type de fichier : %d", {AGenre}));
  return KDossiersGenres[AGenre];
}

TDossierSpecial::TDossierSpecial(TRef<IInformationApplication> AInformation, IContexteExecution* AContexte,
                                 ISurchargeRepertoiresWindows* ASurcharges, const std::string& AFichierReglages)
    : TAvecInterfaces(true), FInformation(std::move(AInformation)) {
  if (ASurcharges) EnregistrerSurchargesRepertoires(*ASurcharges, AFichierReglages);
  LireSurchargesRepertoires(FDonneesCommunes, FDocuments, AFichierReglages);
  if (FDonneesCommunes.empty()) FDonneesCommunes = DossierDonneesCommunesSysteme();
  if (FDocuments.empty()) FDocuments = DossierDocumentsSysteme();
  if (AContexte) FDossierDonnees = DossierContexte(AContexte);
}

std::string TDossierSpecial::DossierVersion() {
  const TypeVersion LVersion = FInformation->GetVersion();
  const std::string LV2 = TypeVersion::Create(LVersion, 2).EnChaine("-");
  const std::string LLibelle = FInformation->GetAnneeVersionTexte();
  if (!LLibelle.empty() && LLibelle != std::to_string(LVersion.VersionMajeure()))
    return Formater("VERSION %s (%s)", {LV2, LLibelle});
  return Formater("VERSION %s", {LV2});
}

std::string TDossierSpecial::Dossier(TypeRacineDossierSpecial ARacine, TypeNiveauDossierSpecial ANiveau, int32_t AOptions,
                                     const std::string& AFichier) {
  return DossierPourApplication(FInformation->GetNomApplication(), ARacine, ANiveau, AOptions, AFichier);
}

std::string TDossierSpecial::DossierPourApplication(const std::string& ANomApplication, TypeRacineDossierSpecial ARacine,
                                                    TypeNiveauDossierSpecial ANiveau, int32_t AOptions,
                                                    const std::string& AFichier) {
  std::string LInstance;
  TLigneDeCommande::ValeurParam("instance", LInstance);
  std::string L;
  switch (ARacine) {
    case RDS_DonneesCommunes: L = FDonneesCommunes; break;
    case RDS_Documents: L = FDocuments; break;
    case RDS_Temp: L = TPath::RepertoireTemporaire(); break;
  }
  if (ARacine <= RDS_Temp) {
    L = TPath::Make(L, "VexorSystemes", true);
    if (ANiveau != NDS_Societe) L = TPath::Make(L, FInformation->GetNomProduit(), true);
    if (ANiveau != NDS_Societe && ANiveau != NDS_Produit) L = TPath::Make(L, ANomApplication, true);
    if (ANiveau == NDS_ApplicationCommun) L = TPath::Make(L, "TOUTES VERSIONS", true);
    if (ANiveau == NDS_AppliVersionnee) L = TPath::Make(L, DossierVersion(), true);
  } else {
    L = TPath::RepertoireModule();
  }
  if (AOptions & ODS_SousDossierPays) L = TPath::Make(L, CodePaysDistribution(FInformation->GetPaysDistribution()), true);
  if (!AFichier.empty()) L = TPath::Make(L, AFichier, true);
  if (!LInstance.empty()) L = TPath::Make(L, NomSimple(LInstance), true);
  L = TPath::AvecSeparateurFinal(L);
  if (AOptions & ODS_Creer) CreerDossiers(L);
  return L;
}

std::string TDossierSpecial::DossierContexte(IContexteExecution* AContexte) {
  const uint8_t LIndicateur = AContexte->Indicateur();
  if (LIndicateur == 3) return Dossier(RDS_DonneesCommunes, NDS_AppliVersionnee, ODS_Creer, "");
  std::string L = Dossier(RDS_DonneesCommunes, NDS_AppliVersionnee, ODS_Creer | ODS_SousDossierPays, "");
  static constexpr std::array<const char*, 3> KSousDossiers = {"Serveurs", "Plannings", "Installations"};
  if (LIndicateur < KSousDossiers.size()) L = TPath::Combine({L, KSousDossiers[LIndicateur]});
  return TPath::AvecSeparateurFinal(TPath::Combine({L, NomSimple(AContexte->Identifiant())}));
}

std::string TDossierSpecial::DossierDonnees() {
  if (FDossierDonnees.empty())
    FDossierDonnees = FInformation->GetProduit() == PVX_OUTIL
                          ? Dossier(RDS_DonneesCommunes, NDS_Application, ODS_Creer, "")
                          : Dossier(RDS_DonneesCommunes, NDS_AppliVersionnee, ODS_Creer | ODS_SousDossierPays, "");
  return FDossierDonnees;
}

void TDossierSpecial::SetDossierDonnees(const std::string& ADossier) {
  FDossierDonnees = ADossier;
  CreerDossiers(ADossier);
}

}  // namespace qv
