// The per-user customisation streams kept as entries of a secured container file, one
// container per base: "/UTILISATEURS/GG_IIIIIIII_CC.util" and its companion ".imp", which
// this store never writes and hands back joined to the main entry behind the "FimP" tag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ObjetInterfacable.h"
#include "core/crypto/GestionChiffrementRSACertificat.h"

namespace qv {

class TGestionnaireFluxPersonnalisationsUtilisateurMonoFichier : public TObjet {
public:
  using TypeOctets = std::vector<uint8_t>;

  // The trace of the calls goes to the logger of this name, when one is registered.
  static constexpr const char* KNomTrace = "TraceDebugGestionnaireFluxPersonnalisationsUtilisateurMonoFichier";

  explicit TGestionnaireFluxPersonnalisationsUtilisateurMonoFichier(TRef<IGestionChiffrementRSACertificat> AGestionChiffrement);

  static std::string CheminEntree(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, uint8_t AGenreClient,
                                  const std::string& AExtension);

  // Empty when the container holds no main entry. With a companion: the main entry as an
  // Int32 length and its bytes, the tag, the companion in the same form.
  TypeOctets RecupererFlux(const std::string& ANomConteneur, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                           uint8_t AGenreClient);
  // Replaces the main entry in one transaction of the container; the companion stays.
  void SauverFlux(const TypeOctets& AFlux, const std::string& ANomConteneur, uint8_t AGenreUtilisateur,
                  uint32_t AIdentUtilisateur, uint8_t AGenreClient);

private:
  void Tracer(const std::string& ALigne) const;

  TRef<IGestionChiffrementRSACertificat> FGestionChiffrement;
  int32_t FIndentation = 0;
};

}  // namespace qv
