#include "platform/DisqueInfos.h"

#include <unistd.h>

#include <filesystem>

namespace qv {

namespace {

constexpr const char* KDisqueInaccessible = "Le disque est inaccessible.";

bool Refuser(std::string* AMessage) {
  if (AMessage) *AMessage = KDisqueInaccessible;
  return false;
}

}  // namespace

bool LeDisqueEstPret(const std::string& AChemin, std::string* AMessage) {
  namespace fs = std::filesystem;
  if (AChemin.empty()) return Refuser(AMessage);
  std::error_code E;
  fs::path L = fs::absolute(AChemin, E);
  if (E) return Refuser(AMessage);
  // The file itself need not exist: its folder, or the nearest one that does, decides.
  if (!fs::is_directory(L, E)) L = L.parent_path();
  while (!L.empty() && !fs::exists(L, E)) {
    if (L == L.root_path()) break;
    L = L.parent_path();
  }
  if (!fs::is_directory(L, E) || ::access(L.c_str(), W_OK | X_OK) != 0) return Refuser(AMessage);
  if (AMessage) AMessage->clear();
  return true;
}

}  // namespace qv
