#include "platform/InfosSysteme.h"

#include <sys/utsname.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace qv {
namespace {

TypeRestrictionsApiWindows& Restrictions() {
  static TypeRestrictionsApiWindows L;
  return L;
}

std::once_flag GRestrictionsUneFois;

// The numbers at the head of a kernel release ("6.1.0-18-amd64" gives 6.1.0), three at most.
std::string VersionNoyau(const std::string& ARelease) {
  std::string L;
  int LNombres = 0;
  size_t I = 0;
  while (I < ARelease.size() && LNombres < 3) {
    const size_t LDebut = I;
    while (I < ARelease.size() && ARelease[I] >= '0' && ARelease[I] <= '9') ++I;
    if (I == LDebut) break;
    if (LNombres++) L += '.';
    L += ARelease.substr(LDebut, I - LDebut);
    if (I >= ARelease.size() || ARelease[I] != '.') break;
    ++I;
  }
  return L;
}

std::string NomJoli(const std::string& AOsRelease) {
  std::istringstream LLignes(AOsRelease);
  std::string LLigne;
  while (std::getline(LLignes, LLigne)) {
    if (LLigne.rfind("PRETTY_NAME=", 0) != 0) continue;
    std::string L = LLigne.substr(12);
    if (L.size() >= 2 && (L.front() == '"' || L.front() == '\'') && L.back() == L.front()) L = L.substr(1, L.size() - 2);
    return L.substr(0, 128);
  }
  return {};
}

std::string Architecture(const std::string& AMachine) {
  if (AMachine == "x86_64" || AMachine == "amd64") return "PROCESSOR_ARCHITECTURE_AMD64";
  if (AMachine == "i386" || AMachine == "i486" || AMachine == "i586" || AMachine == "i686") return "PROCESSOR_ARCHITECTURE_INTEL";
  if (AMachine == "ia64") return "PROCESSOR_ARCHITECTURE_IA64";
  if (AMachine == "aarch64" || AMachine == "arm64") return "0000000C";
  if (AMachine.rfind("arm", 0) == 0) return "00000005";
  return "0000FFFF";  // the platform's "unknown architecture"
}

}  // namespace

void InitialiserRestrictionsApiWindows() {
  std::call_once(GRestrictionsUneFois, [] { Restrictions().Definies = true; });
}

const TypeRestrictionsApiWindows& RestrictionsApiWindows() {
  InitialiserRestrictionsApiWindows();
  return Restrictions();
}

void TypeInfoOS::RemplirDepuis(const std::string& AMachine, const std::string& ARelease, const std::string& AOsRelease) {
  Version = VersionNoyau(ARelease);
  ServicePack = NomJoli(AOsRelease);
  // A server machine: the data server is what runs here.
  ProductType = "VER_NT_SERVER";
  ProcesseurArchitecture = Architecture(AMachine);
  InformationsComplementaires = RestrictionsApiWindows().InformationsComplementairesUserAgent;
}

void TypeInfoOS::Remplir() {
  utsname LNoms{};
  if (::uname(&LNoms) != 0) return;
  std::ifstream LFichier("/etc/os-release");
  std::stringstream LTexte;
  LTexte << LFichier.rdbuf();
  RemplirDepuis(LNoms.machine, LNoms.release, LTexte.str());
}

std::string TypeInfoOS::EnChaine() const {
  std::string L = "Version=" + Version + ";ServicePack=" + ServicePack + ";Type=" + ProductType +
                  ";ArchitectureProcesseur=" + ProcesseurArchitecture;
  if (!InformationsComplementaires.empty()) L += ";RestrictionsApiWindows=" + InformationsComplementaires;
  return L;
}

TypeInfoOS InfosOS() {
  static const TypeInfoOS L = [] {
    TypeInfoOS LInfos;
    LInfos.Remplir();
    return LInfos;
  }();
  return L;
}

std::string InfosOSEnChaine() { return InfosOS().EnChaine(); }

}  // namespace qv
