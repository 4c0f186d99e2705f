// What the programs know of the machine they run on: the process-wide restrictions that tell
// other code which facilities to avoid (none on Linux, kept for the code that reads them),
// and the operating-system description that host descriptions and user agents carry.
#pragma once

#include <string>

namespace qv {

struct TypeRestrictionsApiWindows {
  bool Definies = false;
  bool UrlEscapeAnsi = false;
  bool SansPreferencesLinguistiquesSysteme = false;
  bool SansPreferencesLinguistiquesUtilisateur = false;
  bool SansPreferencesLinguistiquesProcessus = false;
  bool UtiliserVersionsTLSDuSysteme = false;
  bool WinhttpSansSupportTls1_3 = false;
  bool ParamProxyWinhttpSelonPlateforme = false;
  std::string InformationsComplementairesUserAgent;
  bool SansThemeZoneNCFenetres = false;
  bool SansSupportITaskBarList234 = false;
  bool SansSupportHttpApi = false;
  bool SansSupportSni = false;
  bool SansSupportDragImageList = false;
  bool SansAccesPfx = false;
  bool Preferer64bits = false;
  bool ServicesSansConsole = false;
  bool TactilePartiel = false;
  bool BitmapScalerNonSupporte = false;
};

// Fills the record once; later calls do nothing. Every flag stays false: the program runs on
// the platform it was built for, not a compatibility layer.
void InitialiserRestrictionsApiWindows();
const TypeRestrictionsApiWindows& RestrictionsApiWindows();

struct TypeInfoOS {
  std::string Version;                  // kernel "major.minor.patch"
  std::string ServicePack;              // the distribution's PRETTY_NAME, at most 128 characters
  std::string ProductType;
  std::string ProcesseurArchitecture;  // the machine's, in the platform's names
  std::string InformationsComplementaires;

  // From uname(2) and /etc/os-release; left unchanged when uname fails.
  void Remplir();
  // The same from given texts: the machine and release fields of uname and the os-release file.
  void RemplirDepuis(const std::string& AMachine, const std::string& ARelease, const std::string& AOsRelease);
  std::string EnChaine() const;
};

// A copy of the process-wide description, filled on the first call.
TypeInfoOS InfosOS();
std::string InfosOSEnChaine();

}  // namespace qv
