// The hosted-installation parameter that the installer hands to the server program on its
// command line: what to do with the service, how remote administration listens, and where the
// common data goes. It travels as one packed text of nine escaped fields ending with ";".
#pragma once

#include <cstdint>
#include <string>

#include "core/base/Enumeration.h"

namespace qv {

QV_ENUMERATION(TypeGenreActionInstallationHebergee, GAIH_Aucune, GAIH_Installation, GAIH_Desinstallation)

struct TypeConfigInstallationServiceNT {
  TypeGenreActionInstallationHebergee Action = GAIH_Aucune;
  // The service instance, also the execution context's identifier.
  std::string GUID;
  std::string Libelle;
  bool operator==(const TypeConfigInstallationServiceNT&) const = default;
};

struct TypeConfigAdministrationDistance {
  bool EstSecurise = false;
  std::string AdresseEcoute;
  uint16_t PortEcoute = 0;
  std::string RacineUrl;
  bool operator==(const TypeConfigAdministrationDistance&) const = default;
};

struct TypeConfigDivers {
  std::string SurchargeProgramData;
  bool operator==(const TypeConfigDivers&) const = default;
};

struct TypeParamInstallationHebergee {
  TypeConfigInstallationServiceNT ConfigInstallationServiceNT;
  TypeConfigAdministrationDistance ConfigAdministrationDistance;
  TypeConfigDivers ConfigDivers;

  bool operator==(const TypeParamInstallationHebergee&) const = default;
};

// The version tag, first field of the packed text.
inline constexpr const char* KVersionParamInstallationHebergee = "CIHB2";

// "CIHB2;<action>;<GUID>;<label>;<-1|0>;<address>;<port>;<URL root>;<data folder>;", every ";"
// and "\" inside a field preceded by "\".
std::string EcrireParamInstallationHebergee(const TypeParamInstallationHebergee& AParam);
// Raises "Chaîne de caractères tronquée" for a text cut inside a field or an escape, and
// "Paramètre incorrect" for another number of fields, another tag, an unknown action or a
// port outside 0..65535; an unreadable flag or port raises the conversion's own message.
TypeParamInstallationHebergee LireParamInstallationHebergee(const std::string& ATexte);

}  // namespace qv
