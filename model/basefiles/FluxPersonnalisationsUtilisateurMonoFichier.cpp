#include "model/basefiles/FluxPersonnalisationsUtilisateurMonoFichier.h"

#include <unistd.h>

#include "core/base/Formater.h"
#include "core/base/Logger.h"
#include "model/basefiles/FluxPersonnalisationsUtilisateur.h"
#include "model/records/ConteneurFichiersSecurises.h"

namespace qv {

namespace {

// The container is shared with the other processes of the server: committed changes stay in
// its recovery file and the container is never unloaded while open.
std::unique_ptr<TConteneurFichiersSecurises> OuvrirConteneur(const std::string& ANomConteneur,
                                                             const TRef<IGestionChiffrementRSACertificat>& AGestion) {
  return std::make_unique<TConteneurFichiersSecurises>(ANomConteneur, AGestion, false, false, TypeModeMft::mftCommitsAPart, 0, 0);
}

void AjouterInt32(std::vector<uint8_t>& AOctets, uint32_t AValeur) {
  for (int I = 0; I < 4; ++I) AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * I)));
}

void AjouterTableau(std::vector<uint8_t>& AOctets, const std::vector<uint8_t>& ATableau) {
  AjouterInt32(AOctets, static_cast<uint32_t>(ATableau.size()));
  AOctets.insert(AOctets.end(), ATableau.begin(), ATableau.end());
}

bool FichierExiste(const std::string& ANom) { return access(ANom.c_str(), F_OK) == 0; }

// Indents the trace for the length of a call.
class TIndentation {
public:
  explicit TIndentation(int32_t& ANiveau) : FNiveau(ANiveau) { FNiveau += 2; }
  ~TIndentation() { FNiveau -= 2; }
  TIndentation(const TIndentation&) = delete;
  TIndentation& operator=(const TIndentation&) = delete;

private:
  int32_t& FNiveau;
};

}  // namespace

TGestionnaireFluxPersonnalisationsUtilisateurMonoFichier::TGestionnaireFluxPersonnalisationsUtilisateurMonoFichier(
    TRef<IGestionChiffrementRSACertificat> AGestionChiffrement)
    : FGestionChiffrement(std::move(AGestionChiffrement)) {
  if (!FGestionChiffrement) throw EArgumentInvalide("Certificat manquant");
  Tracer("Version 11");
}

std::string TGestionnaireFluxPersonnalisationsUtilisateurMonoFichier::CheminEntree(uint8_t AGenreUtilisateur,
                                                                                   uint32_t AIdentUtilisateur,
                                                                                   uint8_t AGenreClient,
                                                                                   const std::string& AExtension) {
  return "/UTILISATEURS/" +
         TGestionnaireFluxPersonnalisationsUtilisateur::NomCourt(AGenreUtilisateur, AIdentUtilisateur, AGenreClient, AExtension);
}

void TGestionnaireFluxPersonnalisationsUtilisateurMonoFichier::Tracer(const std::string& ALigne) const {
  if (!TLogger::HasLogger(KNomTrace)) return;
  TLogger::Log(KNomTrace, std::string(static_cast<size_t>(FIndentation), ' ') + ALigne);
}

TGestionnaireFluxPersonnalisationsUtilisateurMonoFichier::TypeOctets TGestionnaireFluxPersonnalisationsUtilisateurMonoFichier::RecupererFlux(
    const std::string& ANomConteneur, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, uint8_t AGenreClient) {
  Tracer(Formater("TGestionnaireFluxPersonnalisationsUtilisateurMonoFichier.RecupererFlux (NomBase=%s, GenreUtil=%d, IdentUtil=%d)",
                  {ANomConteneur, static_cast<int64_t>(AGenreUtilisateur), static_cast<int64_t>(AIdentUtilisateur)}));
  TIndentation LIndentation(FIndentation);
  // A container never written holds no stream; opening it would leave an empty file.
  if (!FichierExiste(ANomConteneur)) return {};
  auto LConteneur = OuvrirConteneur(ANomConteneur, FGestionChiffrement);
  const std::string LPrincipal = CheminEntree(AGenreUtilisateur, AIdentUtilisateur, AGenreClient, "util");
  Tracer(Formater("LNomFichierUti = %s", {LPrincipal}));
  if (!LConteneur->FichierExiste(LPrincipal, false)) return {};
  Tracer(Formater("Fichier %s trouvé", {LPrincipal}));
  TypeOctets LFlux = LConteneur->RecupererFichier(LPrincipal);
  const std::string LCompagnon = CheminEntree(AGenreUtilisateur, AIdentUtilisateur, AGenreClient, "imp");
  if (!LConteneur->FichierExiste(LCompagnon, false)) return LFlux;
  const TypeOctets LOctetsCompagnon = LConteneur->RecupererFichier(LCompagnon);
  TypeOctets LJoint;
  LJoint.reserve(LFlux.size() + LOctetsCompagnon.size() + 12);
  AjouterTableau(LJoint, LFlux);
  AjouterInt32(LJoint, TGestionnaireFluxPersonnalisationsUtilisateur::KMarqueurCompagnon);
  AjouterTableau(LJoint, LOctetsCompagnon);
  return LJoint;
}

void TGestionnaireFluxPersonnalisationsUtilisateurMonoFichier::SauverFlux(const TypeOctets& AFlux, const std::string& ANomConteneur,
                                                                          uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                                          uint8_t AGenreClient) {
  Tracer(Formater("TGestionnaireFluxPersonnalisationsUtilisateurMonoFichier.SauverFlux (NomBase=%s, GenreUtil=%d, IdentUtil=%d)",
                  {ANomConteneur, static_cast<int64_t>(AGenreUtilisateur), static_cast<int64_t>(AIdentUtilisateur)}));
  TIndentation LIndentation(FIndentation);
  // The container and its key are made elsewhere; opening a missing one would leave an
  // empty file behind the same refusal.
  if (!FichierExiste(ANomConteneur)) throw Exception("Version du conteneur de fichiers incorrect.");
  auto LConteneur = OuvrirConteneur(ANomConteneur, FGestionChiffrement);
  const std::string LPrincipal = CheminEntree(AGenreUtilisateur, AIdentUtilisateur, AGenreClient, "util");
  Tracer(Formater("LNomFichierUti = %s", {LPrincipal}));
  LConteneur->AjouterFichier(AFlux, LPrincipal, {});
}

}  // namespace qv
