// What the administration reads of a planning base file or a base archive without opening
// it for work: its identity card and its grid, read into a transient base that the given
// instancier makes. None of these raises: a missing, unreadable or foreign file answers ''
// or False.
#pragma once

#include <string>

#include "base/parametres/ParametresTemps.h"
#include "model/basefiles/InstanciateurBase.h"

namespace qv {

// The cached identity card an archive may hold; read up to this size.
inline constexpr const char* KNomCarteIdentiteCache = "CarteIdentiteBase.cache";
inline constexpr size_t KTailleMaxCarteIdentiteCache = 1024 * 1024;

class TUtilitaireParametresBaseQV {
public:
  static std::string CarteIdentiteDeFichier(const std::string& AFichier, IInstanciateurBase& AInstanciateur);
  // The archive's non-empty "CarteIdentiteBase.cache", else the card of its first entry of
  // extension AExtensionBase (any case), extracted under a fresh name in the temporary folder
  // and removed afterwards.
  static std::string CarteIdentiteDArchive(const std::string& AArchive, const std::string& AExtensionBase,
                                           IInstanciateurBase& AInstanciateur);
  // The planning base does not check the original name: True whenever the file was read.
  static bool VerifierCarteIdentiteDeFichier(const std::string& AFichier, std::string& ACarte,
                                             IInstanciateurBase& AInstanciateur);
  static bool VerifierCarteIdentiteDArchive(const std::string& AArchive, const std::string& AExtensionBase,
                                            std::string& ACarte, IInstanciateurBase& AInstanciateur);
  // AGrille starts as a new base's grid; False (and that grid) when the file cannot be read.
  static bool LireGrilleDeFichier(const std::string& AFichier, TypeParametresGrilleNouvelleBase& AGrille,
                                  IInstanciateurBase& AInstanciateur);
};

}  // namespace qv
