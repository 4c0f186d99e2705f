#include "core/base/LigneDeCommande.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>

#include "core/base/Chaines.h"

namespace qv {

namespace {

std::mutex GVerrou;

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

std::vector<std::string> CopieArguments() {
  std::lock_guard LVerrou(GVerrou);
  if (!Arguments()) Arguments() = LireArguments();
  return *Arguments();
}

bool EstLeParam(const std::string& AArgument, const std::string& ANom) {
  if (AArgument.size() < 2 || (AArgument[0] != '-' && AArgument[0] != '/')) return false;
  return EnMinuscules(AArgument.substr(1)) == EnMinuscules(ANom);
}

}  // namespace

bool TLigneDeCommande::ValeurParam(const std::string& ANom, std::string& AValeur) {
  const std::vector<std::string> L = CopieArguments();
  for (size_t I = 0; I + 1 < L.size(); ++I)
    if (EstLeParam(L[I], ANom)) {
      AValeur = L[I + 1];
      return true;
    }
  return false;
}

bool TLigneDeCommande::ContientParam(const std::string& ANom) {
  for (const std::string& A : CopieArguments())
    if (EstLeParam(A, ANom)) return true;
  return false;
}

void TLigneDeCommande::Definir(std::vector<std::string> AArguments) {
  std::lock_guard LVerrou(GVerrou);
  Arguments() = std::move(AArguments);
}

std::string TLigneDeCommande::CheminExecutable() {
  char LChemin[4096];
  const ssize_t N = ::readlink("/proc/self/exe", LChemin, sizeof LChemin - 1);
  return N > 0 ? std::string(LChemin, static_cast<size_t>(N)) : std::string();
}

}  // namespace qv
