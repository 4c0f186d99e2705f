// The plain store of per-user customisation streams: one file per user and client kind in
// the "UTILISATEURS" folder of the base's own folder. A companion ".imp" file, which this
// store never writes, is handed back joined to the main stream behind the "FimP" tag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Objet.h"

namespace qv {

class TGestionnaireFluxPersonnalisationsUtilisateur : public TObjet {
public:
  using TypeOctets = std::vector<uint8_t>;

  // Tag between the main stream and its companion: the letters "FimP".
  static constexpr uint32_t KMarqueurCompagnon = 1349347654;

  // GG_IIIIIIII_CC.<AExtension>: kind of user, user identifier, kind of client.
  static std::string NomCourt(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, uint8_t AGenreClient,
                              const std::string& AExtension);
  // <folder of the base>/<base name without extension>/UTILISATEURS/GG_IIIIIIII_CC.<AExtension>
  static std::string NomFichier(const std::string& ANomBase, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                uint8_t AGenreClient, const std::string& AExtension);

  // Empty when there is no main file.
  TypeOctets RecupererFlux(const std::string& ANomBase, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                           uint8_t AGenreClient) const;
  // Replaces the main file and removes the companion, so the next reading gives AFlux back.
  void SauverFlux(const TypeOctets& AFlux, const std::string& ANomBase, uint8_t AGenreUtilisateur,
                  uint32_t AIdentUtilisateur, uint8_t AGenreClient) const;
  void EffacerFlux(const std::string& ANomBase, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                   uint8_t AGenreClient, bool& AFluxInexistant) const;
};

}  // namespace qv
