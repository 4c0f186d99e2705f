#include "app/configuration/PersistanceParametresApplicatif.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "core/base/Exceptions.h"
#include "core/base/Horodatage.h"
#include "platform/RemplacementFichier.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

constexpr const char* KRacine = "ROOT";
constexpr const char* KAttributVersion = "VERSION";
// Settings files are small; a larger one is not a settings file.
constexpr std::uintmax_t KTailleMaximale = 64u << 20;

std::string EnMajusculesAscii(std::string ATexte) {
  for (char& C : ATexte)
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  return ATexte;
}

std::optional<TElementXml> EnfantNomme(const TElementXml& AParent, const std::string& ANom) {
  for (const TElementXml& E : AParent.Elements())
    if (E.Nom() == ANom) return E;
  return std::nullopt;
}

// The lock is taken only when the file's folder exists: without it there is no file to share.
std::optional<platform::TVerrouFichier> Verrouiller(const std::string& AFichier) {
  std::error_code E;
  if (!fs::is_directory(fs::path(AFichier).parent_path(), E)) return std::nullopt;
  return std::make_optional<platform::TVerrouFichier>(AFichier + ".verrou");
}

std::unique_ptr<TDocumentXml> Charger(const std::string& AFichier) {
  std::error_code E;
  const std::uintmax_t LTaille = fs::file_size(AFichier, E);
  if (E || LTaille > KTailleMaximale) throw Exception("Erreur lecture fichier XML");
  std::ifstream F(AFichier, std::ios::binary);
  const std::string LOctets{std::istreambuf_iterator<char>(F), {}};
  std::unique_ptr<TDocumentXml> LDocument;
  try {
    LDocument = TDocumentXml::Charger(LOctets);
  } catch (const Exception&) {
    throw Exception("Erreur lecture fichier XML");
  }
  if (EnMajusculesAscii(LDocument->Racine().Nom()) != KRacine) throw Exception("root invalide");
  return LDocument;
}

}  // namespace

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(std::string AFichier, TypeNiveauDossierSpecial ANiveau,
                                                                   TypeVersion AVersion, const std::string& AModele)
    : TAvecInterfaces(true),
      FFichier(std::move(AFichier)),
      FNiveau(ANiveau),
      FVersion(std::move(AVersion)),
      FDocument(std::make_unique<TDocumentXml>(KRacine)) {
  if (!AModele.empty()) FModele = TDocumentXml::Charger(AModele);
}

TPersistanceParametresApplicatif::~TPersistanceParametresApplicatif() = default;

std::string TPersistanceParametresApplicatif::FichierCorrompu() const {
  const fs::path P(FFichier);
  return (P.parent_path() / (P.stem().string() + ".corrompu" + P.extension().string())).string();
}

TypeVersion TPersistanceParametresApplicatif::GetVersion() {
  TypeVersion LVersion;
  TypeVersion::TryDepuisChaine(GetNodeRoot().GetAttribut(KAttributVersion), LVersion);
  return LVersion;
}

void TPersistanceParametresApplicatif::LireFichier() {
  const auto LVerrou = Verrouiller(FFichier);
  std::error_code E;
  FCorrompu = fs::exists(FichierCorrompu(), E);
  if (!fs::exists(FFichier, E)) {
    FDocument = std::make_unique<TDocumentXml>(KRacine);
    return;
  }
  try {
    FDocument = Charger(FFichier);
  } catch (const Exception& X) {
    MettreDeCote(X.Message());
  }
}

// Under the lock: the unreadable file becomes the corrupted copy, with its error beside it.
void TPersistanceParametresApplicatif::MettreDeCote(const std::string& AErreur) {
  const std::string LCopie = FichierCorrompu();
  std::error_code E;
  fs::remove(LCopie, E);
  fs::rename(FFichier, LCopie, E);
  std::ofstream(LCopie + ".txt", std::ios::binary | std::ios::trunc) << AErreur;
  FDocument = std::make_unique<TDocumentXml>(KRacine);
  FCorrompu = true;
}

bool TPersistanceParametresApplicatif::EcrireFichier() {
  try {
    GetNodeRoot().SetAttribut(KAttributVersion, FVersion.EnChaine());
    fs::create_directories(fs::path(FFichier).parent_path());
    const auto LVerrou = Verrouiller(FFichier);
    platform::RemplacerFichierSurement(FFichier, FDocument->EnTexte(), 0600);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TPersistanceParametresApplicatif::AtteindreNoeud(const std::string& ANom, std::optional<TElementXml>& ANoeud,
                                                      bool& AModele, int32_t& AVersion) {
  AModele = false;
  ANoeud = EnfantNomme(GetNodeRoot(), ANom);
  if (!ANoeud && FModele) {
    ANoeud = EnfantNomme(FModele->Racine(), ANom);
    AModele = ANoeud.has_value();
  }
  AVersion = 1;
  if (!ANoeud) return false;
  // An absent or unreadable version counts as the first.
  const std::string LTexte = ANoeud->GetAttribut(KAttributVersion);
  int32_t LVersion = 0;
  const auto [LFin, LErreur] = std::from_chars(LTexte.data(), LTexte.data() + LTexte.size(), LVersion);
  if (LErreur == std::errc() && LFin == LTexte.data() + LTexte.size()) AVersion = LVersion;
  return true;
}

TElementXml TPersistanceParametresApplicatif::AjouterNoeud(const std::string& ANom, int32_t AVersion, bool ARecreer) {
  std::optional<TElementXml> LNoeud = EnfantNomme(GetNodeRoot(), ANom);
  if (LNoeud && ARecreer) {
    LNoeud->Supprimer();
    LNoeud.reset();
  }
  if (!LNoeud) LNoeud = GetNodeRoot().AjouterElement(ANom);
  if (AVersion != 0) LNoeud->SetAttribut(KAttributVersion, std::to_string(AVersion));
  return *LNoeud;
}

void TPersistanceParametresApplicatif::ReInitialiserDocument(bool AConserverAncienFichier) {
  std::error_code E;
  if (AConserverAncienFichier && fs::exists(FFichier, E)) {
    const fs::path P(FFichier);
    const TypeHorodatage H = MaintenantLocal();
    const fs::path LCopie = P.parent_path() / fmt::format("{}_{:04d}_{:02d}_{:02d}_{:02d}_{:02d}{}", P.stem().string(), H.Annee,
                                                          H.Mois, H.Jour, H.Heure, H.Minute, P.extension().string());
    fs::copy_file(P, LCopie, fs::copy_options::skip_existing, E);
  }
  FDocument = std::make_unique<TDocumentXml>(KRacine);
  EcrireFichier();
}

void TPersistanceParametresApplicatif::EffacerCorruption() {
  std::error_code E;
  fs::remove(FichierCorrompu(), E);
  FCorrompu = false;
}

}  // namespace qv
