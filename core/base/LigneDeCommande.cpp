#include "core/base/LigneDeCommande.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

namespace qv {

namespace {

std::mutex GVerrou;
// -1 until computed; a count of 0 is computed again on each call.
std::atomic<int32_t> GNombreParametres = -1;

std::optional<std::vector<std::string>>& Arguments() {
  static std::optional<std::vector<std::string>> LArguments;
  return LArguments;
}

std::vector<std::string> LireArguments() {
  std::ifstream F("/proc/self/cmdline", std::ios::binary);
  const std::string LTexte{std::istreambuf_iterator<char>(F), {}};
  std::vector<std::string> L;
  size_t D = 0;
  for (size_t P = LTexte.find('\0'); P != std::string::npos; P = LTexte.find('\0', D)) {
    L.push_back(LTexte.substr(D, P - D));
    D = P + 1;
  }
  if (!L.empty()) L.erase(L.begin());
  return L;
}

// The arguments after the executable, "--" and what follows included.
std::vector<std::string> CopieArguments() {
  std::lock_guard LVerrou(GVerrou);
  if (!Arguments()) Arguments() = LireArguments();
  return *Arguments();
}

}  // namespace

int TLigneDeCommande::ParamCount() {
  const int32_t LCache = GNombreParametres;
  if (LCache > 0) return LCache;
  const std::vector<std::string> L = CopieArguments();
  int32_t N = 0;
  while (N < static_cast<int32_t>(L.size()) && L[static_cast<size_t>(N)] != "--") ++N;
  GNombreParametres = N;
  return N;
}

std::string TLigneDeCommande::ParamStr(int APosition) {
  if (APosition < 0 || APosition > ParamCount()) return {};
  if (APosition == 0) return CheminExecutable();
  return CopieArguments()[static_cast<size_t>(APosition - 1)];
}

bool TLigneDeCommande::IemeParametreEst(int APosition, const std::string& ACommutateur) {
  const std::string L = ParamStr(APosition);
  return L == "-" + ACommutateur || L == "/" + ACommutateur;
}

bool TLigneDeCommande::ParametrePresent(const std::string& ACommutateur) {
  for (int I = 0, N = ParamCount(); I <= N; ++I)
    if (IemeParametreEst(I, ACommutateur)) return true;
  return false;
}

bool TLigneDeCommande::ValeurParam(const std::string& ACommutateur, std::string& AValeur) {
  for (int I = 0, N = ParamCount(); I <= N; ++I)
    if (IemeParametreEst(I, ACommutateur)) {
      AValeur = ParamStr(I + 1);
      return true;
    }
  return false;
}

void TLigneDeCommande::Definir(std::vector<std::string> AArguments) {
  std::lock_guard LVerrou(GVerrou);
  Arguments() = std::move(AArguments);
  GNombreParametres = -1;
}

std::string TLigneDeCommande::CheminExecutable() {
  char LChemin[4096];
  const ssize_t N = ::readlink("/proc/self/exe", LChemin, sizeof LChemin - 1);
  return N > 0 ? std::string(LChemin, static_cast<size_t>(N)) : std::string();
}

}  // namespace qv
