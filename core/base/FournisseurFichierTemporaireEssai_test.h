// Test helper: temporary names in a folder the test owns, with no cache.
#pragma once

#include <string>

#include "core/base/FournisseurFichierTemporaire.h"
#include "core/base/Guid.h"
#include "core/base/ObjetInterfacable.h"

namespace qv::test {

class TFournisseurFichierTemporaireEssai
    : public TAvecInterfaces<TObjetInterfacable, IFournisseurFichierTemporaireApplicatif> {
public:
  explicit TFournisseurFichierTemporaireEssai(std::string ADossier) : TAvecInterfaces(true), FDossier(std::move(ADossier)) {}
  std::string NomFichierTemporaire(const std::string& AExtension) override {
    return FDossier + "/" + TGUID::Nouveau().EnChaine() + AExtension;
  }
  std::string FichierEnCache(const std::string&) override { return {}; }
  std::string NouveauRepertoireTemporaire() override { return {}; }
  void MettreEnCache(const std::string&, const std::string&, int32_t) override {}

private:
  std::string FDossier;
};

}  // namespace qv::test
