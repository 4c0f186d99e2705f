// The server's named folders as the settings file declares them ("REPERTOIRES": one
// "REPERTOIRE" per folder with its "CODE" and "CHEMIN"): "ARCHIVAGE", "SAUVEGARDE",
// "ARCHIVESPECIALE", "REPERTOIRETRAVAILGROSFICHIER" and the others. A code the file does not
// declare has no folder (empty). The full manager of folders replaces it.
#pragma once

#include <map>
#include <string>

#include "core/base/vocabulary/Sauvegarde.h"
#include "core/serialisation/PersistanceParametresApplicatif.h"

namespace qv {

class TGestionnaireRepertoireServeur : public TAvecInterfaces<TObjetInterfacable, IGestionnaireRepertoire> {
public:
  // The folders are read once, from the file itself (not from the shipped defaults).
  explicit TGestionnaireRepertoireServeur(const TRef<IPersistanceParametresApplicatif>& AParametres);
  std::string Repertoire(const std::string& ACode) override;

private:
  std::map<std::string, std::string> FRepertoires;
};

}  // namespace qv
