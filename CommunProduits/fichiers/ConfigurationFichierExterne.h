// Where the external files of a base live: per kind of file, its main root folder and its
// subfolder, and the folder of the base's transaction files. A product derives its own
// configuration; an instancier makes one per request for the components that handle files.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/base/ObjetInterfacable.h"
#include "core/base/vocabulary/FichierExterne.h"

namespace qv {

class TBaseXi;

struct IConfigurationFichierExterne : IInterface {
  QV_INTERFACE("{B5D03E6A-1C47-4F92-8A3E-6D9C20F7B418}");
  // Declares the kinds for the base file AFichierBase.
  virtual void DeclarerGenres(const std::string& AFichierBase) = 0;
  virtual const std::map<uint32_t, std::unique_ptr<TInfosGenreFichierExterne>>& Genres() = 0;
  virtual std::string RepertoireTransaction() = 0;
  // Nil for a kind not declared.
  virtual const TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) = 0;
};

// Given to the base (under its interface in the base's extensions) by its instancier.
struct IInstanciateurConfigurationFichierExterne : IInterface {
  QV_INTERFACE("{E2A47C19-5D83-4B06-9F1E-37C8B6D05A29}");
  virtual TRef<IConfigurationFichierExterne> CreerConfiguration() = 0;
};

class TConfigurationFichierExterne : public TAvecInterfaces<TObjetInterfacable, IConfigurationFichierExterne> {
public:
  explicit TConfigurationFichierExterne(TBaseXi* ABaseXi) : TAvecInterfaces(true), FBaseXi(ABaseXi) {}

  void DeclarerGenres(const std::string& AFichierBase) override = 0;
  const std::map<uint32_t, std::unique_ptr<TInfosGenreFichierExterne>>& Genres() override { return FGenres; }
  std::string RepertoireTransaction() override = 0;
  const TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override {
    const auto L = FGenres.find(AGenre);
    return L == FGenres.end() ? nullptr : L->second.get();
  }

protected:
  // The product's last word on a kind before it is added.
  virtual void CompleterInfosGenre(TInfosGenreFichierExterne& /*AInfos*/) {}
  // Under its kind, replacing any earlier one.
  void AjouterInfosGenre(std::unique_ptr<TInfosGenreFichierExterne> AInfos) {
    const uint32_t LGenre = AInfos->FGenre;
    FGenres[LGenre] = std::move(AInfos);
  }
  TBaseXi* BaseXi() const { return FBaseXi; }

private:
  TBaseXi* FBaseXi;  // not owned
  std::map<uint32_t, std::unique_ptr<TInfosGenreFichierExterne>> FGenres;
};

}  // namespace qv
