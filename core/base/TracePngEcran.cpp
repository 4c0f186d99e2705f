#include "core/base/TracePngEcran.h"

#include <map>

#include "core/base/OptionsLibrairies.h"

namespace qv {

namespace {

std::map<TDebuggerListeImage::TDebugType, TypeEnsemble<std::string>>& Ensembles() {
  static std::map<TDebuggerListeImage::TDebugType, TypeEnsemble<std::string>> LEnsembles;
  return LEnsembles;
}

}  // namespace

void TDebuggerListeImage::Enregistrer(TDebugType AType, std::string_view ATexte) {
  if (!GOptionsLibrairies.EspionStructureVexor) return;
  if (ATexte.empty() || ATexte == std::string_view("\0", 1)) return;
  Ensembles()[AType].Add(std::string(ATexte));
}

TypeEnsemble<std::string> TDebuggerListeImage::Enregistres(TDebugType AType) {
  const auto LTrouve = Ensembles().find(AType);
  return LTrouve == Ensembles().end() ? TypeEnsemble<std::string>() : LTrouve->second;
}

void TDebuggerListeImage::Vider() { Ensembles().clear(); }

}  // namespace qv
