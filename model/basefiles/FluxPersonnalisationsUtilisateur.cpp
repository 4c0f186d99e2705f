#include "model/basefiles/FluxPersonnalisationsUtilisateur.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/base/Exceptions.h"
#include "platform/RemplacementFichier.h"

namespace qv {

namespace {

namespace fs = std::filesystem;

std::string SansBlancs(const std::string& ATexte) {
  const size_t LDebut = ATexte.find_first_not_of(" \t");
  if (LDebut == std::string::npos) return {};
  return ATexte.substr(LDebut, ATexte.find_last_not_of(" \t") - LDebut + 1);
}

bool LireFichier(const fs::path& ANom, std::vector<uint8_t>& AOctets) {
  std::ifstream LFichier(ANom, std::ios::binary);
  if (!LFichier) return false;
  AOctets.assign(std::istreambuf_iterator<char>(LFichier), {});
  if (LFichier.bad()) throw EReadError("Erreur de lecture du fichier " + ANom.string());
  return true;
}

void AjouterUInt32(std::vector<uint8_t>& AOctets, uint32_t AValeur) {
  for (int I = 0; I < 4; ++I) AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * I)));
}

}  // namespace

std::string TGestionnaireFluxPersonnalisationsUtilisateur::NomFichier(const std::string& ANomBase, uint8_t AGenreUtilisateur,
                                                                      uint32_t AIdentUtilisateur, uint8_t AGenreClient,
                                                                      const std::string& AExtension) {
  const fs::path LBase(ANomBase);
  const fs::path LDossier = LBase.parent_path() / SansBlancs(LBase.stem().string());
  return (LDossier / "UTILISATEURS" / NomCourt(AGenreUtilisateur, AIdentUtilisateur, AGenreClient, AExtension)).string();
}

std::string TGestionnaireFluxPersonnalisationsUtilisateur::NomCourt(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                                    uint8_t AGenreClient, const std::string& AExtension) {
  char LNom[32];
  std::snprintf(LNom, sizeof(LNom), "%02X_%08X_%02X.", AGenreUtilisateur, AIdentUtilisateur, AGenreClient);
  return LNom + AExtension;
}

TGestionnaireFluxPersonnalisationsUtilisateur::TypeOctets TGestionnaireFluxPersonnalisationsUtilisateur::RecupererFlux(
    const std::string& ANomBase, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, uint8_t AGenreClient) const {
  TypeOctets LFlux;
  if (!LireFichier(NomFichier(ANomBase, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, "util"), LFlux)) return {};
  TypeOctets LCompagnon;
  if (!LireFichier(NomFichier(ANomBase, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, "imp"), LCompagnon)) return LFlux;
  AjouterUInt32(LFlux, KMarqueurCompagnon);
  AjouterUInt32(LFlux, static_cast<uint32_t>(LCompagnon.size()));
  LFlux.insert(LFlux.end(), LCompagnon.begin(), LCompagnon.end());
  return LFlux;
}

void TGestionnaireFluxPersonnalisationsUtilisateur::SauverFlux(const TypeOctets& AFlux, const std::string& ANomBase,
                                                               uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                               uint8_t AGenreClient) const {
  const fs::path LPrincipal = NomFichier(ANomBase, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, "util");
  fs::create_directories(LPrincipal.parent_path());
  try {
    platform::RemplacerFichierSurement(LPrincipal.string(), std::string(AFlux.begin(), AFlux.end()));
  } catch (const std::runtime_error& E) {
    throw EWriteError(E.what());
  }
  fs::remove(NomFichier(ANomBase, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, "imp"));
}

void TGestionnaireFluxPersonnalisationsUtilisateur::EffacerFlux(const std::string& ANomBase, uint8_t AGenreUtilisateur,
                                                                uint32_t AIdentUtilisateur, uint8_t AGenreClient,
                                                                bool& AFluxInexistant) const {
  const fs::path LPrincipal = NomFichier(ANomBase, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, "util");
  AFluxInexistant = !fs::exists(LPrincipal);
  if (!AFluxInexistant) fs::remove(LPrincipal);
}

}  // namespace qv
