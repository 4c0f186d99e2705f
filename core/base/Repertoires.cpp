#include "core/base/Repertoires.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/base/Exceptions.h"
#include "core/base/Formater.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

bool EstDossierReel(const fs::directory_entry& AEntree) {
  std::error_code E;
  return AEntree.is_directory(E) && !AEntree.is_symlink(E);
}

}  // namespace

std::vector<TypeEntreeRepertoire> EntreesAvecTailleTotale(const std::string& ADossier, const std::string& AMasque,
                                                           int64_t& ATailleTotale) {
  ATailleTotale = 0;
  std::error_code E;
  fs::directory_iterator LIterateur(ADossier, E);
  if (E) throw Exception(Formater("Impossible de lister le dossier %s", {ADossier}));
  std::vector<TypeEntreeRepertoire> LEntrees;
  for (const fs::directory_entry& L : LIterateur) {
    if (EstDossierReel(L)) {
      LEntrees.push_back({L.path().string(), true});
      continue;
    }
    if (!L.is_regular_file(E) || !NomCorrespondAuMasque(L.path().filename().string(), AMasque)) continue;
    LEntrees.push_back({L.path().string(), false});
    ATailleTotale += static_cast<int64_t>(L.file_size(E));
  }
  std::sort(LEntrees.begin(), LEntrees.end(),
            [](const TypeEntreeRepertoire& A, const TypeEntreeRepertoire& B) { return A.Chemin < B.Chemin; });
  return LEntrees;
}

int32_t NombreFichiersCorrespondants(const std::string& ADossier, const std::string& AMasque, bool ARecursif) {
  int64_t LTaille = 0;
  int32_t LNombre = 0;
  for (const TypeEntreeRepertoire& L : EntreesAvecTailleTotale(ADossier, AMasque, LTaille)) {
    if (!L.EstDossier)
      ++LNombre;
    else if (ARecursif)
      LNombre += NombreFichiersCorrespondants(L.Chemin, AMasque, true);
  }
  return LNombre;
}

}  // namespace qv
